#pragma once
// The dialog of the service's questions and notices: a heading, a detail and
// either Yes and No or OK. A click ends it with the button's value; closing
// it otherwise ends it with 0.

#include "ServiceGuiTexts.h"

#include <QDialog>
#include <QMessageBox>

class CustomDialog : public QDialog {
    Q_OBJECT

public:
    CustomDialog(const QString& title, const QString& heading, const QString& detail,
                 QMessageBox::StandardButtons buttons, const ServiceGuiTexts& words);
    ~CustomDialog() override;
};

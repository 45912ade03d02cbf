#pragma once
// Picks the start-up language from the system locale, once, before the user
// interface loads, and sets the process-wide start-up values of SharedTexts.h.

#include <QObject>

class CppLangSetting : public QObject
{
    Q_OBJECT
public:
    explicit CppLangSetting(QObject* parent = nullptr);

    void initLanguage();
};

#pragma once
// The dialog program's texts, chosen once by the system language: Chinese,
// Korean and Japanese have their own, every other language the English ones
// (with one line break written differently for Armenian).

#include <QLocale>
#include <QString>

struct ServiceGuiTexts {
    QString question;
    QString questionDetail;
    QString driverMissingHeading;
    QString driverMissingDetail;
    QString connectionFaultHeading;
    QString connectionFaultDetail;
    QString disconnectFailedHeading;
    QString disconnectFailedDetail;
    QString driverFaultHeading;
    QString driverFaultDetail;
    QString yes;
    QString no;
    QString ok;
};

ServiceGuiTexts textsFor(QLocale::Language language);

#pragma once
// The language controller of the pages: owns the current text table, replaces
// it on a switch and announces the switch to the pages, the tray menu and the
// accessory pop-up window.

#include "LangSetting.h"

#include <QObject>
#include <QString>

class AppInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LangSetting* langSetting READ getLangSetting WRITE setLangSetting NOTIFY langSettingChanged)

public:
    // The one instance, created with the language name on the first call; the
    // name of any later call is ignored.
    static AppInfo* instance(const QString& language);

    explicit AppInfo(const QString& language, QObject* parent = nullptr);

    LangSetting* getLangSetting() const;
    void setLangSetting(LangSetting* table);

    Q_INVOKABLE void changeLang(const QString& locale);
    Q_INVOKABLE QString getQmlLanguage() const;

signals:
    void langSettingChanged();
    void changeLanguageToQml();
    void changeLanguageToC(const QString& locale);
    void changeExpanderText(const QString& locale);

private:
    LangSetting* langSetting = nullptr;
    QString language;
};

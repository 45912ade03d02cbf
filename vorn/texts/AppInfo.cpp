/*
 * Changes the language by building a complete new text table and making it current. The table and
 * the language name are both stored before the switch is announced, so a receiver that reads them
 * back gets the new ones. The first table goes through the same setter.
 */
#include "AppInfo.h"

#include "LanguageTables.h"
#include "SharedTexts.h"
#include "singleton/SingletonAccessor.h"

AppInfo* AppInfo::instance(const QString& language)
{
    return vorn::createdOnce<AppInfo>([&language] { return new AppInfo(language); });
}

AppInfo::AppInfo(const QString& language, QObject* parent)
    : QObject(parent)
    , language(language)
{
    setLangSetting(vorn::texts::createLangSetting(language));
}

LangSetting* AppInfo::getLangSetting() const
{
    return langSetting;
}

void AppInfo::setLangSetting(LangSetting* table)
{
    // Setting the current table again sends no signal.
    if (table == langSetting)
        return;
    langSetting = table;
    emit langSettingChanged();
}

void AppInfo::changeLang(const QString& locale)
{
    // Deleted by the event loop, so bindings that still hold it stay valid
    // while the switch runs.
    if (langSetting)
        langSetting->deleteLater();
    language = locale;
    setLangSetting(vorn::texts::createLangSetting(locale));
    vorn::texts::applyTrayMenuTexts(locale);
    emit changeLanguageToC(locale);
    emit changeExpanderText(locale);
    emit changeLanguageToQml();
}

QString AppInfo::getQmlLanguage() const
{
    return language;
}

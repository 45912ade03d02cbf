/*
 * Holds one language table at a time, made anew at each switch and owned by this object;
 * changeLang() journals the call, then switches through useLanguage().
 */
#include "FakeAppInfo.h"

#include "texts/LanguageTables.h"

FakeAppInfo::FakeAppInfo(vorn::qmlbench::Journal* journal, const QString& contextName, QObject* parent)
    : RecordingObject(journal, contextName, parent)
{
}

LangSetting* FakeAppInfo::getLangSetting() const
{
    return m_langSetting;
}

void FakeAppInfo::useLanguage(const QString& locale)
{
    // Deleted later: bindings still read the old table while the switch runs.
    if (m_langSetting)
        m_langSetting->deleteLater();
    m_language = locale;
    m_langSetting = vorn::texts::createLangSetting(locale);
    m_langSetting->setParent(this);
    emit langSettingChanged();
}

// useLanguage() emits langSettingChanged first, so getLangSetting() already returns the new table
// when the other three signals go out.
void FakeAppInfo::changeLang(const QString& locale)
{
    record(__func__, {locale});
    useLanguage(locale);
    emit changeLanguageToC(locale);
    emit changeExpanderText(locale);
    emit changeLanguageToQml();
}

QString FakeAppInfo::getQmlLanguage()
{
    record(__func__, {});
    return m_language;
}

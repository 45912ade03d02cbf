#pragma once
// Stand-in for the language controller (appInfo): records its calls and
// switches the real text tables as the program does, announcing the switch
// with the same signals in the same order.

#include "qmlbench/RecordingObject.h"
#include "texts/LangSetting.h"

class FakeAppInfo : public vorn::qmlbench::RecordingObject {
    Q_OBJECT
    Q_PROPERTY(LangSetting* langSetting READ getLangSetting NOTIFY langSettingChanged)

public:
    FakeAppInfo(vorn::qmlbench::Journal* journal, const QString& contextName, QObject* parent = nullptr);

    LangSetting* getLangSetting() const;
    // The switch of changeLang, unrecorded: the bench's own choice of language.
    void useLanguage(const QString& locale);

    Q_INVOKABLE void changeLang(const QString& locale);
    Q_INVOKABLE QString getQmlLanguage();

signals:
    void langSettingChanged();
    void changeLanguageToQml();
    void changeLanguageToC(const QString& locale);
    void changeExpanderText(const QString& locale);

private:
    LangSetting* m_langSetting = nullptr;
    QString m_language;
};

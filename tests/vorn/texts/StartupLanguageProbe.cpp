// Runs the start-up language choice under the locale of its environment and
// prints what it chose as one JSON object: the system locale is read once per
// process, so each locale needs a process of its own.
#include "texts/AppInfo.h"
#include "texts/CppLangSetting.h"
#include "texts/SharedTexts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CppLangSetting setting;
    setting.initLanguage();
    AppInfo* info = AppInfo::instance(startupLanguage);
    const QJsonObject chosen{
        {"startupLanguage", startupLanguage},
        {"startupButtonWidth", startupButtonWidth},
        {"checkUpdateText", checkUpdateText},
        {"downloadUpdateText", downloadUpdateText},
        {"updateNowText", updateNowText},
        {"quitAppText", quitAppText},
        {"dockConnectedText", dockConnectedText},
        {"graphicsConnectedText", graphicsConnectedText},
        {"table", info->getLangSetting()->objectName()},
        {"qmlLanguage", info->getQmlLanguage()},
    };
    std::fputs(QJsonDocument(chosen).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

/*
 * Turns the system locale into a start-up language name and derives from it the button width, the
 * tray menu texts and two padded "connected" texts. The results are left in shared variables, so
 * code that reads them has to run after initLanguage().
 */
#include "CppLangSetting.h"

#include "SharedTexts.h"

#include <QLocale>
#include <QtDebug>

namespace {

struct StartupCase {
    const char* language; // the start-up language name; "Armenian" stands for English
    const char* connected; // the accessory pop-up's "is connected" words, with their blank
    int dockPadding; // blanks after the dock text: they size its label
};

StartupCase startupCaseFor(QLocale::Language language)
{
    switch (language) {
    case QLocale::Chinese:
        return {"Chinese", " 已接入", 16};
    case QLocale::Armenian:
        return {"Armenian", " is connected", 16};
    case QLocale::Korean:
        return {"Korean", " 연결됨", 16};
    case QLocale::Japanese:
        return {"Japanese", " が接続されました", 16};
    // English and all other locales land here: the same words as for Armenian, but 10 blanks
    // instead of 16.
    default:
        return {"Armenian", " is connected", 10};
    }
}

constexpr int chineseButtonWidth = 90;
constexpr int otherButtonWidth = 120;
constexpr int graphicsPadding = 12;

} // namespace

CppLangSetting::CppLangSetting(QObject* parent)
    : QObject(parent)
{
}

void CppLangSetting::initLanguage()
{
    const QLocale::Language language = QLocale::system().language();
    qDebug() << language;

    const StartupCase chosen = startupCaseFor(language);
    const QString connected = QString::fromUtf8(chosen.connected);
    startupLanguage = QString::fromLatin1(chosen.language);
    startupButtonWidth =
        startupLanguage == QLatin1String("Chinese") ? chineseButtonWidth : otherButtonWidth;
    vorn::texts::applyTrayMenuTexts(startupLanguage);
    // In the default case this is 9 characters of name, 13 of " is connected" and 10 blanks, 32 in
    // all.
    dockConnectedText = QStringLiteral("Vorn Dock") + connected + QString(chosen.dockPadding, u' ');
    graphicsConnectedText =
        QStringLiteral("Vorn Graphics") + connected + QString(graphicsPadding, u' ');

    qDebug() << startupLanguage;
}

/*
 * Checks the values that the start-up language choice produces for a system locale, and the tray
 * texts of each language. chooseUnder() starts the probe program with a changed environment and
 * returns the JSON object it prints. The locale test takes its expected tray texts from
 * trayMenuTextsFor(), and the second test compares the applied texts with written-out words, so a
 * wrong translation shows up there.
 */
#include "texts/SharedTexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Returns an empty object when the probe cannot start, takes over 30 seconds, exits with an error
// or prints something that is not a JSON object.
QJsonObject chooseUnder(const QString& locale)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited settings are removed so that the result depends on LC_ALL alone. LANGUAGE
    // matters most, since it can take precedence over LC_ALL in the choice of a message language.
    for (const char* name : {"LANG", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC"})
        environment.remove(name);
    environment.insert("LC_ALL", locale);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(STARTUP_LANGUAGE_PROBE), {});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

// The dock and graphics texts end in padding that is part of the expected value, and a count is
// easier to check than a run of blanks.
QString blanks(int count)
{
    return QString(count, u' ');
}

} // namespace

TEST(StartupLanguage, TheSystemLocaleChoosesTheStartValues)
{
    // Locales other than Chinese, Korean and Japanese report "Armenian" as their language but use
    // the English table and tray texts. hy_AM differs from the other three of these only in the
    // dock text, padded with 16 blanks instead of 10.
    const struct {
        const char* locale;
        const char* language;
        int buttonWidth;
        // The name used to look up the expected tray texts, given separately because "Armenian"
        // expects the English ones.
        const char* trayLanguage;
        QString dock;
        QString graphics;
        const char* table;
    } cases[] = {
        {"zh_CN.UTF-8", "Chinese", 90, "Chinese", "Vorn Dock 已接入" + blanks(16),
         "Vorn Graphics 已接入" + blanks(12), "Chinese"},
        {"zh_TW.UTF-8", "Chinese", 90, "Chinese", "Vorn Dock 已接入" + blanks(16),
         "Vorn Graphics 已接入" + blanks(12), "Chinese"},
        {"ko_KR.UTF-8", "Korean", 120, "Korean", "Vorn Dock 연결됨" + blanks(16),
         "Vorn Graphics 연결됨" + blanks(12), "Korean"},
        {"ja_JP.UTF-8", "Japanese", 120, "Japanese", "Vorn Dock が接続されました" + blanks(16),
         "Vorn Graphics が接続されました" + blanks(12), "Japanese"},
        {"hy_AM.UTF-8", "Armenian", 120, "English", "Vorn Dock is connected" + blanks(16),
         "Vorn Graphics is connected" + blanks(12), "English"},
        {"en_US.UTF-8", "Armenian", 120, "English", "Vorn Dock is connected" + blanks(10),
         "Vorn Graphics is connected" + blanks(12), "English"},
        {"fr_FR.UTF-8", "Armenian", 120, "English", "Vorn Dock is connected" + blanks(10),
         "Vorn Graphics is connected" + blanks(12), "English"},
        {"C", "Armenian", 120, "English", "Vorn Dock is connected" + blanks(10),
         "Vorn Graphics is connected" + blanks(12), "English"},
    };
    for (const auto& c : cases) {
        const QJsonObject chosen = chooseUnder(c.locale);
        // Stops here because missing members would read as "" and 0 and bury the real failure
        // under many others.
        ASSERT_FALSE(chosen.isEmpty()) << c.locale;
        const vorn::texts::TrayMenuTexts tray = vorn::texts::trayMenuTextsFor(c.trayLanguage);
        EXPECT_EQ(chosen["startupLanguage"].toString(), c.language) << c.locale;
        EXPECT_EQ(chosen["startupButtonWidth"].toInt(), c.buttonWidth) << c.locale;
        EXPECT_EQ(chosen["checkUpdateText"].toString(), tray.checkUpdate) << c.locale;
        EXPECT_EQ(chosen["downloadUpdateText"].toString(), tray.downloadUpdate) << c.locale;
        EXPECT_EQ(chosen["updateNowText"].toString(), tray.updateNow) << c.locale;
        EXPECT_EQ(chosen["quitAppText"].toString(), tray.quitApp) << c.locale;
        EXPECT_EQ(chosen["dockConnectedText"].toString(), c.dock) << c.locale;
        EXPECT_EQ(chosen["graphicsConnectedText"].toString(), c.graphics) << c.locale;
        EXPECT_EQ(chosen["table"].toString(), c.table) << c.locale;
        EXPECT_EQ(chosen["qmlLanguage"].toString(), c.language) << c.locale;
    }
}

TEST(StartupLanguage, TrayTextsOfEachLanguage)
{
    // These are not the page texts: the tray has "Update now" where the English table has "Update
    // Now", and the Korean wording differs too, so one cannot stand in for the other.
    const struct {
        const char* language;
        const char* check;
        const char* download;
        const char* updateNow;
        const char* quit;
    } cases[] = {
        {"Chinese", "检查更新", "下载更新", "立即更新", "退出应用"},
        {"Korean", "업데이트 확인", "업데이트 다운로드", "지금 업데이트 하기", "Vorn App 종료"},
        {"Japanese", "更新を確認", "ｱｯﾌﾟﾃﾞｰﾄのﾀﾞｳﾝﾛｰﾄﾞ", "今すぐ更新します", "App終了"},
        {"English", "Check for updates", "Download updates", "Update now", "Quit Vorn App"},
        {"Armenian", "Check for updates", "Download updates", "Update now", "Quit Vorn App"},
    };
    for (const auto& c : cases) {
        // Overwrites the four shared texts, which keep the words of the last row when the test
        // ends.
        vorn::texts::applyTrayMenuTexts(c.language);
        EXPECT_EQ(checkUpdateText, QString::fromUtf8(c.check)) << c.language;
        EXPECT_EQ(downloadUpdateText, QString::fromUtf8(c.download)) << c.language;
        EXPECT_EQ(updateNowText, QString::fromUtf8(c.updateNow)) << c.language;
        EXPECT_EQ(quitAppText, QString::fromUtf8(c.quit)) << c.language;
    }
}

/*
 * Exercises how an AppInfo object holds the text table of the current language and what a language
 * change does around it. A table is picked by exact name, with English for the names not
 * recognised here, while the requested name is kept as given. changeLang() brings in a new table,
 * rewrites the shared tray texts and emits four signals in a fixed order, which one test records
 * as strings. The replaced table dies by deferred deletion, and with no event loop running the
 * tests deliver that deletion themselves. The tray and start-up values are shared variables, so a
 * test sets the ones whose earlier content matters to it.
 */
#include "TextKeys.h"
#include "texts/AppInfo.h"
#include "texts/SharedTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using vorn::test::text;

namespace {

// A null receiver means every object with a pending deleteLater(). Without this call the deletions
// stay queued, and a QPointer to a replaced table would not turn null.
void deleteScheduledObjects()
{
    // The event type has to be named: a general sendPostedEvents() at this loop level leaves
    // deferred deletions in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The name is compared whole and with case: "Korean " with a trailing blank and "chinese" both
// give the English table, yet getQmlLanguage() returns them unchanged.
TEST(LanguageSwitch, AStartNameGivesItsTableAndStaysTheLanguageName)
{
    const struct {
        const char* language;
        const char* table;
    } cases[] = {
        {"Chinese", "Chinese"}, {"Armenian", "English"}, {"Korean", "Korean"},
        {"Japanese", "Japanese"}, {"English", "English"}, {"Korean ", "English"},
        {"chinese", "English"}, {"", "English"},
    };
    for (const auto& c : cases) {
        AppInfo info(c.language);
        ASSERT_NE(info.getLangSetting(), nullptr);
        EXPECT_EQ(info.getLangSetting()->objectName(), c.table) << c.language;
        EXPECT_EQ(info.property("langSetting").value<LangSetting*>(), info.getLangSetting());
        EXPECT_EQ(info.getQmlLanguage(), c.language);
        // Each round frees its own table and asks info for nothing afterwards.
        delete info.getLangSetting();
    }
}

TEST(LanguageSwitch, ASwitchPublishesTheTableThenTellsTrayPopupAndPages)
{
    // Set by hand so that the last checks can show a switch to Korean leaves both values alone.
    startupLanguage = QStringLiteral("Chinese");
    startupButtonWidth = 90;
    AppInfo info(QStringLiteral("Chinese"));
    // A QPointer turns null when its object is destroyed, which tells a table that is only
    // scheduled for deletion from one that is gone.
    QPointer<LangSetting> previous = info.getLangSetting();

    // Each handler adds the signal's name and what could be read at that moment, so one list
    // comparison checks the order of the signals and the state they are sent in.
    QStringList events;
    QObject::connect(&info, &AppInfo::langSettingChanged, [&] {
        // The previous table is only scheduled for deletion: bindings may still read it.
        EXPECT_FALSE(previous.isNull());
        events << "langSettingChanged:" + info.getLangSetting()->objectName() + ":" + checkUpdateText;
    });
    QObject::connect(&info, &AppInfo::changeLanguageToC, [&](const QString& locale) {
        events << "changeLanguageToC:" + locale + ":" + checkUpdateText;
    });
    QObject::connect(&info, &AppInfo::changeExpanderText, [&](const QString& locale) {
        events << "changeExpanderText:" + locale;
    });
    QObject::connect(&info, &AppInfo::changeLanguageToQml, [&] {
        events << "changeLanguageToQml:" + text(*info.getLangSetting(), "checkUpdate");
    });

    // A known old tray text shows when it is replaced: langSettingChanged still sees 检查更新, while
    // changeLanguageToC already sees 업데이트 확인.
    checkUpdateText = QStringLiteral("检查更新");
    info.changeLang(QStringLiteral("Korean"));
    EXPECT_EQ(events, QStringList({"langSettingChanged:Korean:检查更新",
                                   "changeLanguageToC:Korean:업데이트 확인",
                                   "changeExpanderText:Korean",
                                   "changeLanguageToQml:업데이트 확인"}));
    EXPECT_EQ(quitAppText, QStringLiteral("Vorn App 종료"));
    EXPECT_EQ(info.getQmlLanguage(), "Korean");
    deleteScheduledObjects();
    EXPECT_TRUE(previous.isNull());

    // The language already shown is switched to again, with a new table.
    events.clear();
    // The pointer went null with the first table, so it is aimed at the Korean table now in use.
    previous = info.getLangSetting();
    info.changeLang(QStringLiteral("Korean"));
    EXPECT_EQ(events.size(), 4);
    // The old table is still alive here, so the new one cannot have been given the same address
    // and the comparison is reliable.
    EXPECT_NE(info.getLangSetting(), previous.data());
    deleteScheduledObjects();
    EXPECT_TRUE(previous.isNull());

    // The start-up values stay what the start chose.
    EXPECT_EQ(startupLanguage, "Chinese");
    EXPECT_EQ(startupButtonWidth, 90);
    delete info.getLangSetting();
}

// One object goes through all the rows, so each switch starts from the language before it. The
// last row matters for that: "korean" follows Japanese, and the tray text must go back to English
// instead of staying Japanese.
TEST(LanguageSwitch, AnyOtherNameSwitchesToEnglishAndIsKept)
{
    AppInfo info(QStringLiteral("Japanese"));
    const struct {
        const char* locale;
        const char* table;
        const char* trayCheck;
    } cases[] = {
        {"English", "English", "Check for updates"}, {"Armenian", "English", "Check for updates"},
        {"French", "English", "Check for updates"},  {"Chinese", "Chinese", "检查更新"},
        {"Japanese", "Japanese", "更新を確認"},       {"korean", "English", "Check for updates"},
    };
    for (const auto& c : cases) {
        info.changeLang(c.locale);
        EXPECT_EQ(info.getLangSetting()->objectName(), c.table) << c.locale;
        EXPECT_EQ(info.getQmlLanguage(), c.locale);
        EXPECT_EQ(checkUpdateText, QString::fromUtf8(c.trayCheck)) << c.locale;
        deleteScheduledObjects();
    }
    delete info.getLangSetting();
}

TEST(LanguageSwitch, WritingTheTablePropertySignalsOnlyAChange)
{
    AppInfo info(QStringLiteral("English"));
    QSignalSpy changed(&info, &AppInfo::langSettingChanged);
    LangSetting* current = info.getLangSetting();
    info.setProperty("langSetting", QVariant::fromValue(current));
    EXPECT_EQ(changed.count(), 0);

    // A local table declared after info, so it is destroyed before info is.
    LangSetting other;
    info.setProperty("langSetting", QVariant::fromValue(&other));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(info.getLangSetting(), &other);
    // The property now points to the local object, so the first table is freed here by its own
    // pointer and getLangSetting() is not used for it.
    delete current;
}

// The name counts only in the first call within the process. A test that ran earlier and called
// instance() with another name would make the Korean checks fail.
TEST(LanguageSwitch, TheInstanceIsMadeOnceWithTheFirstName)
{
    AppInfo* first = AppInfo::instance(QStringLiteral("Korean"));
    EXPECT_EQ(AppInfo::instance(QStringLiteral("Chinese")), first);
    EXPECT_EQ(first->getQmlLanguage(), "Korean");
    EXPECT_EQ(first->getLangSetting()->objectName(), "Korean");
    EXPECT_EQ(first->parent(), nullptr);
}

// The updater window on an animation clock that the test steps: it follows
// the worker's values, creeps by 1 a second from 35 up to 90 and no further,
// jumps to 95 and 99 when told, never shows 100, and greets in the locale's
// language.
#include "AppUpdate.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPauseAnimation>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Animations and QML timers both run on this clock, so their order stays as
// in real time. It never stops, and an endless pause keeps the animation
// timer busy: a clock that stops or restarts between two animations would
// let the next one jump.
class SteppedAnimationDriver : public QAnimationDriver {
public:
    void begin()
    {
        install();
        start();
        m_keepAlive.setLoopCount(-1);
        m_keepAlive.start();
    }
    qint64 elapsed() const override { return m_ms; }
    void step(int ms)
    {
        // Animations start from posted events.
        QCoreApplication::processEvents();
        m_ms += ms;
        advance();
    }

protected:
    void stop() override {}

private:
    qint64 m_ms = 0;
    QPauseAnimation m_keepAlive{1000};
};

class UpdaterWindowTest : public ::testing::Test {
protected:
    void load()
    {
        driver.begin();
        engine.rootContext()->setContextProperty(QStringLiteral("appUpdater"), &updater);
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        ASSERT_EQ(engine.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { driver.uninstall(); }

    int shown() const { return window->property("displayedProgress").toInt(); }
    bool creeping() const
    {
        return window->findChild<QObject*>(QStringLiteral("autoIncrementTimer"))->property("running").toBool();
    }
    // Runs the clock in frame-sized steps; the highest value shown on the way.
    int run(int ms)
    {
        int highest = shown();
        for (int passed = 0; passed < ms; passed += 16) {
            driver.step(16);
            highest = std::max(highest, shown());
        }
        return highest;
    }

    SteppedAnimationDriver driver;
    AppUpdate updater;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

TEST_F(UpdaterWindowTest, FollowsTheWorkerAndCreepsNoFurtherThanNinety)
{
    ASSERT_NO_FATAL_FAILURE(load());
    EXPECT_EQ(window->title(), QStringLiteral("VornUpdateTool"));
    EXPECT_EQ(window->size(), QSize(1100, 670));

    emit updater.progressUpdated(5);
    run(600);
    EXPECT_EQ(shown(), 5);
    emit updater.progressUpdated(10);
    emit updater.progressUpdated(30);
    EXPECT_FALSE(creeping());
    emit updater.progressUpdated(35);
    EXPECT_TRUE(creeping());
    run(600);
    EXPECT_EQ(shown(), 35);
    run(10000);
    EXPECT_GE(shown(), 43);
    EXPECT_LE(shown(), 46);
    // Long past 55 s of unpacking and copying the bar waits at 90.
    EXPECT_EQ(run(120000), 90);
    EXPECT_EQ(shown(), 90);
    EXPECT_FALSE(creeping());

    emit updater.progressUpdated(95);
    run(500);
    EXPECT_GT(shown(), 90);
    EXPECT_LT(shown(), 95);
    run(600);
    EXPECT_EQ(shown(), 95);
    emit updater.progressUpdated(99);
    EXPECT_EQ(run(10000), 99);
}

TEST_F(UpdaterWindowTest, NinetyFiveStopsTheCreepBelowNinety)
{
    ASSERT_NO_FATAL_FAILURE(load());
    emit updater.progressUpdated(35);
    run(5000);
    const int before = shown();
    EXPECT_LT(before, 90);
    emit updater.progressUpdated(95);
    EXPECT_FALSE(creeping());
    run(1100);
    EXPECT_EQ(run(20000), 95);
}

struct LocaleCase {
    const char* locale;
    const char* text;
    const char* family;
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << c.locale;
}

class UpdaterWindowLocale : public UpdaterWindowTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(UpdaterWindowLocale, AsksInTheLanguageTheLocaleNameBeginsWith)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    ASSERT_NO_FATAL_FAILURE(load());
    QLocale::setDefault(QLocale::c());
    const QObject* notice = window->findChild<QObject*>(QStringLiteral("appUpdateText"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->property("text").toString(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(notice->property("font").value<QFont>().family(), QString::fromLatin1(GetParam().family));
}

INSTANTIATE_TEST_SUITE_P(Locales, UpdaterWindowLocale,
                         ::testing::Values(LocaleCase{"zh_CN", "升级中，请勿关闭本窗口", "Microsoft YaHei"},
                                           LocaleCase{"zh_TW", "升级中，请勿关闭本窗口", "Microsoft YaHei"},
                                           LocaleCase{"ja_JP", "アップグレード中はこのウィンドウを閉じないでください", "Microsoft YaHei"},
                                           LocaleCase{"ko_KR", "업데이트 중입니다. 이 창을 닫지 마세요.", "Malgun Gothic"},
                                           LocaleCase{"en_US", "Upgrading, please do not close this window.", "Microsoft YaHei"},
                                           LocaleCase{"fr_FR", "Upgrading, please do not close this window.", "Microsoft YaHei"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.locale); });

} // namespace

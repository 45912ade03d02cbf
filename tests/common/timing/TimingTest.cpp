#include "timing/Timing.h"

#include <QProcess>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vorn::timing;

namespace {

// The scale is read once per process, so each environment value gets a child process.
QString scaledInChild(const QByteArray& scaleText)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORN_TIME_SCALE"), QString::fromLatin1(scaleText));
    env.insert(QStringLiteral("TIMING_TEST_PRINT_SCALED"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TimingChild.PrintScaled")});
    child.waitForFinished();
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("SCALED:"));
    return at < 0 ? QString() : out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

TEST(TimingChild, PrintScaled)
{
    if (qEnvironmentVariableIsEmpty("TIMING_TEST_PRINT_SCALED"))
        GTEST_SKIP() << "runs only as the child of TimingScale";
    printf("SCALED:%d,%d,%d,%d\n", scaled(0), scaled(5), scaled(500), scaled(300000));
}

TEST(TimingScale, EnvironmentFactorAppliesToEveryNamedWait)
{
    struct Case { QByteArray scale; QString expected; };
    const Case cases[] = {
        {"", "0,5,500,300000"},          // unset: the specified values
        {"1", "0,5,500,300000"},
        {"0.01", "0,1,5,3000"},          // a non-zero wait never becomes no wait
        {"2", "0,10,1000,600000"},
        {"0", "0,5,500,300000"},         // nonsense factors are ignored
        {"-3", "0,5,500,300000"},
        {"fast", "0,5,500,300000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledInChild(c.scale), c.expected) << "VORN_TIME_SCALE=" << c.scale.constData();
}

TEST(TimingClock, VirtualClockMovesOnlyBySleepsAndAdvances)
{
    VirtualClock virtualClock;
    setClock(&virtualClock);
    const double previous = scale();
    setScale(1.0);

    EXPECT_EQ(nowMs(), 0);
    sleep(5);
    sleep(1000);
    virtualClock.advance(20);
    EXPECT_EQ(nowMs(), 1025);
    EXPECT_EQ(virtualClock.sleptMs(), 1005);

    setScale(0.5);
    sleep(1000);
    EXPECT_EQ(virtualClock.sleptMs(), 1505);

    setScale(previous);
    setClock(nullptr);
}

TEST(TimingClock, SteadyClockSleepsAtLeastTheScaledWait)
{
    const double previous = scale();
    setScale(0.1);
    const auto before = nowMs();
    sleep(200);
    const auto elapsed = nowMs() - before;
    EXPECT_GE(elapsed, 20);
    setScale(previous);
}

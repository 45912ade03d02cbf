/*
 * Checks how waits are scaled and how the installed clock lets time pass. Factors from the
 * environment are tried in child processes, whose printed waits are compared as text, while the
 * clock tests run in this process and set the factor directly. Clock and factor are shared by the
 * whole process, so those tests put back what they changed.
 */
#include "timing/Timing.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace vorn::timing;

namespace {

// The scale is read once per process, so each environment value gets a process.
QString scaledInChild(const QByteArray& scaleText)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORN_TIME_SCALE"), QString::fromLatin1(scaleText));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(TIMING_PROBE), {});
    child.waitForFinished();
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

} // namespace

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
    // 5 and 1000 slept plus 20 advanced make 1025; sleptMs() leaves the advance out.
    EXPECT_EQ(nowMs(), 1025);
    EXPECT_EQ(virtualClock.sleptMs(), 1005);

    setScale(0.5);
    sleep(1000);
    // At half scale the 1000 adds 500 to the 1005 slept so far.
    EXPECT_EQ(virtualClock.sleptMs(), 1505);

    setScale(previous);
    // The clock is a local of this test and must not stay installed after it.
    setClock(nullptr);
}

TEST(TimingClock, SteadyClockSleepsAtLeastTheScaledWait)
{
    const double previous = scale();
    setScale(0.1);
    const auto before = nowMs();
    sleep(200);
    const auto elapsed = nowMs() - before;
    // 200 at 0.1 is 20; only a lower bound holds, since a real sleep may run over.
    EXPECT_GE(elapsed, 20);
    setScale(previous);
}

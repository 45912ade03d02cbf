// The access layer's fatal paths end the service's process with their texts:
// no library, a library without the port functions, a reload that fails.
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// What is left of a finished probe: crashed also covers a normal exit with a non-zero code, and
// output holds both of its streams.
struct Outcome {
    bool crashed;
    QString output;
};

// Runs the probe as a child process, because a fatal path would otherwise take the test runner
// down with it. No working directory is set, so the child inherits the current one, and its
// ./function is looked up there.
Outcome runProbe(const char* mode)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in the child's copy of the environment only; the test's own stays as it is.
    environment.insert("VORN_PORTIO", "inprocess");
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // A fatal message aborts: no core file for an expected end.
    probe.setChildProcessModifier([] {
        // Runs in the child before the probe is executed, and the limit carries over into it. The
        // test process keeps its own limit.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    probe.start(QStringLiteral(EC_HAL_PROBE), {QString::fromLatin1(mode)});
    probe.waitForFinished(60000);
    return {probe.exitStatus() == QProcess::CrashExit || probe.exitCode() != 0,
            QString::fromLocal8Bit(probe.readAll())};
}

} // namespace

TEST(EcAccessLayerFatal, EachFatalPathEndsTheProcessWithItsText)
{
    struct Case {
        const char* name;
        const char* library; // the library placed in ./function, nullptr for none
        const char* mode;
        QStringList texts;
        bool crashed;
    };
    // The first three cases die while the access layer is created. For the reload case the library
    // loads normally; the probe then deletes the file and reads from an EC that never answers, so
    // the time-out leads to a reload that finds nothing. The last case is the counter-check that a
    // complete library lets the probe reach its end.
    const Case cases[] = {
        {"no library", nullptr, "create", {"dirverControllerHal object is create!", "Cannot load library"}, true},
        {"without the port functions", INPOUT_WITHOUT_PORT_FUNCTIONS, "create",
         {"out32Func or inp32Func is empty!"}, true},
        {"without any function", INPOUT_WITHOUT_FUNCTIONS, "create", {"out32Func or inp32Func is empty!"}, true},
        {"reload fails", INPOUT_LIBRARY, "reload",
         {"Library loaded", "ec reader not normal, begin to reload dll.", "Library is kill",
          "Cannot load library second"}, true},
        {"library in place", INPOUT_LIBRARY, "create",
         {"open out32Func and inp32Func is sucessful!", "Library loaded", "survived"}, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the library of the previous one cannot be found by the
        // next.
        vorn::test::TempInstallation installation;
        if (c.library) {
            QDir().mkpath(installation.filePath("function"));
            ASSERT_TRUE(QFile::copy(c.library, installation.filePath("function/libinpoutx64.so"))) << c.name;
        }
        const Outcome outcome = runProbe(c.mode);
        EXPECT_EQ(outcome.crashed, c.crashed) << c.name << "\n" << outcome.output.toStdString();
        for (const QString& text : c.texts)
            EXPECT_TRUE(outcome.output.contains(text)) << c.name << ": " << text.toStdString() << "\n"
                                                       << outcome.output.toStdString();
        // The probe prints this word as its last step, so its absence shows that the process ended
        // on the way and not after the work was done.
        EXPECT_EQ(outcome.output.contains("survived"), !c.crashed) << c.name;
    }
}

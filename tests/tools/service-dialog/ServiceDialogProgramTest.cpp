// VornServiceGui as the service starts it: a copy in the service's folder,
// run as a real process; without a dialog flag it ends at once with 4, and
// for the key listener it starts the program beside its folder.
#include "support/EventWaits.h"
#include "support/StubProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ServiceDialogProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(service.path()).mkpath(QStringLiteral("VornServiceGui")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SERVICE_GUI_PROGRAM), program()));
        ASSERT_TRUE(QDir(service.path()).mkpath(QStringLiteral("caller")));
    }
    QString program() const { return service.filePath(QStringLiteral("VornServiceGui/VornServiceGui")); }
    // Started from another folder, as the service starts it.
    int run(const QStringList& arguments)
    {
        QProcess process;
        process.setWorkingDirectory(service.filePath(QStringLiteral("caller")));
        process.start(program(), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        output = QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir service;
    QString output;
};

TEST_F(ServiceDialogProgram, WithoutADialogFlagEndsWithFourAndKeepsAnEmptyLogWhereItWasStarted)
{
    EXPECT_EQ(run({}), 4);
    EXPECT_TRUE(output.contains(QStringLiteral("Flag: --no-args"))) << output.toStdString();
    EXPECT_EQ(run({QStringLiteral("--graphics-everything")}), 4);
    const QFileInfo log(service.filePath(QStringLiteral("caller/VornServiceGuiLog.txt")));
    EXPECT_TRUE(log.exists());
    EXPECT_EQ(log.size(), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("Vorn Service is running as 1.50.20!")));
}

TEST_F(ServiceDialogProgram, StartsTheKeyListenerBesideItsFolderOrLogsThatItIsMissing)
{
    EXPECT_EQ(run({QStringLiteral("--wakeup-keylistener")}), 4);
    EXPECT_TRUE(output.contains(QStringLiteral("VornServiceKeyListener could not be started:"))) << output.toStdString();

    const vorn::test::StubProgram listener(service.filePath(QStringLiteral("VornServiceKeyListener/VornServiceKeyListener")));
    EXPECT_EQ(run({QStringLiteral("--wakeup-keylistener")}), 4);
    // Detached: it may still be starting, and recording its run, when the dialog program has ended.
    ASSERT_TRUE(vorn::test::waitUntil(
        [&] { return !listener.runs().isEmpty() && !listener.runs().first().workingDirectory.isEmpty(); }));
    ASSERT_EQ(listener.runs().size(), 1);
    EXPECT_TRUE(listener.runs().first().arguments.isEmpty());
    EXPECT_EQ(listener.runs().first().workingDirectory.toStdString(),
              service.filePath(QStringLiteral("VornServiceGui")).toStdString());
}

} // namespace

// The service and its dialog program together, as a user meets them: the
// real VornService under scmd on ecsimd with a graphics dock attached asks
// through the real VornServiceGui on the X display; the test answers by
// clicking the dialog's buttons from outside (xdotool), and the service acts
// on the answer: No keeps the card, Yes disengages it.
#include "ServiceHostFixture.h"

#include "support/EventWaits.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace vorn::service::test {
namespace {

constexpr int dialogLimitMs = 60000;
constexpr int pressLimitMs = 10000;

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

class ServiceDialogWithService : public ServiceHostTest {
protected:
    // The service inherits scmd's environment, which scmd takes when the
    // fixture is made: a session of the test's own at the console, the dock's
    // card in the device tree, and the X display for the dialog.
    static void SetUpTestSuite()
    {
        peersRoot = std::make_unique<QTemporaryDir>();
        const QString sessions = peersRoot->filePath(QStringLiteral("session"));
        writeFile(sessions + QStringLiteral("/proc/self/sessionid"), "4294967295");
        writeFile(sessions + QStringLiteral("/run/systemd/sessions/2"), "ACTIVE=1\nSEAT=seat0\nUSER=root\nUID=0\n");
        const QJsonArray devices{
            QJsonObject{{"class", "display"}, {"description", "NVIDIA GeForce RTX 4060 Ti"},
                        {"hardwareId", "PCI\\VEN_10DE&DEV_2803"}, {"instanceId", "PCI\\VEN_10DE&DEV_2803\\GPU"},
                        {"started", true}},
            QJsonObject{{"class", "other"}, {"description", "NVIDIA High Definition Audio"},
                        {"hardwareId", "HDAUDIO\\FUNC_01&VEN_10DE"}, {"instanceId", "HDAUDIO\\FUNC_01&VEN_10DE\\AUDIO"},
                        {"started", true}}};
        const QString tree = peersRoot->filePath(QStringLiteral("devices.json"));
        writeFile(tree, QJsonDocument(QJsonObject{{"devices", devices}}).toJson());
        qputenv("VORN_SESSION_ROOT", QFile::encodeName(sessions));
        qputenv("VORN_DEVICE_TREE", QFile::encodeName(tree));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    static void TearDownTestSuite() { peersRoot.reset(); }

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display (scripts/test runs the tests under xvfb-run)";
        ASSERT_NO_FATAL_FAILURE(ServiceHostTest::SetUp());
        ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QStringLiteral("2")}).exitCode, 0);
        ASSERT_NO_FATAL_FAILURE(stageService(true));
        const QString dialogFolder = peers.root.filePath(QStringLiteral("install/VornService/VornServiceGui"));
        ASSERT_TRUE(QDir().mkpath(dialogFolder));
        // The real program, beside a start script that keeps its error output for the failure messages.
        ASSERT_TRUE(QFile::copy(QStringLiteral(SERVICE_GUI_PROGRAM), dialogFolder + QStringLiteral("/VornServiceGui.real")));
        dialogOutput = dialogFolder + QStringLiteral("/output.txt");
        writeFile(dialogFolder + QStringLiteral("/VornServiceGui"),
                  "#!/bin/sh\nexec \"$(dirname \"$0\")/VornServiceGui.real\" \"$@\" 2>>\"$(dirname \"$0\")/output.txt\"\n");
        QFile::setPermissions(dialogFolder + QStringLiteral("/VornServiceGui"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_NO_FATAL_FAILURE(createAndStart());
        ASSERT_NO_FATAL_FAILURE(waitUntilRunning());
        ASSERT_TRUE(waitForOutput(QStringLiteral("GraphicsActive_log: active gpu successed."))) << serviceOutput().toStdString();
    }

    bool waitForOutput(const QString& text, int count = 1)
    {
        return vorn::test::waitUntil([&] { return countInOutput(text) >= count; }, dialogLimitMs);
    }

    // Presses the graphics dock's key until the service takes the press as
    // its n-th one: it clears the event after every read, so a press that
    // comes between its read and its clear is lost, as on the real EC.
    void pressTheKey(int n)
    {
        const QString taken = QStringLiteral("ecAppEvent is 0x11.");
        for (int attempt = 0; attempt < 5 && countInOutput(taken) < n; ++attempt) {
            ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("event"), QStringLiteral("17"), QStringLiteral("4")}).exitCode, 0);
            vorn::test::waitUntil([&] { return countInOutput(taken) >= n; }, pressLimitMs);
        }
        ASSERT_EQ(countInOutput(taken), n) << serviceOutput().toStdString();
    }

    // Presses the key, then clicks the question's button (0: Yes, 1: No)
    // once the dialog shows. A dialog that could not reach the display (the
    // shared virtual display refuses a connection now and then under load)
    // is asked again; any other failure to show is the test's failure.
    void answerTheQuestion(int button)
    {
        const QString notShown = QStringLiteral("Failed to get exit code");
        QString window;
        for (int attempt = 0; attempt < 3 && window.isEmpty(); ++attempt) {
            const int failures = countInOutput(notShown);
            ASSERT_NO_FATAL_FAILURE(pressTheKey(++presses));
            ASSERT_TRUE(vorn::test::waitUntil(
                [&] {
                    window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                      QStringLiteral("^Vorn App$")})
                                 .section(QLatin1Char('\n'), 0, 0);
                    return !window.isEmpty() || countInOutput(notShown) > failures;
                },
                dialogLimitMs))
                << serviceOutput().toStdString() << dialogsOutput().toStdString();
            if (window.isEmpty()) {
                ASSERT_TRUE(dialogsOutput().contains(QStringLiteral("could not connect to display")))
                    << serviceOutput().toStdString() << dialogsOutput().toStdString();
            }
        }
        ASSERT_FALSE(window.isEmpty()) << dialogsOutput().toStdString();
        // Width and height of the dialog's window.
        const QStringList geometry = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
                                         .split(QLatin1Char('\n'));
        int height = 0;
        for (const QString& line : geometry) {
            if (line.startsWith(QLatin1String("HEIGHT=")))
                height = line.mid(7).toInt();
        }
        ASSERT_GT(height, 0);
        // The buttons sit in a row above the bottom margin of 25: Yes from
        // the left margin of 30, No 10 to its right, each 152 by 32.
        const int x = 30 + 76 + button * (152 + 10);
        const int y = height - 25 - 16;
        // Other programs' windows on the display must not take the click.
        xdotool({QStringLiteral("windowraise"), window});
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
                 QStringLiteral("click"), QStringLiteral("1")});
    }

    QString dialogsOutput() const
    {
        QFile file(dialogOutput);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    static std::unique_ptr<QTemporaryDir> peersRoot;
    QString dialogOutput;
    int presses = 0;
};

std::unique_ptr<QTemporaryDir> ServiceDialogWithService::peersRoot;

TEST_F(ServiceDialogWithService, NoKeepsTheCardAndYesDisengagesIt)
{
    ASSERT_NO_FATAL_FAILURE(answerTheQuestion(1));
    ASSERT_TRUE(waitForOutput(QStringLiteral("exitCode for Gui program is 0"))) << serviceOutput().toStdString();
    EXPECT_TRUE(waitForOutput(QStringLiteral("GraphicsDisengaged_log: click no when second check.")));
    EXPECT_EQ(countInOutput(QStringLiteral("disable")), 0);

    ASSERT_NO_FATAL_FAILURE(answerTheQuestion(0));
    ASSERT_TRUE(waitForOutput(QStringLiteral("exitCode for Gui program is 1"))) << serviceOutput().toStdString();
    EXPECT_TRUE(waitForOutput(QStringLiteral("GraphicsDisengaged_log: click yes when second check.")));
    EXPECT_TRUE(waitForOutput(QStringLiteral("GraphicsDisengaged_log: Graphics disengagement process finished.")))
        << serviceOutput().toStdString();
}

} // namespace
} // namespace vorn::service::test

/*
 * Checks auto-run, the run mode and the displayed version against a temporary installation. The
 * fixture points the registry and the users folder into that installation, and the tests lay out
 * files and values there, call the object and read the results back. Three things have to agree:
 * the start key in the ini file, the run-at-logon value in the registry and the flags in the
 * object. The object comes from instance() and is not built anew by the fixture, so a test must
 * not count on fresh flags.
 */
#include "core/startup/AppAutoRun.h"

#include "registry/Registry.h"
#include "registry/RunAtLogon.h"
#include "support/LogCapture.h"
#include "support/TempInstallation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

using vorn::test::LogCapture;
using vorn::test::TempInstallation;

namespace {

const QString uninstallKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

class AppAutoRunTest : public ::testing::Test {
protected:
    AppAutoRunTest()
    {
        // The members are built before this body runs. The installation can therefore be asked for
        // its paths, but instance() has been called before the two variables are set.
        qputenv("VORN_REGISTRY_ROOT", QFile::encodeName(installation.filePath(QStringLiteral("registry"))));
        qputenv("VORN_USERS_DIR", QFile::encodeName(installation.filePath(QStringLiteral("Users"))));
    }
    ~AppAutoRunTest() override
    {
        // This runs before the installation is destroyed, so later tests in the same program are
        // not pointed at its folder.
        qunsetenv("VORN_REGISTRY_ROOT");
        qunsetenv("VORN_USERS_DIR");
    }

    QVariant startKey() const
    {
        // A missing file or key gives an invalid value that reads as 0, so the checks for 1, 2 and
        // 5 cannot pass by accident.
        return QSettings(installation.filePath(QStringLiteral("start_config.ini")), QSettings::IniFormat)
            .value(QStringLiteral("start"));
    }
    void writeStartKey(const QByteArray& value) const
    {
        // The key stands before any section header, where QSettings finds it under its plain name.
        installation.writeFile(QStringLiteral("start_config.ini"), "start=" + value + "\n");
    }

    TempInstallation installation;
    AppAutoRun* autoRun = AppAutoRun::instance();
};

} // namespace

TEST_F(AppAutoRunTest, StartKeyAndFirstArgumentDecideFirstStartAutoRunAndHiddenWindow)
{
    struct Case {
        const char* content; // of "start_config.ini"; nullptr: no file
        QStringList arguments;
        bool privacyLoad;
        bool hidden;
    };
    const QString program = QStringLiteral("Vorn");
    // No file, 0 and the unreadable "x" all count as a first start; 1 and 2 do not. The window is
    // hidden only if "-autostart" comes right after the program name: behind "-x" or in capitals
    // it has no effect. The order of the rows matters for the last one, which expects the flag
    // left by the row before it.
    const QList<Case> cases{
        {nullptr, {program}, true, false},
        {"start=0\n", {program, QStringLiteral("-autostart")}, true, true},
        {"start=x\n", {program}, true, false},
        {"start=1\n", {program, QStringLiteral("-autostart")}, false, true},
        {"start=2\n", {program, QStringLiteral("-x"), QStringLiteral("-autostart")}, false, false},
        // Another number changes nothing: the previous case's flag stays.
        {"start=7\n", {program, QStringLiteral("-AUTOSTART")}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "no file");
        // A folder of its own: the settings cache takes a file rewritten at
        // once with the same size for unchanged.
        const TempInstallation caseFolder;
        if (c.content)
            caseFolder.writeFile(QStringLiteral("start_config.ini"), c.content);
        autoRun->loadStartConfig(c.arguments);
        EXPECT_EQ(autoRun->getPrivacyLoad(), c.privacyLoad);
        EXPECT_EQ(autoRun->getHideMainWindow(), c.hidden);
    }
}

TEST_F(AppAutoRunTest, SwitchWritesAndRemovesTheValueThatTheStateLooksUp)
{
    autoRun->setMyAppAutoRun(1);
    EXPECT_EQ(startKey().toInt(), 1);
    const auto value = vorn::registry::runAtLogonValue(QStringLiteral("Vorn"));
    ASSERT_TRUE(value.has_value());
    // The path is in quotes so that a space in it does not split the command; the argument stays
    // outside them.
    EXPECT_EQ(*value, QLatin1Char('"') + QCoreApplication::applicationFilePath() + QStringLiteral("\" -autostart"));
    // Asking for the state can itself rewrite the start key when the two disagree, so the key is
    // read once more afterwards.
    EXPECT_TRUE(autoRun->getAutoRunState());
    EXPECT_EQ(startKey().toInt(), 1);

    autoRun->setMyAppAutoRun(2);
    EXPECT_FALSE(vorn::registry::runAtLogonValue(QStringLiteral("Vorn")).has_value());
    EXPECT_FALSE(autoRun->getAutoRunState());
    EXPECT_EQ(startKey().toInt(), 2);

    // Any other value is only stored.
    autoRun->setMyAppAutoRun(5);
    EXPECT_EQ(startKey().toInt(), 5);
    EXPECT_FALSE(vorn::registry::runAtLogonValue(QStringLiteral("Vorn")).has_value());
}

TEST_F(AppAutoRunTest, StateAndPrivacyButtonBringTheStartKeyInLineWithTheValue)
{
    // Auto-run on at the last start, value removed by hand since.
    writeStartKey("1");
    autoRun->loadStartConfig({QStringLiteral("Vorn")});
    // The registry value decides. It is missing, so the getter answers false and turns the stored
    // 1 into 2.
    EXPECT_FALSE(autoRun->getAutoRunState());
    EXPECT_EQ(startKey().toInt(), 2);

    writeStartKey("0");
    // This is the opposite case, a value without a matching key. It names another path than this
    // program's and still counts as auto-run being on.
    ASSERT_TRUE(vorn::registry::setRunAtLogonValue(QStringLiteral("Vorn"), QStringLiteral("\"/opt/Vorn\" -autostart")));
    autoRun->privacyStartButton();
    EXPECT_EQ(startKey().toInt(), 1);
    EXPECT_TRUE(autoRun->getAutoRunState());
}

TEST_F(AppAutoRunTest, RunModeIsUserModeOnlyWithAProfileOutsideTheKnownNames)
{
    struct Case {
        QStringList folders; // below the users folder; empty and no folder at all differ
        bool createFolder;
        bool userMode;
        const char* log;
    };
    // Names are compared with case: "public" is not the known "Public" and so counts as a user's
    // profile. A missing users folder also gives false, but with a log line of its own.
    const QList<Case> cases{
        {{}, false, false, "Directory does not exist:"},
        {{}, true, false, "Vorn app is running in factory mode."},
        {{"Default", "Public", "Administrator"}, true, false, "Vorn app is running in factory mode."},
        {{"Default", "public", "Administrator"}, true, true, "Vorn app is running in user mode."},
        {{"Default", "Public", "Administrator", "mia"}, true, true, "Vorn app is running in user mode."},
    };
    const QString users = installation.filePath(QStringLiteral("Users"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folders.join(QLatin1Char(',')).toStdString());
        // Profiles of the row before must not count in this one, and the first row needs the
        // folder to be gone.
        QDir(users).removeRecursively();
        if (c.createFolder)
            QDir().mkpath(users);
        for (const QString& folder : c.folders)
            QDir(users).mkpath(folder);
        LogCapture log;
        EXPECT_EQ(autoRun->detectRunMode(), c.userMode);
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.log))) << log.lines().join('\n').toStdString();
    }
}

TEST_F(AppAutoRunTest, DisplayVersionIsWrittenOnlyForAValidVersionFileAndTheExactName)
{
    struct Case {
        const char* configXml; // nullptr: no file
        const char* log;
        bool written;
    };
    // Each row gets one check further than the one before: opening, parsing, root element, App
    // element. The 1.0 in the last row is not what gets written; the entry receives 1.60.
    const QList<Case> cases{
        {nullptr, "Cannot open file for reading:", false},
        {"<Vorn><App", "Failed to parse the file into a DOM tree.", false},
        {"<Other><App/></Other>", "Not a valid config file.", false},
        {"<Vorn><Service/></Vorn>", "No App element found in config file.", false},
        {"<Vorn><App version=\"1.0\"/></Vorn>", "Version set successfully with : 1.60.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        {
            // Both entries go back to 1.0 in each round, so a 1.60 found later was written in that
            // round. The inner scope lets go of the key before the update runs.
            auto entries = vorn::registry::openKey(uninstallKey);
            entries->remove(QString());
            entries->setValue(QStringLiteral("{A1}/DisplayName"), QStringLiteral("vorn"));
            entries->setValue(QStringLiteral("{A1}/DisplayVersion"), QStringLiteral("1.0"));
            entries->setValue(QStringLiteral("{B2}/DisplayName"), QStringLiteral("Vorn"));
            entries->setValue(QStringLiteral("{B2}/DisplayVersion"), QStringLiteral("1.0"));
        }
        QFile::remove(installation.filePath(QStringLiteral("config.xml")));
        if (c.configXml)
            installation.writeFile(QStringLiteral("config.xml"), c.configXml);
        // A new capture for each row keeps a line logged by an earlier row from satisfying the
        // check.
        LogCapture log;
        autoRun->updateDisplayVersion();
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.log))) << log.lines().join('\n').toStdString();
        auto entries = vorn::registry::openKey(uninstallKey);
        EXPECT_EQ(entries->value(QStringLiteral("{B2}/DisplayVersion")).toString(),
                  c.written ? QStringLiteral("1.60") : QStringLiteral("1.0"));
        // A name that differs only in case is not this application.
        EXPECT_EQ(entries->value(QStringLiteral("{A1}/DisplayVersion")).toString(), QStringLiteral("1.0"));
    }
}

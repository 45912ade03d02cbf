/*
 * Checks how the list of installed programs is built from two sources: uninstall keys in a
 * registry and desktop entry files in XDG folders. Two plain table tests cover the functions that
 * cut a program's path out of registered or Exec text. The other tests put real files and entries
 * below a TempDesktop and compare what getInstalledApps() or InstalledAppsScan delivers with maps
 * built by hand. The registry fixture selects its source through an environment variable, which
 * has to be gone again before the desktop entry test runs in the same process.
 */
#include "core/installedapps/InstalledApps.h"
#include "core/installedapps/DesktopEntryApps.h"
#include "core/installedapps/InstalledAppsScan.h"

#include "TempDesktop.h"
#include "registry/Registry.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vorn::core;

namespace {

const QString machineUninstall =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString userUninstall =
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

// Each program gets a subkey of its own below keyPath: beginGroup() puts every following
// setValue() under that subkey, so entries with the same value names do not overwrite one another.
void registerApp(const QString& keyPath, const QString& subkey, const QMap<QString, QString>& values)
{
    auto key = vorn::registry::openKey(keyPath);
    key->beginGroup(subkey);
    for (auto it = values.begin(); it != values.end(); ++it)
        key->setValue(it.key(), it.value());
}

// Has the same three keys as a scanned entry, so whole lists can be compared at once. An omitted
// icon becomes an empty string under its key, not a missing key.
QVariantMap app(const QString& name, const QString& exe, const QString& icon = {})
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("exe"), exe}, {QStringLiteral("icon"), icon}};
}

// Programs registered the way the other platform lists them, in every shape
// the scan has to sort out.
class RegisteredAppsTest : public ::testing::Test {
protected:
    // Eight entries are registered and three of them, A, G and H, are expected back. Each of the
    // others differs from a listable entry in one way, so a wrongly accepted one shows up as an
    // extra row.
    void SetUp() override
    {
        qputenv("VORN_INSTALLED_APPS", "registry");
        alpha = desktop.writeFile(QStringLiteral("programs/alpha.exe"), "MZ");
        golf = desktop.writeFile(QStringLiteral("programs/golf.EXE"), "MZ");
        const QString icon = desktop.writeFile(QStringLiteral("programs/echo.ico"), "ico");
        registerApp(machineUninstall, QStringLiteral("A"),
                    {{"DisplayName", "Alpha"}, {"DisplayIcon", alpha + ",0"}});
        // Has a name and a folder that does hold executables, but no DisplayIcon. The folder is
        // not searched for a program, so Bravo stays out.
        registerApp(machineUninstall, QStringLiteral("B"),
                    {{"DisplayName", "Bravo"}, {"InstallLocation", desktop.path("programs")}});
        // No DisplayName, so the entry is left out although its executable exists.
        registerApp(machineUninstall, QStringLiteral("C"), {{"DisplayIcon", alpha}});
        // The quotes are not stripped, so the value does not count as the path of an executable.
        registerApp(machineUninstall, QStringLiteral("D"),
                    {{"DisplayName", "Delta"}, {"DisplayIcon", QStringLiteral("\"") + alpha + QStringLiteral("\"")}});
        registerApp(machineUninstall, QStringLiteral("E"), {{"DisplayName", "Echo"}, {"DisplayIcon", icon}});
        // A comma in front is not taken as the start of an icon index, so the value stays
        // ",...alpha.exe" and names no program.
        registerApp(machineUninstall, QStringLiteral("F"), {{"DisplayName", "Foxtrot"}, {"DisplayIcon", "," + alpha}});
        // Blanks on both sides, an index after a blank and an upper-case extension: the entry must
        // still give the bare path of golf.EXE.
        registerApp(userUninstall, QStringLiteral("G"),
                    {{"DisplayName", "Golf"}, {"DisplayIcon", "  " + golf + " , 2 "}});
        // The same executable as entry A under another name. Both are expected, as entries are not
        // merged by path.
        registerApp(userUninstall, QStringLiteral("H"), {{"DisplayName", "Alpha again"}, {"DisplayIcon", alpha}});
    }
    void TearDown() override { qunsetenv("VORN_INSTALLED_APPS"); }

    // Programs without an icon of their own are listed all the same.
    QVariantList expected() const
    {
        // Entries of the machine key come before those of the user key, and within a key they
        // follow the subkey names, here G before H.
        return {app("Alpha", alpha), app("Golf", golf), app("Alpha again", alpha)};
    }

    // As a member it is built before SetUp() and destroyed after TearDown(), so the temporary
    // registry is in place for every registerApp() call.
    vorn::test::TempDesktop desktop;
    QString alpha;
    QString golf;
};

} // namespace

TEST(InstalledApps, IconLocationsAreCutAtTheIconIndexAndTrimmed)
{
    // The cut is made at the first comma, not the last: "/opt/a,b/app.exe,3" gives "/opt/a". A
    // comma at position 0 cuts nothing, and quotes are kept, which is why entries D and F of the
    // fixture drop out.
    const QList<QPair<QString, QString>> cases{
        {"C:/Apps/app.exe,0", "C:/Apps/app.exe"},
        {"  /opt/app.exe  ", "/opt/app.exe"},
        {"/opt/app.exe , 1", "/opt/app.exe"},
        {"/opt/a,b/app.exe,3", "/opt/a"},
        {",/opt/app.exe", ",/opt/app.exe"},
        {"\"/opt/app.exe\"", "\"/opt/app.exe\""},
        {"", ""},
    };
    for (const auto& [location, path] : cases) {
        EXPECT_EQ(cleanRegisteredExePath(location), path) << location.toStdString();
    }
}

TEST_F(RegisteredAppsTest, ListsNamedExecutablesOfBothKeysInScanOrder)
{
    EXPECT_EQ(getInstalledApps(), expected());
}

TEST_F(RegisteredAppsTest, TwoQuickScansBothDeliverTheirListInOrder)
{
    InstalledAppsScan scan;
    QSignalSpy ready(&scan, &InstalledAppsScan::ready);
    scan.start();
    scan.start();
    // The size is checked before each wait because wait() only notices signals emitted after it
    // begins. The loop ends with both lists, or when 10 seconds pass without a new one.
    while (ready.size() < 2 && ready.wait(10000)) {
    }
    ASSERT_EQ(ready.size(), 2);
    EXPECT_EQ(ready.at(0).first().toList(), expected());
    EXPECT_EQ(ready.at(1).first().toList(), expected());

    scan.cancel(); // nothing left to end
    scan.start();
    scan.cancel(); // waits for the scan, whose list still comes
    // This wait would miss a list delivered inside cancel(), so the test also requires that the
    // signal comes later, through the event loop.
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_EQ(ready.size(), 3);
}

TEST(DesktopEntryApps, ExecLinesGiveTheirProgram)
{
    // Without quotes the program ends at the first blank after any leading ones. Inside quotes
    // blanks belong to the path and \" stands for a plain quote, so the fourth case gives /opt/say
    // "hi".
    const QList<QPair<QString, QString>> cases{
        {"gedit %U", "gedit"},
        {"  /usr/bin/gimp-2.10 --new", "/usr/bin/gimp-2.10"},
        {"\"/opt/My App/run\" %f", "/opt/My App/run"},
        {"\"/opt/say \\\"hi\\\"\" x", "/opt/say \"hi\""},
        {"", ""},
    };
    for (const auto& [exec, program] : cases) {
        EXPECT_EQ(execProgram(exec), program) << exec.toStdString();
    }
}

TEST(DesktopEntryApps, VisibleApplicationsWithAProgramAreListedWithTheirIconSavedPrivately)
{
    vorn::test::TempDesktop desktop;
    const QString editor = desktop.writeFile(QStringLiteral("bin/editor"), "#!/bin/sh\n", true);
    // Written without the executable bit, so the Notes entry below names a file that cannot be run
    // and is left out.
    const QString notExecutable = desktop.writeFile(QStringLiteral("bin/notes"), "text");
    // Larger than the 32 by 32 expected of the saved icon, so the size check further down proves
    // that the picture was scaled and not just copied.
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString iconFile = desktop.path(QStringLiteral("editor.png"));
    ASSERT_TRUE(picture.save(iconFile));

    const QString apps = QStringLiteral("data/applications/");
    desktop.writeFile(apps + "editor.desktop",
                      "[Desktop Entry]\nType=Application\nName=Editor\nExec=\"" + editor.toUtf8()
                          + "\" %F\nIcon=" + iconFile.toUtf8() + "\n");
    desktop.writeFile(apps + "hidden.desktop",
                      "[Desktop Entry]\nType=Application\nName=Hidden\nNoDisplay=true\nExec=" + editor.toUtf8() + "\n");
    desktop.writeFile(apps + "link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nExec=" + editor.toUtf8() + "\n");
    desktop.writeFile(apps + "notes.desktop",
                      "[Desktop Entry]\nType=Application\nName=Notes\nExec=" + notExecutable.toUtf8() + "\n");
    // Lies in a subfolder and names its program without a folder, so it is listed only if
    // subfolders are searched and "sh" is resolved to a full path.
    desktop.writeFile(apps + "sub/shell.desktop",
                      "[Desktop Entry]\nType=Application\nName=Shell\nExec=sh -c true\nIcon=vorn-no-such-icon\n");
    // The user's entry hides the system's entry of the same identity.
    desktop.writeFile(QStringLiteral("system/applications/editor.desktop"),
                      "[Desktop Entry]\nType=Application\nName=System editor\nExec=" + editor.toUtf8() + "\n");

    const QVariantList list = getInstalledApps();
    // Six entries were written. NoDisplay, the Link type, the program that cannot be run and the
    // hidden system entry take away four.
    ASSERT_EQ(list.size(), 2);
    const QVariantMap first = list.at(0).toMap();
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("Editor"));
    EXPECT_EQ(first.value("exe").toString(), editor);
    const QString saved = first.value("icon").toString();
    EXPECT_EQ(saved, desktop.path(QStringLiteral("cache/vorn/app-icons/editor.png")));
    EXPECT_EQ(QImage(saved).size(), QSize(32, 32));
    // The owner's bits are left out of the mask: a folder with mode 0700 gives zero here, while
    // 0755 would leave 055 and fail.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(desktop.path(QStringLiteral("cache/vorn/app-icons"))) & others,
              QFile::Permissions{});

    const QVariantMap second = list.at(1).toMap();
    EXPECT_EQ(second.value("name").toString(), QStringLiteral("Shell"));
    EXPECT_TRUE(second.value("exe").toString().endsWith(QStringLiteral("/sh")));
    EXPECT_EQ(second.value("icon").toString(), QString()) << "a missing icon keeps the entry";
}

// The driver check and the driver package download against the stand-in web
// service, with Debian's 7-Zip as the installation's: the check's two
// endings and its answers, and a package downloaded, unpacked where the
// driver install looks for it, or refused.

#include "WebClientFixture.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/TreeChecksums.h"
#include "web/ScriptedReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

using vorn::websim::ScriptedReply;

const QString sampleDriver = QStringLiteral("Intel Graphics Driver");
const QString downloadPath = QStringLiteral("/app/upgrade/driver/nonDriverDownload");

// Runs the client's two driver calls and reads their outcome from the recorder, where each signal
// is one line: its name, then its arguments, parted by spaces. check() and download() clear the
// recorder first, so what they return belongs to one call. A reply other than the service's own
// has to be scripted before the call, for a package with servePackage().
class DriverUpdateTest : public vorn::test::WebClientFixture {
protected:
    void SetUp() override
    {
        WebClientFixture::SetUp();
        // Packages land under function/Driver, and the installation's archiver stands at 7z/7z, so
        // the system's 7z is linked there.
        QDir().mkpath(installation->filePath("function/Driver"));
        QDir().mkpath(installation->filePath("7z"));
        QFile::link(QStringLiteral("/usr/bin/7z"), installation->filePath("7z/7z"));
    }

    QString check(const QString& name, const QString& installed)
    {
        // An ending left by an earlier call would satisfy the wait below at once, and the test
        // would judge the old answer.
        recorder->events.clear();
        client->driverUpdateRequestThread(name, installed);
        const QStringList endings{"hasNewDeviceDriver", "noNewDeviceDriver", "driverUpdateRequestErr"};
        EXPECT_TRUE(vorn::test::waitUntil([&] { return !recorder->only(endings).isEmpty(); }));
        // A found version is all there is: no later signal of the same check.
        QThreadPool::globalInstance()->waitForDone();
        // The pool is idle by now, but signals queued for this thread are delivered by its event
        // loop. A second ending would then show in the result as "first|second" and fail the
        // comparison.
        QCoreApplication::processEvents();
        return recorder->only(endings).join('|');
    }

    QStringList download(const QString& name)
    {
        // All events are returned, not just the ending, so that a test can look at the progress
        // lines as well.
        recorder->events.clear();
        client->driverUpdatePackagesDownLoadThread(name, QStringLiteral("2.0"));
        EXPECT_TRUE(vorn::test::waitUntil([&] {
            return !recorder->only({"driverPkgDownloadSuccessed", "driverPkgDownloadFailed"}).isEmpty();
        }));
        return recorder->events;
    }

    // An archive made here of the files given (relative path, content).
    QByteArray archive(const QList<std::pair<QString, QByteArray>>& files, const QString& type = "7z")
    {
        // The folder goes with its files on return, so the archive is handed back as bytes.
        QTemporaryDir work;
        QStringList names;
        for (const auto& [path, content] : files) {
            QDir().mkpath(QFileInfo(work.filePath(path)).absolutePath());
            // Closed by its destructor at the end of each pass, which puts the content on disk
            // before 7z reads it.
            QFile file(work.filePath(path));
            file.open(QIODevice::WriteOnly);
            file.write(content);
            names << path;
        }
        QProcess sevenZip;
        // The names are relative to this folder, so the entries carry the paths the caller gave
        // and nothing of the temporary folder.
        sevenZip.setWorkingDirectory(work.path());
        // 7z appends the type's extension to a bare archive name: "package" with -t7z becomes
        // package.7z, the file opened below.
        sevenZip.start("7z", QStringList{"a", "-bd", "-t" + type, "package"} + names);
        sevenZip.waitForFinished();
        QFile made(work.filePath("package." + type));
        made.open(QIODevice::ReadOnly);
        return made.readAll();
    }

    // The disposition goes out as given, since the file name in it decides where the client puts
    // the package and which folder it cleans.
    void servePackage(const QByteArray& body, const QByteArray& disposition)
    {
        ScriptedReply reply = ScriptedReply::raw(body);
        reply.contentType = "application/x-7z-compressed";
        reply.headers = {{"Content-Disposition", disposition}};
        sim->clearScripts();
        sim->script("POST", downloadPath, reply);
    }
};

TEST_F(DriverUpdateTest, InstalledDriversAreCheckedWithTheirVersion)
{
    // "Not found" and an empty text both count as no installed driver. A single space is not
    // empty, so it goes to the check with a version.
    struct Case {
        QString installed;
        const char* path;
    } cases[] = {
        {"Not found", "/app/upgrade/driver/nonDriverCheck"},
        {"", "/app/upgrade/driver/nonDriverCheck"},
        {" ", "/app/upgrade/driver/check"},
        {"31.0.101.4000", "/app/upgrade/driver/check"},
    };
    for (const Case& c : cases) {
        // Keeps the count of one request below to this case; three of the paths' requests would
        // otherwise add up over the loop.
        sim->clearReceived();
        EXPECT_EQ(check(sampleDriver, c.installed), "hasNewDeviceDriver Intel Graphics Driver 31.0.101.5000")
            << c.path;
        ASSERT_EQ(received(c.path).size(), 1) << c.path;
        const QJsonObject body = QJsonDocument::fromJson(received(c.path).first().body).object();
        // QJsonObject gives its keys sorted, so this list is alphabetical too: index 2 puts
        // driverVersion between driverFlg and productModel.
        QStringList keys{"cpuName", "driverFlg", "productModel", "versionName", "windowsVersion"};
        if (QString(c.path).endsWith("/check"))
            keys.insert(2, "driverVersion");
        EXPECT_EQ(body.keys(), keys) << c.path;
        // One field carries processor and memory, joined by a space.
        EXPECT_EQ(body.value("cpuName").toString(), "CPU 16GB");
        EXPECT_EQ(body.value("driverFlg").toString(), "NEW");
        EXPECT_EQ(body.value("versionName").toString(), sampleDriver);
        if (body.contains("driverVersion")) {
            // The version travels untrimmed: the case with a single space expects that space back.
            EXPECT_EQ(body.value("driverVersion").toString(), c.installed);
        }
    }
}

TEST_F(DriverUpdateTest, CheckAnswers)
{
    const QString checkPath = QStringLiteral("/app/upgrade/driver/nonDriverCheck");
    // An empty versionCode in a successful envelope means no newer driver. A successful code
    // without data is an error instead, as are a refused code, a body that is not JSON and a
    // failed HTTP status.
    struct Case {
        const char* what;
        ScriptedReply reply;
        const char* signal;
    } cases[] = {
        {"no version", ScriptedReply::envelope(200, "ok", {{"versionCode", ""}}), "noNewDeviceDriver X"},
        {"no data", ScriptedReply::raw(R"({"code":200,"msg":"ok"})"), "driverUpdateRequestErr X"},
        {"error code", ScriptedReply::envelope(500, "busy"), "driverUpdateRequestErr X"},
        {"not JSON", ScriptedReply::raw("<html>"), "driverUpdateRequestErr X"},
        {"HTTP error", [] { ScriptedReply r = ScriptedReply::raw("{}"); r.status = 502; return r; }(),
         "driverUpdateRequestErr X"},
    };
    for (const Case& c : cases) {
        sim->clearScripts();
        sim->script("POST", checkPath, c.reply);
        // "Not found" sends each case to nonDriverCheck, the path scripted here.
        EXPECT_EQ(check("X", "Not found"), c.signal) << c.what;
    }
}

TEST_F(DriverUpdateTest, PackageIsUnpackedInTheDriversFolderWithEvenProgress)
{
    // The sample package, as the service names it.
    EXPECT_EQ(download(sampleDriver).filter("driverPkg"), QStringList{"driverPkgDownloadSuccessed Intel Graphics Driver"});
    // The archive stays beside the folder it was unpacked into; both take the name from the reply.
    EXPECT_TRUE(QFile::exists(installation->filePath("function/Driver/IntelGraphicsDriver.7z")));
    EXPECT_TRUE(QFile::exists(installation->filePath("function/Driver/IntelGraphicsDriver/IntelGraphicsDriverInstallScript.sh")));
    // value(0) gives an empty request when none arrived, so the key comparison fails instead of
    // the access.
    const QJsonObject body = QJsonDocument::fromJson(received(downloadPath).value(0).body).object();
    EXPECT_EQ(body.keys(), QStringList({"cpuName", "productModel", "versionName", "windowsVersion"}));

    // A package of the driver install's layout; the old files of its folder go first.
    installation->writeFile("function/Driver/IntelAIBoost/stale.txt", "old");
    servePackage(archive({{"IntelAIBoost/IntelAIBoostInstallScript.sh", QByteArray(300000, '#')}}),
                 "attachment; filename=\"IntelAIBoost.7z\"");
    // The driver's name differs from the package's on purpose: the folder follows the file name
    // IntelAIBoost, while the signals carry the name asked for.
    const QStringList events = download("Intel(R) AI Boost");
    EXPECT_EQ(events.filter("driverPkg"), QStringList{"driverPkgDownloadSuccessed Intel(R) AI Boost"});
    EXPECT_EQ(installation->readFile("function/Driver/IntelAIBoost/IntelAIBoostInstallScript.sh").size(), 300000);
    EXPECT_FALSE(QFile::exists(installation->filePath("function/Driver/IntelAIBoost/stale.txt")));
    const QStringList progress = events.filter("driverProcessPercent");
    // Without any progress line the loop below would pass unproven, and last() needs an element.
    ASSERT_FALSE(progress.isEmpty());
    // The driver's name has spaces itself, so the number is taken as the last field:
    // "driverProcessPercent Intel(R) AI Boost 42" gives 42.
    for (const QString& percent : progress)
        EXPECT_EQ(percent.section(' ', -1).toInt() % 2, 0) << percent.toStdString();
    EXPECT_EQ(progress.last(), "driverProcessPercent Intel(R) AI Boost 100");
}

// "...7z" would name "./function" as the package's folder to clean, "..7z"
// the drivers' folder: such names are refused before anything is written or
// cleaned, and every file of the installation stays as it was.
TEST_F(DriverUpdateTest, PackageNamesThatStandForAnotherFolderTouchNothing)
{
    // One file at each level a wrong cleaning could reach: the installation's root, its function
    // folders, another driver's folder and the package's own.
    for (const char* file : {"Vorn", "function/Flasko/Flasko", "function/Flasko/uiset.ini", "function/EC/ec-image.bin",
                             "function/Image/ProductImage/p.png", "function/Driver/Other/OtherInstallScript.bat",
                             "function/Driver/Pkg/readme.txt"})
        installation->writeFile(QString::fromLatin1(file), QByteArray("content of ") + file);
    const QMap<QString, QByteArray> before = vorn::test::treeChecksums(installation->path());
    // A sound archive, so that the name alone can be the ground for refusal.
    const QByteArray good = archive({{"Pkg/readme.txt", "new"}});
    // Besides the two folder names: a stem that starts with a dot, and a name of 299 characters,
    // beyond the 255 bytes Linux file systems commonly allow.
    for (const QByteArray& name : {QByteArray("...7z"), QByteArray("..7z"), QByteArray(".hidden.7z"),
                                   QByteArray(296, 'n') + ".7z"}) {
        SCOPED_TRACE(name.left(12).toStdString());
        servePackage(good, "attachment; filename=\"" + name + "\"");
        EXPECT_EQ(download("Pkg").filter("driverPkg"), QStringList{"driverPkgDownloadFailed Pkg"});
        // The whole tree is compared, so a file added, changed or removed anywhere fails the case.
        EXPECT_EQ(vorn::test::treeChecksums(installation->path()), before);
    }
}

TEST_F(DriverUpdateTest, PackagesThatWouldLeaveTheirFolderAreRefused)
{
    // Lies directly in the drivers' folder, where a cleaning that took an empty stem for a folder
    // name would remove it.
    installation->writeFile("function/Driver/keep.txt", "kept");
    const QByteArray good = archive({{"Pkg/readme.txt", "r"}});
    // Each name fails for its own reason; "-r.7z" would read as a switch on the archiver's command
    // line.
    const std::pair<QByteArray, QByteArray> names[] = {
        {"attachment", "no file name"},
        {"attachment; filename=\".7z\"", "empty stem"},
        {"attachment; filename=\"..\"", "parent folder"},
        {"attachment; filename=\"-r.7z\"", "an option"},
    };
    for (const auto& [disposition, what] : names) {
        servePackage(good, disposition);
        EXPECT_EQ(download("Pkg").filter("driverPkg"), QStringList{"driverPkgDownloadFailed Pkg"}) << what.constData();
    }
    EXPECT_EQ(installation->readFile("function/Driver/keep.txt"), "kept");
    EXPECT_FALSE(QFile::exists(installation->filePath("function/Driver/Pkg/readme.txt")));

    // An entry that climbs out of the drivers' folder is not unpacked.
    QByteArray zip;
    {
        QTemporaryDir work;
        QProcess python;
        python.setWorkingDirectory(work.path());
        // Python's zipfile stores the entry name as given, "../" included, whereas archive() packs
        // files that lie within its work folder.
        python.start("python3", {"-c", "import zipfile\nz=zipfile.ZipFile('e.zip','w')\nz.writestr('../escaped.txt','x')\nz.close()"});
        python.waitForFinished();
        QFile made(work.filePath("e.zip"));
        made.open(QIODevice::ReadOnly);
        zip = made.readAll();
    }
    // Without python3 there would be no archive, and the climbing entry would go untested.
    ASSERT_FALSE(zip.isEmpty());
    servePackage(zip, "attachment; filename=\"Escape.zip\"");
    vorn::test::LogCapture log;
    EXPECT_EQ(download("Escape").filter("driverPkg"), QStringList{"driverPkgDownloadFailed Escape"});
    // The failure signal is the same for every refusal; the log line shows that the entry's path
    // was the reason.
    EXPECT_TRUE(log.contains("an entry would leave its folder"));
    // Seen from function/Driver, "../escaped.txt" is function/escaped.txt.
    EXPECT_FALSE(QFile::exists(installation->filePath("function/escaped.txt")));
}

} // namespace

// The package downloads against the stand-in web service: where each kind's
// package lands, sizes and progress, file names from the reply's header, and
// the failures (abort, missing folder, refused names).

#include "WebClientFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TreeChecksums.h"
#include "web/ScriptedReply.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace {

using vorn::web::UpdateKind;
using vorn::websim::ScriptedReply;

const QString appDownloadPath = QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1");

ScriptedReply packageReply(const QByteArray& body, const QByteArray& disposition)
{
    ScriptedReply reply = ScriptedReply::raw(body);
    reply.contentType = "application/octet-stream";
    if (!disposition.isEmpty())
        reply.headers = {{"Content-Disposition", disposition}};
    return reply;
}

class PackageDownloadTest : public vorn::test::WebClientFixture {
protected:
    void SetUp() override
    {
        WebClientFixture::SetUp();
        for (UpdateKind kind : {UpdateKind::App, UpdateKind::Bios, UpdateKind::Ec, UpdateKind::Mcu})
            vorn::web::setPackageFileName(kind, QString());
        // The names the checks keep from the sample data.
        vorn::web::setVersionName(UpdateKind::App, QStringLiteral("Vorn_v1.61_b1"));
        vorn::web::setVersionName(UpdateKind::Bios, QStringLiteral("BIOS_v1.08_b2"));
        vorn::web::setVersionName(UpdateKind::Ec, QStringLiteral("EC_v2.15_b1"));
        vorn::web::setVersionName(UpdateKind::Mcu, QStringLiteral("Dock_v3.02_b1"));
    }

    QByteArray samplePackage(const QString& file) const
    {
        QFile package(QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE "/packages/") + file);
        return package.open(QIODevice::ReadOnly) ? package.readAll() : QByteArray();
    }

    // The app download with the given reply; its result signal's number.
    int downloadApp(const ScriptedReply& reply)
    {
        sim->clearScripts();
        sim->script("GET", appDownloadPath, reply);
        recorder->events.clear();
        client->appUpdatePackagesDownLoad();
        EXPECT_TRUE(vorn::test::waitUntil([this] { return !recorder->only({"appDownLoadResult"}).isEmpty(); }));
        return recorder->only({"appDownLoadResult"}).value(0).section(u' ', 1).toInt();
    }

    QStringList installationFiles() const
    {
        return QDir(installation->path()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(PackageDownloadTest, EachKindLandsInItsFolder)
{
    QDir().mkpath(installation->filePath(QStringLiteral("function/EC")));
    QDir().mkpath(installation->filePath(QStringLiteral("function/MCU")));
    const struct {
        UpdateKind kind;
        void (VornWebClient::*start)();
        const char* result;
        const char* file;
        QString saved;
    } cases[]{
        {UpdateKind::App, &VornWebClient::appUpdatePackagesDownLoad, "appDownLoadResult 0", "Vorn_v1.61_b1.zip",
         QStringLiteral("Vorn_v1.61_b1.zip")},
        {UpdateKind::Bios, &VornWebClient::biosUpdatePackagesDownLoad, "biosDownLoadResult 0", "BIOS_v1.08_b2.bin",
         QStringLiteral("BIOS_v1.08_b2.bin")},
        {UpdateKind::Ec, &VornWebClient::ecUpdatePackagesDownLoad, "ecDownLoadResult 0", "EC_v2.15_b1.bin",
         QStringLiteral("function/EC/EC_v2.15_b1.bin")},
        {UpdateKind::Mcu, &VornWebClient::mcuUpdatePackagesDownLoad, "mcuDownLoadResult 0", "Dock_v3.02_b1.bin",
         QStringLiteral("function/MCU/Dock_v3.02_b1.bin")},
    };
    for (const auto& c : cases)
        (client.get()->*c.start)();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(waitFor(QString::fromLatin1(c.result)));
        EXPECT_EQ(vorn::web::packageFileName(c.kind), QString::fromLatin1(c.file));
        EXPECT_EQ(installation->readFile(c.saved), samplePackage(QString::fromLatin1(c.file)));
    }
    EXPECT_FALSE(client->getBiosFileSize().isEmpty());
    EXPECT_TRUE(client->getMcuFileSize().endsWith(QLatin1String("KB")));
}

TEST_F(PackageDownloadTest, SizeAndProgress)
{
    const QByteArray mebibyte(1048576, 'x');
    const QByteArray more(1049600, 'y');
    ScriptedReply unsized = packageReply("no length", "attachment; filename=unsized.zip");
    unsized.chunked = true;
    EXPECT_EQ(downloadApp(packageReply(mebibyte, "attachment; filename=one.zip")), 0);
    EXPECT_EQ(recorder->only({"showAppFileSize"}), QStringList{"showAppFileSize 1024.00KB"});
    EXPECT_EQ(recorder->only({"showAppProgress"}).last(), QStringLiteral("showAppProgress 100.00% 1 0"));
    EXPECT_EQ(downloadApp(packageReply(more, "attachment; filename=more.zip")), 0);
    EXPECT_EQ(recorder->only({"showAppFileSize"}), QStringList{"showAppFileSize 1.00MB"});
    EXPECT_EQ(installation->readFile(QStringLiteral("more.zip")), more);
    // Without a length (in chunks, whose end tells it whole): no size, but
    // the package is saved.
    EXPECT_EQ(downloadApp(unsized), 0);
    EXPECT_TRUE(recorder->only({"showAppFileSize"}).isEmpty());
    EXPECT_EQ(installation->readFile(QStringLiteral("unsized.zip")), QByteArray("no length"));
}

TEST_F(PackageDownloadTest, FileNameFromTheHeader)
{
    const struct {
        QByteArray header;
        int result;
        QString kept;
    } cases[]{
        {"attachment; filename=\"quoted name.zip\"", 0, QStringLiteral("quoted name.zip")},
        {"attachment; filename*=UTF-8''%E6%9B%B4%E6%96%B0.zip", 0, QStringLiteral("更新.zip")},
        {"attachment; filename=../../outside.zip", 0, QStringLiteral("outside.zip")},
        // No name: the previous one is written again.
        {QByteArray(), 0, QStringLiteral("outside.zip")},
        {"attachment; filename=-rf.zip", 1, QStringLiteral("outside.zip")},
        {"attachment; filename=.zip", 1, QStringLiteral("outside.zip")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        EXPECT_EQ(downloadApp(packageReply("PKG", c.header)), c.result);
        EXPECT_EQ(vorn::web::packageFileName(UpdateKind::App), c.kept);
    }
    EXPECT_EQ(installationFiles(),
              (QStringList{QStringLiteral("outside.zip"), QStringLiteral("quoted name.zip"), QStringLiteral("更新.zip")}));
}

// A name that stands for the kind's folder or its parent, a hidden entry, an
// entry of the installation that is no package of the kind, a wildcard, or
// none a file system takes is refused for every kind: the installation keeps
// every file as it was, and no package is kept.
TEST_F(PackageDownloadTest, NamesThatAreNoPackageOfTheKindTouchNothing)
{
    for (const char* file : {"Vorn", "start_config.ini", "path.txt", "qml_backup.7z", "function/Flasko/Flasko",
                             "function/Flasko/uiset.ini", "function/EC/Flasko", "function/EC/uiset.ini",
                             "function/EC/LoadRom.bin", "function/EC/ec-image.bin", "function/MCU/dock.bin",
                             "function/MCU/stm32flash", "function/Image/ProductImage/p.png"})
        installation->writeFile(QString::fromLatin1(file), QByteArray("content of ") + file);
    const QMap<QString, QByteArray> before = vorn::test::treeChecksums(installation->path());
    const struct {
        UpdateKind kind;
        void (VornWebClient::*start)();
        const char* path;
        const char* result;
        // Entries of the kind's folder that are no package of the kind.
        QList<QByteArray> entries;
    } kinds[]{
        {UpdateKind::App, &VornWebClient::appUpdatePackagesDownLoad, "/app/upgrade/app/upgrade/Vorn_v1.61_b1",
         "appDownLoadResult", {"Vorn", "start_config.ini", "path.txt", "qml_backup.7z"}},
        {UpdateKind::Bios, &VornWebClient::biosUpdatePackagesDownLoad, "/app/upgrade/bios/upgrade/BIOS_v1.08_b2",
         "biosDownLoadResult", {"Vorn", "path.txt"}},
        {UpdateKind::Ec, &VornWebClient::ecUpdatePackagesDownLoad, "/app/upgrade/ec/upgrade/EC_v2.15_b1",
         "ecDownLoadResult", {"uiset.ini", "Flasko", "LoadRom.bin"}},
        {UpdateKind::Mcu, &VornWebClient::mcuUpdatePackagesDownLoad, "/app/upgrade/mcu/upgrade/Dock_v3.02_b1",
         "mcuDownLoadResult", {"stm32flash"}},
    };
    // Wildcards would make 7-Zip take every archive of the folder.
    const QList<QByteArray> names{"...7z", "..7z", ".7z", ".hidden.bin", QByteArray(296, 'n') + ".7z", "*.7z", "?.bin"};
    for (const auto& kind : kinds) {
        for (const QByteArray& name : names + kind.entries) {
            SCOPED_TRACE(std::string(kind.result) + " " + name.left(12).toStdString());
            sim->clearScripts();
            sim->script("GET", QString::fromLatin1(kind.path), packageReply("PKG", "attachment; filename=\"" + name + "\""));
            recorder->events.clear();
            (client.get()->*kind.start)();
            EXPECT_TRUE(waitFor(QString::fromLatin1(kind.result) + QStringLiteral(" 1")));
            EXPECT_TRUE(vorn::web::packageFileName(kind.kind).isEmpty());
            EXPECT_EQ(vorn::test::treeChecksums(installation->path()), before);
        }
    }
    // A name that only shares an entry's stem is a package beside it.
    for (const char* name : {"Vorn.7z", "function.7z"}) {
        EXPECT_EQ(downloadApp(packageReply("PKG", QByteArray("attachment; filename=") + name)), 0);
        QMap<QString, QByteArray> after = vorn::test::treeChecksums(installation->path());
        EXPECT_EQ(installation->readFile(QString::fromLatin1(name)), "PKG");
        after.remove(QString::fromLatin1(name));
        EXPECT_EQ(after, before) << name;
        QFile::remove(installation->filePath(QString::fromLatin1(name)));
    }
}

// A package that does not come whole, or cannot be told whole, or is saved
// short (a full disk), or is beyond its kind's bound, leaves what stood under
// its name as it was and nothing beside it: never a truncated one for the
// updaters to read.
TEST_F(PackageDownloadTest, APackageNotWholeLeavesWhatStoodUnderItsName)
{
    const QByteArray disposition = "attachment; filename=kept.zip";
    constexpr qint64 mebibyte = 1024 * 1024;
    // A front that lost the rest ends its chunks cleanly: only the length it
    // passed on tells the cut, the network library sees none.
    ScriptedReply cut = packageReply({}, disposition);
    cut.generatedBytes = mebibyte;
    cut.chunked = true;
    cut.headers.append({"Content-Length", QByteArray::number(8 * mebibyte)});
    ScriptedReply closed = packageReply({}, disposition);
    closed.generatedBytes = 8 * mebibyte;
    closed.cutAfterBytes = mebibyte;
    // Packed though asked for as it is: the network library would end a cut
    // packed body without an error, and its length is not the file's.
    ScriptedReply packedCut = closed;
    packedCut.gzip = true;
    packedCut.cutAfterBytes = 4 * 1024;
    ScriptedReply packed = packageReply("the new package", disposition);
    packed.gzip = true;
    ScriptedReply noLength = packageReply("the new package", disposition);
    noLength.omitContentLength = true;
    ScriptedReply announcedBeyond = packageReply({}, disposition);
    announcedBeyond.generatedBytes = qint64(5) * 1024 * 1024 * 1024;
    const struct {
        const char* name;
        ScriptedReply reply;
        bool fullDisk;
        const char* line;
    } cases[]{
        {"cut off", cut, false, "downLoadAppPackages reply error"},
        {"cut off, the connection closed", closed, false, "downLoadAppPackages reply error"},
        {"gzip-encoded and cut off", packedCut, false, "downLoadAppPackages reply error"},
        {"gzip-encoded", packed, false, "downLoadAppPackages reply error"},
        {"ending with the connection, without a length", noLength, false, "downLoadAppPackages reply error"},
        {"on a full disk", packageReply("the new package", disposition), true,
         "Error: Failed to write the complete data to the file."},
        {"announced beyond its bound", announcedBeyond, false, "downLoadAppPackages reply error"},
    };
    installation->writeFile(QStringLiteral("kept.zip"), "the package before");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vorn::test::LogCapture log;
        std::optional<vorn::test::FullDisk> full;
        if (c.fullDisk)
            full.emplace();
        EXPECT_EQ(downloadApp(c.reply), 1);
        full.reset();
        EXPECT_TRUE(log.hasLine(QString::fromLatin1(c.line)));
        EXPECT_EQ(installation->readFile(QStringLiteral("kept.zip")), "the package before");
        EXPECT_EQ(installationFiles(), QStringList{QStringLiteral("kept.zip")});
    }
    EXPECT_EQ(downloadApp(packageReply("the new package", disposition)), 0);
    EXPECT_EQ(installation->readFile(QStringLiteral("kept.zip")), "the new package");
    EXPECT_EQ(received(appDownloadPath).last().headers.value("Accept-Encoding"), "identity");
}

TEST_F(PackageDownloadTest, AbortMidTransfer)
{
    ScriptedReply stalled = packageReply("never", "attachment; filename=stalled.zip");
    stalled.stallAfterHeaders = true;
    sim->script("GET", appDownloadPath, stalled);
    vorn::test::LogCapture log;
    client->appUpdatePackagesDownLoad();
    ASSERT_TRUE(vorn::test::waitUntil([this] { return !received(appDownloadPath).isEmpty(); }));
    client->abrodDownLoadAppPackages();
    ASSERT_TRUE(waitFor(QStringLiteral("appDownLoadResult 1")));
    EXPECT_TRUE(installationFiles().isEmpty());
    EXPECT_TRUE(log.inOrder({"abroadDownLoadAppPackages Enter!", "downLoadAppPackages reply error"}));
    // An abort while nothing runs only says so.
    client->abrodDownLoadAppPackages();
}

TEST_F(PackageDownloadTest, MissingFolderOrVersion)
{
    vorn::test::LogCapture log;
    client->ecUpdatePackagesDownLoad();
    ASSERT_TRUE(waitFor(QStringLiteral("ecDownLoadResult 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: Failed to open the file. ")));
    EXPECT_TRUE(log.hasLine(QStringLiteral("save ec bin file failed!")));
    // The BIOS updater's own call, from its pool task: the service has no such version.
    vorn::web::setVersionName(UpdateKind::Bios, QStringLiteral("BIOS_v9.99"));
    EXPECT_EQ(QtConcurrent::run([this] { return client->downLoadBiosPackages(); }).result(), -1);
    vorn::web::setVersionName(UpdateKind::Bios, QStringLiteral("BIOS_v1.08_b2"));
    EXPECT_EQ(QtConcurrent::run([this] { return client->downLoadBiosPackages(); }).result(), 0);
}

} // namespace

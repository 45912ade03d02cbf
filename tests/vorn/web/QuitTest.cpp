// Quitting the program while transfers run (its own program: the quit stays
// for the rest of the process): every download ends at once, aborted, and
// leaves no part of a file under a kept name; an exchange whose wait the quit
// cuts short on the user-interface thread fails.

#include "WebClientFixture.h"

#include "web/frame/WebExchange.h"
#include "web/productinfo/postImgae.h"
#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "web/ScriptedReply.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <optional>

namespace {

using vorn::web::UpdateKind;
using vorn::websim::ScriptedReply;

// A package that would take most of a minute to arrive.
ScriptedReply slowPackage(const QByteArray& fileName)
{
    // The body is 4 MiB sent in slices with 50 ms between them, so the transfer is still running
    // when the test quits a few milliseconds after the last request came in.
    ScriptedReply reply = ScriptedReply::raw(QByteArray(4 * 1024 * 1024, 'p'));
    reply.contentType = "application/octet-stream";
    // The reply names its own file here. The name is written without quotes, so fileName must hold
    // no blanks or semicolons.
    reply.headers = {{"Content-Disposition", "attachment; filename=" + fileName}};
    reply.sliceDelayMs = 50;
    return reply;
}

using QuitTest = vorn::test::WebClientFixture;

TEST_F(QuitTest, QuittingEndsEveryTransferAndKeepsWhatStoodUnderTheKeptNames)
{
    // Each version set here is also the last part of a path in slowPaths: "EC_v2.05_b1" is asked
    // for as /app/upgrade/ec/upgrade/EC_v2.05_b1. Change one table and the other has to follow, or
    // the request misses its slow reply.
    const struct {
        UpdateKind kind;
        const char* version;
        QString kept;
    } packages[]{
        {UpdateKind::App, "Vorn_v1.61_b1", QStringLiteral("app.7z")},
        {UpdateKind::Bios, "BIOS_v1.08_b2", QStringLiteral("bios.bin")},
        {UpdateKind::Ec, "EC_v2.05_b1", QStringLiteral("function/EC/ec.bin")},
        {UpdateKind::Mcu, "Dock_v3.02_b1", QStringLiteral("function/MCU/mcu.bin")},
    };
    // The paths that answer slowly, with the file names they give.
    const std::pair<QString, QByteArray> slowPaths[]{
        {QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1"), "app.7z"},
        {QStringLiteral("/app/upgrade/bios/upgrade/BIOS_v1.08_b2"), "bios.bin"},
        {QStringLiteral("/app/upgrade/ec/upgrade/EC_v2.05_b1"), "ec.bin"},
        {QStringLiteral("/app/upgrade/mcu/upgrade/Dock_v3.02_b1"), "mcu.bin"},
        {QStringLiteral("/app/upgrade/driver/nonDriverDownload"), "Pkg.7z"},
        {QStringLiteral("/backgrounds/picture/dawn-9f2c"), "dawn-9f2c.webp"},
        {QStringLiteral("/backgrounds/thumbnail/{guid}"), "thumbnail.webp"},
        {QStringLiteral("/app/info/product/picture/p-1"), "p-1.png"},
    };
    // An older file stands under each kept name before anything is fetched, so a download that
    // wrote straight into it, or removed it first, shows up in the comparison at the end.
    for (const auto& package : packages) {
        installation->writeFile(package.kept, "the package before");
        vorn::web::setVersionName(package.kind, QString::fromLatin1(package.version));
    }
    // The driver package has no kept file in the table above. Its folder gets this neighbour
    // instead, and the final listing must show nothing else.
    installation->writeFile(QStringLiteral("function/Driver/keep.txt"), "kept");
    installation->writeFile(QStringLiteral("function/Image/ProductImage/p-1.png"), "the picture before");
    // The thumbnail is scripted by the pattern with {guid}, while the quit below waits for the
    // concrete path ending in forest-41aa.
    for (const auto& [path, fileName] : slowPaths)
        sim->script({}, path, slowPackage(fileName));
    // This reply never gets past its headers, so the exchange on the user-interface thread is
    // still waiting when the quit comes.
    ScriptedReply stalled = ScriptedReply::raw(QByteArray(1000, 'x'));
    stalled.stallAfterHeaders = true;
    sim->script("POST", QStringLiteral("/app/upgrade/app/check"), stalled);
    // The capture has to exist before the downloads start, as the driver's abort line is looked up
    // in it after the quit.
    vorn::test::LogCapture log;

    client->appUpdatePackagesDownLoad();
    client->biosUpdatePackagesDownLoad();
    client->ecUpdatePackagesDownLoad();
    client->mcuUpdatePackagesDownLoad();
    client->driverUpdatePackagesDownLoadThread("Pkg", "1.0");
    client->backgroundPictureDownloadThread(QStringLiteral("dawn-9f2c"));
    client->backgroundThumbnailsListRequestThread();
    // A product picture, as the product workers fetch it on their threads.
    QThread worker;
    // The object has no parent, as moveToThread requires. A call invoked with it as context is
    // queued and runs in the worker's event loop, not on this thread.
    QObject onWorker;
    onWorker.moveToThread(&worker);
    worker.start();
    // The starting text tells a call that never came back from one that returned an empty path.
    // The worker writes it, and this thread reads it after worker.wait(), so no lock is needed.
    QString picture = QStringLiteral("not returned");
    QMetaObject::invokeMethod(&onWorker, [&picture] {
        picture = postImgae::instance()->requestProductImage(QStringLiteral("/function/Image/ProductImage/"),
                                                             QStringLiteral("p-1"));
    });
    // And an exchange waited for on the user-interface thread.
    std::optional<vorn::web::WebReply> onInterfaceThread;
    // The timer fires once exec() runs, so postJson waits inside the event loop. The quit timer
    // has to fire during that wait, so the wait must keep processing events.
    QTimer::singleShot(0, [&] { onInterfaceThread = vorn::web::postJson(QStringLiteral("/app/upgrade/app/check"), {}); });

    QTimer quitOnceAllFlow;
    // Checked every 5 ms: the quit comes once each of the nine paths, the eight slow ones and the
    // stalled check, has reached the service. Quitting sooner could leave a transfer that had not
    // begun, and its clean folder would prove nothing.
    QObject::connect(&quitOnceAllFlow, &QTimer::timeout, [&] {
        for (const QString& path :
             {QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1"), QStringLiteral("/app/upgrade/bios/upgrade/BIOS_v1.08_b2"),
              QStringLiteral("/app/upgrade/ec/upgrade/EC_v2.05_b1"), QStringLiteral("/app/upgrade/mcu/upgrade/Dock_v3.02_b1"),
              QStringLiteral("/app/upgrade/driver/nonDriverDownload"), QStringLiteral("/backgrounds/picture/dawn-9f2c"),
              QStringLiteral("/backgrounds/thumbnail/forest-41aa"), QStringLiteral("/app/info/product/picture/p-1"),
              QStringLiteral("/app/upgrade/app/check")}) {
            if (received(path).isEmpty())
                return;
        }
        QCoreApplication::quit();
    });
    quitOnceAllFlow.start(5);
    QCoreApplication::exec();

    // An empty optional means postJson never returned. The test has to stop here then, as the next
    // line reads the value.
    ASSERT_TRUE(onInterfaceThread);
    EXPECT_FALSE(onInterfaceThread->ok);
    // Long before any package could have arrived.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    // The worker's loop can end only after the running call has returned, so a wait that succeeds
    // also shows that requestProductImage gave up within five seconds.
    worker.quit();
    EXPECT_TRUE(worker.wait(5000));
    EXPECT_TRUE(picture.isEmpty()) << picture.toStdString();
    EXPECT_TRUE(log.hasLine("Driver download: abort download"));
    for (const auto& package : packages)
        EXPECT_EQ(installation->readFile(package.kept), "the package before") << package.kept.toStdString();
    // Hidden entries and folders are listed too, so a partly written package under a temporary
    // name would be found as well.
    EXPECT_EQ(QDir(installation->filePath(QStringLiteral("function/Driver"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep.txt")});
    EXPECT_EQ(installation->readFile(QStringLiteral("function/Image/ProductImage/p-1.png")), "the picture before");
    // Nothing stood in these two folders before, so any file is a leftover. A folder that was
    // never created lists as empty and passes too.
    for (const QString& folder : {QStringLiteral("function/Image/Wallpaper/backgroundPicture"),
                                  QStringLiteral("function/Image/Wallpaper/backgroundThumbnails")})
        EXPECT_TRUE(QDir(installation->filePath(folder)).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << folder.toStdString();
}

} // namespace

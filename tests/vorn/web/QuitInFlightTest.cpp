// Quitting while requests run on the thread pool (its own program: the quit
// stays for the rest of the process). The program's end waits for its pool
// with no events for it, so nothing of the network may outlast the quit: a
// request in flight then is aborted and fails, and one asked for while the
// steps at quit still process events (a result handler's download, a check)
// is never sent.

#include "WebClientFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "web/ScriptedReply.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

namespace {

using vorn::web::UpdateKind;
using vorn::websim::ScriptedReply;

// Half a minute of a reply whose slices come well within the transfer
// time-out, and which stays within the bound of a reply read into memory.
ScriptedReply trickling()
{
    ScriptedReply reply = ScriptedReply::raw(QByteArray(1024 * 1024, 'x'));
    reply.sliceDelayMs = 120;
    return reply;
}

using QuitInFlightTest = vorn::test::WebClientFixture;

TEST_F(QuitInFlightTest, NothingOfTheNetworkOutlastsTheQuit)
{
    const QString inFlight = QStringLiteral("/app/upgrade/app/check");
    // Asked for during the steps at quit.
    const QString package = QStringLiteral("/app/upgrade/app/upgrade/Vorn_v1.61_b1");
    const QString laterCheck = QStringLiteral("/app/upgrade/bios/check");
    for (const QString& path : {inFlight, package})
        sim->script({}, path, trickling());
    vorn::web::setVersionName(UpdateKind::App, QStringLiteral("Vorn_v1.61_b1"));

    client->appUpdateRequestThread();
    ASSERT_TRUE(vorn::test::waitUntil([&] { return !received(inFlight).isEmpty(); }));
    // As the handler at quit does: events keep flowing, so result handlers run
    // and ask for more.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] {
        client->appUpdatePackagesDownLoad();
        client->biosUpdateRequestThread();
        vorn::test::processEventsFor(500);
    });
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();

    // As the application's end waits for its pool: no event reaches it here.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_TRUE(received(package).isEmpty());
    EXPECT_TRUE(received(laterCheck).isEmpty());
    // Each fails as a cut reply does.
    for (const char* failure : {"appUpdateRequestErr", "appDownLoadResult 1", "biosUpdateRequestErr"})
        EXPECT_TRUE(waitFor(QString::fromLatin1(failure))) << failure << "\n"
                                                          << recorder->events.join(u'\n').toStdString();
}

} // namespace

// The web client object: its worker threads run from construction, and the
// daily refresh asks for the product data again only while connected.

#include "web/frame/ConnectStatus.h"
#include "web/VornWebClient.h"

#include "FakeUpdatePeers.h"

#include "core/pipeclient/AccessoryConnection.h"
#include "support/LogCapture.h"

#include <QSet>
#include <QThreadPool>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(VornWebClientTest, WorkerThreadsRunFromConstruction)
{
    vorn::test::FakeUpdatePeers peers;
    VornWebClient client(peers);
    // Collected in a set below, where equal pointers fall together: a size of 5 means that no two
    // getters return the same thread.
    const QList<QThread*> threads{client.getProductInfoThread(), client.getRecommandInfoThread(),
                                  client.getContactInfoThread(), client.getFAQThread(), client.getPlayThread()};
    EXPECT_EQ(QSet<QThread*>(threads.begin(), threads.end()).size(), 5);
    for (QThread* thread : threads)
        EXPECT_TRUE(thread->isRunning());
}

TEST(VornWebClientTest, DailyRefreshOnlyWhileConnected)
{
    vorn::test::FakeUpdatePeers peers;
    VornWebClient client(peers);
    QStringList events;
    QObject::connect(&client, &VornWebClient::destoryRecommand, [&] { events << "destoryRecommand"; });
    QObject::connect(&client, &VornWebClient::startPost, [&] { events << "startPost"; });

    // connectStatus is a global that outlives the client, so the test sets it before each refresh
    // and puts it back to 0 at the end for the tests that follow.
    connectStatus = 0;
    vorn::test::LogCapture log;
    // The client lives in this thread, so the call by name runs directly and has returned before
    // the checks; no event loop is needed.
    QMetaObject::invokeMethod(&client, "dailyRefresh");
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(log.hasLine(QStringLiteral("Timed update product info failed! Connect status:  0")));

    connectStatus = 1;
    QMetaObject::invokeMethod(&client, "dailyRefresh");
    EXPECT_EQ(events, (QStringList{"destoryRecommand", "startPost"}));
    connectStatus = 0;
}

TEST(VornWebClientTest, DailyCheckAsksForTheAttachedAccessorysParameters)
{
    // Graphics values 2 and 5 lead to the same line, and with both values 0 the accessory line is
    // left out.
    const struct {
        int dock;
        int graphics;
        const char* line;  // nullptr: no accessory asked for
    } cases[]{
        {2, 0, "check mcu update for 24h."},
        {0, 2, "check graphics update for 24h."},
        {0, 5, "check graphics update for 24h."},
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        // Declared before the client so that it outlives it; the client's calls are counted on
        // this very object.
        vorn::test::FakeUpdatePeers peers;
        VornWebClient client(peers);
        QStringList lists;
        QObject::connect(&client, &VornWebClient::clearWallpaperModel, [&] { lists << "clearWallpaperModel"; });
        QObject::connect(&client, &VornWebClient::updateDriverVersionForList,
                         [&] { lists << "updateDriverVersionForList"; });
        QObject::connect(&client, &VornWebClient::checkDriverUpdateForList,
                         [&] { lists << "checkDriverUpdateForList"; });
        // Set once the client exists, so the check has to read these globals when it runs, not at
        // construction.
        hasDockConnect = c.dock;
        hasGpuConnect = c.graphics;
        connectStatus = 0;
        vorn::test::LogCapture log;
        QMetaObject::invokeMethod(&client, "dailyCheck");
        // The accessory line has its place between the ec and app lines: {0, 5} expects six lines
        // in order, {0, 0} five.
        QStringList expected{"Timer triggered!", "check bios update for 24h.", "check ec update for 24h."};
        if (c.line)
            expected << QString::fromLatin1(c.line);
        expected << "check app update for 24h."
                 << "check background thumbnails list for 24h";
        EXPECT_TRUE(log.inOrder(expected)) << log.lines().join(u'\n').toStdString();
        EXPECT_EQ(peers.parameterRequests, c.line ? 1 : 0);
        // The three list signals are due in this order even though connectStatus is 0.
        EXPECT_EQ(lists, (QStringList{"clearWallpaperModel", "updateDriverVersionForList", "checkDriverUpdateForList"}));
        // Work that the check may have left in the global pool ends here, before the client and
        // its peers go at the end of the round.
        QThreadPool::globalInstance()->waitForDone();
    }
    hasDockConnect = 0;
    hasGpuConnect = 0;
}

} // namespace

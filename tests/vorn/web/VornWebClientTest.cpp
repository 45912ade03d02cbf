// The web client object: its worker threads run from construction, and the
// daily refresh asks for the product data again only while connected.

#include "web/ConnectStatus.h"
#include "web/VornWebClient.h"

#include "FakeUpdatePeers.h"

#include "support/LogCapture.h"

#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(VornWebClientTest, WorkerThreadsRunFromConstruction)
{
    vorn::test::FakeUpdatePeers peers;
    VornWebClient client(peers);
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

    connectStatus = 0;
    vorn::test::LogCapture log;
    QMetaObject::invokeMethod(&client, "dailyRefresh");
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(log.hasLine(QStringLiteral("Timed update product info failed! Connect status:  0")));

    connectStatus = 1;
    QMetaObject::invokeMethod(&client, "dailyRefresh");
    EXPECT_EQ(events, (QStringList{"destoryRecommand", "startPost"}));
    connectStatus = 0;
}

} // namespace

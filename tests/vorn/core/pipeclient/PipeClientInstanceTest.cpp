// The program's own client and send queue, as the start-up takes them: the
// socket named by the installation's settings, the queue writing through the
// client. Its own program, since both live until the process ends.
#include "FakePipeServer.h"

#include "core/pipeclient/VornPipeClient.h"
#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorn::test;

TEST(PipeClientInstance, TheProgramsClientReachesTheConfiguredSocketThroughTheProgramsQueue)
{
    vorn::timing::setScale(0.02);
    QTemporaryDir pipeDir;
    qputenv("VORN_PIPE_DIR", pipeDir.path().toLocal8Bit());
    FakePipeServer server(pipeDir.filePath("vornPipe"));
    ASSERT_TRUE(server.listen());

    SendQueueThread::instance()->start();
    VornPipeClient* client = VornPipeClient::instance();
    EXPECT_EQ(VornPipeClient::instance(), client);
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.waitForRequests("getSmartChargingStatus", 1));
    EXPECT_EQ(server.requests().first().text, R"({"cmd":"getAccessoryType","data":""})");
}

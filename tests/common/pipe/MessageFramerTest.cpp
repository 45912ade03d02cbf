// What a peer's byte stream can leave behind in the buffer: bytes that can
// never become part of a message must not pile up, however many arrive.
#include "pipe/MessageFramer.h"

#include <gtest/gtest.h>

using vorn::pipe::MessageFramer;

TEST(MessageFramer, StreamWithoutMessagesLeavesTheBufferBounded)
{
    struct Case {
        const char* name;
        QByteArray start;  // written once
        QByteArray repeat; // then written again and again
    };
    const QByteArray noise(64 * 1024, 'x');
    const Case cases[] = {
        {"no brace at all", {}, noise},
        {"closing braces only", {}, noise + '}'},
        {"an object that never closes", "{\"cmd\":\"", noise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageFramer framer;
        framer.append(c.start);
        // 64 MiB in all: far more than any message.
        for (int write = 0; write < 1024; ++write) {
            framer.append(c.repeat);
            EXPECT_FALSE(framer.takeMessage());
        }
        EXPECT_LE(framer.buffer().size(), MessageFramer::kMaxMessageBytes);

        // The stream recovers: the next whole message is cut as ever.
        framer.append(R"(}{"cmd":"getVornBatteryNum","data":""})");
        std::optional<QByteArray> message;
        while (!message || !message->contains("getVornBatteryNum"))
            ASSERT_TRUE(message = framer.takeMessage());
        EXPECT_EQ(*message, R"({"cmd":"getVornBatteryNum","data":""})");
    }
}

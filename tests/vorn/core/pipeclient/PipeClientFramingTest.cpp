// The receive stream cut into messages, however the reads fall.
#include "PipeClientFixture.h"

#include <QCoreApplication>
#include <QThread>

using namespace vorn::test;

namespace {

// One row of the table: each element of reads but the last must cause no event, and after the last
// one exactly these events are expected, in this order.
struct FramingCase {
    const char* name;
    QList<QByteArray> reads; // written one after another, with a pause between
    QStringList events;
};

// sn("A") gives {"cmd":"getVornZunoSnCode","data":"A"}, and snEvent("A") is the event it must
// cause.
QByteArray sn(const char* code)
{
    return QByteArray(R"({"cmd":"getVornZunoSnCode","data":")") + code + R"("})";
}

QString snEvent(const char* code)
{
    return QStringLiteral("getVornZunoSnCodeResultSignal(%1)").arg(code);
}

} // namespace

class PipeClientFraming : public PipeClientFixture {
protected:
    PipeClientFraming()
        : PipeClientFixture(0.02)
    {
    }

    // Lets the client read what is on the line before more arrives.
    void settle()
    {
        // Without this pause of at least 20 ms two writes could reach the client as a single read,
        // and the split cases would test nothing.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
};

TEST_F(PipeClientFraming, CutsMessagesFromBraceToBrace)
{
    startConnectedClient();
    // The cut is made at the first closing brace, even inside a string. For "a}b" the first
    // message ends after "a}" and is not valid JSON, the rest b"} is skipped as noise before the
    // next opening brace, and only B is reported.
    const FramingCase cases[] = {
        {"two in one read", {sn("A") + sn("B")}, {snEvent("A"), snEvent("B")}},
        {"one split over reads", {sn("A").left(10), sn("A").mid(10)}, {snEvent("A")}},
        {"garbage in front", {"\r\nnoise]}" + sn("A")}, {snEvent("A")}},
        {"unterminated object kept", {R"({"cmd":"getVornZuno)", R"(SnCode","da)", R"(ta":"A"})"}, {snEvent("A")}},
        {"closing brace without opening one", {"}}", "x" + sn("A")}, {snEvent("A")}},
        {"brace inside a value", {R"({"cmd":"getVornZunoSnCode","data":"a}b"})" + sn("B")}, {snEvent("B")}},
        {"not JSON, no command, unknown command",
         {"{nonsense}", R"({"data":"A"})", R"({"cmd":7})", R"({"cmd":"launchRocket","data":""})", sn("A")},
         {snEvent("A")}},
    };
    for (const FramingCase& c : cases) {
        events.clear();
        // Stops before the last read, so a case with a single read skips this loop.
        for (qsizetype i = 0; i + 1 < c.reads.size(); ++i) {
            serviceSends(c.reads[i]);
            settle();
            EXPECT_TRUE(events.isEmpty()) << c.name << ": dispatched before the message was whole";
        }
        // The cases share one connection, so the marker sent behind each one also shows that
        // nothing left over from it spoils the next message.
        EXPECT_EQ(eventsAfter(c.reads.last(), int(c.events.size())), c.events) << c.name;
    }
}

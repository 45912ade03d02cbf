// The envelope check as a table: which replies pass, and the exact lines the
// refused ones leave.

#include "web/frame/Envelope.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// One row: the reply's bytes, whether an envelope comes back, and the complete log in order, so
// that a line too many fails as well as one missing.
struct EnvelopeCase {
    const char* name;
    QByteArray bytes;
    bool passes;
    QStringList lines;
};

TEST(EnvelopeTest, RefusesWhatIsNotASuccessfulEnvelope)
{
    // The code may be a number or text: "200" passes like 200, while "ok" converts to 0 and is
    // refused with that number. An empty reply is refused without a line.
    const QList<EnvelopeCase> cases{
        {"empty", "", false, {}},
        {"not JSON", "<html>busy</html>", false, {"Json Error!"}},
        {"array", "[1,2]", false, {"json is not Object!"}},
        {"no code", R"({"msg":"x","data":{}})", false, {"Not contains code!"}},
        {"201 with msg", R"({"code":201,"msg":"busy"})", false,
         {"Search error!, error code: 201", "Error message: busy"}},
        {"500 without msg", R"({"code":500})", false, {"Search error!, error code: 500"}},
        {"text that is no number", R"({"code":"ok"})", false, {"Search error!, error code: 0"}},
        {"200 as number", R"({"code":200,"data":{}})", true, {"code: 200"}},
        {"200 as text", R"({"code":"200","data":{}})", true, {"code: 200"}},
    };
    for (const EnvelopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the lines compared are that row's own.
        vorn::test::LogCapture log;
        EXPECT_EQ(vorn::web::checkEnvelope(c.bytes).has_value(), c.passes);
        EXPECT_EQ(log.lines(), c.lines);
    }
}

TEST(EnvelopeTest, TopicStandsInFrontAndJsonErrorMayBeQuiet)
{
    {
        vorn::test::LogCapture log;
        EXPECT_FALSE(vorn::web::checkEnvelope("[]", {"postToken::requestToken"}));
        EXPECT_EQ(log.lines(), QStringList{"< postToken::requestToken > json is not Object!"});
    }
    vorn::test::LogCapture log;
    vorn::web::EnvelopeLog quiet;
    // By default such bytes leave "Json Error!", as the table above shows; the flag drops the line
    // but not the refusal.
    quiet.quietJsonError = true;
    EXPECT_FALSE(vorn::web::checkEnvelope("not json", quiet));
    EXPECT_TRUE(log.lines().isEmpty());
}

} // namespace

// Verification codes: the purpose words by channel, the body, and the
// outcome that only the log tells.

#include "AccountFixture.h"

#include "web/ScriptedReply.h"

namespace {

using vorn::websim::ScriptedReply;

const QString emailPath = QStringLiteral("/terminaluser/sendVerifyCodeEmail");
const QString phonePath = QStringLiteral("/terminaluser/sendVerifyCodePhone");
const QString emailSent = QStringLiteral("User_Login: Send email verify code successed.");
const QString phoneSent = QStringLiteral("User_Login: Send phone verify code successed.");

class VerificationCodeTest : public vorn::test::AccountFixture {
protected:
    void SetUp() override
    {
        // sim is used on the very next line, so the base set-up has to run first.
        AccountFixture::SetUp();
        // The words alone are under test: the service takes every request.
        sim->script("POST", emailPath, ScriptedReply::envelope(200, "ok"));
        sim->script("POST", phonePath, ScriptedReply::envelope(200, "ok"));
    }
};

TEST_F(VerificationCodeTest, PurposeWordsByChannel)
{
    // Types 1 to 3 have words of their own on both channels. Type 4 has one for the phone alone
    // and gets the e-mail word of type 1. 0 and 7 lie outside 1 to 4 and show the fallbacks, which
    // differ by channel: the e-mail word of type 1, but the phone word of type 3.
    const struct {
        int type;
        const char* email;
        const char* phone;
    } cases[] = {
        {1, "register_email", "register_sms"},      {2, "recover_pw_email", "recover_pw_sms"},
        {3, "reset_phone_email", "reset_phone_sms"}, {4, "register_email", "unbind_phone_sms"},
        {0, "register_email", "reset_phone_sms"},   {7, "register_email", "reset_phone_sms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The empty list is expected for a success too: the log line given as the second argument
        // is what tells the outcome.
        EXPECT_EQ(answer([&] { client->sendVerifyCodeEmailRequestThread("ada@example.com", c.type); }, emailSent),
                  QStringList{});
        EXPECT_EQ(lastForm(emailPath),
                  (QJsonObject{{"email", "ada@example.com"}, {"verificationType", QLatin1String(c.email)}}));
        EXPECT_EQ(answer([&] { client->sendVerifyCodePhoneRequestThread("", "+86", "13800000001", c.type); },
                         phoneSent),
                  QStringList{});
        // The e-mail goes along even when empty, the area code without "+".
        EXPECT_EQ(lastForm(phonePath), (QJsonObject{{"countryAreaCode", "86"},
                                                    {"email", ""},
                                                    {"mobileNumber", "13800000001"},
                                                    {"verificationType", QLatin1String(c.phone)}}));
    }
}

TEST_F(VerificationCodeTest, RefusalIsOnlyLogged)
{
    // SetUp has already scripted a 200 for this path, so the test relies on the later script
    // taking its place.
    sim->script("POST", emailPath, ScriptedReply::envelope(500, "too often"));
    // The closing line carries -1 and not the service's 500; the code and message stand in two
    // lines of their own, checked below in that order.
    EXPECT_EQ(answer([&] { client->sendVerifyCodeEmailRequestThread("ada@example.com", 2); },
                     "User_Login: Send email verify code finished with error result: -1"),
              QStringList{});
    EXPECT_TRUE(log->inOrder({"User_Login: Search error!, error code: 500", "User_Login: Error message: too often"}));
}

} // namespace

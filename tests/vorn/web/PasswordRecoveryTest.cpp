// Password recovery: the code checks' flag, the bodies that carry a code or
// a password, and the phone recovery's own reading of refusals.

#include "AccountFixture.h"

#include "web/ScriptedReply.h"

namespace {

using vorn::websim::ScriptedReply;

// The same path constant scripts a reply and looks up the form that was sent, so both halves of a
// test speak of one endpoint.
const QString emailCheckPath = QStringLiteral("/terminaluser/checkEmailVerificationCode");
const QString phoneCheckPath = QStringLiteral("/terminaluser/checkPhoneVerificationCode");
const QString phoneRecoveryPath = QStringLiteral("/terminaluser/recoverTerminalUserPasswordWithPhone");

class PasswordRecoveryTest : public vorn::test::AccountFixture {};

// Each row gives a label, the scripted reply, the log line awaited and the events expected. The
// flag passes only as the lower-case string "yes": "YES", "no", the JSON boolean true, a missing
// flag and a reply without data all end in the same error line and the same wrong-code event.
TEST_F(PasswordRecoveryTest, OnlyTheExactYesPassesACodeCheck)
{
    // All five refusals share this line. Its -1 stands there even for the flag "no", so the log
    // does not show which value came back.
    const QString errorLine =
        QStringLiteral("User_Login: check email verification code for find password with error result: -1");
    expectAnswers(emailCheckPath, {
        {"yes", ScriptedReply::envelope(200, "ok", {{"emailVerificationCodePassFlg", "yes"}}),
         "User_Login: check email verification code for find password pass.",
         {"userEmailOrPhoneVerifyCodeCorrectForFindPass"}},
        {"YES", ScriptedReply::envelope(200, "ok", {{"emailVerificationCodePassFlg", "YES"}}), errorLine,
         {"userEmailOrPhoneVerifyCodeErrorForFindPass"}},
        {"no", ScriptedReply::envelope(200, "ok", {{"emailVerificationCodePassFlg", "no"}}), errorLine,
         {"userEmailOrPhoneVerifyCodeErrorForFindPass"}},
        {"true", ScriptedReply::envelope(200, "ok", {{"emailVerificationCodePassFlg", true}}), errorLine,
         {"userEmailOrPhoneVerifyCodeErrorForFindPass"}},
        {"no flag", ScriptedReply::envelope(200, "ok"), errorLine, {"userEmailOrPhoneVerifyCodeErrorForFindPass"}},
        {"no data", ScriptedReply::raw("{\"code\":200}"), errorLine, {"userEmailOrPhoneVerifyCodeErrorForFindPass"}},
    }, [&] { client->checkEmailVerificationCodeForFindPasswordRequestThread("ada@example.com", "4711"); });
    // Whole objects are compared, so an additional field in the request would fail the test as
    // surely as a missing one.
    EXPECT_EQ(lastForm(emailCheckPath), (QJsonObject{{"email", "ada@example.com"}, {"verificationCode", "4711"}}));
    secret(QStringLiteral("4711"));
}

TEST_F(PasswordRecoveryTest, PhoneCodeCheckLeavesAnEmptyEmailOutAndTheCodeOutOfTheLog)
{
    // Only the accepted reply is scripted here; the refusals are covered by the email check above.
    sim->script("POST", phoneCheckPath, ScriptedReply::envelope(200, "ok", {{"phoneVerificationCodePassFlg", "yes"}}));
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeForFindPasswordRequestThread("", "+86", "13800000001",
                                                                                        "8362"); },
                     "User_Login: check phone verification code for find password pass."),
              QStringList{"userEmailOrPhoneVerifyCodeCorrectForFindPass"});
    // The empty email passed in must not appear as a key, not even with an empty value. The area
    // code loses its plus sign on the way: "+86" is sent as "86".
    EXPECT_EQ(lastForm(phoneCheckPath),
              (QJsonObject{{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}, {"verificationCode", "8362"}}));
    // The request's log line has to be present, or the absence of the code from the log would
    // prove nothing.
    EXPECT_TRUE(log->contains("User_Login: request json is data="));
    secret(QStringLiteral("8362"));
}

// The screen gets userFindPassFailed for every refusal in the table, so it cannot tell an
// unregistered phone from a service that is down. Only the log line differs, and the service's
// message text alone selects it: two rows carry code 500 with a message and end in different
// lines.
TEST_F(PasswordRecoveryTest, PhoneRecoveryTellsAnUnknownUserOnlyInTheLog)
{
    // The fallback for each failure whose message is not the recognised one, including replies
    // with no message at all.
    const QString otherLine =
        QStringLiteral("User_Login: recover terminal user password with phone failed with error result: -1");
    // Success needs no data object, just code 200. The last row sends valid JSON that is an array
    // instead of an object; it must count as a failure with the general line.
    expectAnswers(phoneRecoveryPath, {
        {"accepted", ScriptedReply::raw("{\"code\":200}"),
         "User_Login: recover terminal user password with phone success.", {"userFindPassSuccess"}},
        {"user not determined", ScriptedReply::envelope(500, QStringLiteral("无法确定终端用户")),
         "User_Login: recover terminal user password with phone failed, this phone is not registered.",
         {"userFindPassFailed"}},
        {"another message", ScriptedReply::envelope(500, "down"), otherLine, {"userFindPassFailed"}},
        {"no message", ScriptedReply::raw("{\"code\":500}"), otherLine, {"userFindPassFailed"}},
        {"an array", ScriptedReply::raw("[]"), otherLine, {"userFindPassFailed"}},
    }, [&] { client->recoverTerminalUserPasswordPhoneRequestThread("+86", "13800000001", "new+Pass 1"); });
    // The password holds a plus sign and a space because form encoding treats both specially: a
    // plus sent unescaped would be read back as a space. Both must arrive as typed, while the area
    // code is stripped of its plus.
    EXPECT_EQ(lastForm(phoneRecoveryPath),
              (QJsonObject{{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}, {"password", "new+Pass 1"}}));
    secret(QStringLiteral("new+Pass 1"));
}

TEST_F(PasswordRecoveryTest, CodeCheckWithTheServiceGoneIsAWrongCode)
{
    // Stopped before the call, so the check gets no reply at all.
    sim->stop();
    // A lost connection gives the same log line and event as a wrong code, so the screen that
    // waits for the check still receives an answer.
    EXPECT_EQ(answer([&] { client->checkEmailVerificationCodeForFindPasswordRequestThread("ada@example.com",
                                                                                        "5150"); },
                     "User_Login: check email verification code for find password with error result: -1"),
              QStringList{"userEmailOrPhoneVerifyCodeErrorForFindPass"});
    secret(QStringLiteral("5150"));
}

// An existence check that comes to no answer says so, so that the screen
// that waits for it can be used again; the registration's check stays silent.
TEST_F(PasswordRecoveryTest, FailedExistenceChecksAreReported)
{
    // The refusal has no existence flag to report, so the log shows -1.
    expectAnswers(QStringLiteral("/terminaluser/checkEmail"), {
        {"refused", ScriptedReply::envelope(500, "down"), "User_Login: Check email finished with error result: -1",
         {"userEmailOrPhoneCheckFailedForFindPass"}},
    }, [&] { client->checkEmailForFindPasswordRequestThread("ada@example.com"); });
    // Here the exchange itself succeeds with code 200, but the flag "7" is not a known answer. It
    // is reported as a failed check, and the log shows the flag's own value in place of -1.
    expectAnswers(QStringLiteral("/terminaluser/checkPhone"), {
        {"unknown flag", ScriptedReply::envelope(200, "ok", {{"phoneExistFlg", "7"}}),
         "User_Login: Check Phone finished with error result: 7", {"userEmailOrPhoneCheckFailedForFindPass"}},
    }, [&] { client->checkPhoneForFindPasswordRequestThread("+86", "13800000001"); });
    // Same path, reply and log line as in the first table, but through the registration's method:
    // the empty event list demands that nothing is announced.
    expectAnswers(QStringLiteral("/terminaluser/checkEmail"), {
        {"refused", ScriptedReply::envelope(500, "down"), "User_Login: Check email finished with error result: -1", {}},
    }, [&] { client->checkEmailRequestThread("ada@example.com"); });
}

} // namespace

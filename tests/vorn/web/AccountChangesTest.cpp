// Account changes: the password change's reading of refusals, the phone
// change's and unbinding's bodies, and failures of the network.

#include "AccountFixture.h"

#include "web/ScriptedReply.h"

#include <QSignalSpy>

#include <functional>

namespace {

using vorn::websim::ScriptedReply;

const QString passwordPath = QStringLiteral("/terminaluser/resetPassword");
const QString phonePath = QStringLiteral("/terminaluser/resetPhoneNum");

class AccountChangesTest : public vorn::test::AccountFixture {};

// Runs one and the same request against six scripted replies. Code 501 counts as a wrong old
// password when a msg comes with it; without one it ends in the general failure, like 500, 400 and
// an empty body.
TEST_F(AccountChangesTest, PasswordChangeReplies)
{
    const QString failed = QStringLiteral("User_Login: reset password failed.");
    expectAnswers(passwordPath, {
        {"changed", ScriptedReply::raw("{\"code\":200}"), "User_Login: reset password successed.",
         {"userChangeNewPasswordSuccess"}, {"User_Login: : code: 200"}},
        {"failed", ScriptedReply::raw("{\"code\":500}"), failed, {"userChangeNewPasswordFailed"},
         {"User_Login:  obj is {\"code\":500}"}},
        {"old password refused", ScriptedReply::raw("{\"code\":501,\"msg\":\"x\"}"),
         "User_Login: when reset password, old password error.", {"userChangeOldPasswordError"},
         {"User_Login: Error message: x"}},
        {"501 without msg", ScriptedReply::raw("{\"code\":501}"), failed, {"userChangeNewPasswordFailed"},
         {"User_Login: no msg."}},
        {"another code", ScriptedReply::raw("{\"code\":400}"), failed, {"userChangeNewPasswordFailed"},
         {"User_Login: Search error!, error code: 400"}},
        {"empty", ScriptedReply::raw(""), failed, {"userChangeNewPasswordFailed"}},
    }, [&] { client->resetPasswordRequestThread("ada@example.com", "old-Pw1", "new-Pw2"); });
    // Reads the body of the last of the six requests. The client takes the old password before the
    // new one, so two swapped members would show here.
    EXPECT_EQ(lastJson(passwordPath),
              (QJsonObject{{"email", "ada@example.com"}, {"newPassword", "new-Pw2"}, {"oldPassword", "old-Pw1"}}));
    // Marking after the requests is early enough, because TearDown searches the whole captured log
    // at the end.
    secret(QStringLiteral("old-Pw1"));
    secret(QStringLiteral("new-Pw2"));
}

TEST_F(AccountChangesTest, PhoneChangeNamesItsMembersItsOwnWayAndKeepsTheCodeOutOfTheLog)
{
    sim->script("POST", phonePath, ScriptedReply::raw("{\"code\":200}"));
    // The area code is given as "+86" but travels as "86", and the empty email is sent as an empty
    // member instead of being left out.
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeForResetPhoneRequestThread("", "+86", "13800000002",
                                                                                      "2718"); },
                     "User_Login: check verification code for reset phone number pass."),
              QStringList{"userChangePhoneVerifyCodeCorrect"});
    EXPECT_EQ(lastJson(phonePath), (QJsonObject{{"areaCode", "86"},
                                                {"email", ""},
                                                {"phoneNum", "13800000002"},
                                                {"verifyCode", "2718"}}));
    // The logged JSON is the body above without verifyCode: the member is dropped as a whole, not
    // masked.
    EXPECT_TRUE(log->hasLine(
        "User_Login: request json is {\"areaCode\":\"86\",\"email\":\"\",\"phoneNum\":\"13800000002\"}"));
    EXPECT_TRUE(log->hasLine("User_Login: reset phone number successed."));
    secret(QStringLiteral("2718"));
}

TEST_F(AccountChangesTest, WithTheServiceGone)
{
    // Stopped before the first request, so each call below ends in a network failure and not in a
    // scripted refusal.
    sim->stop();
    EXPECT_EQ(answer([&] { client->unbindPhoneRequestThread("ada@example.com", "+86", "13800000001"); },
                     "User_Login: unbind phone failed with error result: -1"),
              QStringList{"userUnbindPhoneFailed"});
    EXPECT_TRUE(log->hasLine("User_Login: Error: server error"));
    // The failed number checks answer too, with the serial of the check.
    QSignalSpy changeFailed(client.get(), &VornWebClient::userChangePhoneCheckFailed);
    // The fixture's own spies yield just signal names, so the serial that a signal carries needs
    // spies of its own.
    QSignalSpy registerFailed(client.get(), &VornWebClient::userPhoneCheckFailedForRegister);
    // The serials 7 and 8 differ, so an answer that carried the other check's serial would show.
    const struct {
        const char* answer;
        std::function<void()> check;
        QSignalSpy* spy;
        QVariantList expected;
    } checks[] = {
        {"userChangePhoneCheckFailed",
         [&] { client->checkPhoneForResetPhoneRequestThread("+86", "13800000002", 7); }, &changeFailed, {7}},
        {"userPhoneCheckFailedForRegister", [&] { client->checkPhoneRequestThread("+86", "13800000003", 8); },
         &registerFailed, {8}},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.answer);
        // Both checks write the same handler line; the signal name tells them apart. answer()
        // looks at lines written after its own start, so the first check's line cannot satisfy the
        // second.
        EXPECT_EQ(answer(check.check, "User_Login: Check Phone finished with error result: -1"),
                  QStringList{check.answer});
        // An ASSERT, because at(0) needs an entry.
        ASSERT_EQ(check.spy->size(), 1);
        EXPECT_EQ(check.spy->at(0), check.expected);
    }
    EXPECT_EQ(answer([&] { client->resetUsernameRequestThread("ada@example.com", "Ada L."); },
                     "User_Login: reset username failed."),
              QStringList{"userChangeNameFailed"});
}

} // namespace

// Sign-in against the stand-in web service: the reading of its replies, the
// existence checks, the account's values and the gap before the success.

#include "AccountFixture.h"

#include "web/ScriptedReply.h"

#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include "timing/Timing.h"

namespace {

using vorn::websim::ScriptedReply;

const QString logonPath = QStringLiteral("/terminaluser/logon");
const QString failedLine = QStringLiteral("User_Login: login failed.");

class SignInTest : public vorn::test::AccountFixture {};

// The mobile number is left out on purpose: the success test checks that its signal still comes,
// with an empty text.
QJsonObject accountData()
{
    return {{"userName", "Ada"}, {"email", "ada@example.com"}, {"countryAreaCode", "86"}};
}

TEST_F(SignInTest, ReplyStepsDecideTheAnswer)
{
    // Each row gives a reply, the line that ends its handling, the signals and further log lines.
    // Code 501 is split by its message: the wrong-password and the locked texts have their own
    // signals, and any other message, or none, is a plain failure. Code 200 counts only with data,
    // and may be a number or text.
    expectAnswers(logonPath, {
        {"empty reply", ScriptedReply::raw(""), "User_Login: login failed.", {"userLoginFailed"}, {}},
        {"not JSON", ScriptedReply::raw("{nope"), "User_Login: login failed.", {"userLoginFailed"}, {}},
        {"an array", ScriptedReply::raw("[1]"), "User_Login: login failed.", {"userLoginFailed"},
         {"User_Login: json is not Object!"}},
        {"no code", ScriptedReply::raw("{\"msg\":\"x\"}"), "User_Login: login failed.", {"userLoginFailed"},
         {"User_Login: Not contains code!"}},
        {"200 without data", ScriptedReply::raw("{\"code\":200}"), "User_Login: login failed.", {"userLoginFailed"},
         {"User_Login: : code: 200", "User_Login: login failed."}},
        {"501 without msg", ScriptedReply::raw("{\"code\":501}"), "User_Login: login failed.", {"userLoginFailed"},
         {"User_Login: : code: 501", "User_Login: no msg."}},
        {"501 wrong password", ScriptedReply::envelope(501, QStringLiteral("登录密码错误")),
         "User_Login: password error.", {"userLoginPasswordError"},
         {QStringLiteral("User_Login: user login message: 登录密码错误"),
          "User_Login: when login password error."}},
        {"501 locked", ScriptedReply::envelope(501, QStringLiteral("终端用户被锁定")), "User_Login: account locked.",
         {"userLoginAccountLocked"}, {"User_Login: when login account locked."}},
        {"501 another message", ScriptedReply::envelope(501, "busy"), "User_Login: login failed.",
         {"userLoginFailed"}, {"User_Login: user login message: busy"}},
        {"500 with msg", ScriptedReply::envelope(500, "down"), "User_Login: login failed.", {"userLoginFailed"},
         {"User_Login: Search error!, error code: 500", "User_Login: Error message: down"}},
        {"code 200 as text", ScriptedReply::raw("{\"code\":\"200\",\"data\":{\"userName\":\"Ada\"}}"),
         "User_Login: check account and password pass.",
         {"userLoginUserName", "userLoginEmail", "userLoginCountryAreaCode", "userLoginMobileNumber",
          "userLoginSuccess"},
         {"User_Login: Request user Login from server successed."}},
    }, [&] { client->userLoginRequestThread("ada@example.com", "pw-1"); });
    secret(QStringLiteral("pw-1"));
}

TEST_F(SignInTest, SuccessHandsOnTheAccountThenSignalsTheSuccessLater)
{
    sim->script("POST", logonPath, ScriptedReply::envelope(200, "ok", accountData()));
    QStringList values;
    // Started by the mobile number, the last of the four account values, and read when the success
    // arrives, so gapMs is the pause between the two. It stays -1 if no success comes, which fails
    // the check below.
    QElapsedTimer sinceValues;
    qint64 gapMs = -1;
    QObject::connect(client.get(), &VornWebClient::userLoginUserName, [&](const QString& v) { values << v; });
    QObject::connect(client.get(), &VornWebClient::userLoginEmail, [&](const QString& v) { values << v; });
    QObject::connect(client.get(), &VornWebClient::userLoginCountryAreaCode, [&](const QString& v) { values << v; });
    QObject::connect(client.get(), &VornWebClient::userLoginMobileNumber, [&](const QString& v) {
        values << v;
        sinceValues.start();
    });
    QObject::connect(client.get(), &VornWebClient::userLoginSuccess, [&] { gapMs = sinceValues.elapsed(); });

    // The area code is given with two plus signs to show that each is removed, not just a leading
    // one: "+8+6" is sent as "86". The password holds characters that have a meaning in a form
    // body and must arrive unchanged.
    answer([&] { client->userPhoneLoginRequestThread("+8+6", "13800000001", "s3cret+&="); },
           "User_Login: check account and password pass.");
    // The reply has no mobile number: an empty text stands for it.
    EXPECT_EQ(values, (QStringList{"Ada", "ada@example.com", "86", ""}));
    // The lower bound goes through the same scaling as the program's timings, so it is not a fixed
    // 200 ms.
    EXPECT_GE(gapMs, vorn::timing::scaled(200));

    const QJsonObject sent = lastForm(logonPath);
    // QJsonObject keeps its keys sorted, so the order here is alphabetical. Signing in by phone
    // sends the area code and number and no email field.
    EXPECT_EQ(sent.keys(), (QStringList{"countryAreaCode", "mobileNumber", "password", "snCode"}));
    EXPECT_EQ(sent.value("countryAreaCode").toString(), QStringLiteral("86"));
    EXPECT_EQ(sent.value("password").toString(), QStringLiteral("s3cret+&="));
    EXPECT_EQ(sent.value("snCode").toString(), QStringLiteral("SN-0001"));
    secret(QStringLiteral("s3cret+&="));
}

// Two sign-ins in flight whose replies are both read before either answer
// is handled (the user-interface thread busy meanwhile): each answers with
// its own account, not with the one read last.
TEST_F(SignInTest, TwoSignInsInFlightAnswerWithTheirOwnAccounts)
{
    // Collected from the signals as they come, so an account read by one sign-in but announced by
    // the other would show as a duplicate and a missing address.
    QStringList accounts;
    int successes = 0;
    QObject::connect(client.get(), &VornWebClient::userLoginEmail, [&](const QString& email) { accounts << email; });
    QObject::connect(client.get(), &VornWebClient::userLoginSuccess, [&] { ++successes; });
    client->userLoginRequestThread("ada@example.com", "sample+Pass&1");
    client->userLoginRequestThread("li@example.com", "sample-pass-2");
    // Both exchanges end, their hand-over to the readings is delivered, and
    // both readings end, before any answer runs.
    QThreadPool::globalInstance()->waitForDone();
    // Delivers what the finished exchanges posted to this thread, which puts the readings on the
    // pool. Without it the second wait would find nothing to wait for, and the two readings would
    // not be done before the answers.
    QCoreApplication::sendPostedEvents();
    QThreadPool::globalInstance()->waitForDone();
    // From here events are processed freely again, so the waiting answers can run, one after the
    // other, with both replies already read.
    ASSERT_TRUE(vorn::test::waitUntil([&] { return successes == 2; }));
    // The two sign-ins may finish in either order, so the addresses are sorted before the
    // comparison.
    accounts.sort();
    EXPECT_EQ(accounts, (QStringList{"ada@example.com", "li@example.com"}));
    // Both sign-ins emit these five signals, yet each name is expected once; the count of
    // successes above is what shows that both were answered.
    EXPECT_EQ(takeSignals(), (QStringList{"userLoginUserName", "userLoginEmail", "userLoginCountryAreaCode",
                                          "userLoginMobileNumber", "userLoginSuccess"}));
    secret(QStringLiteral("sample+Pass&1"));
    secret(QStringLiteral("sample-pass-2"));
}

TEST_F(SignInTest, ExistenceFlagsAreReadAsText)
{
    const QString path = QStringLiteral("/terminaluser/checkEmail");
    const QString errorLine = QStringLiteral("User_Login: Check email finished with error result:");
    // Only the text "1" means registered. The number 1 is not read as text and ends like "0", as
    // not existing. Any other text is an error that names the flag, as in "2", while missing data
    // and a refusal both give -1.
    expectAnswers(path, {
        {"registered", ScriptedReply::envelope(200, "ok", {{"emailExistFlg", "1"}}), "User_Login: Email exists.",
         {"userEmailIsRegisteredForLogin"}},
        {"free", ScriptedReply::envelope(200, "ok", {{"emailExistFlg", "0"}}), "User_Login: Email does not exist.",
         {"userEmailNotRegisteredForLogin"}},
        {"flag as a number", ScriptedReply::envelope(200, "ok", {{"emailExistFlg", 1}}),
         "User_Login: Email does not exist.", {"userEmailNotRegisteredForLogin"}},
        {"another flag", ScriptedReply::envelope(200, "ok", {{"emailExistFlg", "2"}}), errorLine + " 2",
         {"userEmailOrPhoneCheckFailedForLogin"}},
        {"no data", ScriptedReply::raw("{\"code\":200}"), errorLine + " -1", {"userEmailOrPhoneCheckFailedForLogin"}},
        {"refused", ScriptedReply::envelope(500, "down"), errorLine + " -1", {"userEmailOrPhoneCheckFailedForLogin"}},
    }, [&] { client->checkEmailForLoginRequestThread("ada@example.com"); });
    // The check sends the address as plain JSON, not as the form that a sign-in uses.
    EXPECT_EQ(lastJson(path), (QJsonObject{{"email", "ada@example.com"}}));
}

TEST_F(SignInTest, PhoneCheckSendsTheAreaCodeWithoutPlusSigns)
{
    // The reply carries phoneExistFlg here, where the email check has emailExistFlg; "1" means
    // registered in both.
    const QString path = QStringLiteral("/terminaluser/checkPhone");
    sim->script("POST", path, ScriptedReply::envelope(200, "ok", {{"phoneExistFlg", "1"}}));
    EXPECT_EQ(answer([&] { client->checkPhoneForLoginRequestThread("+8+6", "13800000001"); },
                     "User_Login: when login, phone exists."),
              QStringList{"userPhoneIsRegisteredForLogin"});
    // As in the sign-in by phone, "+8+6" must arrive as "86", while the number itself is sent as
    // given.
    EXPECT_EQ(lastJson(path), (QJsonObject{{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}}));
}

TEST_F(SignInTest, UnreachableServiceAnswersByTheFailures)
{
    // With the service stopped no reply can come at all. The phone check then ends with -1, as the
    // email check does for a refusal, and the sign-in ends in its usual failure, so the user gets
    // an answer either way.
    sim->stop();
    EXPECT_EQ(answer([&] { client->checkPhoneForLoginRequestThread("+86", "1"); },
                     "User_Login: when login, check phone finished with error result: -1"),
              QStringList{"userEmailOrPhoneCheckFailedForLogin"});
    // Looked up before the sign-in below, so the line must come from the phone check.
    EXPECT_TRUE(log->hasLine("User_Login: Error: server error"));
    EXPECT_EQ(answer([&] { client->userLoginRequestThread("ada@example.com", "pw-2"); }, failedLine),
              QStringList{"userLoginFailed"});
    secret(QStringLiteral("pw-2"));
}

} // namespace

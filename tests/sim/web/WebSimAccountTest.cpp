// The stand-in service's accounts as the client meets them: sign-in, codes,
// recovery, registration and changes, with the rule that a recovery or a
// phone change goes through only after a code check for that account.
#include "ServiceClient.h"
#include "WebSimTestSupport.h"

#include "web/WebSim.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace vorn::websim::test {
namespace {

// These three must agree with one account of the sample fixture, since the tests sign in with them
// before changing anything.
const QString kAda = QStringLiteral("ada@example.com");
// The + and the & are there on purpose: both have a meaning in form bodies and get lost when
// encoding or decoding goes wrong.
const QString kAdaPassword = QStringLiteral("sample+Pass&1");
// Area code, a space, then the number: the form in which the service names the target of a text
// message.
const QString kAdaPhone = QStringLiteral("86 13800000001");

// A file that can't be opened gives empty bytes, which multipart() would send as no picture at
// all.
QByteArray sampleFile(const QString& relative)
{
    QFile file(sampleFixture() + QLatin1Char('/') + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// googletest builds a new object for each test, so a changed password or a used code stays within
// its own test. Inside one test the state carries over from request to request, and the order of
// the requests matters.
class WebSimAccountTest : public ::testing::Test {
protected:
    // The service has to listen before the first request, because the client asks it for its port
    // only then. A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.errorString().toStdString(); }

    // Signs in an end user. This is apart from the token in the client's Authorization header,
    // which stays as it is whatever the answer.
    ServiceReply logon(const QString& email, const QString& password)
    {
        return client.form("/terminaluser/logon", {{"email", email}, {"password", password}, {"snCode", "SN1"}});
    }

    // Has a code sent and returns it as the user would read it.
    QString codeSent(const QByteArray& path, const QJsonObject& data, const QString& target)
    {
        // The target must be spelt as the service records it: the e-mail address, or area code,
        // space and number. A refused request is reported here but does not stop the test.
        EXPECT_EQ(client.form(path, data).code(), 200);
        return sim.lastCode(target);
    }

    // Declared before the client, which keeps a reference to it and so has to be destroyed first.
    WebSim sim{sampleFixture()};
    ServiceClient client{sim};
};

TEST_F(WebSimAccountTest, ExistenceChecksAnswerFlagsAsText)
{
    // The rows pin three rules: an e-mail address is found whatever its case, a phone number
    // counts only with its own area code (13800000001 exists under 86, not under 1), and an empty
    // number belongs to nobody.
    const struct {
        const char* path;
        QJsonObject body;
        const char* flag;
        const char* expected;
    } cases[] = {
        {"/terminaluser/checkEmail", {{"email", kAda}}, "emailExistFlg", "1"},
        {"/terminaluser/checkEmail", {{"email", "ADA@example.com"}}, "emailExistFlg", "1"},
        {"/terminaluser/checkEmail", {{"email", "nobody@example.com"}}, "emailExistFlg", "0"},
        {"/terminaluser/checkPhone", {{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}}, "phoneExistFlg", "1"},
        {"/terminaluser/checkPhone", {{"countryAreaCode", "1"}, {"mobileNumber", "13800000001"}}, "phoneExistFlg", "0"},
        {"/terminaluser/checkPhone", {{"countryAreaCode", "86"}, {"mobileNumber", ""}}, "phoneExistFlg", "0"},
    };
    for (const auto& c : cases) {
        const ServiceReply reply = client.json(c.path, c.body);
        EXPECT_EQ(reply.code(), 200);
        // Comparing QJsonValue objects checks the type too: a number 1 or a true in place of the
        // text "1" fails.
        EXPECT_EQ(reply.data().value(QLatin1String(c.flag)), QJsonValue(QLatin1String(c.expected))) << c.path;
    }
}

TEST_F(WebSimAccountTest, SignInAnswersTheAccountOrTheFixedTexts)
{
    // The wrong password differs from the right one only by a space in place of the +. A service
    // that turned a decoded + into a space would fail the first row, and this row shows that the
    // two stay distinct. Each refusal has the same code 501, so the text is what tells them apart.
    const struct {
        const char* name;
        QJsonObject data;
        int code;
        const char* msg;  // nullptr: success
    } cases[] = {
        {"e-mail", {{"email", kAda}, {"password", kAdaPassword}}, 200, nullptr},
        {"phone", {{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}, {"password", kAdaPassword}}, 200, nullptr},
        {"wrong password", {{"email", kAda}, {"password", "sample Pass&1"}}, 501, "登录密码错误"},
        {"locked", {{"email", "kim@example.com"}, {"password", "sample-pass-3"}}, 501, "终端用户被锁定"},
        {"unknown", {{"email", "nobody@example.com"}, {"password", "x"}}, 501, "终端用户不存在"},
    };
    for (const auto& c : cases) {
        // The rows are const, so the field they have in common is added to a copy.
        QJsonObject data = c.data;
        data.insert("snCode", "SN1");
        const ServiceReply reply = client.form("/terminaluser/logon", data);
        EXPECT_EQ(reply.code(), c.code) << c.name;
        if (c.msg) {
            EXPECT_EQ(reply.msg(), QString::fromUtf8(c.msg)) << c.name;
            continue;
        }
        // The whole object is compared, so a member too many, such as the password, fails as well
        // as one missing or wrong.
        EXPECT_EQ(reply.data(), (QJsonObject{{"userName", "Ada"}, {"email", kAda}, {"mobileNumber", "13800000001"},
                                             {"countryAreaCode", "86"}}))
            << c.name;
    }
}

// Follows one code from sending to use. Each step relies on what the steps before it left behind,
// so they can't be reordered or dropped singly.
TEST_F(WebSimAccountTest, RecoveryByEmailNeedsAPassedCheckForThatAccountEachTime)
{
    const QJsonObject recover{{"email", kAda}, {"password", "new-pass"}};
    EXPECT_EQ(client.form("/terminaluser/recoverTerminalUserPassword", recover).code(), 500) << "no check yet";

    // Sending a code is not yet a permission: the reset goes through only after check() has
    // answered "yes" for the same address.
    const QString code = codeSent("/terminaluser/sendVerifyCodeEmail",
                                  {{"email", kAda}, {"verificationType", "recover_pw_email"}}, kAda);
    ASSERT_EQ(code.size(), 4);
    const auto check = [&](const QString& email, const QString& typed) {
        return client.form("/terminaluser/checkEmailVerificationCode", {{"email", email}, {"verificationCode", typed}})
            .data()
            .value("emailVerificationCodePassFlg")
            .toString();
    };
    // Li never passes a check in this test, so this has to be refused each time, also while Ada's
    // passed check is waiting to be used.
    const auto recoverLi = [&] {
        return client.form("/terminaluser/recoverTerminalUserPassword", {{"email", "li@example.com"}, {"password", "x"}})
            .code();
    };
    // The wrong code is picked so that it can't match by chance: 0000, or 0001 if 0000 is the one
    // sent. This failed try and Li's below must not use up the real code, which is accepted
    // afterwards.
    EXPECT_EQ(check(kAda, code == "0000" ? "0001" : "0000"), "no");
    EXPECT_EQ(check("li@example.com", code), "no") << "a code is for its own address";
    EXPECT_EQ(recoverLi(), 500);
    EXPECT_EQ(check(kAda, code), "yes");
    // The code is spent, but this second, failed check must not take back the pass the first one
    // earned, as the reset below still needs it.
    EXPECT_EQ(check(kAda, code), "no") << "a code serves once";
    EXPECT_EQ(recoverLi(), 500) << "the passed check is for its own account";
    // The first reset uses up the pass, so the same request sent again is refused. Li's refused
    // try just before must have left the pass alone.
    EXPECT_EQ(client.form("/terminaluser/recoverTerminalUserPassword", recover).code(), 200);
    EXPECT_EQ(client.form("/terminaluser/recoverTerminalUserPassword", recover).code(), 500) << "one check, one reset";
    EXPECT_EQ(logon(kAda, "new-pass").code(), 200);
    // The old password has to stop working; otherwise the reset would merely have added a second
    // one.
    EXPECT_EQ(logon(kAda, kAdaPassword).code(), 501);
}

TEST_F(WebSimAccountTest, RecoveryByPhoneNeedsACheckOfThatPhonesCode)
{
    const QJsonObject recover{{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}, {"password", "by-phone"}};
    // An unknown number and a missing check both answer 500, so only the text shows that the
    // account was not found.
    const ServiceReply unknown = client.form("/terminaluser/recoverTerminalUserPasswordWithPhone",
                                             {{"countryAreaCode", "86"}, {"mobileNumber", "999"}, {"password", "x"}});
    EXPECT_EQ(unknown.code(), 500);
    EXPECT_EQ(unknown.msg(), QStringLiteral("无法确定终端用户"));
    EXPECT_EQ(client.form("/terminaluser/recoverTerminalUserPasswordWithPhone", recover).code(), 500);

    // The e-mail is empty, so the account has to be found by area code and number alone, here and
    // in the check that follows.
    const QString code = codeSent("/terminaluser/sendVerifyCodePhone",
                                  {{"countryAreaCode", "86"}, {"email", ""}, {"mobileNumber", "13800000001"},
                                   {"verificationType", "recover_pw_sms"}},
                                  kAdaPhone);
    const ServiceReply checked = client.form(
        "/terminaluser/checkPhoneVerificationCode",
        {{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}, {"verificationCode", code}});
    EXPECT_EQ(checked.data().value("phoneVerificationCodePassFlg").toString(), "yes");
    EXPECT_EQ(client.form("/terminaluser/recoverTerminalUserPasswordWithPhone", recover).code(), 200);
    // The account has one password for both ways in: set by phone, it is taken together with the
    // e-mail address.
    EXPECT_EQ(logon(kAda, "by-phone").code(), 200);
}

// Here the code travels in the change request itself; no separate check call comes before it, as
// there is for a recovery.
TEST_F(WebSimAccountTest, PhoneChangeCarriesACodeSentToTheNewNumberForThatAccount)
{
    const auto change = [&](const QString& email, const QString& number, const QString& code) {
        // This path names its fields areaCode and phoneNum, while the sending of codes and
        // checkPhone use countryAreaCode and mobileNumber.
        return client.json("/terminaluser/resetPhoneNum",
                           {{"areaCode", "86"}, {"email", email}, {"phoneNum", number}, {"verifyCode", code}});
    };
    // The code goes to the very number Ada asks for below, but under Li's e-mail. Only the account
    // is wrong then, and a service comparing just number and code would let it through.
    const QString forLi = codeSent("/terminaluser/sendVerifyCodePhone",
                                   {{"countryAreaCode", "86"}, {"email", "li@example.com"}, {"mobileNumber", "13900000002"},
                                    {"verificationType", "reset_phone_sms"}},
                                   QStringLiteral("86 13900000002"));
    EXPECT_EQ(change(kAda, "13900000002", forLi).code(), 500) << "another account's code";
    // An empty code must not pass either, although a code for this number is still open.
    EXPECT_EQ(change(kAda, "13900000002", "").code(), 500);

    // Another number than above, so that Li's open code can play no part in the success.
    const QString forAda = codeSent("/terminaluser/sendVerifyCodePhone",
                                    {{"countryAreaCode", "86"}, {"email", kAda}, {"mobileNumber", "13900000003"},
                                     {"verificationType", "reset_phone_sms"}},
                                    QStringLiteral("86 13900000003"));
    EXPECT_EQ(change(kAda, "13900000003", forAda).code(), 200);
    EXPECT_EQ(change(kAda, "13900000003", forAda).code(), 500) << "a code serves once";
    // The change moves the number instead of adding one: 13900000003 is now taken, and 13800000001
    // is free again.
    EXPECT_EQ(client.json("/terminaluser/checkPhone", {{"countryAreaCode", "86"}, {"mobileNumber", "13900000003"}})
                  .data()
                  .value("phoneExistFlg"),
              "1");
    EXPECT_EQ(client.json("/terminaluser/checkPhone", {{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"}})
                  .data()
                  .value("phoneExistFlg"),
              "0");
}

TEST_F(WebSimAccountTest, UnbindingFollowsACheckOfTheBoundNumbersCode)
{
    // The request carries no code. The permission comes from an earlier passed check of the
    // number's code, which is why the same request fails first and succeeds at the end.
    const QJsonObject unbind{{"areaCode", "86"}, {"email", kAda}, {"phoneNum", "13800000001"}};
    EXPECT_EQ(client.json("/terminaluser/unbindPhoneNum", unbind).code(), 500);
    const QString code = codeSent("/terminaluser/sendVerifyCodePhone",
                                  {{"countryAreaCode", "86"}, {"email", kAda}, {"mobileNumber", "13800000001"},
                                   {"verificationType", "unbind_phone_sms"}},
                                  kAdaPhone);
    EXPECT_EQ(client.form("/terminaluser/checkPhoneVerificationCode",
                          {{"countryAreaCode", "86"}, {"email", kAda}, {"mobileNumber", "13800000001"},
                           {"verificationCode", code}})
                  .data()
                  .value("phoneVerificationCodePassFlg"),
              "yes");
    // Ada's check has passed by now, so this request fails for its e-mail alone. The refusal must
    // leave her pass unused, because her own request comes next.
    EXPECT_EQ(client.json("/terminaluser/unbindPhoneNum",
                          {{"areaCode", "86"}, {"email", "li@example.com"}, {"phoneNum", "13800000001"}})
                  .code(),
              500)
        << "not that account's number";
    EXPECT_EQ(client.json("/terminaluser/unbindPhoneNum", unbind).code(), 200);
    // The password is still the right one, so the 501 shows that the number no longer leads to the
    // account.
    EXPECT_EQ(client.form("/terminaluser/logon", {{"countryAreaCode", "86"}, {"mobileNumber", "13800000001"},
                                                  {"password", kAdaPassword}, {"snCode", "SN1"}})
                  .code(),
              501);
}

TEST_F(WebSimAccountTest, RegistrationDecodesEachPictureTypeAndHandsItBack)
{
    const QByteArray png = sampleFile("accounts/ada.png");
    const QByteArray jpeg = sampleFile("accounts/li.jpg");
    const QByteArray svg = sampleFile("accounts/kim.svg");
    // The saved name follows the picture's type, not the uploaded name: .jpeg comes back as .jpg,
    // and icon.png as vornUserAccountImg.png. The refused rows are PNG bytes labelled JPEG or GIF,
    // a cut PNG, an SVG label on other markup, and an address already registered. The cut at 40
    // bytes keeps the PNG signature (8 bytes) and the whole header chunk (25), so a look at the
    // first 33 bytes would accept it; only decoding the picture finds the image data missing.
    const struct {
        const char* email;
        FilePart file;
        int code;
        const char* savedAs;  // the picture's name when registered with one
    } cases[] = {
        {"png@example.com", {"image/png", "vornUserAccountImg.png", png}, 200, "vornUserAccountImg.png"},
        {"jpeg@example.com", {"image/jpeg", "vornUserAccountImg.jpeg", jpeg}, 200, "vornUserAccountImg.jpg"},
        {"svg@example.com", {"image/svg+xml", "vornUserAccountImg.svg", svg}, 200, "vornUserAccountImg.svg"},
        {"icon@example.com", {"image/png", "icon.png", png}, 200, "vornUserAccountImg.png"},
        {"none@example.com", {}, 200, nullptr},
        {"mislabelled@example.com", {"image/jpeg", "vornUserAccountImg.jpg", png}, 500, nullptr},
        {"broken@example.com", {"image/png", "vornUserAccountImg.png", png.left(40)}, 500, nullptr},
        {"notsvg@example.com", {"image/svg+xml", "vornUserAccountImg.svg", "<html/>"}, 500, nullptr},
        {"gif@example.com", {"image/gif", "vornUserAccountImg.gif", png}, 500, nullptr},
        {"ada@example.com", {"image/png", "icon.png", png}, 500, nullptr},
    };
    for (const auto& c : cases) {
        const QString email = QLatin1String(c.email);
        // The password goes out as plain JSON in a multipart body here and percent-encoded in a
        // form at the sign-in below. Its +, &, =, space and ü must come out the same both ways.
        const ServiceReply added = client.multipart(
            "/terminaluser/add",
            {{"email", email}, {"password", "p+w&d=1 ü"}, {"username", "New"}, {"countryAreaCode", ""}}, c.file);
        EXPECT_EQ(added.code(), c.code) << c.email;
        // The picture is asked for only where one was stored; refused rows and the row without a
        // picture end here.
        if (c.code != 200 || !c.savedAs)
            continue;
        EXPECT_EQ(logon(email, QStringLiteral("p+w&d=1 ü")).code(), 200) << c.email;
        const ServiceReply picture = client.form("/terminaluser/getTerminalUserIcon", {{"email", email}});
        // The bytes must equal the upload exactly, so the service may decode a picture to check it
        // but has to keep the original.
        EXPECT_EQ(picture.raw.body, c.file.bytes) << c.email;
        EXPECT_EQ(picture.raw.headers.value("content-disposition"),
                  QByteArray("attachment; filename=\"") + c.savedAs + '"')
            << c.email;
    }
    // A missing picture shows in the HTTP status itself, so raw.status is read here instead of the
    // envelope's code.
    EXPECT_EQ(client.form("/terminaluser/getTerminalUserIcon", {{"email", "none@example.com"}}).raw.status, 404);
}

TEST_F(WebSimAccountTest, PasswordChangeAnswersByTheOldPassword)
{
    // The rows share one account and run in order. The successful change stands last, since the
    // row before it still needs the old password to be valid.
    const struct {
        const char* name;
        QJsonObject body;
        int code;
    } cases[] = {
        {"unknown account", {{"email", "nobody@example.com"}, {"oldPassword", "x"}, {"newPassword", "y"}}, 500},
        {"old password wrong", {{"email", kAda}, {"oldPassword", "wrong"}, {"newPassword", "y"}}, 501},
        {"no new password", {{"email", kAda}, {"oldPassword", kAdaPassword}, {"newPassword", ""}}, 500},
        {"changed", {{"email", kAda}, {"oldPassword", kAdaPassword}, {"newPassword", "changed"}}, 200},
    };
    for (const auto& c : cases) {
        const ServiceReply reply = client.json("/terminaluser/resetPassword", c.body);
        EXPECT_EQ(reply.code(), c.code) << c.name;
        // Both sides must agree: a 501 with another text fails, and so does a 500 that carries the
        // text about the old password.
        EXPECT_EQ(reply.code() == 501, !reply.msg().isEmpty() && reply.msg() == QStringLiteral("原密码错误")) << c.name;
    }
    EXPECT_EQ(logon(kAda, "changed").code(), 200);
}

TEST_F(WebSimAccountTest, NameAndPictureChangesApplyToTheNamedAccount)
{
    EXPECT_EQ(client.json("/terminaluser/resetUsername", {{"email", kAda}, {"username", "Ada L."}}).code(), 200);
    EXPECT_EQ(client.json("/terminaluser/resetUsername", {{"email", kAda}, {"username", ""}}).code(), 500);
    // Signing in shows the stored name, and also that the refused empty name did not overwrite it.
    EXPECT_EQ(logon(kAda, kAdaPassword).data().value("userName").toString(), "Ada L.");

    const QByteArray svg = sampleFile("accounts/kim.svg");
    EXPECT_EQ(client.multipart("/terminaluser/updateImage", {{"email", kAda}},
                               {"image/svg+xml", "vornUserAccountImg.svg", svg})
                  .code(),
              200);
    EXPECT_EQ(client.multipart("/terminaluser/updateImage", {{"email", "nobody@example.com"}},
                               {"image/svg+xml", "vornUserAccountImg.svg", svg})
                  .code(),
              500);
    // Read after the refused upload for the unknown address, so this also shows that Ada's picture
    // is the one she was given.
    EXPECT_EQ(client.form("/terminaluser/getTerminalUserIcon", {{"email", kAda}}).raw.body, svg);
}

TEST_F(WebSimAccountTest, CodesAreSentOnlyForKnownPurposes)
{
    // A purpose must fit both the channel and the account. Registering works for an address or
    // number nobody has; recovery and unbinding need an existing one. A text message purpose on
    // the e-mail path and an unknown purpose are refused.
    const struct {
        const char* path;
        QJsonObject data;
        int code;
    } cases[] = {
        {"/terminaluser/sendVerifyCodeEmail", {{"email", "new@example.com"}, {"verificationType", "register_email"}}, 200},
        {"/terminaluser/sendVerifyCodeEmail", {{"email", kAda}, {"verificationType", "register_sms"}}, 500},
        {"/terminaluser/sendVerifyCodeEmail", {{"email", "nobody@example.com"}, {"verificationType", "recover_pw_email"}}, 500},
        {"/terminaluser/sendVerifyCodePhone",
         {{"countryAreaCode", "86"}, {"email", ""}, {"mobileNumber", "555"}, {"verificationType", "register_sms"}}, 200},
        {"/terminaluser/sendVerifyCodePhone",
         {{"countryAreaCode", "86"}, {"email", ""}, {"mobileNumber", "555"}, {"verificationType", "unbind_phone_sms"}}, 500},
        {"/terminaluser/sendVerifyCodePhone",
         {{"countryAreaCode", "86"}, {"email", ""}, {"mobileNumber", "555"}, {"verificationType", "other"}}, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client.form(c.path, c.data).code(), c.code) << c.path << " " << c.data.value("verificationType").toString().toStdString();
    // Only the two accepted requests of the six may leave a record, in the order sent. The size is
    // asserted first because the indexes below rely on it.
    const QList<SentCode> sent = sim.sentCodes();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].target, "new@example.com");
    EXPECT_EQ(sent[0].verificationType, "register_email");
    EXPECT_EQ(sent[1].target, "86 555");
    EXPECT_EQ(sent[1].channel, "sms");
}

} // namespace
} // namespace vorn::websim::test

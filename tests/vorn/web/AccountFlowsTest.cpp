// The account flows as the screens run them, against the stand-in service's
// own accounts and rules: codes are read where the service "sent" them, as
// the user reads a message.

#include "AccountFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

const QString adaEmail = QStringLiteral("ada@example.com");
// The + and & have meanings of their own in a form body, where a raw + reads as a space and a raw
// & ends the field. A password sent in a form without escaping would therefore not match.
const QString adaPassword = QStringLiteral("sample+Pass&1");
const QString adaPhone = QStringLiteral("13800000001");
const QString signedInLine = QStringLiteral("User_Login: check account and password pass.");

// Adds to the account fixture what the flows repeat: signing in, fetching a code from the service
// and making picture files.
class AccountFlowsTest : public vorn::test::AccountFixture {
protected:
    void SetUp() override
    {
        // The base class comes first, as it builds the client, the log capture and the signal
        // spies. Ada's password is marked here for all the tests, while other passwords are marked
        // in the test that uses them.
        AccountFixture::SetUp();
        secret(adaPassword);
    }

    // Waited for by the handler's line of the outcome the test expects.
    QStringList signIn(const QString& email, const QString& password, const QString& handlerLine = signedInLine)
    {
        return answer([&] { client->userLoginRequestThread(email, password); }, handlerLine);
    }

    // Call it after the answer() of the sending request, which returns once the handler has run.
    // For a phone the target is the area code without its plus, a space and the number, such as
    // "86 13800000001". Each code read is also marked as a secret, so TearDown looks for it in the
    // log.
    QString code(const QString& target)
    {
        const QString sent = sim->lastCode(target);
        secret(sent);
        return sent;
    }

    // Encodes a small one-coloured image with Qt's writer for the given format. The tests compare
    // the stored bytes with these bytes and not pixels, so JPEG's loss does not matter.
    QByteArray picture(const char* format) const
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return buffer.data();
    }
};

TEST_F(AccountFlowsTest, SignInByEmailOrPhoneAndThePicture)
{
    EXPECT_EQ(answer([&] { client->checkEmailForLoginRequestThread(adaEmail); }, "User_Login: Email exists."),
              QStringList{"userEmailIsRegisteredForLogin"});
    EXPECT_EQ(answer([&] { client->checkEmailForLoginRequestThread("nobody@example.com"); },
                     "User_Login: Email does not exist."),
              QStringList{"userEmailNotRegisteredForLogin"});

    // The spies of the fixture give names without arguments, so the values are collected by direct
    // connections. These stay for the rest of the test and a later successful sign-in would append
    // to the list, which is why it is compared right after this one.
    QStringList values;
    QObject::connect(client.get(), &VornWebClient::userLoginUserName, [&](const QString& v) { values << v; });
    QObject::connect(client.get(), &VornWebClient::userLoginMobileNumber, [&](const QString& v) { values << v; });
    // The names come in order of declaration, as takeSignals() walks its spies. The values list,
    // in contrast, keeps the order of emission: the user name before the number.
    EXPECT_EQ(answer([&] { client->userPhoneLoginRequestThread("+86", adaPhone, adaPassword); }, signedInLine),
              (QStringList{"userLoginUserName", "userLoginEmail", "userLoginCountryAreaCode",
                           "userLoginMobileNumber", "userLoginSuccess"}));
    EXPECT_EQ(values, (QStringList{"Ada", adaPhone}));

    EXPECT_EQ(signIn(adaEmail, "wrong-Pw", "User_Login: password error."), QStringList{"userLoginPasswordError"});
    secret(QStringLiteral("wrong-Pw"));
    // A locked account has a signal of its own, so the screen can tell it from a wrong password.
    EXPECT_EQ(signIn("kim@example.com", "sample-pass-3", "User_Login: account locked."),
              QStringList{"userLoginAccountLocked"});
    secret(QStringLiteral("sample-pass-3"));

    // Leaves a picture of another type in place before the download. The served picture is a PNG,
    // so it is stored under a different name and would not overwrite this file; the last check of
    // the test requires the old one to be gone.
    installation->writeFile("function/Image/vornUserAccountImg.jpg", "earlier");
    EXPECT_EQ(answer([&] { client->getUserAccountImgRequestThread(adaEmail); },
                     "User_Login: get user account img successful for email: " + adaEmail),
              QStringList{"userLoginGetAccountImgStatus"});
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.png"));
    // The macro has to be a string literal, as it is joined with the rest of the path at compile
    // time. The downloaded file must equal the served one byte for byte.
    QFile served(QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE "/accounts/ada.png"));
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    EXPECT_EQ(installation->readFile("function/Image/vornUserAccountImg.png"), served.readAll());
    EXPECT_FALSE(QFile::exists(installation->filePath("function/Image/vornUserAccountImg.jpg")));
}

TEST_F(AccountFlowsTest, RecoveryByEmailNeedsItsPassedCheck)
{
    // The space and the plus are easily confused in a form, where a plus stands for a space. The
    // sign-in at the end shows that the password arrived unchanged.
    const QString newPassword = QStringLiteral("fresh Pass+1");
    secret(newPassword);
    // The same request that succeeds at the end of the test is refused here, because no code has
    // been checked yet.
    EXPECT_EQ(answer([&] { client->recoverTerminalUserPasswordRequestThread(adaEmail, newPassword); },
                     "User_Login: recover terminal user password failed with error result: -1"),
              QStringList{"userFindPassFailed"});

    EXPECT_EQ(answer([&] { client->checkEmailForFindPasswordRequestThread(adaEmail); }, "User_Login: Email exists."),
              QStringList{"userEmailOrPhoneIsRegisteredForFindPass"});
    answer([&] { client->sendVerifyCodeEmailRequestThread(adaEmail, 2); },
           "User_Login: Send email verify code successed.");
    // Picks a code that cannot be the sent one: if the service sent "0000" the try is "0001",
    // otherwise it is "0000".
    const QString wrong = code(adaEmail) == "0000" ? "0001" : "0000";
    EXPECT_EQ(answer([&] { client->checkEmailVerificationCodeForFindPasswordRequestThread(adaEmail, wrong); },
                     "User_Login: check email verification code for find password with error result: -1"),
              QStringList{"userEmailOrPhoneVerifyCodeErrorForFindPass"});
    // Asks for a second code after the failed try and reads it afresh, so the test does not depend
    // on whether the first one would still pass.
    answer([&] { client->sendVerifyCodeEmailRequestThread(adaEmail, 2); },
           "User_Login: Send email verify code successed.");
    const QString sent = code(adaEmail);
    EXPECT_EQ(answer([&] { client->checkEmailVerificationCodeForFindPasswordRequestThread(adaEmail, sent); },
                     "User_Login: check email verification code for find password pass."),
              QStringList{"userEmailOrPhoneVerifyCodeCorrectForFindPass"});
    EXPECT_EQ(answer([&] { client->recoverTerminalUserPasswordRequestThread(adaEmail, newPassword); },
                     "User_Login: recover terminal user password success."),
              QStringList{"userFindPassSuccess"});
    // last() works because userLoginSuccess is declared after the signals that carry the user's
    // data, and takeSignals() keeps that order. It needs a list that is not empty.
    EXPECT_EQ(signIn(adaEmail, newPassword).last(), QStringLiteral("userLoginSuccess"));
}

TEST_F(AccountFlowsTest, RecoveryByPhone)
{
    const QString newPassword = QStringLiteral("by-phone-Pw3");
    secret(newPassword);
    EXPECT_EQ(answer([&] { client->checkPhoneForFindPasswordRequestThread("+86", adaPhone); },
                     "User_Login: Phone exists."),
              QStringList{"userEmailOrPhoneIsRegisteredForFindPass"});
    answer([&] { client->sendVerifyCodePhoneRequestThread("", "+86", adaPhone, 2); },
           "User_Login: Send phone verify code successed.");
    const QString sent = code("86 " + adaPhone);
    // The email stays empty in this flow; the area code and the number alone say whose code is
    // checked.
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeForFindPasswordRequestThread("", "+86", adaPhone, sent); },
                     "User_Login: check phone verification code for find password pass."),
              QStringList{"userEmailOrPhoneVerifyCodeCorrectForFindPass"});
    EXPECT_EQ(answer([&] { client->recoverTerminalUserPasswordPhoneRequestThread("+86", adaPhone, newPassword); },
                     "User_Login: recover terminal user password with phone success."),
              QStringList{"userFindPassSuccess"});
    // Recovered by phone but signed in by email: both lead to the same account, so the new
    // password has to hold for either.
    EXPECT_EQ(signIn(adaEmail, newPassword).last(), QStringLiteral("userLoginSuccess"));

    // A number without an account: the service cannot tell whose it is.
    EXPECT_EQ(answer([&] { client->recoverTerminalUserPasswordPhoneRequestThread("+86", "13900000009", newPassword); },
                     "User_Login: recover terminal user password with phone failed, this phone is not registered."),
              QStringList{"userFindPassFailed"});
}

TEST_F(AccountFlowsTest, RegistrationWithEachPictureType)
{
    // The capital extension in "me.JPG" is on purpose: the downloaded name must still end in a
    // lower-case "jpg". The SVG is written out as text, since picture() encodes pixel images.
    const struct {
        const char* email;
        const char* file;
        QByteArray content;
        const char* downloaded;
    } cases[] = {
        {"png@example.com", "me.png", picture("PNG"), "vornUserAccountImg.png"},
        {"jpg@example.com", "me.JPG", picture("JPEG"), "vornUserAccountImg.jpg"},
        {"svg@example.com", "me.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>",
         "vornUserAccountImg.svg"},
    };
    const QString password = QStringLiteral("new-Acct+4");
    secret(password);
    // The cases share one client and one service, so from the second on each download meets the
    // picture of the case before. findImageFile() must then name the new type and not the file
    // left from the last round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        const QString email = QString::fromLatin1(c.email);
        EXPECT_EQ(answer([&] { client->checkEmailRequestThread(email); }, "User_Login: Email does not exist."),
                  QStringList{"userEmailNotRegisteredForRegister"});
        answer([&] { client->sendVerifyCodeEmailRequestThread(email, 1); },
               "User_Login: Send email verify code successed.");
        const QString sent = code(email);
        EXPECT_EQ(answer([&] { client->checkEmailVerificationCodeRequestThread(email, sent); },
                         "User_Login: check email verification code pass."),
                  QStringList{"userEmailVerifyCodeCorrectForRegister"});

        // The client is given a full path and reads the file from there, so it must exist before
        // the request. Area code and number are empty: these accounts have an email alone.
        installation->writeFile(c.file, c.content);
        EXPECT_EQ(answer([&] { client->addUserRequestThread(email, "", "", password, "Neu", installation->filePath(c.file)); },
                         "User_Login: add user success."),
                  QStringList{"userRegisterSuccess"});
        EXPECT_EQ(signIn(email, password).last(), QStringLiteral("userLoginSuccess"));
        answer([&] { client->getUserAccountImgRequestThread(email); },
               "User_Login: get user account img successful for email: " + email);
        EXPECT_EQ(client->findImageFile(), QString::fromLatin1(c.downloaded));
        // What comes back must be the uploaded bytes, so neither the upload nor the download may
        // re-encode or cut the picture.
        EXPECT_EQ(installation->readFile(QStringLiteral("function/Image/") + c.downloaded), c.content);
    }
    // The request that opened each round now gets the opposite answer, which shows that the
    // registration was kept.
    EXPECT_EQ(answer([&] { client->checkEmailRequestThread("png@example.com"); }, "User_Login: Email exists."),
              QStringList{"userEmailIsRegisteredForRegister"});
}

TEST_F(AccountFlowsTest, RegistrationWithAPhone)
{
    const QString email = QStringLiteral("phone@example.com");
    const QString number = QStringLiteral("13700000007");
    const QString password = QStringLiteral("with-Phone5");
    secret(password);
    // The last argument is the serial of the check. The signals are compared by name here, so its
    // value does not matter.
    EXPECT_EQ(answer([&] { client->checkPhoneRequestThread("+86", number, 1); }, "User_Login: Phone does not exist."),
              QStringList{"userPhoneNotRegisteredForRegister"});
    answer([&] { client->sendVerifyCodePhoneRequestThread(email, "+86", number, 1); },
           "User_Login: Send phone verify code successed.");
    // A wrong try comes before the right code, and no new code is requested in between: the code
    // already sent must still pass after a failed check.
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeRequestThread(email, "+86", number, "x"); },
                     "User_Login: check phone verification code with error result: -1"),
              QStringList{"userPhoneVerifyCodeErrorForRegister"});
    const QString sent = code("86 " + number);
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeRequestThread(email, "+86", number, sent); },
                     "User_Login: check phone verification code pass."),
              QStringList{"userPhoneVerifyCodeCorrectForRegister"});
    // The empty last argument means no picture, and the registration must succeed without one.
    EXPECT_EQ(answer([&] { client->addUserRequestThread(email, "+86", number, password, "Neu", ""); },
                     "User_Login: add user success."),
              QStringList{"userRegisterSuccess"});
    EXPECT_EQ(answer([&] { client->checkPhoneRequestThread("+86", number, 1); }, "User_Login: Phone exists."),
              QStringList{"userPhoneIsRegisteredForRegister"});
}

TEST_F(AccountFlowsTest, PasswordNameAndPictureChanges)
{
    const QString newPassword = QStringLiteral("changed-Pw6");
    secret(newPassword);
    // The refused change has to come first. The next request gives Ada's original password as the
    // old one, so it also shows that the refusal left the password alone.
    EXPECT_EQ(answer([&] { client->resetPasswordRequestThread(adaEmail, "not-it", newPassword); },
                     "User_Login: when reset password, old password error."),
              QStringList{"userChangeOldPasswordError"});
    secret(QStringLiteral("not-it"));
    EXPECT_EQ(answer([&] { client->resetPasswordRequestThread(adaEmail, adaPassword, newPassword); },
                     "User_Login: reset password successed."),
              QStringList{"userChangeNewPasswordSuccess"});

    EXPECT_EQ(answer([&] { client->resetUsernameRequestThread(adaEmail, QStringLiteral("Ada L.")); },
                     "User_Login: reset username successed."),
              QStringList{"userChangeNameSuccess"});
    // Connected after the rename, so the variable can hold just what the coming sign-in reports.
    QString name;
    QObject::connect(client.get(), &VornWebClient::userLoginUserName, [&](const QString& v) { name = v; });
    // The returned names are not needed, but the wait is: answer() comes back after the handler
    // has run and posted events are delivered, so the name is set by then. Signing in with the new
    // password also confirms the change above.
    signIn(adaEmail, newPassword);
    EXPECT_EQ(name, QStringLiteral("Ada L."));

    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"/>";
    installation->writeFile("new.svg", svg);
    // A list instead of a single bool, because it shows two things at once: the signal came
    // exactly one time, and it carried true.
    QList<bool> results;
    QObject::connect(client.get(), &VornWebClient::userLoginChangeAccountImgResult, [&](bool ok) { results << ok; });
    answer([&] { client->changeUserAccountImgRequestThread(adaEmail, installation->filePath("new.svg")); },
           "User_Login: change user account img success.");
    EXPECT_EQ(results, QList<bool>{true});
    answer([&] { client->getUserAccountImgRequestThread(adaEmail); },
           "User_Login: get user account img successful for email: " + adaEmail);
    // The picture fetched is now the SVG just uploaded, with its own extension, and no longer
    // Ada's PNG.
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.svg"));
    EXPECT_EQ(installation->readFile("function/Image/vornUserAccountImg.svg"), svg);
}

TEST_F(AccountFlowsTest, PhoneChangeAndUnbinding)
{
    const QString number = QStringLiteral("13800000002");
    // For a change of number, "not registered" is the answer that lets the flow go on, since the
    // new number must not belong to an account yet.
    EXPECT_EQ(answer([&] { client->checkPhoneForResetPhoneRequestThread("+86", number, 1); },
                     "User_Login: Phone does not exist."),
              QStringList{"userChangePhoneNotRegistered"});
    answer([&] { client->sendVerifyCodePhoneRequestThread(adaEmail, "+86", number, 3); },
           "User_Login: Send phone verify code successed.");
    const QString sent = code("86 " + number);
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeForResetPhoneRequestThread(adaEmail, "+86", number,
                                                                                      "0"); },
                     "User_Login: check verification code for reset phone number not pass."),
              QStringList{"userChangePhoneVerifyCodeError"});
    // Passing this check is itself the change: no further request follows, and the next check
    // already finds the number registered. The wrong "0" before it must not use up the code.
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeForResetPhoneRequestThread(adaEmail, "+86", number,
                                                                                      sent); },
                     "User_Login: check verification code for reset phone number pass."),
              QStringList{"userChangePhoneVerifyCodeCorrect"});
    EXPECT_EQ(answer([&] { client->checkPhoneForResetPhoneRequestThread("+86", number, 1); }, "User_Login: Phone exists."),
              QStringList{"userChangePhoneIsRegistered"});

    // Unbinding only after the bound number's code passed its check.
    EXPECT_EQ(answer([&] { client->unbindPhoneRequestThread(adaEmail, "+86", number); },
                     "User_Login: unbind phone failed with error result: -1"),
              QStringList{"userUnbindPhoneFailed"});
    answer([&] { client->sendVerifyCodePhoneRequestThread(adaEmail, "+86", number, 4); },
           "User_Login: Send phone verify code successed.");
    // The same target as before, read again after a new code was sent. The code that passed for
    // the change does not serve here, as the refused unbinding above shows that unbinding wants a
    // check of its own.
    const QString unbindCode = code("86 " + number);
    EXPECT_EQ(answer([&] { client->checkPhoneVerificationCodeForUnbindRequestThread(adaEmail, "+86", number,
                                                                                  unbindCode); },
                     "User_Login: check phone verification code for unbind pass."),
              QStringList{"userUnbindPhoneVerifyCodeCorrect"});
    // Word for word the request that was refused above; the passed check in between makes the
    // difference.
    EXPECT_EQ(answer([&] { client->unbindPhoneRequestThread(adaEmail, "+86", number); },
                     "User_Login: unbind phone successed."),
              QStringList{"userUnbindPhoneSuccess"});
    // Asks the service again instead of trusting the success signal: the number must be free for
    // another account.
    EXPECT_EQ(answer([&] { client->checkPhoneForResetPhoneRequestThread("+86", number, 1); },
                     "User_Login: Phone does not exist."),
              QStringList{"userChangePhoneNotRegistered"});
}

} // namespace

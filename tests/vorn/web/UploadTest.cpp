// The two uploads of an account picture, registration and picture change:
// the multipart body's parts, what a suffix makes of the file part, the
// program's icon standing in for no picture, and the replies.

#include "AccountFixture.h"

#include "web/RequestBodies.h"
#include "web/ScriptedReply.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

using vorn::websim::MultipartPart;
using vorn::websim::ScriptedReply;

const QString addPath = QStringLiteral("/terminaluser/add");
const QString imagePath = QStringLiteral("/terminaluser/updateImage");

class UploadTest : public vorn::test::AccountFixture {
protected:
    // Both paths accept what they get unless a test scripts something else, as RegistrationReplies
    // does.
    void SetUp() override
    {
        AccountFixture::SetUp();
        sim->script("POST", addPath, ScriptedReply::envelope(200, "ok"));
        sim->script("POST", imagePath, ScriptedReply::envelope(200, "ok"));
    }

    // Takes the newest request, so a test that uploads in a loop sees the current case. The
    // boundary comes from the request's own Content-Type. The list is empty when nothing was sent,
    // which is why callers assert its size before they index it.
    QList<MultipartPart> lastParts(const QString& path) const
    {
        const auto requests = received(path);
        if (requests.isEmpty())
            return {};
        return vorn::websim::parseMultipart(requests.last().headers.value("Content-Type"), requests.last().body);
    }

    // Only the country code and the picture vary; the phone number "12345" is passed each time.
    // The password holds "+", "&" and "=", which would come out changed if the data part were
    // form-encoded. The call counts as answered once the success line is logged.
    QStringList registerWith(const QString& countryAreaCode, const QString& picture)
    {
        return answer([&] {
            client->addUserRequestThread("new@example.com", countryAreaCode, "12345", "pw+&=1", "Neu", picture);
        },
                      "User_Login: add user success.");
    }
};

// The suffix is lowered before use, so "b.JPG" is sent as "vornUserAccountImg.jpg". Suffixes
// without a type of their own, here "webp" and none at all, go as image/jpeg. Without a suffix the
// sent name keeps its closing dot.
TEST_F(UploadTest, FilePartIsNamedAndTypedBySuffix)
{
    const struct {
        const char* file;
        const char* contentType;
        const char* fileName;
    } cases[] = {
        {"a.png", "image/png", "vornUserAccountImg.png"},
        {"b.JPG", "image/jpeg", "vornUserAccountImg.jpg"},
        {"c.jpeg", "image/jpeg", "vornUserAccountImg.jpeg"},
        {"d.svg", "image/svg+xml", "vornUserAccountImg.svg"},
        {"e.webp", "image/jpeg", "vornUserAccountImg.webp"},
        {"plain", "image/jpeg", "vornUserAccountImg."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The content differs from file to file, so the upload of an earlier case cannot pass for
        // this one.
        const QByteArray content = QByteArray("picture ") + c.file;
        installation->writeFile(c.file, content);
        EXPECT_EQ(registerWith("+86", installation->filePath(c.file)), QStringList{"userRegisterSuccess"});
        const QList<MultipartPart> parts = lastParts(addPath);
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0].name, QStringLiteral("data"));
        // The country code "+86" is sent without its plus sign.
        EXPECT_EQ(QJsonDocument::fromJson(parts[0].data).object(),
                  (QJsonObject{{"countryAreaCode", "86"},
                               {"email", "new@example.com"},
                               {"mobileNumber", "12345"},
                               {"password", "pw+&=1"},
                               {"username", "Neu"}}));
        EXPECT_EQ(parts[1].name, QStringLiteral("file"));
        EXPECT_EQ(parts[1].contentType, QByteArray(c.contentType));
        EXPECT_EQ(parts[1].fileName, QString::fromLatin1(c.fileName));
        EXPECT_EQ(parts[1].data, content);
    }
    secret(QStringLiteral("pw+&=1"));
}

// A phone number is given here too, but without a country code both phone members are left out.
TEST_F(UploadTest, WithoutPictureTheIconGoesAndWithoutPhoneNoPhoneMembers)
{
    EXPECT_EQ(registerWith("", ""), QStringList{"userRegisterSuccess"});
    EXPECT_TRUE(log->hasLine("User_Login: register without user image."));
    const QList<MultipartPart> parts = lastParts(addPath);
    ASSERT_EQ(parts.size(), 2);
    // QJsonObject returns its keys sorted, so this list has to be alphabetical.
    EXPECT_EQ(QJsonDocument::fromJson(parts[0].data).object().keys(), (QStringList{"email", "password", "username"}));
    EXPECT_EQ(parts[1].contentType, QByteArray("image/png"));
    EXPECT_EQ(parts[1].fileName, QStringLiteral("icon.png"));
    // The icon must lie beside the running test program, and its bytes have to arrive unchanged.
    QFile icon(QCoreApplication::applicationDirPath() + QStringLiteral("/icon.png"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_EQ(parts[1].data, icon.readAll());
    secret(QStringLiteral("pw+&=1"));
}

// A picture that is named but cannot be opened is not replaced by the icon. The failure is logged,
// the request goes out with the data part alone, and the change still counts as a success.
TEST_F(UploadTest, UnreadablePictureLeavesTheDataPartAlone)
{
    const QString missing = installation->filePath("missing.png");
    EXPECT_EQ(answer([&] { client->changeUserAccountImgRequestThread("ada@example.com", missing); },
                     "User_Login: change user account img success."),
              QStringList{"userLoginChangeAccountImgResult"});
    EXPECT_TRUE(log->hasLine("User_Login: Unable to open the file for upload: " + missing));
    const QList<MultipartPart> parts = lastParts(imagePath);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(parts[0].data).object(), (QJsonObject{{"email", "ada@example.com"}}));
}

TEST_F(UploadTest, RegistrationReplies)
{
    const QString failed = QStringLiteral("User_Login: add user failed with error result: -1");
    // Each case gives its name, the reply, the closing log line, the expected signals and any
    // further log lines. The code counts as a success as the number 200 or as the text "200". A
    // refusal is logged with its own code 500, yet the closing line reports -1, the same as for a
    // reply that is no object or is empty.
    expectAnswers(addPath, {
        {"code 200", ScriptedReply::raw("{\"code\":200}"), "User_Login: add user success.", {"userRegisterSuccess"}},
        {"code as text", ScriptedReply::raw("{\"code\":\"200\"}"), "User_Login: add user success.",
         {"userRegisterSuccess"}},
        {"refused", ScriptedReply::envelope(500, "x"), failed, {"userRegisterFailed"},
         {"User_Login: Search error!, error code: 500", "User_Login: Error message: x"}},
        {"an array", ScriptedReply::raw("[]"), failed, {"userRegisterFailed"}, {"User_Login: json is not Object!"}},
        {"empty", ScriptedReply::raw(""), failed, {"userRegisterFailed"}},
    }, [&] { client->addUserRequestThread("new@example.com", "", "", "pw-9", "Neu", ""); });
    secret(QStringLiteral("pw-9"));
}

} // namespace

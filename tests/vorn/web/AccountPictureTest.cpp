// The account picture: its download into the picture folder, the name the
// reply gives it, what replaces what, and the look-up of the pages.

#include "AccountFixture.h"

#include "web/ScriptedReply.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

namespace {

using vorn::websim::ScriptedReply;

// The address whose replies the tests script and whose posted form they read back.
const QString iconPath = QStringLiteral("/terminaluser/getTerminalUserIcon");
// Relative to the installation and closed with a slash, so that a file name can be appended as it
// is.
const QString folder = QStringLiteral("function/Image/");

class AccountPictureTest : public vorn::test::AccountFixture {
protected:
    // Only the signed-in account's picture is saved.
    void SetUp() override
    {
        // The base set-up comes first because signIn already works through the inherited client.
        AccountFixture::SetUp();
        signIn("ada@example.com", "sample+Pass&1");
    }

    void signIn(const QString& email, const QString& password)
    {
        secret(password);
        answer([&] { client->userLoginRequestThread(email, password); },
               QStringLiteral("User_Login: check account and password pass."));
    }

    // Only files count, sorted by name, so that whole lists can be compared whatever order the
    // directory gives. A folder that does not exist gives an empty list.
    QStringList pictures() const
    {
        return QDir(installation->filePath(folder)).entryList(QDir::Files, QDir::Name);
    }

    // The address is fixed to the account SetUp signs in. After a later signIn for somebody else
    // the same call therefore asks for an account that is no longer the current one.
    QStringList download(const QString& handlerLine)
    {
        return answer([&] { client->getUserAccountImgRequestThread("ada@example.com"); }, handlerLine);
    }
};

// The folder is not emptied between the cases. Since exactly one file is expected after each
// download, the passes also show that a new picture removes an earlier one of another name, as
// when the .jpg of the second case follows the .png of the first.
TEST_F(AccountPictureTest, PictureLandsInTheFolderUnderItsPlainName)
{
    // In order: a quoted name, a bare name that ends at the semicolon, a name whose path is cut
    // down to its last part, and "..", which leaves no usable name and so gets the default one.
    const struct {
        const char* header;
        const char* saved;
    } cases[] = {
        {"attachment; filename=\"vornUserAccountImg.png\"", "vornUserAccountImg.png"},
        {"attachment; filename=vornUserAccountImg.jpg; size=4", "vornUserAccountImg.jpg"},
        {"attachment; filename=\"../../vornUserAccountImg.png\"", "vornUserAccountImg.png"},
        {"attachment; filename=\"..\"", "default_userAccountImg_image.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        ScriptedReply picture = ScriptedReply::raw("picture");
        picture.headers.append(qMakePair(QByteArray("Content-Disposition"), QByteArray(c.header)));
        sim->script("POST", iconPath, picture);
        download("User_Login: get user account img successful for email: ada@example.com");
        EXPECT_EQ(pictures(), QStringList{QString::fromLatin1(c.saved)});
    }
    // Followed literally from function/Image/, "../../" would lead two levels up to the
    // installation folder itself, so a picture written there would show here.
    EXPECT_TRUE(QDir(installation->path()).entryList({"*.png"}, QDir::Files).isEmpty());
}

TEST_F(AccountPictureTest, LookUpTakesTheFirstExtensionInItsOrder)
{
    EXPECT_EQ(client->findImageFile(), QString());  // no folder
    installation->writeFile(folder + "vornUserAccountImg.svg", "<svg/>");
    installation->writeFile(folder + "vornUserAccountImg.png", "png");
    // Has the extension that is preferred, but not the account picture's name. The look-up has to
    // pass over it and give the .png.
    installation->writeFile(folder + "other.jpg", "jpg");
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.png"));
    // With all three present .jpg wins, and before that .png won over .svg.
    installation->writeFile(folder + "vornUserAccountImg.jpg", "jpg");
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.jpg"));
}

TEST_F(AccountPictureTest, FailedDownloadKeepsTheEarlierPicture)
{
    installation->writeFile(folder + "vornUserAccountImg.jpg", "old");
    // The failed reply has a body too, so a client that saved it without looking at the status
    // would replace the old picture with "gone".
    ScriptedReply failure = ScriptedReply::raw("gone");
    failure.status = 404;
    sim->script("POST", iconPath, failure);
    EXPECT_EQ(download("User_Login: get user account img failed for email: ada@example.com"),
              QStringList{"userLoginGetAccountImgStatus"});
    EXPECT_EQ(pictures(), QStringList{"vornUserAccountImg.jpg"});
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.jpg"));
    // The whole form is compared: a further field beside the address would fail the test as well.
    EXPECT_EQ(lastForm(iconPath), (QJsonObject{{"email", "ada@example.com"}}));
}

TEST_F(AccountPictureTest, PictureWithoutNameReplacesTheEarlierOnesUnderTheDefaultName)
{
    // Neither earlier picture shares its name with the default one, so writing the new file cannot
    // overwrite them. They have to be deleted for the list below to hold a single name.
    installation->writeFile(folder + "vornUserAccountImg.jpg", "old");
    installation->writeFile(folder + "vornUserAccountImg.png", "old");
    sim->script("POST", iconPath, ScriptedReply::raw("<svg/>"));
    QList<bool> statuses;
    // Connected before the download starts, since a signal sent earlier would be lost.
    QObject::connect(client.get(), &VornWebClient::userLoginGetAccountImgStatus,
                     [&](const QString& email, bool status) {
                         EXPECT_EQ(email, QStringLiteral("ada@example.com"));
                         statuses << status;
                     });
    download("User_Login: get user account img successful for email: ada@example.com");
    // The list has one element, so a second status signal would fail here even if it also said
    // true.
    EXPECT_EQ(statuses, QList<bool>{true});
    EXPECT_EQ(pictures(), QStringList{"default_userAccountImg_image.svg"});
    EXPECT_EQ(installation->readFile(folder + "default_userAccountImg_image.svg"), QByteArray("<svg/>"));
    // The look-up does not take the default name for an account picture: the file is there and the
    // result is still empty.
    EXPECT_EQ(client->findImageFile(), QString());
}

// A picture larger than a reply read into memory may be (the upload has no
// bound) comes whole and is the one the pages find.
TEST_F(AccountPictureTest, ALargePictureIsShownAfterTheSignIn)
{
    // Noise hardly compresses. Saved without alpha, 1500 x 1500 pixels of 3 bytes make about
    // 6,750,000 bytes, which stays above the 6,291,456 demanded below. A plain picture would
    // shrink to far less.
    QImage noise(1500, 1500, QImage::Format_RGB32);
    // Each row is seeded with its own number, so every run makes the same picture.
    for (int y = 0; y < noise.height(); ++y)
        QRandomGenerator(y).fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    const QString made = installation->filePath(QStringLiteral("large.png"));
    ASSERT_TRUE(noise.save(made, "PNG", 0));
    QFile file(made);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Guards the premise: with a smaller file the test would pass without having tried a large
    // reply.
    ASSERT_GT(bytes.size(), 6 * 1024 * 1024);
    ScriptedReply picture = ScriptedReply::raw(bytes);
    picture.contentType = "image/png";
    picture.headers.append(
        qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"vornUserAccountImg.png\"")));
    sim->script("POST", iconPath, picture);
    download("User_Login: get user account img successful for email: ada@example.com");
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.png"));
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of picture data.
    EXPECT_TRUE(installation->readFile(folder + "vornUserAccountImg.png") == bytes);
    // The check takes the full path, while findImageFile gives the bare name.
    EXPECT_TRUE(client->isImageValid(installation->filePath(folder + "vornUserAccountImg.png")));
}

// The answer for an account that is no longer the one signed in comes late:
// the folder keeps the picture of the one signed in.
TEST_F(AccountPictureTest, ALatePictureOfAnotherAccountLeavesTheSignedInOnes)
{
    // SetUp has signed in ada already; from here on li is the current account.
    signIn("li@example.com", "sample-pass-2");
    answer([&] { client->getUserAccountImgRequestThread("li@example.com"); },
           QStringLiteral("User_Login: get user account img successful for email: li@example.com"));
    ASSERT_EQ(pictures(), QStringList{"vornUserAccountImg.jpg"});
    // The name alone could not show an overwritten picture, because another one may be saved under
    // the same name. The bytes are kept for the comparison after ada's answer.
    const QByteArray lis = installation->readFile(folder + "vornUserAccountImg.jpg");
    EXPECT_EQ(download("User_Login: get user account img failed for email: ada@example.com"),
              QStringList{"userLoginGetAccountImgStatus"});
    EXPECT_EQ(pictures(), QStringList{"vornUserAccountImg.jpg"});
    EXPECT_EQ(installation->readFile(folder + "vornUserAccountImg.jpg"), lis);
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.jpg"));
}

} // namespace

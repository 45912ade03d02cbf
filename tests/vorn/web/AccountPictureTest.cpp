// The account picture: its download into the picture folder, the name the
// reply gives it, what replaces what, and the look-up of the pages.

#include "AccountFixture.h"

#include "web/ScriptedReply.h"

#include <QDir>
#include <QFile>

namespace {

using vorn::websim::ScriptedReply;

const QString iconPath = QStringLiteral("/terminaluser/getTerminalUserIcon");
const QString folder = QStringLiteral("function/Image/");

class AccountPictureTest : public vorn::test::AccountFixture {
protected:
    QStringList pictures() const
    {
        return QDir(installation->filePath(folder)).entryList(QDir::Files, QDir::Name);
    }

    QStringList download(const QString& handlerLine)
    {
        return answer([&] { client->getUserAccountImgRequestThread("ada@example.com"); }, handlerLine);
    }
};

TEST_F(AccountPictureTest, PictureLandsInTheFolderUnderItsPlainName)
{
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
    EXPECT_TRUE(QDir(installation->path()).entryList({"*.png"}, QDir::Files).isEmpty());
}

TEST_F(AccountPictureTest, LookUpTakesTheFirstExtensionInItsOrder)
{
    EXPECT_EQ(client->findImageFile(), QString());  // no folder
    installation->writeFile(folder + "vornUserAccountImg.svg", "<svg/>");
    installation->writeFile(folder + "vornUserAccountImg.png", "png");
    installation->writeFile(folder + "other.jpg", "jpg");
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.png"));
    installation->writeFile(folder + "vornUserAccountImg.jpg", "jpg");
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.jpg"));
}

TEST_F(AccountPictureTest, FailedDownloadKeepsTheEarlierPicture)
{
    installation->writeFile(folder + "vornUserAccountImg.jpg", "old");
    ScriptedReply failure = ScriptedReply::raw("gone");
    failure.status = 404;
    sim->script("POST", iconPath, failure);
    EXPECT_EQ(download("User_Login: get user account img failed for email: ada@example.com"),
              QStringList{"userLoginGetAccountImgStatus"});
    EXPECT_EQ(pictures(), QStringList{"vornUserAccountImg.jpg"});
    EXPECT_EQ(client->findImageFile(), QStringLiteral("vornUserAccountImg.jpg"));
    EXPECT_EQ(lastForm(iconPath), (QJsonObject{{"email", "ada@example.com"}}));
}

TEST_F(AccountPictureTest, PictureWithoutNameReplacesTheEarlierOnesUnderTheDefaultName)
{
    installation->writeFile(folder + "vornUserAccountImg.jpg", "old");
    installation->writeFile(folder + "vornUserAccountImg.png", "old");
    sim->script("POST", iconPath, ScriptedReply::raw("<svg/>"));
    QList<bool> statuses;
    QObject::connect(client.get(), &VornWebClient::userLoginGetAccountImgStatus,
                     [&](const QString& email, bool status) {
                         EXPECT_EQ(email, QStringLiteral("ada@example.com"));
                         statuses << status;
                     });
    download("User_Login: get user account img successful for email: ada@example.com");
    EXPECT_EQ(statuses, QList<bool>{true});
    EXPECT_EQ(pictures(), QStringList{"default_userAccountImg_image.svg"});
    EXPECT_EQ(installation->readFile(folder + "default_userAccountImg_image.svg"), QByteArray("<svg/>"));
    EXPECT_EQ(client->findImageFile(), QString());
}

} // namespace

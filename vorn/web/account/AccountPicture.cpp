#include "web/account/AccountPicture.h"

#include "web/account/AccountLog.h"
#include "web/frame/RequestBody.h"
#include "web/updates/UpdateNames.h"
#include "web/frame/WebExchange.h"

#include "savefile/PlainFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vorn::web::account {

namespace {

const QString defaultPictureName = QStringLiteral("default_userAccountImg_image.svg");
const QString pictureBaseName = QStringLiteral("vornUserAccountImg");

// Every earlier picture but the one just saved.
void removeEarlierPictures(const QDir& folder, const QString& kept)
{
    const QFileInfoList pictures =
        folder.entryInfoList({pictureBaseName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    bool any = false;
    for (const QFileInfo& picture : pictures) {
        if (picture.fileName() == kept)
            continue;
        any = true;
        if (QFile::remove(picture.absoluteFilePath()))
            debug() << "User_Login: delete img file success:" << picture.absoluteFilePath();
        else
            debug() << "User_Login: delete img file failed:" << picture.absoluteFilePath();
    }
    if (!any)
        debug() << "User_Login: img vornUserAccountImg is not exist.";
}

int savePicture(const QByteArray& body, const QString& name)
{
    QDir folder(QString::fromLatin1(pictureFolder));
    folder.mkpath(QStringLiteral("."));
    const QString path = QString::fromLatin1(pictureFolder) + QLatin1Char('/') + name;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        warning() << "User_Login: failed to save user account img to" << path;
        return -1;
    }
    if (file.write(body) != body.size() || !file.commit()) {
        warning() << "User_Login: failed to write user account img to" << path;
        return -1;
    }
    debug() << "User_Login: user account img saved to" << path;
    removeEarlierPictures(folder, name);
    return 0;
}

} // namespace

int downloadAccountPicture(const QString& email)
{
    debug() << "User_Login: user account img download process Enter|" << email;
    if (!QDir(QString::fromLatin1(pictureFolder)).exists())
        debug() << "User_Login: path not exist:" << pictureFolder;

    const QJsonObject body{{"email", email}};
    debug() << "User_Login: request json is" << formBody(body);
    const WebReply reply = postForm(QStringLiteral("/terminaluser/getTerminalUserIcon"), body);
    int result = -1;
    if (!reply.ok) {
        warning() << "User_Login: Error:" << reply.errorText;
    } else {
        // Only a plain name: the file always lands in the picture folder.
        QString name = vorn::web::fileNameFromContentDisposition(reply.contentDisposition);
        if (vorn::files::isPlainFileName(name))
            debug() << "User_Login: user account img name:" << name;
        else
            name = defaultPictureName;
        result = savePicture(reply.body, name);
    }
    debug() << "User_Login: user account img download process Leave|" << email;
    return result;
}

QString findAccountPicture(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    for (const char* extension : {"jpg", "png", "webp", "jpeg", "bmp", "svg"}) {
        const QString name = pictureBaseName + QLatin1Char('.') + QLatin1String(extension);
        if (QFileInfo(dir.filePath(name)).isFile())
            return name;
    }
    return {};
}

} // namespace vorn::web::account

/*
 * Fetches an account's picture from the service, stores it in the picture folder and finds it
 * again by trying a fixed list of extensions. A download streams into a pending file and becomes
 * the stored picture only in savePicture, which first compares the requesting address with the
 * signed-in one. That address sits in one mutex-guarded record shared by downloads and
 * setSignedInAccount. Sign-in therefore has to record the address before a download for it reaches
 * the saving step, or the picture is dropped.
 */
#include "web/account/AccountPicture.h"

#include "web/account/AccountLog.h"
#include "web/frame/RequestBody.h"
#include "web/updates/UpdateNames.h"
#include "web/frame/WebExchange.h"
#include "web/frame/WebTiming.h"

#include "savefile/PlainFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace vorn::web::account {

namespace {

// This name does not begin with pictureBaseName, so neither the clean-up nor findAccountPicture
// ever matches a picture stored under it.
const QString defaultPictureName = QStringLiteral("default_userAccountImg_image.svg");
const QString pictureBaseName = QStringLiteral("vornUserAccountImg");

// The account last signed in, whose picture alone the folder holds. Its lock
// is held from the check to the picture in place, so that a sign-in never
// falls between them.
struct SignedInAccount {
    QMutex mutex;
    QString email;
};

SignedInAccount& signedIn()
{
    // A function-local static is built once, on first use, even when several threads arrive
    // together, so every caller locks the same mutex.
    static SignedInAccount account;
    return account;
}

// Every earlier picture but the one just saved.
void removeEarlierPictures(const QDir& folder, const QString& kept)
{
    // The dot in the pattern keeps the match to the base name plus an extension. For example,
    // after saving "vornUserAccountImg.png" an older "vornUserAccountImg.jpg" is removed; left
    // behind, it would win in findAccountPicture, which tries jpg first.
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

// Returns 0 once the picture is stored and -1 otherwise. The address comparison is exact,
// including letter case, and before the first setSignedInAccount the stored address is empty.
int savePicture(const QString& email, vorn::files::StreamedFileSave& file, const QString& name)
{
    const QString path = QString::fromLatin1(pictureFolder) + QLatin1Char('/') + name;
    const QMutexLocker lock(&signedIn().mutex);
    if (email != signedIn().email) {
        // A late answer for an account no longer signed in: the picture of
        // the one signed in stays.
        debug() << "User_Login: user account img of an account not signed in, not saved:" << email;
        return -1;
    }
    // The commit comes after the address check and under the same lock; moved earlier, it would
    // let a late answer replace the current account's picture.
    const vorn::files::FileSave save = file.commit();
    if (save.outcome == vorn::files::FileSave::NotCreated) {
        warning() << "User_Login: failed to save user account img to" << path;
        return -1;
    }
    if (save.outcome == vorn::files::FileSave::NotWritten) {
        warning() << "User_Login: failed to write user account img to" << path;
        return -1;
    }
    debug() << "User_Login: user account img saved to" << path;
    // Reached only after a successful commit, so both failure returns above leave the earlier
    // pictures in place.
    removeEarlierPictures(QDir(QString::fromLatin1(pictureFolder)), name);
    return 0;
}

} // namespace

int downloadAccountPicture(const QString& email)
{
    debug() << "User_Login: user account img download process Enter|" << email;
    if (!QDir(QString::fromLatin1(pictureFolder)).exists())
        debug() << "User_Login: path not exist:" << pictureFolder;

    const QJsonObject body{{"email", email}};
    WebRequest request;
    request.path = QStringLiteral("/terminaluser/getTerminalUserIcon");
    request.contentType = formContentType;
    request.body = formBody(body);
    debug() << "User_Login: request json is" << request.body;
    QString name;
    DownloadFile file;
    file.limitBytes = timing::pictureLimitBytes;
    // The callback runs during the exchange, once the reply's Content-Disposition is known, and
    // leaves the chosen name in the captured local for savePicture. The capture by reference holds
    // because file and name both outlive the exchange call.
    file.path = [&name](const QByteArray& disposition) {
        // Only a plain name: the file always lands in the picture folder.
        name = vorn::web::fileNameFromContentDisposition(disposition);
        if (vorn::files::isPlainFileName(name))
            debug() << "User_Login: user account img name:" << name;
        else
            name = defaultPictureName;
        QDir(QString::fromLatin1(pictureFolder)).mkpath(QStringLiteral("."));
        return QString::fromLatin1(pictureFolder) + QLatin1Char('/') + name;
    };
    DownloadWatch watch;
    watch.file = &file;
    const WebReply reply = exchange(request, watch);
    int result = -1;
    // Only a failed transfer with an intact file ends here. When the file itself failed,
    // savePicture is still called, because the outcome returned by commit decides which failure
    // line is logged.
    if (!reply.ok && !file.save.failed())
        warning() << "User_Login: Error:" << reply.errorText;
    else
        result = savePicture(email, file.save, name);
    debug() << "User_Login: user account img download process Leave|" << email;
    return result;
}

void setSignedInAccount(const QString& email)
{
    const QMutexLocker lock(&signedIn().mutex);
    signedIn().email = email;
}

QString findAccountPicture(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    // The order of the list decides when several pictures exist, and a directory bearing such a
    // name is passed over.
    for (const char* extension : {"jpg", "png", "webp", "jpeg", "bmp", "svg"}) {
        const QString name = pictureBaseName + QLatin1Char('.') + QLatin1String(extension);
        if (QFileInfo(dir.filePath(name)).isFile())
            return name;
    }
    return {};
}

} // namespace vorn::web::account

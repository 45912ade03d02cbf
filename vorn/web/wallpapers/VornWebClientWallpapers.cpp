// The wallpaper gallery: the list of pictures the service offers, their
// thumbnails, the full pictures on demand or automatically with their
// progress, and the three questions the pages ask (is a picture on disk, is
// a file an image, which file is the wallpaper now). Thumbnails and the
// pictures fetched by themselves download a few at a time; a picture the user
// picks starts at once, never behind them. Each keeps within its bound. Each
// file is written beside its place as it comes and moved over it, so that two
// downloads of one picture never write one file at once and the gallery never
// shows half a file.

#include "web/VornWebClient.h"

#include "web/wallpapers/PercentSteps.h"
#include "web/frame/RequestFrame.h"
#include "web/frame/ServiceGuid.h"
#include "web/frame/WebTiming.h"

#include "display/Wallpaper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

using vorn::web::BackgroundFile;

namespace {

QDebug debug()
{
    return qDebug().noquote();
}

QDebug warning()
{
    return qWarning().noquote();
}

// What sets a thumbnail apart from a full picture while downloading: the service path, the byte
// bound and the log texts. downloadBackground takes them all from here and so needs just one body
// for both.
struct BackgroundTexts {
    const char* path;
    qint64 limitBytes;
    const char* enter;
    const char* error;
    const char* notSaved;
    const char* notWritten;
    const char* saved;
    const char* leave;
};

// Both sets are static, so the reference can be held for the length of a download on any thread.
const BackgroundTexts& texts(BackgroundFile file)
{
    static const BackgroundTexts thumbnail{"/backgrounds/thumbnail/", vorn::web::timing::thumbnailLimitBytes,
                                           "User_Background: background thumbnails download process Enter| ",
                                           "Error downloading thumbnail:",
                                           "User_Background: failed to save background thumbnail to",
                                           "User_Background: failed to write background thumbnail to",
                                           "User_Background: background thumbnail saved to",
                                           "User_Background: background thumbnails download process Leave| "};
    static const BackgroundTexts picture{"/backgrounds/picture/", vorn::web::timing::pictureLimitBytes,
                                         "User_Background: background picture download process Enter| ",
                                         "Error downloading picture:",
                                         "User_Background: failed to save background picture to",
                                         "User_Background: failed to write background picture to",
                                         "User_Background: background picture saved to",
                                         "User_Background: background picture download process Leave| "};
    return file == BackgroundFile::Thumbnail ? thumbnail : picture;
}

// The file's folder exists or is made.
bool madeFolder(BackgroundFile file)
{
    return QDir().mkpath(vorn::web::backgroundFolder(file));
}

} // namespace

// The first lambda fetches, the second parses, the third tells the pages. Only a list that was
// read (1) leads on to the thumbnails; 0 and -1 end with their signal.
void VornWebClient::backgroundThumbnailsListRequestThread()
{
    debug() << "User_Background: Begin to get background thumbnails list.|";
    vorn::web::runRequest(
        this,
        [] {
            debug() << "User_Background: Request background thumbnails list Enter|";
            const vorn::web::WebReply reply = vorn::web::exchange(vorn::web::getRequest(QStringLiteral("/backgrounds/thumbnails")));
            if (!reply.ok) {
                warning() << "User_Background: Error:" + reply.errorText;
                // The failed request is passed on as an empty array.
                return QByteArray();
            }
            return reply.body;
        },
        [this](const QByteArray& bytes) {
            // Built apart and put in place in one step: a loop over the old
            // list and a second reading never meet a list half filled.
            QList<vorn::web::BackgroundThumbnailInfo> read;
            const int result = vorn::web::parseBackgroundThumbnailsList(bytes, read);
            if (result == 1) {
                // Parsing and its logging are done by now, so the lock is held for the assignment
                // alone.
                const QMutexLocker lock(&dataMutex);
                thumbnailsList = read;
            }
            return result;
        },
        [this](int result) {
            if (result == 1) {
                debug() << "User_Background: get background thumbnails list successed.";
                // The pages hear of the list before its first thumbnail is asked for. A list that
                // was read but has no entries also comes here, and the download loop then has
                // nothing to do.
                emit backgroundThumbnailsListGetSuccess();
                backgroundThumbnailsDownloadThread();
            } else if (result == 0) {
                debug() << "User_Background: get background thumbnails list successed, but it is null.";
                emit backgroundThumbnailsListGetNone();
            } else {
                debug() << "User_Background: get background thumbnails failed.";
                emit backgroundThumbnailsListGetFailed();
            }
        });
}

void VornWebClient::backgroundThumbnailsDownloadThread()
{
    debug() << "User_Background: background thumbnails download thread Enter|";
    QList<vorn::web::BackgroundThumbnailInfo> list;
    {
        // The loop works on a copy, so the lock is not held while downloads are started and a
        // newer list cannot change what is being walked. QList shares its data, which makes the
        // copy cheap.
        const QMutexLocker lock(&dataMutex);
        list = thumbnailsList;
    }
    for (const vorn::web::BackgroundThumbnailInfo& info : list) {
        // The handler needs a guid of its own, as it can run after the loop and its list are gone.
        const QString guid = info.guid;
        runBackgroundDownload(BackgroundFile::Thumbnail, guid, [this, guid](int result) {
            // Each thumbnail stands alone: a failed one is logged and the others go on, without a
            // signal for the page.
            if (result != 0) {
                warning() << "User_Background: Thumbnail download failed for GUID:" + guid;
                return;
            }
            debug() << "User_Background: Thumbnail download successful for GUID:" + guid;
            // The second value tells whether the full picture of this guid is already on disk.
            emit backgroundThumbnailsDownloaded(guid, checkBackgroundPictureExist(guid));
        });
    }
    debug() << "User_Background: background thumbnails download thread Leave|";
}

void VornWebClient::backgroundPictureDownloadThread(QString guid)
{
    startPictureDownload(guid, false);
}

void VornWebClient::backgroundPictureAutoDownloadThread(QString guid)
{
    startPictureDownload(guid, true);
}

// Both ways of fetching a picture share the result handler and differ in their log texts, their
// signal and whether they wait for a turn. The handler holds everything by value because it runs
// after this method has returned.
void VornWebClient::startPictureDownload(QString guid, bool automatic)
{
    debug() << (automatic ? "User_Background: background picture auto download thread Enter|"
                          : "User_Background: background picture download thread Enter|");
    const auto then = [this, guid, automatic](int result) {
        const bool saved = result == 0;
        if (saved) {
            debug() << (automatic ? "User_Background: picture auto download successful for GUID:"
                                  : "User_Background: picture download successful for GUID:")
                           + guid;
        } else {
            warning() << (automatic ? "User_Background: picture auto download failed for GUID:"
                                    : "User_Background: picture download failed for GUID:")
                             + guid;
        }
        emit(automatic ? backgroundPictureAutoDownloadStatus(guid, saved)
                       : backgroundPictureDownloadStatus(guid, saved));
    };
    // Only the automatic download goes through backgroundTurns. The user's takes no turn and
    // therefore must not call ended() either, which would give back a turn it never had and let
    // too many run.
    if (automatic) {
        runBackgroundDownload(BackgroundFile::Picture, guid, then);
        return;
    }
    vorn::web::runOnPoolAtOnce(
        this, [this, guid] { return downloadBackground(BackgroundFile::Picture, guid); }, then);
}

void VornWebClient::runBackgroundDownload(BackgroundFile file, const QString& guid, std::function<void(int)> then)
{
    // The job may run now or much later from ended(), so it owns its guid and handler. With a
    // bound of 2 and five thumbnails, two start, three wait, and the first to end starts the
    // third.
    backgroundTurns.start([this, file, guid, then = std::move(then)] {
        vorn::web::runOnPool(
            this, [this, file, guid] { return downloadBackground(file, guid); },
            [this, then](int result) {
                // The turn is given back whatever the result, so a failed download does not hold
                // up the queue. This must happen exactly once for each job that was started.
                backgroundTurns.ended();
                then(result);
            });
    });
}

// Gives 0 once the file stands in its place and -1 for everything else, including a refused guid,
// for which no request is made.
int VornWebClient::downloadBackground(BackgroundFile file, const QString& guid)
{
    const BackgroundTexts& names = texts(file);
    debug() << names.enter + guid;
    int result = -1;
    if (!vorn::web::isPlainGuid(guid)) {
        // It would name another path of the service and another file.
        warning() << "User_Background: picture guid refused, not a plain token:" << guid;
    } else {
        const QString path = vorn::web::backgroundFilePath(file, guid);
        // Set by the path callback, so that a folder that could not be made can be told from a
        // failed transfer. It is captured by reference, which holds because exchange() returns
        // before it goes out of scope.
        bool noFolder = false;
        vorn::web::DownloadFile target;
        target.limitBytes = names.limitBytes;
        // The folder is made when the path is asked for, not before the request. The header is
        // ignored, since these files are named by guid, and an empty path means nothing is
        // written.
        target.path = [file, path, &noFolder](const QByteArray&) {
            noFolder = !madeFolder(file);
            return noFolder ? QString() : path;
        };
        vorn::web::DownloadWatch watch;
        watch.file = &target;
        // Thumbnails set no progress handler, so the gallery hears only of their end.
        if (file == BackgroundFile::Picture) {
            watch.receiver = this;
            // Kept by the handler itself, for notifications that come after the task.
            watch.progress = [this, guid, last = std::make_shared<int>(-1)](qint64 received, qint64 total) {
                // The last percent starts at -1, so the first one reported is at least 4, and
                // after a 4 the next is at least 9. Copies of the handler share the number through
                // the pointer and so keep one count.
                if (const std::optional<int> percent = vorn::web::nextPercentStep(*last, received, total))
                    emit backgroundPictureDownloadPercent(guid, *percent);
            };
        }
        const vorn::web::WebReply reply = vorn::web::exchange(
            vorn::web::getRequest(vorn::web::guidPath(QString::fromLatin1(names.path), guid)), watch);
        // The missing folder comes first, as the transfer's own error would hide the cause. Next
        // comes a bad reply with an intact file. The rest is committed, including a file that
        // failed while being written, so that the commit's outcome names the fault.
        if (noFolder) {
            warning() << names.notSaved << path;
        } else if (!reply.ok && !target.save.failed()) {
            warning() << names.error + reply.errorText;
        } else {
            const vorn::files::FileSave save = target.save.commit();
            if (save.outcome == vorn::files::FileSave::NotCreated) {
                warning() << names.notSaved << path;
            } else if (save.outcome == vorn::files::FileSave::NotWritten) {
                warning() << names.notWritten << path;
            } else {
                debug() << names.saved << path;
                result = 0;
            }
        }
    }
    debug() << names.leave + guid;
    return result;
}

// Makes the picture folder if it is missing, so a mere question can change the disk. Only the
// presence of the file is tested, not its content; isImageValid answers that.
bool VornWebClient::checkBackgroundPictureExist(QString guid)
{
    const QString folder = vorn::web::backgroundFolder(BackgroundFile::Picture);
    if (!madeFolder(BackgroundFile::Picture)) {
        warning() << "User_Background: Failed to create path:" + folder;
        return false;
    }
    // Checked before the guid becomes part of a path, so a name leading elsewhere is never looked
    // up.
    if (!vorn::web::isPlainGuid(guid)) {
        warning() << "User_Background: picture guid refused, not a plain token:" << guid;
        return false;
    }
    const QString path = vorn::web::backgroundFilePath(BackgroundFile::Picture, guid);
    if (QFileInfo::exists(path)) {
        debug() << "User_Background: File exists:" + path;
        return true;
    }
    debug() << "User_Background: File does not exist:" + path;
    return false;
}

bool VornWebClient::isImageValid(QString filePath)
{
    // Turns away missing paths and folders before an image reader is set up for them.
    if (!QFileInfo(filePath).isFile())
        return false;
    // The header only (format and size): decoding a large wallpaper here
    // would stall the window.
    QImageReader reader(filePath);
    // canRead() looks at the format, not the name's ending. A size that is invalid or has a zero
    // side counts as empty, so an image that cannot tell its size is refused too.
    return reader.canRead() && !reader.size().isEmpty();
}

// Nothing is kept in this class: each call asks the display side anew.
QString VornWebClient::getCurrentWallpaper()
{
    return vorn::display::wallpaper().currentWallpaper();
}

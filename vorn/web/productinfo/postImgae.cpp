#include "web/productinfo/postImgae.h"

#include "web/productinfo/ProductInfoTiming.h"
#include "web/frame/ServiceGuid.h"
#include "web/updates/UpdateNames.h"
#include "web/frame/WebTiming.h"
#include "web/frame/WorkerExchange.h"

#include "core/base/StartupValues.h"
#include "savefile/PlainFileName.h"
#include "savefile/StreamedFileSave.h"
#include "singleton/SingletonAccessor.h"

namespace {

constexpr char operation[] = "postImgae::requestProductImage";

// The picture written as it came, put in place under the name it was given.
QString savedPicture(const QString& filePath, const QString& name, vorn::files::StreamedFileSave& file)
{
    using vorn::web::workerLog;
    const QString path = QStringLiteral(".") + filePath + name;
    // Whole or not at all: a picture cut short never replaces the one before.
    const vorn::files::FileSave save = file.commit();
    if (save.outcome == vorn::files::FileSave::NotCreated) {
        workerLog(qWarning(), operation) << "Error: Failed to open the file. " << save.error << "filePath: " << path;
        return {};
    }
    if (save.outcome == vorn::files::FileSave::NotWritten) {
        workerLog(qWarning(), operation) << "Error: Failed to write the complete data to the file: " << path;
        return {};
    }
    workerLog(qDebug(), operation) << "Image written successfully: " << path;
    return sourcePath + filePath + name;
}

} // namespace

postImgae* postImgae::instance()
{
    return vorn::createdOnce<postImgae>([] { return new postImgae; });
}

QString postImgae::requestProductImage(QString filePath, QString guid)
{
    using vorn::web::workerLog;
    workerLog(qDebug(), operation) << "downloadProductImage Enter|";
    workerLog(qDebug(), operation) << "Download image guid: " << guid;
    QString saved;
    if (!vorn::web::isPlainGuid(guid)) {
        // It would name another path of the service.
        workerLog(qWarning(), operation) << "Picture guid refused, not a plain token:" << guid;
    } else {
        vorn::web::WorkerCall call;
        call.operation = operation;
        call.path = vorn::web::guidPath(QStringLiteral("/app/info/product/picture/"), guid);
        call.method = vorn::web::WebRequest::Method::Get;
        call.transferTimeoutMs = vorn::web::timing::pictureTransferTimeoutMs;
        call.emptyReplyFails = false;
        QString name;
        vorn::web::DownloadFile file;
        file.limitBytes = vorn::web::timing::pictureLimitBytes;
        file.path = [&name, filePath](const QByteArray& disposition) {
            workerLog(qDebug(), operation) << "Picture: " << QString::fromUtf8(disposition);
            // Only the last component of the name the service gives, and only
            // a plain name; any other leaves the folder itself, which does not
            // open as a file.
            name = vorn::web::fileNameFromContentDisposition(disposition);
            if (!vorn::files::isPlainFileName(name))
                name.clear();
            return QStringLiteral(".") + filePath + name;
        };
        call.download = &file;
        call.retryText = "Download productImage failed. Retrying in RESPONCE 5 seconds...";
        call.finalText = "Download productImage failed max 1 times!";
        const vorn::web::WorkerReply exchanged = vorn::web::workerExchange(call);
        if (exchanged.reply.ok || file.save.failed())
            saved = savedPicture(filePath, name, file.save);
    }
    workerLog(qDebug(), operation) << "downloadProductImage Leave|";
    return saved;
}

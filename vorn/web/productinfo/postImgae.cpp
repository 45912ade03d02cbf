#include "web/productinfo/postImgae.h"

#include "web/productinfo/ProductInfoTiming.h"
#include "web/frame/ServiceGuid.h"
#include "web/updates/UpdateNames.h"
#include "web/frame/WorkerExchange.h"

#include "core/base/StartupValues.h"
#include "singleton/SingletonAccessor.h"

#include <QFile>

namespace {

constexpr char operation[] = "postImgae::requestProductImage";

// Only the last component of the name the service gives.
QString pictureFileName(const QByteArray& contentDisposition)
{
    const QString name = vorn::web::fileNameFromContentDisposition(contentDisposition);
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

QString savedPicture(const QString& filePath, const vorn::web::WebReply& reply)
{
    using vorn::web::workerLog;
    workerLog(qDebug(), operation) << "Picture: " << QString::fromUtf8(reply.contentDisposition);
    const QString name = pictureFileName(reply.contentDisposition);
    const QString path = QStringLiteral(".") + filePath + name;
    // No name leaves the folder itself, which does not open as a file.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        workerLog(qWarning(), operation) << "Error: Failed to open the file. " << file.errorString() << "filePath: "
                                         << path;
        return {};
    }
    const qint64 written = file.write(reply.body);
    file.flush();
    file.close();
    if (written != reply.body.size()) {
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
        call.retryText = "Download productImage failed. Retrying in RESPONCE 5 seconds...";
        call.finalText = "Download productImage failed max 1 times!";
        const vorn::web::WorkerReply exchanged = vorn::web::workerExchange(call);
        if (exchanged.reply.ok)
            saved = savedPicture(filePath, exchanged.reply);
    }
    workerLog(qDebug(), operation) << "downloadProductImage Leave|";
    return saved;
}

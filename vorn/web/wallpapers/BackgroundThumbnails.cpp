/*
 * Turns the reply with the wallpaper list into records and builds the paths of the picture files.
 * The reading goes from the envelope to the data object to the array, and each step can end it
 * early. Entries are gathered in a list of their own that replaces the caller's at the very end.
 * The two files of one guid differ only in their folder.
 */
#include "web/wallpapers/BackgroundThumbnails.h"

#include "web/frame/Envelope.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace vorn::web {

namespace {

QDebug debug()
{
    return qDebug().noquote();
}

// A missing or mistyped member does not drop the entry: it gives an empty guid, a count of 0 or an
// invalid date. An element that is no object gives all three.
BackgroundThumbnailInfo thumbnailInfo(const QJsonValue& element)
{
    const QJsonObject entry = element.toObject();
    return {entry.value(QLatin1String("guid")).toString(), entry.value(QLatin1String("downloadCount")).toInt(),
            QDateTime::fromString(entry.value(QLatin1String("createTime")).toString(), Qt::ISODate)};
}

} // namespace

int parseBackgroundThumbnailsList(const QByteArray& bytes, QList<BackgroundThumbnailInfo>& list)
{
    EnvelopeLog log = topicLog("User_Background: ");
    log.logObject = true;
    log.commaInSearchError = false;
    const std::optional<QJsonObject> reply = checkEnvelope(bytes, log);
    if (!reply)
        return -1;
    debug() << "User_Background: request background thumbnails list success.";
    if (!reply->contains(QLatin1String("data"))) {
        debug() << "User_Background: no data.";
        return -1;
    }
    // A data member that is null or no object becomes an empty object here, so it counts as no
    // pictures (0), while a reply without the member has failed (-1).
    const QJsonObject data = reply->value(QLatin1String("data")).toObject();
    if (data.isEmpty()) {
        debug() << "User_Background: data is empty";
        return 0;
    }
    debug() << "User_Background: : data is " << data;
    if (!data.contains(QLatin1String("backgroundsThumbnails"))) {
        debug() << "User_Background: : data contains no backgroundsThumbnails.";
        return 0;
    }
    debug() << "User_Background: : data contains backgroundsThumbnails.";
    QList<BackgroundThumbnailInfo> read;
    for (const QJsonValue& element : data.value(QLatin1String("backgroundsThumbnails")).toArray())
        read.append(thumbnailInfo(element));
    debug() << "User_Background: now print thumbnailsList: ";
    for (int i = 0; i < read.size(); ++i)
        debug() << QStringLiteral("User_Background:  Group:%1, GUID:%2, Download Count:%3, Create Time:%4")
                       .arg(i + 1)
                       .arg(read[i].guid)
                       .arg(read[i].downloadCount)
                       .arg(read[i].createTime.toString(Qt::ISODate));
    debug() << "User_Background: print thumbnailsList finished. ";
    list = read;
    return 1;
}

QString backgroundFolder(BackgroundFile file)
{
    return file == BackgroundFile::Thumbnail ? QStringLiteral("./function/Image/Wallpaper/backgroundThumbnails/")
                                             : QStringLiteral("./function/Image/Wallpaper/backgroundPicture/");
}

// The guid goes in unchanged, so callers check it with isPlainGuid first.
QString backgroundFilePath(BackgroundFile file, const QString& guid)
{
    return backgroundFolder(file) + guid + QStringLiteral(".webp");
}

} // namespace vorn::web

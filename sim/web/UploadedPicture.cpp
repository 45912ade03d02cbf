/*
 * Checks an uploaded picture by reading it as the type its part declares, then hands its bytes on
 * unchanged. On failure the reason is set and picture->bytes stays as it was, but picture->suffix
 * may already be written.
 */
#include "web/UploadedPicture.h"

#include <QImage>
#include <QXmlStreamReader>

namespace vorn::websim {

namespace {

bool isSvg(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    // Only the root element decides; a declaration or comments may precede it. Malformed XML
    // before it ends the loop with false.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("svg");
    }
    return false;
}

} // namespace

bool readUploadedPicture(const MultipartPart& part, UploadedPicture* picture, QString* reason)
{
    // Compared whole: "IMAGE/PNG" passes, but a type with parameters after it does not.
    const QByteArray type = part.contentType.toLower();
    bool readable = false;
    if (type == "image/png" || type == "image/jpeg") {
        const bool png = type == "image/png";
        picture->suffix = png ? QStringLiteral("png") : QStringLiteral("jpg");
        readable = !QImage::fromData(part.data, png ? "PNG" : "JPEG").isNull();
    } else if (type == "image/svg+xml") {
        picture->suffix = QStringLiteral("svg");
        readable = isSvg(part.data);
    } else {
        *reason = QStringLiteral("picture type not supported");
        return false;
    }
    if (!readable) {
        *reason = QStringLiteral("picture not readable");
        return false;
    }
    picture->bytes = part.data;
    return true;
}

} // namespace vorn::websim

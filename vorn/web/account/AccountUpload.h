#pragma once
// The multipart/form-data bodies of the registration and the picture change:
// a part "data" with the compact JSON object, then, when the file could be
// read, a part "file" with the picture (or, without one, the program's
// "icon.png").

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace vorn::web::account {

struct Upload {
    // "multipart/form-data; boundary=" and the boundary of this body.
    QByteArray contentType;
    QByteArray body;
};

// What a flow logs about its picture.
struct UploadLines {
    // Written when no picture was chosen.
    const char* withoutPicture;
    // Written, with the path, when the file cannot be read.
    const char* unreadable;
};

// A chosen picture goes out as "vornUserAccountImg." + its lower-case
// suffix, typed by that suffix ("png", "svg", else JPEG).
Upload pictureUpload(const QJsonObject& data, const QString& imagePath, const UploadLines& lines);

} // namespace vorn::web::account

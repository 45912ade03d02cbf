#pragma once
// An account picture as the client uploads it (the multipart "file" part),
// accepted only when its bytes are a picture of the type it declares.

#include "web/RequestBodies.h"

#include <QString>

namespace vorn::websim {

struct UploadedPicture {
    QByteArray bytes;
    QString suffix;  // "png", "jpg" or "svg"
};

// The picture of the part; false with the reason when its type is not one
// of PNG, JPEG and SVG or its bytes are not of that type.
bool readUploadedPicture(const MultipartPart& part, UploadedPicture* picture, QString* reason);

} // namespace vorn::websim

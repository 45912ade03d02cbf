#pragma once
// The account picture in the folder "./function/Image" of the installation:
// fetched from the service under the name it gives, and found again by the
// pages under one of the names "vornUserAccountImg.<extension>".

#include <QByteArray>
#include <QString>

namespace vorn::web::account {

inline constexpr char pictureFolder[] = "./function/Image";

// The file name a Content-Disposition header gives ("filename", an optional
// "*", "=", an optional "UTF-8''" or quote), reduced to its last path
// component; empty when it names none or only "." or "..".
QString contentDispositionFileName(const QByteArray& header);

// Downloads the account's picture into the folder (created when missing).
// The earlier pictures are removed only once the new one has been saved, so a
// failed download keeps them. 0 saved, -1 not.
int downloadAccountPicture(const QString& email);

// The first of "vornUserAccountImg" + ".jpg", ".png", ".webp", ".jpeg",
// ".bmp", ".svg" that exists in the folder, without the folder; empty when
// none does.
QString findAccountPicture(const QString& folder = QString::fromLatin1(pictureFolder));

} // namespace vorn::web::account

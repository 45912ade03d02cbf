#pragma once
// The account picture in the folder "./function/Image" of the installation:
// fetched from the service under the name it gives, and found again by the
// pages under one of the names "vornUserAccountImg.<extension>".

#include <QString>

namespace vorn::web::account {

inline constexpr char pictureFolder[] = "./function/Image";

// Downloads the account's picture into the folder (created when missing),
// within the bound of a picture, under the plain file name the reply's
// Content-Disposition gives, else "default_userAccountImg_image.svg"; only
// while the account is the one signed in (a late answer for another account
// leaves the folder alone). The earlier pictures are removed only once the
// new one has been saved, so a failed download keeps them. 0 saved, -1 not.
int downloadAccountPicture(const QString& email);

// The account of the last sign-in (its e-mail address).
void setSignedInAccount(const QString& email);

// The first of "vornUserAccountImg" + ".jpg", ".png", ".webp", ".jpeg",
// ".bmp", ".svg" that exists in the folder, without the folder; empty when
// none does.
QString findAccountPicture(const QString& folder = QString::fromLatin1(pictureFolder));

} // namespace vorn::web::account

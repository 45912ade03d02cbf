#pragma once
// What the service names in an update: the version name of a check reply,
// which goes into a download path, and the package file name of a download's
// Content-Disposition, which goes into a file path (taken only when
// vorn::files::isPlainFileName says so). Both are taken only as plain names,
// so that the service cannot reach another path or folder.

#include <QByteArray>
#include <QString>

namespace vorn::web {

// The version number in a version name: the first "v" (lower case) with
// digits, a point and digits; "Pack_v1.62_b7" gives "1.62", "V1.62" gives "".
QString versionNumber(const QString& versionName);

// A version name that may stand as one segment of a path: the one rule for
// names from outside, vorn::files::isPlainFileName.
bool isPlainVersionName(const QString& name);

// The file name of a Content-Disposition value: filename*=UTF-8''NAME
// (percent-decoded) before filename=NAME, quoted or not, up to the closing
// quote, a ";" or the end of the line; of a name with folders in front only
// its last component. Empty when the header names no file.
QString fileNameFromContentDisposition(const QByteArray& header);

} // namespace vorn::web

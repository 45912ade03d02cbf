#pragma once
// The guids that the service names pictures by go into file names and into
// request paths: only a guid that is a plain file name with the pictures'
// suffix is taken (vorn::files::isPlainFileName), and in a path a guid stands
// percent-encoded as one segment.

#include <QString>

namespace vorn::web {

bool isPlainGuid(const QString& guid);

// The service path prefix + the guid as one segment, for a plain guid.
QString guidPath(const QString& prefix, const QString& guid);

} // namespace vorn::web

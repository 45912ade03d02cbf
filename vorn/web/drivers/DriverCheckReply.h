#pragma once
// The reading of a driver's update check reply, with the reader's log lines:
// the envelope and the offered version in "data".

#include <QByteArray>
#include <QString>

namespace vorn::web {

struct DriverCheckReading {
    // 1 a newer version (versionCode holds it), 2 none, -1 failed.
    int result = -1;
    QString versionCode;
};

// driverName, as the page passed it, goes into the log lines.
DriverCheckReading readDriverCheck(const QString& driverName, const QByteArray& bytes);

} // namespace vorn::web

#pragma once
// The process-wide EC lock: every EC transaction holds it from its first to
// its last port access. Not recursive: a holder never takes it again.

#include <QMutex>

namespace vornDeviceInfos {

inline QMutex ecMutex;

} // namespace vornDeviceInfos

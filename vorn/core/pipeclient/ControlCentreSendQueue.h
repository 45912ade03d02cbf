#pragma once
// The control centre's variant of the send queue: 500 ms before each write
// (10 ms once a Zuno LED level is sent), each message logged as it is taken,
// and the pipe client's sendData as the write operation.

#include "sendqueue/SendQueueThread.h"

#include <functional>

namespace vorn::core {

// The settings with the given write operation.
SendQueueSettings controlCentreSendQueueSettings(std::function<void(const QString&)> write);

} // namespace vorn::core

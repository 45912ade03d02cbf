#pragma once
// Collects the program's log lines while it lives.

#include <QStringList>

namespace vorn::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
};

} // namespace vorn::test

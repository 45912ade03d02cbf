#pragma once
// Collects the program's log lines (debug, warning) while it lives, from every thread.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace vorn::service::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    bool contains(const QString& line) const { return lines().contains(line); }
    // Whether the lines appear in this order (others may stand between them).
    bool inOrder(const QStringList& expected) const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

} // namespace vorn::service::test

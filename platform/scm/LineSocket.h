#pragma once
// A blocking client end of a local stream socket that carries lines, on plain
// system calls: the callers include threads without an event loop and
// programs without an application object.

#include <QByteArray>
#include <QString>

namespace vorn::scm {

class LineSocket {
public:
    enum class ReadResult { Line, Closed, TimedOut };

    LineSocket() = default;
    ~LineSocket();
    LineSocket(const LineSocket&) = delete;
    LineSocket& operator=(const LineSocket&) = delete;

    bool connectTo(const QString& path);
    // Writes all of data; false when the connection is gone.
    bool write(const QByteArray& data);
    // One line without its line end. timeoutMs < 0 waits without a limit.
    // A line longer than maxBytes counts as a closed connection.
    ReadResult readLine(QByteArray* line, int timeoutMs, int maxBytes);
    // Ends both directions; a reader blocked on another thread returns Closed.
    void shutdown();

private:
    int m_fd = -1;
    QByteArray m_buffer;
};

} // namespace vorn::scm

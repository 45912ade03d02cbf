#pragma once
// Watches every line of the program's message log for the secrets a test
// typed (passwords, verification codes): a line that holds one is a leak.
// It also counts the lines, so that a test can tell how often one was
// written. It passes every line on to the handler that was in place before it.

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace vorn::qmlbench {

class LogSpy {
public:
    LogSpy() = default;
    ~LogSpy();
    LogSpy(const LogSpy&) = delete;
    LogSpy& operator=(const LogSpy&) = delete;

    // Puts the spy in front of the handler in place, unless it is there.
    void install();
    void watch(const QString& secret);
    QStringList leaks() const;
    int count(const QString& line) const;
    void clear();

    void inspect(const QString& line);

private:
    mutable QMutex m_mutex;
    QStringList m_secrets;
    QStringList m_leaks;
    QHash<QString, int> m_counts;
};

} // namespace vorn::qmlbench

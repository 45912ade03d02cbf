#pragma once
// Collects the program's log lines while it lives (one capture at a time).

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vorn::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    // Whether any line contains the text.
    bool contains(const QString& text) const;
    // Whether one line is exactly the text.
    bool hasLine(const QString& line) const { return lines().contains(line); }
    // Whether these exact lines appear in this order (others may stand between them).
    bool inOrder(const QStringList& expected) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace vorn::test

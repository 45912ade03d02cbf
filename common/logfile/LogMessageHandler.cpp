/*
 * Qt calls writeLogMessage on whichever thread logs; it takes the mutex, builds one record and
 * appends it to the named file. installLogMessageHandler sets the name under the same mutex before
 * it installs the handler, so the first record already has its file.
 */
#include "logfile/LogMessageHandler.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

// One mutex for the whole run: records from several threads never interleave.
QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Guarded by logMutex.
QString& logFileName()
{
    static QString name;
    return name;
}

QString levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Error");
    case QtInfoMsg:
        // Info messages get an empty level, "[Level:]".
        break;
    }
    return {};
}

} // namespace

void writeLogMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&logMutex());
    // Formatted with a fixed format, which gives the English day names.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd"));
    // One arg call with all six texts replaces in a single pass, so a "%1" inside a message stays
    // as it is.
    const QString record = QStringLiteral("[DateTime:%1] [Level:%2] [Message:%3] [File:%4]  [Line:%5]  [Function:%6]\r\n")
                               .arg(now, levelWord(type), message, QString::fromUtf8(context.file),
                                    QString::number(context.line), QString::fromUtf8(context.function));
    QFile file(logFileName());
    // A record is dropped without notice when the file cannot be opened.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    file.write(record.toUtf8());
    file.flush();
    file.close();
}

void installLogMessageHandler(const QString& fileName)
{
    {
        const QMutexLocker lock(&logMutex());
        logFileName() = fileName;
    }
    qInstallMessageHandler(writeLogMessage);
}

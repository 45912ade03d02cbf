/*
 * Appends a timestamped error line to a text file, in a fixed folder on Windows and elsewhere in a
 * configured one or the program's own.
 */
#include "servicekit/EarlyServiceLog.h"

#include "settings/InstallationSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

QString earlyLogFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Talvex/Vorn/VornService");
#else
    const QString folder = vorn::settings::value(QStringLiteral("service_early_log_dir")).trimmed();
    // A setting of nothing but blanks is empty after the trim and counts as unset.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
#endif
}

} // namespace

QString earlyServiceLogPath()
{
    return QDir::cleanPath(earlyLogFolder() + QStringLiteral("/EarlyServiceLog.txt"));
}

void writeEarlyServiceLog(quint32 error)
{
    QFile file(earlyServiceLogPath());
    // A file that cannot be opened is passed over without a message, so the caller goes on either
    // way.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        << " [serviceMain] RegisterServiceCtrlHandlerEx failed error=" << error << "\n";
}

// The operating system's edition, only logged.

#include "core/startup/AppAutoRun.h"

#include "sysinfo/SystemInformation.h"

#include <QDebug>

void AppAutoRun::detectSystemType()
{
    const QByteArray output = vorn::sysinfo::systemInformation().query(
        QStringLiteral("Get-CimInstance Win32_OperatingSystem | Select-Object -ExpandProperty Caption"));
    // PowerShell ends its lines with "\r\n": the split leaves the "\r", which trimmed() takes off.
    // "Microsoft Windows 11 Pro\r\n" becomes "Windows 11 Pro" and gives 11.
    const QStringList parts = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        qWarning() << "Could not detect OS new. Setting 'systemType' to 0.";
        return;
    }
    const QString caption = parts.first().trimmed().remove(QStringLiteral("Microsoft "));
    qDebug() << "Detected OS new:" << caption;
    // Stays 0 for an edition that is neither 10 nor 11, a Windows Server for instance.
    int systemType = 0;
    if (caption.contains(QLatin1String("Windows 10")))
        systemType = 10;
    else if (caption.contains(QLatin1String("Windows 11")))
        systemType = 11;
    qDebug() << "systemType is set to new:" << systemType;
}

/*
 * Turns Windows-style program, script and serial port names into those of the platform it is built
 * for. On Windows they pass through unchanged. Elsewhere platformName() swaps the file ending, and
 * both platformCommand() and isSameProgram() build on it, so that starting a program and
 * recognising it agree on the name.
 */
#include "programs/ProgramNames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vorn::programs {

namespace {

bool endsWithNoCase(const QString& text, const QString& suffix)
{
    return text.endsWith(suffix, Qt::CaseInsensitive);
}

bool isScriptHost(const QString& program)
{
    const QString base = QFileInfo(program).fileName();
    return base.compare(QStringLiteral("cmd.exe"), Qt::CaseInsensitive) == 0
        || base.compare(QStringLiteral("cmd"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString platformName(const QString& specifiedName)
{
#ifdef Q_OS_WIN
    return specifiedName;
#else
    if (endsWithNoCase(specifiedName, QStringLiteral(".exe")))
        return specifiedName.left(specifiedName.size() - 4);
    if (endsWithNoCase(specifiedName, QStringLiteral(".bat")))
        return specifiedName.left(specifiedName.size() - 4) + QStringLiteral(".sh");
    return specifiedName;
#endif
}

Command platformCommand(const QString& specifiedProgram, const QStringList& arguments)
{
#ifndef Q_OS_WIN
    if (isScriptHost(specifiedProgram) && !arguments.isEmpty()
        && arguments.first().compare(QStringLiteral("/c"), Qt::CaseInsensitive) == 0) {
        QStringList rest = arguments.mid(1);
        // With no script left the shell runs ":", which does nothing and exits with 0.
        if (rest.isEmpty())
            return {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(":")}};
        // Only the script's name is mapped, its arguments pass as they are: "cmd.exe" "/c"
        // "restart.bat" "now" becomes /bin/sh with "restart.sh" and "now".
        rest.first() = platformName(rest.first());
        return {QStringLiteral("/bin/sh"), rest};
    }
#endif
    return {platformName(specifiedProgram), arguments};
}

QString platformSerialLine(const QString& specifiedLine)
{
#ifdef Q_OS_WIN
    return specifiedLine;
#else
    static const QRegularExpression comPort(QStringLiteral(R"(^\\\\\.\\COM([1-9][0-9]?)$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = comPort.match(specifiedLine);
    if (!match.hasMatch())
        return specifiedLine;
    // COM ports count from 1 and ttyS devices from 0, so COM10 becomes /dev/ttyS9. COM0 and
    // numbers above 99 do not match the pattern and come back unchanged.
    return QStringLiteral("/dev/ttyS%1").arg(match.captured(1).toInt() - 1);
#endif
}

bool isSameProgram(const QString& runningName, const QString& specifiedName)
{
    const QString running = platformName(QFileInfo(runningName).fileName());
    const QString wanted = platformName(QFileInfo(specifiedName).fileName());
    // Without the emptiness check an empty specified name would match an empty running name.
    return !wanted.isEmpty() && running.compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace vorn::programs

/*
 * Builds the text that sc prints and returns it as strings, without writing anything or keeping
 * state. The report functions put together a success line or a service header with labelled lines,
 * and small helpers turn numeric codes into the words beside them. Column widths and blanks are
 * part of the result, because callers read this output.
 */
#include "ScReports.h"

#include "scm/ServiceErrors.h"

#include <QStringList>

namespace vorn::scm {

namespace {

// The label is padded to 19 characters, so with the 8 blanks before it and ": " after it a value
// starts after 29 characters. Trailing blanks are cut, so an empty value leaves a line that ends
// with the colon.
QString field(const QString& label, const QString& value)
{
    QString line = QStringLiteral("        ") + label.leftJustified(19) + QStringLiteral(": ") + value;
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + QLatin1Char('\n');
}

// The number is hexadecimal without a prefix: 0x110 gives "110  WIN32_OWN_PROCESS (interactive)".
QString typeText(quint32 type)
{
    QString text = QString::number(type, 16) + QStringLiteral("  WIN32_OWN_PROCESS");
    if (type & SERVICE_INTERACTIVE_PROCESS)
        text += QStringLiteral(" (interactive)");
    return text;
}

// Stop, pause and shutdown are reported either way, the other two only when accepted. A mask of 5,
// stop and shutdown, gives "(STOPPABLE, NOT_PAUSABLE, ACCEPTS_SHUTDOWN)".
QString acceptedText(quint32 accepted)
{
    QStringList words{
        accepted & SERVICE_ACCEPT_STOP ? QStringLiteral("STOPPABLE") : QStringLiteral("NOT_STOPPABLE"),
        accepted & SERVICE_ACCEPT_PAUSE_CONTINUE ? QStringLiteral("PAUSABLE")
                                                 : QStringLiteral("NOT_PAUSABLE"),
        accepted & SERVICE_ACCEPT_SHUTDOWN ? QStringLiteral("ACCEPTS_SHUTDOWN")
                                           : QStringLiteral("IGNORES_SHUTDOWN")};
    if (accepted & SERVICE_ACCEPT_PRESHUTDOWN)
        words.append(QStringLiteral("ACCEPTS_PRESHUTDOWN"));
    if (accepted & SERVICE_ACCEPT_POWEREVENT)
        words.append(QStringLiteral("ACCEPTS_POWEREVENT"));
    return QStringLiteral("(") + words.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Decimal first, then hexadecimal: 1066 gives "1066  (0x42a)".
QString codeText(quint32 code)
{
    return QStringLiteral("%1  (0x%2)").arg(code).arg(code, 0, 16);
}

QString hexText(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

QString startTypeText(quint32 startType)
{
    switch (startType) {
    case SERVICE_AUTO_START: return QStringLiteral("2   AUTO_START");
    case SERVICE_DEMAND_START: return QStringLiteral("3   DEMAND_START");
    case SERVICE_DISABLED: return QStringLiteral("4   DISABLED");
    default: return QString::number(startType);
    }
}

QString errorControlText(quint32 errorControl)
{
    static const char* const names[] = {"IGNORE", "NORMAL", "SEVERE", "CRITICAL"};
    // The value is the index into names, so the bound keeps an unknown one from reading past the
    // array; it is printed as a bare number instead.
    return errorControl <= SERVICE_ERROR_CRITICAL
               ? QStringLiteral("%1   %2").arg(errorControl).arg(QLatin1String(names[errorControl]))
               : QString::number(errorControl);
}

QString actionText(const FailureAction& action)
{
    // Indexed by the action's type, so the order has to follow the values of FailureAction::Type,
    // and a new type needs its name here.
    static const char* const names[] = {"NONE", "RESTART", "REBOOT", "RUN PROCESS"};
    return QStringLiteral("%1 -- Delay = %2 milliseconds.")
        .arg(QLatin1String(names[action.type]))
        .arg(action.delayMs);
}

QString serviceHeader(const QString& name)
{
    return QStringLiteral("\nSERVICE_NAME: %1\n").arg(name);
}

} // namespace

QString statusReport(const QString& name, const ServiceStatus& s, bool withProcess)
{
    // The line of accepted controls has no label. Its 32 blanks put it under the state's name,
    // which follows 29 characters, a one-digit state and two blanks.
    QString text = serviceHeader(name) + field(QStringLiteral("TYPE"), typeText(s.serviceType))
                 + field(QStringLiteral("STATE"),
                         QStringLiteral("%1  %2").arg(s.currentState).arg(stateName(s.currentState)))
                 + QStringLiteral("                                %1\n").arg(acceptedText(s.controlsAccepted))
                 + field(QStringLiteral("WIN32_EXIT_CODE"), codeText(s.win32ExitCode))
                 + field(QStringLiteral("SERVICE_EXIT_CODE"), codeText(s.serviceSpecificExitCode))
                 + field(QStringLiteral("CHECKPOINT"), hexText(s.checkPoint))
                 + field(QStringLiteral("WAIT_HINT"), hexText(s.waitHint));
    if (withProcess)
        text += field(QStringLiteral("PID"), QString::number(s.processId))
              + field(QStringLiteral("FLAGS"), QString());
    return text;
}

QString configReport(const ServiceConfig& c)
{
    return successReport(QStringLiteral("QueryServiceConfig")) + serviceHeader(c.serviceName)
         + field(QStringLiteral("TYPE"), typeText(c.serviceType))
         + field(QStringLiteral("START_TYPE"), startTypeText(c.startType))
         + field(QStringLiteral("ERROR_CONTROL"), errorControlText(c.errorControl))
         + field(QStringLiteral("BINARY_PATH_NAME"), c.binaryPathName)
         + field(QStringLiteral("LOAD_ORDER_GROUP"), QString())
         + field(QStringLiteral("TAG"), QStringLiteral("0"))
         + field(QStringLiteral("DISPLAY_NAME"), c.displayName)
         + field(QStringLiteral("DEPENDENCIES"), QString())
         + field(QStringLiteral("SERVICE_START_NAME"),
                 c.serviceStartName.isEmpty() ? QLatin1String(localSystemAccount) : c.serviceStartName);
}

QString descriptionReport(const QString& name, const QString& description)
{
    return successReport(QStringLiteral("QueryServiceConfig2")) + serviceHeader(name)
         + QStringLiteral("DESCRIPTION:  %1\n").arg(description);
}

QString failureActionsReport(const QString& name, const FailureActions& f)
{
    // As wide as the text before the first action, 8 blanks, 29 characters of label and ": ", so
    // that further actions line up under it.
    const QString indent(39, QLatin1Char(' '));
    QStringList actions;
    for (const FailureAction& a : f.actions)
        actions.append(actionText(a));
    const QString reset = f.resetPeriodSeconds == INFINITE ? QStringLiteral("INFINITE")
                                                           : QString::number(f.resetPeriodSeconds);
    return successReport(QStringLiteral("QueryServiceConfig2")) + serviceHeader(name)
         + QStringLiteral("        RESET_PERIOD (in seconds)    : %1\n").arg(reset)
         + QStringLiteral("        REBOOT_MESSAGE               : %1\n").arg(f.rebootMessage)
         + QStringLiteral("        COMMAND_LINE                 : %1\n").arg(f.command)
         + QStringLiteral("        FAILURE_ACTIONS              : %1\n")
               .arg(actions.join(QLatin1Char('\n') + indent));
}

QString successReport(const QString& operation)
{
    return QStringLiteral("[SC] %1 SUCCESS\n").arg(operation);
}

QString failureReport(const QString& operation, quint32 error)
{
    // The error text goes in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("[SC] %1 FAILED %2:\n\n%3\n\n").arg(operation).arg(error).arg(errorText(error));
}

} // namespace vorn::scm

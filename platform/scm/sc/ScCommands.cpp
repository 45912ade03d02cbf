/*
 * Runs one sc command line from its words to its exit code. runScCommand looks the command up in a
 * table, checks how many words follow the service name, and hands an Invocation to the command's
 * function. The helpers queried, changed and controlled hold the steps that several commands
 * share: open the service with the access needed, do the work through the manager, print a report
 * or the failure. Manager calls return an error number, 0 for success, which failed prints and
 * turns into the exit code.
 */
#include "ScCommands.h"

#include "ScArguments.h"
#include "ScReports.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"

#include <functional>

namespace vorn::scm {

namespace {

constexpr int usageExitCode = int(ERROR_INVALID_PARAMETER);

const char usage[] =
    "DESCRIPTION:\n"
    "        sc talks to the service manager (scmd).\n"
    "USAGE:\n"
    "        sc <command> <service name> [options]\n\n"
    "        query, queryex    status of a service\n"
    "        qc                configuration of a service\n"
    "        qdescription      description of a service\n"
    "        qfailure          failure actions of a service\n"
    "        create            creates a service: binPath= <command line> [DisplayName= <name>]\n"
    "                          [type= own] [start= auto|demand|disabled]\n"
    "                          [error= normal|ignore|severe|critical] [obj= LocalSystem]\n"
    "        description       sets the description: <text>\n"
    "        failure           sets the failure actions: [reset= <seconds>|INFINITE]\n"
    "                          [reboot= <message>] [command= <command line>]\n"
    "                          [actions= restart/<ms>/none/<ms>/...]\n"
    "        start             starts a service: [arguments...]\n"
    "        stop, pause, continue, interrogate\n"
    "        control           sends <128..255>, shutdown, or power\n"
    "                          suspend|resume|resumeautomatic|powerstatuschange|<number>\n"
    "        delete            deletes a service (when it stops, if it runs)\n";

// What a command's function works with. manager and out are references, so it must not outlive the
// runScCommand call that makes it; rest keeps the words after the name in their original case.
struct Invocation {
    ServiceManager& manager;
    QString name;
    QStringList rest;
    QTextStream& out;
};

// An exit status keeps eight bits, so a larger error cannot go out as it is: 5 stays 5, while 1060
// becomes 1 rather than 36, and 1024 does not turn into 0, which would read as success.
int exitCodeFor(quint32 error)
{
    return error <= 255 ? int(error) : 1;
}

int failed(Invocation& in, const QString& operation, quint32 error)
{
    in.out << failureReport(operation, error);
    return exitCodeFor(error);
}

int showUsage(Invocation& in)
{
    in.out << usage;
    return usageExitCode;
}

// Opens the manager, not the service, before asking for the status. withProcess adds the process
// id and flags, the one difference between query and queryex.
int query(Invocation& in, bool withProcess)
{
    if (const quint32 error = in.manager.openManager(Access::Query))
        return failed(in, QStringLiteral("OpenSCManager"), error);
    ServiceStatus status;
    if (const quint32 error = in.manager.queryServiceStatus(in.name, &status))
        return failed(in, QStringLiteral("EnumQueryServicesStatus:OpenService"), error);
    in.out << statusReport(in.name, status, withProcess);
    return 0;
}

// Opens the service as sc does before working on it; false after printing why not.
bool opened(Invocation& in, Access access, const QString& operation, int* exitCode)
{
    const quint32 error = in.manager.openService(in.name, access);
    if (error)
        *exitCode = failed(in, operation, error);
    return !error;
}

// Serves the commands that only read: get is the manager's member that fills a T, and report turns
// that T into text. Callers name T themselves because it cannot be deduced from a lambda passed as
// std::function.
template <typename T>
int queried(Invocation& in, quint32 (ServiceManager::*get)(const QString&, T*),
            const std::function<QString(const T&)>& report, const QString& operation)
{
    int exitCode = 0;
    if (!opened(in, Access::Query, QStringLiteral("OpenService"), &exitCode))
        return exitCode;
    T value{};
    if (const quint32 error = (in.manager.*get)(in.name, &value))
        return failed(in, operation, error);
    in.out << report(value);
    return 0;
}

// change runs only after the service was opened with full access, and its return value decides the
// outcome: 0 prints the success line for operation, anything else the failure line.
int changed(Invocation& in, const QString& operation, const std::function<quint32()>& change)
{
    int exitCode = 0;
    if (!opened(in, Access::All, QStringLiteral("OpenService"), &exitCode))
        return exitCode;
    if (const quint32 error = change())
        return failed(in, operation, error);
    in.out << successReport(operation);
    return 0;
}

int create(Invocation& in)
{
    const auto options = optionPairs(in.rest, {QStringLiteral("binpath"), QStringLiteral("displayname"),
                                               QStringLiteral("type"), QStringLiteral("start"),
                                               QStringLiteral("error"), QStringLiteral("obj")});
    if (!options || !options->contains(QStringLiteral("binpath")))
        return showUsage(in);
    ServiceConfig config;
    config.serviceName = in.name;
    config.displayName = options->value(QStringLiteral("displayname"), in.name);
    config.binaryPathName = options->value(QStringLiteral("binpath"));
    config.serviceStartName = options->value(QStringLiteral("obj"));
    // Options left out take their defaults through the same word tables: no start= means demand,
    // no error= means normal. A word that is given but unknown yields nullopt and ends in the
    // usage text.
    const auto startType = startTypeFromWord(options->value(QStringLiteral("start"), QStringLiteral("demand")));
    const auto errorControl = errorControlFromWord(options->value(QStringLiteral("error"), QStringLiteral("normal")));
    const bool ownProcess = options->value(QStringLiteral("type"), QStringLiteral("own")).toLower()
                         == QLatin1String("own");
    if (!startType || !errorControl || !ownProcess)
        return showUsage(in);
    config.startType = *startType;
    config.errorControl = *errorControl;

    if (const quint32 error = in.manager.openManager(Access::All))
        return failed(in, QStringLiteral("OpenSCManager"), error);
    if (const quint32 error = in.manager.createService(config))
        return failed(in, QStringLiteral("CreateService"), error);
    in.out << successReport(QStringLiteral("CreateService"));
    return 0;
}

int failure(Invocation& in)
{
    const auto options = optionPairs(in.rest, {QStringLiteral("reset"), QStringLiteral("reboot"),
                                               QStringLiteral("command"), QStringLiteral("actions")});
    if (!options || options->isEmpty())
        return showUsage(in);
    // An absent option reads as empty text, from which the reset parser gives nullopt and the
    // actions parser an empty list. Hence the contains checks: nullopt counts as an error only for
    // an option that was given, while an empty actions= is a valid request for no actions.
    const QString resetText = options->value(QStringLiteral("reset"));
    const QString actionsText = options->value(QStringLiteral("actions"));
    const auto reset = resetPeriodFromText(resetText);
    const auto list = failureActionsFromText(actionsText);
    if ((options->contains(QStringLiteral("reset")) && !reset)
        || (options->contains(QStringLiteral("actions")) && !list))
        return showUsage(in);
    // What the command line leaves out stays as it is.
    return changed(in, QStringLiteral("ChangeServiceConfig2"), [&] {
        // The current settings are read first and the given options laid over them, because the
        // change call is handed the whole set. With only reset= 60 given, the period becomes 60
        // and the actions, message and command go back as they were read.
        FailureActions actions;
        if (const quint32 error = in.manager.queryFailureActions(in.name, &actions))
            return error;
        // The checks made before changed was called guarantee that a given option has a value to
        // dereference here.
        if (options->contains(QStringLiteral("reset")))
            actions.resetPeriodSeconds = *reset;
        if (options->contains(QStringLiteral("actions")))
            actions.actions = *list;
        actions.rebootMessage = options->value(QStringLiteral("reboot"), actions.rebootMessage);
        actions.command = options->value(QStringLiteral("command"), actions.command);
        return in.manager.changeFailureActions(in.name, actions);
    });
}

int start(Invocation& in)
{
    int exitCode = 0;
    if (!opened(in, Access::All, QStringLiteral("StartService: OpenService"), &exitCode))
        return exitCode;
    if (const quint32 error = in.manager.startService(in.name, in.rest))
        return failed(in, QStringLiteral("StartService"), error);
    // startService returns only an error, so the status to print is asked for separately.
    ServiceStatus status;
    in.manager.queryServiceStatus(in.name, &status);
    in.out << statusReport(in.name, status, true);
    return 0;
}

int controlled(Invocation& in, Access access, const std::function<quint32(ServiceStatus*)>& send)
{
    int exitCode = 0;
    if (!opened(in, access, QStringLiteral("OpenService"), &exitCode))
        return exitCode;
    ServiceStatus status;
    if (const quint32 error = send(&status))
        return failed(in, QStringLiteral("ControlService"), error);
    in.out << statusReport(in.name, status, false);
    return 0;
}

int sendControl(Invocation& in, quint32 code)
{
    // Interrogating asks for Query access, every other code for All. The control command comes
    // through here too, so "control NAME 4" is opened the same way as interrogate.
    const Access access = code == SERVICE_CONTROL_INTERROGATE ? Access::Query : Access::All;
    return controlled(in, access, [&](ServiceStatus* s) { return in.manager.controlService(in.name, code, s); });
}

int control(Invocation& in)
{
    // Words are tried before numbers, and only with their exact count of arguments: shutdown
    // followed by another word falls through to the number parser, which refuses it, and the usage
    // text follows.
    const QString what = in.rest.value(0).toLower();
    if (what == QLatin1String("shutdown") && in.rest.size() == 1)
        return controlled(in, Access::All, [&](ServiceStatus* s) { return in.manager.notifyShutdown(in.name, s); });
    if (what == QLatin1String("power") && in.rest.size() == 2) {
        const auto eventType = powerEventFromWord(in.rest.at(1));
        if (!eventType)
            return showUsage(in);
        return controlled(in, Access::All, [&](ServiceStatus* s) {
            return in.manager.notifyPowerEvent(in.name, *eventType, s);
        });
    }
    // The table lets two words through for the sake of power, so a number followed by a further
    // word has to be refused here.
    const auto code = numberFromText(what);
    if (!code || in.rest.size() != 1)
        return showUsage(in);
    return sendControl(in, *code);
}

int removed(Invocation& in)
{
    int exitCode = 0;
    if (!opened(in, Access::All, QStringLiteral("OpenService"), &exitCode))
        return exitCode;
    if (const quint32 error = in.manager.deleteService(in.name))
        return failed(in, QStringLiteral("DeleteService"), error);
    in.out << successReport(QStringLiteral("DeleteService"));
    return 0;
}

// One row of the command table. The limits count the words after the service name and are checked
// before run is called, so run may rely on them, as description does when it takes the first word.
struct Command {
    int minimumRest;
    int maximumRest; // -1: any
    std::function<int(Invocation&)> run;
};

// Built on first use and returned by reference, so the iterators that runScCommand compares belong
// to the same hash. Keys must be lower case, as the lookup lowers the command word. create and
// failure need at least 2 words: one option and its value.
const QHash<QString, Command>& commands()
{
    static const QHash<QString, Command> table{
        {QStringLiteral("query"), {0, 0, [](Invocation& in) { return query(in, false); }}},
        {QStringLiteral("queryex"), {0, 0, [](Invocation& in) { return query(in, true); }}},
        {QStringLiteral("qc"), {0, 0, [](Invocation& in) {
             return queried<ServiceConfig>(in, &ServiceManager::queryServiceConfig, configReport,
                                           QStringLiteral("QueryServiceConfig"));
         }}},
        {QStringLiteral("qdescription"), {0, 0, [](Invocation& in) {
             return queried<QString>(in, &ServiceManager::queryServiceDescription,
                                     [&](const QString& d) { return descriptionReport(in.name, d); },
                                     QStringLiteral("QueryServiceConfig2"));
         }}},
        {QStringLiteral("qfailure"), {0, 0, [](Invocation& in) {
             return queried<FailureActions>(in, &ServiceManager::queryFailureActions,
                                            [&](const FailureActions& f) { return failureActionsReport(in.name, f); },
                                            QStringLiteral("QueryServiceConfig2"));
         }}},
        {QStringLiteral("create"), {2, -1, create}},
        {QStringLiteral("description"), {1, 1, [](Invocation& in) {
             return changed(in, QStringLiteral("ChangeServiceConfig2"), [&] {
                 return in.manager.changeServiceDescription(in.name, in.rest.first());
             });
         }}},
        {QStringLiteral("failure"), {2, -1, failure}},
        {QStringLiteral("start"), {0, -1, start}},
        {QStringLiteral("stop"), {0, 0, [](Invocation& in) { return sendControl(in, SERVICE_CONTROL_STOP); }}},
        {QStringLiteral("pause"), {0, 0, [](Invocation& in) { return sendControl(in, SERVICE_CONTROL_PAUSE); }}},
        {QStringLiteral("continue"), {0, 0, [](Invocation& in) { return sendControl(in, SERVICE_CONTROL_CONTINUE); }}},
        {QStringLiteral("interrogate"), {0, 0, [](Invocation& in) { return sendControl(in, SERVICE_CONTROL_INTERROGATE); }}},
        {QStringLiteral("control"), {1, 2, control}},
        {QStringLiteral("delete"), {0, 0, removed}},
    };
    return table;
}

} // namespace

int runScCommand(ServiceManager& manager, const QStringList& arguments, QTextStream& out)
{
    // value and mid give empty results where arguments are missing, so a short command line gets
    // as far as the checks that follow. For "start NAME a b", rest holds a and b.
    Invocation in{manager, arguments.value(1), arguments.mid(2), out};
    const auto command = commands().constFind(arguments.value(0).toLower());
    const qsizetype rest = in.rest.size();
    // The test for an unknown command has to come first, since the limits are read through the
    // iterator.
    if (command == commands().cend() || arguments.size() < 2 || rest < command->minimumRest
        || (command->maximumRest >= 0 && rest > command->maximumRest))
        return showUsage(in);
    in.name = serviceNameArgument(in.name);
    return command->run(in);
}

} // namespace vorn::scm

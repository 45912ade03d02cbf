/*
 * Turns the command line into the three absolute paths the daemon works with. For each path an
 * option comes before the installation's setting, and the setting before the built-in default.
 * When parsing returns false, the message holds the text to show, be it an error or the help, and
 * the options are left unchanged.
 */
#include "ScmdOptions.h"

#include "scm/ScmEndpoint.h"
#include "settings/InstallationSettings.h"

#include <QCommandLineParser>
#include <QDir>

namespace vorn::scm {

namespace {

QString chosen(const QCommandLineParser& parser, const QCommandLineOption& option,
               const QString& setting, const QString& fallback)
{
    // An option that is given but empty does not fall back to the setting: it leads straight to
    // the default.
    const QString value = parser.isSet(option) ? parser.value(option)
                                               : vorn::settings::value(setting).trimmed();
    // Relative paths start at the current directory: in /srv, "run/../scm.sock" becomes
    // /srv/scm.sock.
    return QDir::cleanPath(QDir::current().absoluteFilePath(value.isEmpty() ? fallback : value));
}

} // namespace

bool parseScmdOptions(const QStringList& arguments, ScmdOptions* options, QString* message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The stand-in service manager: keeps service definitions, starts and "
                       "controls the services' processes."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption state(QStringLiteral("state-dir"),
                                   QStringLiteral("Folder of the service database and the services' output."),
                                   QStringLiteral("dir"));
    const QCommandLineOption socket(QStringLiteral("socket"),
                                    QStringLiteral("Path of the socket to listen on."),
                                    QStringLiteral("path"));
    const QCommandLineOption system(QStringLiteral("system-dir"),
                                    QStringLiteral("Folder that services start in."),
                                    QStringLiteral("dir"));
    parser.addOptions({help, state, socket, system});
    // Unlike process, parse neither prints nor exits, so the caller decides what to do with the
    // message.
    if (!parser.parse(arguments)) {
        *message = parser.errorText() + QLatin1Char('\n') + parser.helpText();
        return false;
    }
    // A stray argument is treated like a request for help.
    if (parser.isSet(help) || !parser.positionalArguments().isEmpty()) {
        *message = parser.helpText();
        return false;
    }
    options->stateDirectory = chosen(parser, state, QStringLiteral("scm_state_dir"), scmStateDirectory());
    options->socketPath = chosen(parser, socket, QStringLiteral("scm_socket"), scmSocketPath());
    // Needs the state directory chosen above: with /srv/scm there, the default here is
    // /srv/scm/system.
    options->systemDirectory = chosen(parser, system, QStringLiteral("scm_system_dir"),
                                      options->stateDirectory + QStringLiteral("/system"));
    return true;
}

} // namespace vorn::scm

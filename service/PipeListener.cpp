/*
 * Opens the pipe's socket in a fixed order: the folder is prepared, a dead socket is cleared away,
 * the server listens for its own user, and only then is the group let in. A failure in the first
 * three steps is logged and ends the attempt. A failure to admit the group is only warned about,
 * as the service's own user can still connect.
 */
#include "PipeListener.h"

#include "ServiceTiming.h"
#include "pipe/ClientAccess.h"
#include "pipe/PipeDirectory.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>

namespace vornPipeServer {

namespace {

// Gives false so that a caller can log its reason and leave in one statement.
bool fail(const QString& reason)
{
    qWarning().noquote() << "Cannot listen on vornPipe:" << reason;
    return false;
}

bool somebodyAnswers(const QString& socketPath)
{
    // The probe is a real connection, which closes when this function returns.
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    return probe.waitForConnected(vorn::timing::scaled(vornDeviceInfos::timing::pipeStaleSocketProbeMs));
}

// Clears the way for a new socket: nothing there, or a socket nobody listens on.
bool clearSocketPath(const QString& socketPath)
{
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link is refused below as not being a socket,
    // even when it points to one.
    if (::lstat(QFile::encodeName(socketPath).constData(), &info) != 0)
        return true;
    if (!S_ISSOCK(info.st_mode))
        return fail(socketPath + QStringLiteral(" is not a socket"));
    if (somebodyAnswers(socketPath))
        return fail(socketPath + QStringLiteral(" is in use by a running service"));
    qDebug().noquote() << "Removing the stale socket" << socketPath;
    if (!QFile::remove(socketPath))
        return fail(socketPath + QStringLiteral(": the stale socket cannot be removed"));
    return true;
}

} // namespace

bool listenOnPipe(QLocalServer& server, const QString& socketPath, std::optional<uint> group)
{
    QString error;
    if (!vorn::pipe::preparePipeDirectory(QFileInfo(socketPath).path(), &error))
        return fail(error);
    if (!clearSocketPath(socketPath))
        return false;
    // Made in a private folder and moved into place with its mode already set.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketPath))
        return fail(socketPath + QStringLiteral(": ") + server.errorString());
    if (group && !vorn::pipe::openSocketToGroup(socketPath, *group, &error))
        qWarning().noquote() << "vornPipe stays closed to its group:" << error;
    qDebug().noquote() << "Listening on" << socketPath;
    return true;
}

} // namespace vornPipeServer

/*
 * Looks the folder up, creates it if it is missing, and then applies the same tests to a new
 * folder as to an existing one. Each failure ends the check with its reason in error, if the
 * caller gave one.
 */
#include "pipe/PipeDirectory.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn::pipe {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool preparePipeDirectory(const QString& dir, QString* error)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(dir));
    struct stat info {};
    // lstat does not follow a link, so a link to a folder fails the S_ISDIR test below.
    if (::lstat(path.constData(), &info) != 0) {
        if (errno != ENOENT)
            return fail(error, dir + QStringLiteral(": ") + systemError());
        const QString parent = QDir::cleanPath(dir + QStringLiteral("/.."));
        if (!QDir().mkpath(parent))
            return fail(error, parent + QStringLiteral(": cannot be created"));
        // EEXIST means that someone else made it since the first lstat; the second lstat fetches
        // its details for the tests.
        if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
            return fail(error, dir + QStringLiteral(": ") + systemError());
        if (::lstat(path.constData(), &info) != 0)
            return fail(error, dir + QStringLiteral(": ") + systemError());
    }
    if (!S_ISDIR(info.st_mode))
        return fail(error, dir + QStringLiteral(": not a folder"));
    if (info.st_uid != ::geteuid())
        return fail(error, dir + QStringLiteral(": owned by another user"));
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return fail(error, dir + QStringLiteral(": writable by others"));
    return true;
}

} // namespace vorn::pipe

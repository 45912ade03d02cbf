/*
 * Keeps each note as an empty file named after its target, so that the file's existence alone is
 * the note and there is no content to parse.
 */
#include "credentials/LateSaveNotes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorn::credentials {

namespace {

QString folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vorn/late-credential-saves");
}

// Any target name gives a plain file name.
QString notePath(const QString& targetName)
{
    // The target "a/b" becomes "612f62", so its slash cannot split the path.
    return folderPath() + QLatin1Char('/') + QString::fromLatin1(targetName.toUtf8().toHex());
}

} // namespace

void noteLateSave(const QString& targetName)
{
    QDir().mkpath(folderPath());
    QFile(notePath(targetName)).open(QIODevice::WriteOnly);
}

bool lateSaveNoted(const QString& targetName)
{
    return QFile::exists(notePath(targetName));
}

bool forgetLateSave(const QString& targetName)
{
    const QString note = notePath(targetName);
    // A note that never existed counts as forgotten.
    return QFile::remove(note) || !QFileInfo::exists(note);
}

} // namespace vorn::credentials

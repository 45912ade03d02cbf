/*
 * Keeps the last power mode as plain text and reports a missing file apart from an unreadable one,
 * and a file that could not be created apart from a failed write.
 */
#include "PowerModeFile.h"

#include "savefile/WholeFileSave.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

namespace vornAccessoryManager {

namespace {
// Relative, so both reading and saving depend on the process's working directory.
const QString kFileName = QStringLiteral("./powermodeconfig.xml");
}

StoredPowerMode readStoredPowerMode()
{
    QFile file(kFileName);
    if (!file.exists())
        return {StoredPowerMode::Missing, {}};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {StoredPowerMode::Unreadable, {}};
    QTextStream stream(&file);
    // "1" with a line end reads as "1". The text is not checked here: an empty file comes back as
    // Read with an empty text.
    const QString text = stream.readAll().trimmed();
    if (stream.status() != QTextStream::Ok)
        return {StoredPowerMode::Unreadable, {}};
    return {StoredPowerMode::Read, text};
}

SaveResult saveStoredPowerMode(int mode)
{
    // A crash or a full disk mid-save leaves the previous mode, never an empty file.
    const vorn::files::FileSave save = vorn::files::saveWholeFile(kFileName, QByteArray::number(mode));
    if (save.saved())
        return SaveResult::Saved;
    qWarning().noquote() << "Cannot save" << kFileName + QStringLiteral(":") << save.error;
    return save.outcome == vorn::files::FileSave::NotCreated ? SaveResult::NotCreated : SaveResult::WriteError;
}

} // namespace vornAccessoryManager

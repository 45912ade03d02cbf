#include "PowerModeFile.h"

#include <QFile>
#include <QTextStream>

namespace vornAccessoryManager {

namespace {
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
    const QString text = stream.readAll().trimmed();
    if (stream.status() != QTextStream::Ok)
        return {StoredPowerMode::Unreadable, {}};
    return {StoredPowerMode::Read, text};
}

SaveResult saveStoredPowerMode(int mode)
{
    QFile file(kFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return SaveResult::NotCreated;
    QTextStream stream(&file);
    stream << mode;
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFile::NoError;
    file.close();
    return written ? SaveResult::Saved : SaveResult::WriteError;
}

} // namespace vornAccessoryManager

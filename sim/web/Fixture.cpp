/*
 * Reads the known JSON documents of a folder into a map by name, and turns the relative paths they
 * hold into absolute ones inside that folder. Until load has succeeded, lookups may find empty
 * objects, which read as empty strings and lists further on.
 */
#include "web/Fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace vorn::websim {

namespace {

// Each name is both the key for document() and the file's base name, so "accounts" stands for
// "accounts.json".
const char* const kDocuments[] = {"service", "updates", "accounts", "products", "backgrounds"};

QJsonObject serviceAccount(const QJsonObject& service)
{
    return service.value(QStringLiteral("serviceAccount")).toObject();
}

} // namespace

Fixture::Fixture(const QString& folder) : m_folder(folder) {}

bool Fixture::load(QString* error)
{
    // Cleared before anything can fail, so a failed load leaves no documents from an earlier one.
    m_documents.clear();
    if (!m_folder.exists()) {
        *error = QStringLiteral("no fixture folder %1").arg(m_folder.path());
        return false;
    }
    for (const char* name : kDocuments) {
        QFile file(m_folder.filePath(QLatin1String(name) + QStringLiteral(".json")));
        if (!file.exists())
            continue;
        QJsonParseError parse{};
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &parse) : QJsonDocument();
        // A file that can't be opened gives a null document and ends here too, as does a top-level
        // array.
        if (!document.isObject()) {
            *error = QStringLiteral("%1: not a JSON object (%2)").arg(file.fileName(), parse.errorString());
            return false;
        }
        m_documents.insert(QLatin1String(name), document.object());
    }
    return true;
}

QString Fixture::filePath(const QString& relative) const
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return {};
    // ".." has to be resolved before the comparison. The slash added there matters as well: with
    // the folder "/data/fix", "../fix2/a.png" becomes "/data/fix2/a.png", which "/data/fix" alone
    // would let through.
    const QString path = QDir::cleanPath(m_folder.absoluteFilePath(relative));
    if (!path.startsWith(m_folder.absolutePath() + QLatin1Char('/')))
        return {};
    return path;
}

QString Fixture::serviceAccountName() const
{
    return serviceAccount(document(QStringLiteral("service"))).value(QStringLiteral("username")).toString();
}

QString Fixture::serviceAccountPassword() const
{
    return serviceAccount(document(QStringLiteral("service"))).value(QStringLiteral("password")).toString();
}

} // namespace vorn::websim

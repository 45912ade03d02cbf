#include "DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace vorn::scm {

namespace {

QString databasePath(const QString& stateDirectory)
{
    return stateDirectory + QStringLiteral("/services.json");
}

} // namespace

bool loadDatabase(const QString& stateDirectory, ServiceDatabase* database, QString* error)
{
    QFile file(databasePath(stateDirectory));
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        *error = file.fileName() + QStringLiteral(": ") + parseError.errorString();
        return false;
    }
    database->loadJson(document.object());
    return true;
}

bool saveDatabase(const QString& stateDirectory, const ServiceDatabase& database, QString* error)
{
    QDir().mkpath(stateDirectory);
    QSaveFile file(databasePath(stateDirectory));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(database.toJson()).toJson()) < 0 || !file.commit()) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace vorn::scm

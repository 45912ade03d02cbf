/*
 * Reads and writes the service database as one JSON document in the state directory. Loading and
 * saving build the same path, and a failure puts that path and the reason in *error.
 */
#include "DatabaseFile.h"

#include "savefile/WholeFileSave.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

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
    // The database stays as the caller passed it, and *error is not touched.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Three failures share the exit below: text that does not parse, a document that is not an
    // object, such as an array, and an object that loadJson turns down with its own reason.
    QString problem;
    if (parseError.error != QJsonParseError::NoError)
        problem = parseError.errorString();
    else if (!document.isObject())
        problem = QStringLiteral("not an object holding \"services\"");
    else if (database->loadJson(document.object(), &problem))
        return true;
    *error = file.fileName() + QStringLiteral(": ") + problem;
    return false;
}

bool saveDatabase(const QString& stateDirectory, const ServiceDatabase& database, QString* error)
{
    // The directory may not exist before the first save, because loading accepts a missing file.
    QDir().mkpath(stateDirectory);
    const QString path = databasePath(stateDirectory);
    const vorn::files::FileSave save = vorn::files::saveWholeFile(path, QJsonDocument(database.toJson()).toJson());
    if (!save.saved())
        *error = path + QStringLiteral(": ") + save.error;
    return save.saved();
}

} // namespace vorn::scm

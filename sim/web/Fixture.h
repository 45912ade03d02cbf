#pragma once
// The folder the service's data comes from: JSON documents ("service.json",
// "updates.json", "accounts.json", "products.json", "backgrounds.json") and
// the files they name (packages, pictures), by paths relative to the folder.

#include <QDir>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace vorn::websim {

class Fixture {
public:
    explicit Fixture(const QString& folder);

    // Reads every document; false with a message when one is not a JSON object.
    // A missing document is empty: the service then has nothing of that kind.
    bool load(QString* error);

    QJsonObject document(const QString& name) const { return m_documents.value(name); }
    // A file the documents name, inside the folder; empty for a path that
    // would leave it.
    QString filePath(const QString& relative) const;
    QString folder() const { return m_folder.absolutePath(); }

    QString serviceAccountName() const;
    QString serviceAccountPassword() const;

private:
    QDir m_folder;
    QMap<QString, QJsonObject> m_documents;
};

} // namespace vorn::websim

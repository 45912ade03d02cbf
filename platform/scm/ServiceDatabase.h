#pragma once
// The services the manager knows: their definitions, descriptions and failure
// actions, with what the manager keeps about each at run time. Names are
// compared without regard to case, as the manager always did.

#include "scm/ServiceTypes.h"

#include <QJsonObject>
#include <QList>

namespace vorn::scm {

struct ServiceRecord {
    ServiceConfig config;
    QString description;
    FailureActions failureActions;
    ServiceStatus status;         // as the service last reported it
    bool markedForDelete = false; // deleted while running: goes when it stops
    int failureCount = 0;
    qint64 lastFailureMs = 0;
};

class ServiceDatabase {
public:
    // 0, or why the service cannot be created (1073 exists, 1072 marked,
    // 1078 name in use as a display name, or a definition error).
    quint32 create(const ServiceConfig& config);

    // nullptr when no service has that name.
    ServiceRecord* find(const QString& name);
    const ServiceRecord* find(const QString& name) const;

    // Deletes a stopped service at once and marks a running one, which then
    // goes when it stops (removeIfMarked). 1060 or 1072 when it cannot.
    quint32 remove(const QString& name, bool running);
    // Removes the service when it was marked for deletion; true when it went.
    bool removeIfMarked(const QString& name);

    QStringList names() const;

    // The definitions as they are kept on disk; run-time state is not kept,
    // and a service marked for deletion is gone after the manager restarts.
    QJsonObject toJson() const;
    // False, with the entry and what is wrong with it, when an entry cannot be
    // taken as it is: it is never dropped, so that no later save loses it.
    bool loadJson(const QJsonObject& object, QString* error);

private:
    qsizetype indexOf(const QString& name) const;
    bool nameInUse(const QString& name) const;

    QList<ServiceRecord> m_records;
};

} // namespace vorn::scm

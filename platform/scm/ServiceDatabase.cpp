/*
 * Keeps the service records in creation order, looks them up by name without regard to case and
 * converts them to and from JSON. create is the one way in, also for loadJson, so loaded entries
 * meet the same rules as new ones. Deleting a running service takes two steps: remove marks it,
 * and removeIfMarked drops it later.
 */
#include "scm/ServiceDatabase.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceJson.h"
#include "scm/ServiceRules.h"

#include <QJsonArray>

namespace vorn::scm {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

qsizetype ServiceDatabase::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (sameName(m_records.at(i).config.serviceName, name))
            return i;
    }
    return -1;
}

// Service and display names share one space: a service shown as "Print Spooler" keeps another from
// being called "print spooler".
bool ServiceDatabase::nameInUse(const QString& name) const
{
    for (const ServiceRecord& r : m_records) {
        if (sameName(r.config.serviceName, name) || sameName(r.config.displayName, name))
            return true;
    }
    return false;
}

quint32 ServiceDatabase::create(const ServiceConfig& config)
{
    ServiceConfig c = config;
    // Filled in before the checks, so that they see the final name.
    if (c.displayName.isEmpty())
        c.displayName = c.serviceName;
    if (const quint32 error = validateConfig(c))
        return error;
    // Looked up before nameInUse, which would report the same clash as a duplicate name.
    if (const ServiceRecord* existing = find(c.serviceName))
        return existing->markedForDelete ? ERROR_SERVICE_MARKED_FOR_DELETE : ERROR_SERVICE_EXISTS;
    if (nameInUse(c.serviceName) || nameInUse(c.displayName))
        return ERROR_DUPLICATE_SERVICE_NAME;
    ServiceRecord record;
    record.config = c;
    // toJson leaves the status out, so a loaded service starts with the defaults and this type.
    record.status.serviceType = c.serviceType;
    m_records.append(record);
    return NO_ERROR;
}

ServiceRecord* ServiceDatabase::find(const QString& name)
{
    const qsizetype i = indexOf(name);
    // The pointer goes into m_records; adding or removing a record can invalidate it.
    return i < 0 ? nullptr : &m_records[i];
}

const ServiceRecord* ServiceDatabase::find(const QString& name) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? nullptr : &m_records.at(i);
}

quint32 ServiceDatabase::remove(const QString& name, bool running)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return ERROR_SERVICE_DOES_NOT_EXIST;
    if (m_records.at(i).markedForDelete)
        return ERROR_SERVICE_MARKED_FOR_DELETE;
    // A marked record still holds its names, so create refuses them until removeIfMarked.
    if (running)
        m_records[i].markedForDelete = true;
    else
        m_records.removeAt(i);
    return NO_ERROR;
}

bool ServiceDatabase::removeIfMarked(const QString& name)
{
    const qsizetype i = indexOf(name);
    if (i < 0 || !m_records.at(i).markedForDelete)
        return false;
    m_records.removeAt(i);
    return true;
}

QStringList ServiceDatabase::names() const
{
    QStringList result;
    for (const ServiceRecord& r : m_records)
        result.append(r.config.serviceName);
    return result;
}

QJsonObject ServiceDatabase::toJson() const
{
    QJsonArray services;
    for (const ServiceRecord& r : m_records) {
        // scm:: is needed, since the member toJson hides the free functions.
        services.append(QJsonObject{{"config", scm::toJson(r.config)},
                                    {"description", r.description},
                                    {"failureActions", scm::toJson(r.failureActions)},
                                    {"markedForDelete", r.markedForDelete}});
    }
    return {{"services", services}};
}

bool ServiceDatabase::loadJson(const QJsonObject& object, QString* error)
{
    // The old records go first, also when loading fails; a missing list loads as empty.
    m_records.clear();
    const QJsonValue services = object.value("services");
    if (!services.isUndefined() && !services.isArray()) {
        *error = QStringLiteral("\"services\" is not a list");
        return false;
    }
    const QJsonArray entries = services.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject o = entries.at(i).toObject();
        QString problem = entries.at(i).isObject() ? entryShapeProblem(o) : QStringLiteral("not an object");
        // Only a well-shaped entry is skipped; its names stay free for later ones.
        if (problem.isEmpty() && o.value("markedForDelete").toBool())
            continue; // deleted while it ran: it goes when the manager restarts
        if (problem.isEmpty()) {
            const quint32 refused = create(configFromJson(o.value("config").toObject()));
            if (refused)
                problem = QStringLiteral("%1 %2").arg(refused).arg(errorText(refused));
        }
        // One bad entry discards all. The count in the text starts at 1, and the arg with two
        // texts fills both places at once, so a % in the name is left alone.
        if (!problem.isEmpty()) {
            *error = QStringLiteral("service entry %1 (\"%2\"): %3")
                         .arg(i + 1)
                         .arg(o.value("config").toObject().value("serviceName").toString(), problem);
            m_records.clear();
            return false;
        }
        // create has just appended this record at the end.
        ServiceRecord& r = m_records.last();
        r.description = o.value("description").toString();
        r.failureActions = failureActionsFromJson(o.value("failureActions").toObject());
    }
    return true;
}

} // namespace vorn::scm

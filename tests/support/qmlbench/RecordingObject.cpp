/*
 * Turns a member name into a full call name, journals it and looks up the answer; record() drops
 * that answer, while reply() converts it.
 */
#include "RecordingObject.h"

#include "Journal.h"

namespace vorn::qmlbench {

RecordingObject::RecordingObject(Journal* journal, const QString& contextName, QObject* parent)
    : QObject(parent)
    , m_journal(journal)
    , m_contextName(contextName)
{
    setObjectName(contextName);
}

void RecordingObject::record(const char* member, const QVariantList& arguments)
{
    called(member, arguments);
}

QVariant RecordingObject::called(const char* member, const QVariantList& arguments)
{
    // For example, "location" and "getlocation" give "location.getlocation".
    const QString call = m_contextName + QLatin1Char('.') + QLatin1String(member);
    m_journal->record(call, arguments);
    return m_journal->answer(call);
}

} // namespace vorn::qmlbench

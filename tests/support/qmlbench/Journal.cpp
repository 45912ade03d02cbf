/*
 * Keeps calls in a list, in the order made, and answers in a hash by full call name; the queries
 * scan the list.
 */
#include "Journal.h"

namespace vorn::qmlbench {

void Journal::record(const QString& call, const QVariantList& arguments)
{
    m_entries.append({call, arguments});
}

QVariant Journal::answer(const QString& call) const
{
    // Without a scripted answer this is an invalid QVariant, which makes RecordingObject::reply()
    // return T().
    return m_answers.value(call);
}

void Journal::setAnswer(const QString& call, const QVariant& value)
{
    m_answers.insert(call, value);
}

void Journal::clear()
{
    // Scripted answers go too, so a test sets them again after clearing.
    m_entries.clear();
    m_answers.clear();
}

QStringList Journal::calls(const QString& prefix) const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        if (entry.call.startsWith(prefix))
            names.append(entry.call);
    }
    return names;
}

int Journal::count(const QString& call) const
{
    int n = 0;
    for (const Entry& entry : m_entries)
        n += entry.call == call ? 1 : 0;
    return n;
}

QVariantList Journal::arguments(const QString& call, int index) const
{
    QList<QVariantList> found;
    for (const Entry& entry : m_entries) {
        if (entry.call == call)
            found.append(entry.arguments);
    }
    if (found.isEmpty())
        return {};
    // An index past the end gives an empty list, the same as a call never made.
    return index < 0 ? found.last() : found.value(index);
}

} // namespace vorn::qmlbench

#pragma once
// What the stand-ins were asked, in order, and what they answer: calls are
// named "<context name>.<member>"; an answer scripted for a call name is
// returned by every later call of that name.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace vorn::qmlbench {

class Journal {
public:
    void record(const QString& call, const QVariantList& arguments);
    QVariant answer(const QString& call) const;
    void setAnswer(const QString& call, const QVariant& value);
    void clear();

    // The names of the calls in order; only those that begin with prefix
    // ("pipeClient." or a whole call name) when it is given.
    QStringList calls(const QString& prefix = {}) const;
    int count(const QString& call) const;
    // The arguments of a call's last recording, or of its index-th (from 0).
    QVariantList arguments(const QString& call, int index = -1) const;

private:
    struct Entry {
        QString call;
        QVariantList arguments;
    };
    QList<Entry> m_entries;
    QHash<QString, QVariant> m_answers;
};

} // namespace vorn::qmlbench

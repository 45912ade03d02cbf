#pragma once
// Base of the bench's stand-ins for the back-end objects: every call is
// written to the journal as "<context name>.<member>" with its arguments and
// answered with the value that the test scripted for it, or with the type's
// empty value when it scripted none.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace vorn::qmlbench {

class Journal;

class RecordingObject : public QObject {
    Q_OBJECT

public:
    RecordingObject(Journal* journal, const QString& contextName, QObject* parent = nullptr);

protected:
    void record(const char* member, const QVariantList& arguments);

    template <typename T>
    T reply(const char* member, const QVariantList& arguments)
    {
        const QVariant answer = called(member, arguments);
        return answer.isValid() ? answer.value<T>() : T();
    }

private:
    QVariant called(const char* member, const QVariantList& arguments);

    Journal* m_journal;
    QString m_contextName;
};

} // namespace vorn::qmlbench

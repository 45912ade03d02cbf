#pragma once
// The stand-ins of the bench, one per back-end object that the pages reach,
// under the root-context name the program publishes it by. A new stand-in is
// one line here and one header in fakes/.

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

namespace vorn::qmlbench {

class Journal;
class RecordingObject;

struct FakeEntry {
    const char* contextName;
    const QMetaObject* metaObject;
    std::function<RecordingObject*(Journal* journal, QObject* parent)> create;
};

const QList<FakeEntry>& fakeCatalogue();

} // namespace vorn::qmlbench

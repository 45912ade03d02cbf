#pragma once
// The setup of every Qt Quick Test executable of the user interface: the
// program's window type, the Basic style, and the bench with its stand-ins
// published on the test engine.

#include <QObject>

class QQmlEngine;

namespace vorn::qmlbench {

class BenchSetup : public QObject {
    Q_OBJECT

public:
    // Before the application object: its cache, with the QML engine's compiled documents, is the test's own.
    BenchSetup();

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
};

} // namespace vorn::qmlbench

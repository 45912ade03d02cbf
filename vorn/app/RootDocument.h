#pragma once
// The user interface's root document: "qrc:/Vorn/Main.qml", unless the
// installation names another one ("root_document"); and the end with -1 when
// it cannot be created.

#include <QUrl>

class QQmlApplicationEngine;

QUrl rootDocument();

// Connects the engine's creation failure to the end of the program with -1,
// queued, so that it takes effect once events are processed.
void exitWhenRootFails(QQmlApplicationEngine& engine);
// Runs the event loop and returns its exit code. A failure that arrived
// while the start-up waited with events flowing (the first network check)
// ended only that wait; the event loop then ends at once with -1.
int runEventLoop();

#pragma once
// The user interface's root document: "qrc:/Vorn/Main.qml", unless the
// installation names another one ("root_document").

#include <QUrl>

QUrl rootDocument();

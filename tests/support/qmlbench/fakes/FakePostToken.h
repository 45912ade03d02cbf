#pragma once
// Stand-in for the network watcher (requestServer): records the pages'
// reports; tests emit its four network signals themselves.

#include "qmlbench/RecordingObject.h"

class FakePostToken : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    void setPrivacyLoaded() { record(__func__, {}); }
    void setNoNetWorkPageLoaded() { record(__func__, {}); }

signals:
    void netConnected();
    void netNotConnected();
    void loadPrivayWindow();
    void loadMainWindow();
};

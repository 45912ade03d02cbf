#pragma once
// What the tray needs of the web client's application update: starting a
// check, and the two result signals, which the tray also raises itself so
// that the pages open their update pop-up. The web client offers exactly
// these members (appUpdateRequestThread, appUpdateResult, appDownLoadResult);
// the start-up hands it, or an object standing for it, to the tray.

#include <QObject>

class ApplicationUpdateClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ApplicationUpdateClient() override;

public slots:
    // Starts a check; the outcome arrives later as appUpdateResult.
    virtual void appUpdateRequestThread() = 0;

signals:
    // 0 or 2: a newer version exists; 1 or 3: none.
    void appUpdateResult(int result);
    // 0: the package was downloaded; 1: the download failed.
    void appDownLoadResult(int result);
};

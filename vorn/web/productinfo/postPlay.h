#pragma once
// The "play" web address of the product information, on its own worker thread.

#include <QObject>
#include <QString>

#include <functional>

namespace vorn::web {
class UpdateCheckPeers;
}

class postPlay : public QObject {
    Q_OBJECT

public:
    // keep receives the link before the success signal.
    postPlay(vorn::web::UpdateCheckPeers& peers, std::function<void(const QString&)> keep);

public slots:
    QString requestPlay(QString language);

signals:
    void playLinkUpdateSuccess();
    void playLinkUpdateFailed();

private:
    vorn::web::UpdateCheckPeers& peers;
    std::function<void(const QString&)> keep;
};

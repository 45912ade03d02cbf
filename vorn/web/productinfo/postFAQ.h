#pragma once
// The FAQ web address of the product information, on its own worker thread.

#include <QObject>
#include <QString>

#include <functional>

namespace vorn::web {
class UpdateCheckPeers;
}

class postFAQ : public QObject {
    Q_OBJECT

public:
    // keep receives the link before the success signal.
    postFAQ(vorn::web::UpdateCheckPeers& peers, std::function<void(const QString&)> keep);

public slots:
    QString requestFAQ(QString language);

signals:
    void faqLinkUpdateSuccess();
    void faqLinkUpdateFailed();

private:
    vorn::web::UpdateCheckPeers& peers;
    std::function<void(const QString&)> keep;
};

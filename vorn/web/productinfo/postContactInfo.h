#pragma once
// The after-sales contact details: company, e-mail, website and see-more
// address joined by "--==". Runs on the contact thread, or on the
// product-information thread when a page asks.

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

namespace vorn::web {
class UpdateCheckPeers;
}

class postContactInfo : public QObject {
    Q_OBJECT

public:
    // keep receives the contact record before the success signal; the flag
    // goes to false at the end of every request.
    postContactInfo(vorn::web::UpdateCheckPeers& peers, std::function<void(const QString&)> keep,
                    std::atomic<bool>& allowQmlPostContact);

public slots:
    QString requestContact(QString language, bool manualUpdate);

signals:
    void contactInfoUpdateSuccess();
    void contactInfoUpdateFailed();

private:
    vorn::web::UpdateCheckPeers& peers;
    std::function<void(const QString&)> keep;
    std::atomic<bool>& allowQmlPostContact;
};

#pragma once
// The products recommended for the PC's model, one at a time into the holder
// recommend: at start-up each product with its picture, announced and
// followed by a pause so that the pages read it before the next replaces it;
// on a page's request only the product of the model it names.

#include <QObject>
#include <QString>

#include <atomic>

namespace vorn::web {
class UpdateCheckPeers;
}

class postRecommandInfo : public QObject {
    Q_OBJECT

public:
    // The flag goes to false at the end of every request.
    postRecommandInfo(vorn::web::UpdateCheckPeers& peers, std::atomic<bool>& allowQmlPostRecommandInfo);

public slots:
    // productModel: with manualUpdate, the recommended product to refresh
    // (not sent to the service).
    void requestRecommendation(QString productModel, bool manualUpdate, QString language);

signals:
    void recommandInfoUpdateFailed();
    void recommandInfoManualUpdateSuccess();
    void recommandInfoStartUpdateSuccess();
    // Once at the end of every request, also of one that was repeated.
    void enableDriverUpdateBtn();

private:
    vorn::web::UpdateCheckPeers& peers;
    std::atomic<bool>& allowQmlPostRecommandInfo;
};

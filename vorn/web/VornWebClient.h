#pragma once
// The one client of the maker's web service (vornWebClient in the pages). It
// carries, as slots and signals, every request that the pages make of the
// service, owns the five worker threads of the product-information workers
// and runs the daily refresh.
//
// Adding a request family: declare its slots, signals and kept values in a
// section of its own below and define them in a file of its own
// (VornWebClient<Family>.cpp). A request slot hands its work to
// vorn::web::runRequest (RequestFrame.h): the builder calls postJson or
// postForm (WebExchange.h), which fetch the service token themselves, and
// returns the reply's bytes, empty on failure, after its own warning; the
// reader starts with vorn::web::checkEnvelope (Envelope.h) and stores what it
// keeps under dataMutex; the handler emits the signals. A download is one
// task (vorn::web::runTask) around vorn::web::download with a RunningDownload
// for its abort slot.

#include "core/account/WebServiceAccess.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class QThread;

class VornWebClient : public QObject, public vorn::core::WebServiceAccess {
    Q_OBJECT

public:
    static VornWebClient* instance();

    explicit VornWebClient(QObject* parent = nullptr);
    ~VornWebClient() override;

    QThread* getRecommandInfoThread() const { return recommandInfoThread; }
    QThread* getProductInfoThread() const { return productInfoThread; }
    QThread* getContactInfoThread() const { return contactInfoThread; }
    QThread* getFAQThread() const { return faqThread; }
    QThread* getPlayThread() const { return playThread; }

    // What the location report needs of the service.
    QUrl serviceUrl(const QString& path) override;
    QString requestToken() override;

signals:
    // Product information: the workers fetch their data again, and the
    // recommendations shown so far are dropped first.
    void startPost();
    void destoryRecommand();

private slots:
    // updateInfoTimer: the product data fetched again while connected.
    void dailyRefresh();

private:
    QThread* recommandInfoThread;
    QThread* productInfoThread;
    QThread* contactInfoThread;
    QThread* faqThread;
    QThread* playThread;
    QTimer updateInfoTimer;

    // Guards every value that a pool or worker thread stores and another
    // thread reads; held only for the copy.
    mutable QMutex dataMutex;
};

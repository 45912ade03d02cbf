// The product-information workers on their threads: what startPost starts,
// the relays of their results to the user-interface thread, the two slots
// through which the pages ask, the texts kept from the contact, FAQ and play
// requests, and the flags of the requests that pages started.

#include "web/VornWebClient.h"

#include "web/productinfo/ProductInfoTiming.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/frame/delayMsec.h"
#include "web/productinfo/postContactInfo.h"
#include "web/productinfo/postFAQ.h"
#include "web/productinfo/postPlay.h"
#include "web/productinfo/postProductInfo.h"
#include "web/productinfo/postRecommandInfo.h"

#include "texts/SharedTexts.h"

#include <QDebug>
#include <QThread>

namespace {

// The accessory codes of the start-up request: dock, graphics dock, Zuno and
// second graphics dock.
const QVariantList startupAccessoryCodes{1, 2, 4, 5};

// The start-up language name as the pages have it now (LANG).
QString startupLanguageName()
{
    return startupLanguage;
}

// Takes a worker without a parent, since Qt does not move an object that has one. After the move,
// queued calls to the worker run in the event loop of the given thread.
template <typename Worker>
Worker* onThread(Worker* worker, QThread* thread)
{
    worker->moveToThread(thread);
    // The end of the thread deletes its worker, so the worker pointers must not be used once their
    // thread has finished.
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    return worker;
}

} // namespace

// Called on the worker threads while the getters read through keptText, so both sides take
// dataMutex; without it a text could be read in the middle of its assignment.
void VornWebClient::keepText(QString& member, const QString& text)
{
    const QMutexLocker lock(&dataMutex);
    member = text;
}

QString VornWebClient::keptText(const QString& member) const
{
    const QMutexLocker lock(&dataMutex);
    return member;
}

// Creates the five workers, ties startPost to one request on each and routes their signals to this
// object's result signals. It has to run once, before any request: the methods below use the
// worker pointers set here, and a second run would make startPost send each request twice.
void VornWebClient::setUpProductInformation()
{
    contactWorker = onThread(
        new postContactInfo(updatePeers, [this](const QString& text) { keepText(contactRecord, text); },
                            allowQmlPostContact),
        contactInfoThread);
    faqWorker = onThread(new postFAQ(updatePeers, [this](const QString& text) { keepText(faqLink, text); }), faqThread);
    playWorker =
        onThread(new postPlay(updatePeers, [this](const QString& text) { keepText(playLink, text); }), playThread);
    productWorker = onThread(new postProductInfo(updatePeers, allowQmlPostProductInfo), productInfoThread);
    recommendWorker = onThread(new postRecommandInfo(updatePeers, allowQmlPostRecommandInfo), recommandInfoThread);

    // Each runs queued on its worker's thread, side by side.
    connect(this, &VornWebClient::startPost, contactWorker,
            [this] { contactWorker->requestContact(startupLanguageName(), false); });
    // The language name is looked up inside the lambda, when the queued call runs, so a change
    // made after this set-up still counts.
    connect(this, &VornWebClient::startPost, faqWorker, [this] { faqWorker->requestFAQ(startupLanguageName()); });
    connect(this, &VornWebClient::startPost, playWorker, [this] { playWorker->requestPlay(startupLanguageName()); });
    connect(this, &VornWebClient::startPost, recommendWorker, [this] {
        recommendWorker->requestRecommendation(updatePeers.productModel(), false, startupLanguageName());
    });
    connect(this, &VornWebClient::startPost, productWorker, [this] {
        // Asks for the four start-up accessories and, with requestHost true, for the PC itself;
        // manualUpdate false makes the worker answer with its start-up signals, which become
        // results 2 and 3.
        productWorker->requestHostAndProductInfo(startupAccessoryCodes, false, true, startupLanguageName());
    });

    // The receiver is this object, so a signal emitted on a worker thread is queued and the result
    // goes out on this object's own thread. The number tells apart the outcomes that share one
    // result signal.
    const auto relay = [this](auto* worker, auto signal, void (VornWebClient::*result)(int), int value) {
        connect(worker, signal, this, [this, result, value] { emit(this->*result)(value); });
    };
    // The text is kept before the worker's signal; the wait stays for the pages' sake.
    const auto delayedRelay = [this](auto* worker, auto signal, void (VornWebClient::*result)(int)) {
        // The wait takes place on this object's thread once the worker's signal has arrived, so
        // result 1 follows about 100 ms later. Failures use the plain relay and are passed on
        // without a wait.
        connect(worker, signal, this, [this, result] {
            delayMsec(vorn::web::timing::linkRelayWaitMs);
            emit(this->*result)(1);
        });
    };
    // Four worker signals share one result: 0 for a failure, 1 for an accessory a page asked for,
    // 2 for an accessory at start-up, 3 for the PC at start-up. Results 1 and 2 come once per
    // stored accessory, so one request can send several.
    relay(productWorker, &postProductInfo::productInfoUpdateFailed, &VornWebClient::productInfoUpdateResult, 0);
    relay(productWorker, &postProductInfo::productInfoManualUpdateSuccess, &VornWebClient::productInfoUpdateResult, 1);
    relay(productWorker, &postProductInfo::accessoryInfoStartUpdateSuccess, &VornWebClient::productInfoUpdateResult,
          2);
    relay(productWorker, &postProductInfo::hostInfoStartUpdateSuccess, &VornWebClient::productInfoUpdateResult, 3);
    relay(productWorker, &postProductInfo::warrantyInfoUpdateFailed, &VornWebClient::warrantyInfoUpdateResult, 0);
    relay(productWorker, &postProductInfo::warrantyInfoUpdateSuccess, &VornWebClient::warrantyInfoUpdateResult, 1);
    connect(productWorker, &postProductInfo::getDeviceNameSuccess, this, &VornWebClient::getVornDeviceNameSuccess);
    relay(recommendWorker, &postRecommandInfo::recommandInfoUpdateFailed, &VornWebClient::recommandInfoUpdateResult,
          0);
    relay(recommendWorker, &postRecommandInfo::recommandInfoManualUpdateSuccess,
          &VornWebClient::recommandInfoUpdateResult, 1);
    relay(recommendWorker, &postRecommandInfo::recommandInfoStartUpdateSuccess,
          &VornWebClient::recommandInfoUpdateResult, 2);
    connect(recommendWorker, &postRecommandInfo::enableDriverUpdateBtn, this,
            &VornWebClient::enableDriverUpdateButton);
    relay(contactWorker, &postContactInfo::contactInfoUpdateFailed, &VornWebClient::contactInfoUpdateResult, 0);
    delayedRelay(contactWorker, &postContactInfo::contactInfoUpdateSuccess, &VornWebClient::contactInfoUpdateResult);
    relay(faqWorker, &postFAQ::faqLinkUpdateFailed, &VornWebClient::faqLinkUpdateResult, 0);
    delayedRelay(faqWorker, &postFAQ::faqLinkUpdateSuccess, &VornWebClient::faqLinkUpdateResult);
    relay(playWorker, &postPlay::playLinkUpdateFailed, &VornWebClient::playLinkUpdateResult, 0);
    delayedRelay(playWorker, &postPlay::playLinkUpdateSuccess, &VornWebClient::playLinkUpdateResult);
}

// Starts one kind of request at most. pvicayStart wins and ignores the other arguments; next comes
// a non-empty list, and productModel counts only when the list is empty. With list {1, 2} and a
// model given, only the accessory request goes out.
void VornWebClient::productInfoRequestThread(QVariantList list, QString productModel, QString langType,
                                             bool pvicayStart)
{
    qDebug().noquote() << "<VornWebClient::productInfoRequestThread>" << "productInfoRequestThread Enter|";
    // For this call only; a call already queued still runs.
    const QMetaObject::Connection product = connect(this, &VornWebClient::postProductInfoSignal, productWorker,
                                                    [this, list, langType] {
                                                        productWorker->requestHostAndProductInfo(list, true, false,
                                                                                                 langType);
                                                    });
    const QMetaObject::Connection recommended =
        connect(this, &VornWebClient::postRecommandInfoSignal, recommendWorker, [this, productModel, langType] {
            recommendWorker->requestRecommendation(productModel, true, langType);
        });
    if (pvicayStart) {
        emit startPost();
    } else if (!list.isEmpty()) {
        // Set before the emit: the worker clears the flag when the request ends, and setting it
        // afterwards could overwrite that false and leave the flag standing.
        allowQmlPostProductInfo = true;
        emit postProductInfoSignal();
    } else if (!productModel.isEmpty()) {
        allowQmlPostRecommandInfo = true;
        emit postRecommandInfoSignal();
    }
    // The lambdas hold this call's arguments; if they stayed connected, the next call's signal
    // would run this request again with the old values.
    disconnect(product);
    disconnect(recommended);
}

void VornWebClient::contactInfoRequestThread(QString langType)
{
    qDebug().noquote() << "<VornWebClient::contactInfoRequestThread>" << "contactInfoRequestThread Enter|";
    // Both on the product-information thread, in this order: one queued
    // call, since a second one would run inside the first one's waits.
    const QMetaObject::Connection both =
        connect(this, &VornWebClient::postContactInfoSignal, productWorker, [this, langType] {
            // The empty list with manualUpdate and requestHost true serves to refresh the warranty
            // text. The contact request starts when this call returns, whether it succeeded or
            // not.
            productWorker->requestHostAndProductInfo({}, true, true, langType);
            // A direct call, so it runs on the product-information thread; the signals of
            // contactWorker are still queued to this object, as Qt goes by the thread that emits.
            contactWorker->requestContact(langType, true);
        });
    allowQmlPostContact = true;
    emit postContactInfoSignal();
    disconnect(both);
}

QString VornWebClient::getFAQWebsite()
{
    return keptText(faqLink);
}

QString VornWebClient::getPlayWebsite()
{
    return keptText(playLink);
}

QString VornWebClient::getContact()
{
    return keptText(contactRecord);
}

// The flag is a std::atomic<bool> that the worker holds by reference, so it can be read here while
// a request runs on another thread; the two flags below work alike.
bool VornWebClient::getAllowQmlPostContact()
{
    return allowQmlPostContact;
}

void VornWebClient::setAllowQmlPostContact(bool newAllowQmlPostContact)
{
    allowQmlPostContact = newAllowQmlPostContact;
}

bool VornWebClient::getAllowQmlPostProductInfo()
{
    return allowQmlPostProductInfo;
}

void VornWebClient::setAllowQmlPostProductInfo(bool newAllowQmlPostProductInfo)
{
    allowQmlPostProductInfo = newAllowQmlPostProductInfo;
}

bool VornWebClient::getAllowQmlPostRecommandInfo()
{
    return allowQmlPostRecommandInfo;
}

void VornWebClient::setAllowQmlPostRecommandInfo(bool newAllowQmlPostRecommandInfo)
{
    allowQmlPostRecommandInfo = newAllowQmlPostRecommandInfo;
}

/*
 * Turns a polled network state into events: a timer round asks for the state, compares it with the
 * one last seen and runs networkCame or networkWent on a change. Both wait while events go on, so
 * checkNetWork can be entered again during them, and the checking flag makes that inner round
 * return at once.
 */
#include "web/frame/postToken.h"

#include "web/frame/ConnectStatus.h"
#include "web/VornWebClient.h"
#include "web/frame/WebTiming.h"
#include "web/frame/delayMsec.h"

#include "core/startup/AppAutoRun.h"
#include "network/NetworkState.h"
#include "singleton/SingletonAccessor.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QTimer>

int connectStatus = 0;

namespace {

constexpr char checkOperation[] = "postToken::checkNetWork";

QDebug checkLog(QDebug line)
{
    line.noquote() << "<" << checkOperation << ">";
    return line;
}

} // namespace

postToken* postToken::instance()
{
    return vorn::createdOnce<postToken>([] {
        return new postToken({[] { return AppAutoRun::instance()->getPrivacyLoad(); },
                              [] { emit VornWebClient::instance()->startPost(); }});
    });
}

postToken::postToken(Peers peers, QObject* parent)
    : QObject(parent)
    , peers(std::move(peers))
{
}

std::optional<bool> postToken::askNetwork()
{
    return vorn::network::networkState().isConnected();
}

void postToken::checkNetWork()
{
    // Its waits let the timer's next round through; that round is skipped.
    if (checking)
        return;
    const std::optional<bool> state = askNetwork();
    if (!state) {
        checkLog(qDebug()) << "Wininet.dll load failed!";
        return;
    }
    checking = true;
    const bool up = *state;
    // The two flags start as false and true, so the first known state counts as a change whichever
    // it is; after that round they hold the same value.
    if (up && !lastSeenForConnect)
        networkCame();
    else if (!up && lastSeenForLoss)
        networkWent();
    // This is the state from before the waits. When networkWent sees a recovery it is still false,
    // so the next round that finds the network up runs networkCame, which takes the page and data
    // steps.
    lastSeenForConnect = up;
    lastSeenForLoss = up;
    checking = false;
}

void postToken::networkCame()
{
    delayMsec(vorn::web::timing::networkSettleWaitMs);
    emit netConnected();
    connectStatus = 1;
    if (!peers.privacyLoad()) {
        if (noNetWorkPageLoaded) {
            emit loadMainWindow();
            noNetWorkPageLoaded = false;
        }
        peers.startPost();
    } else if (noNetWorkPageLoaded) {
        // No data is fetched in this branch; with the page flag cleared, a later return of the
        // network can reach the startPost branch below, once setPrivacyLoaded has been called.
        emit loadPrivayWindow();
        noNetWorkPageLoaded = false;
    } else if (privacyLoaded) {
        peers.startPost();
    }
}

void postToken::networkWent()
{
    emit netNotConnected();
    connectStatus = 0;
    // Five waits of 5000 ms make 25 s before scaling, logged as 0 to 4.
    for (int retry = 0; retry < vorn::web::timing::networkRetryCount; ++retry) {
        checkLog(qWarning()) << "Net connection failed. Retrying in 5 seconds..." << "Retry times: " << retry;
        delayMsec(vorn::web::timing::networkRetryWaitMs);
        // A state that cannot be asked counts as still down.
        if (askNetwork().value_or(false)) {
            emit netConnected();
            connectStatus = 1;
            return;
        }
        connectStatus = 0;
    }
}

void postToken::startNetworkCheckTimer()
{
    // A repeated call restarts the interval on the same timer, so checkNetWork is not connected
    // twice.
    if (!checkTimer) {
        checkTimer = new QTimer(this);
        connect(checkTimer, &QTimer::timeout, this, &postToken::checkNetWork);
    }
    checkTimer->start(vorn::timing::scaled(vorn::web::timing::networkCheckIntervalMs));
}

void postToken::setPrivacyLoaded()
{
    privacyLoaded = true;
}

void postToken::setNoNetWorkPageLoaded()
{
    noNetWorkPageLoaded = true;
}

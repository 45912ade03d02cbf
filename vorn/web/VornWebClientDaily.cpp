// The two daily runs of the web client: the product data fetched again, and
// the automatic update checks with the wallpaper and driver lists.

#include "web/VornWebClient.h"

#include "web/frame/ConnectStatus.h"
#include "web/frame/WebTiming.h"
#include "web/frame/delayMsec.h"

#include "core/pipeclient/AccessoryConnection.h"

#include <QDebug>

void VornWebClient::dailyRefresh()
{
    qDebug() << "updateInfoTimer triggered!";
    if (connectStatus != 1) {
        qDebug() << "Timed update product info failed! Connect status: " << connectStatus;
        return;
    }
    emit destoryRecommand();
    delayMsec(vorn::web::timing::refreshRepostWaitMs);
    emit startPost();
}

void VornWebClient::dailyCheck()
{
    qDebug() << "Timer triggered!";
    biosAutoCheck = true;
    biosUpdateRequestThread();
    qDebug() << "check bios update for 24h.";
    ecAutoCheck = true;
    ecUpdateRequestThread();
    qDebug() << "check ec update for 24h.";
    // A Zuno accessory gets no daily check.
    if (hasDockConnect == 2) {
        askMcuParameters(true);
        qDebug() << "check mcu update for 24h.";
    } else if (hasGpuConnect == 2 || hasGpuConnect == 5) {
        askMcuParameters(true);
        qDebug() << "check graphics update for 24h.";
    }
    delayMsec(vorn::web::timing::dailyCheckAppWaitMs);
    appAutoCheck = true;
    appUpdateRequestThread();
    qDebug() << "check app update for 24h.";
    qDebug() << "check background thumbnails list for 24h";
    emit clearWallpaperModel();
    delayMsec(vorn::web::timing::dailyCheckWallpaperWaitMs);
    backgroundThumbnailsListRequestThread();
    emit updateDriverVersionForList();
    delayMsec(vorn::web::timing::dailyCheckDriverWaitMs);
    emit checkDriverUpdateForList();
}

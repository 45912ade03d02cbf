#pragma once
// Stand-in for the web-service client (vornWebClient): every call is
// recorded and answered from the bench's table; tests emit the signals
// themselves. Members are added here as the pages come to use them.

#include "qmlbench/RecordingObject.h"

class FakeVornWebClient : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    bool isImageValid(const QString& filePath) { return reply<bool>(__func__, {filePath}); }
    void contactInfoRequestThread(const QString& langType) { record(__func__, {langType}); }
    bool getAllowQmlPostContact() { return reply<bool>(__func__, {}); }
    QString getContact() { return reply<QString>(__func__, {}); }
    QString getFAQWebsite() { return reply<QString>(__func__, {}); }
    QString getPlayWebsite() { return reply<QString>(__func__, {}); }
    void warrantyTimeRequestThread() { record(__func__, {}); }
    void productInfoRequestThread(const QVariantList& list, const QString& productModel, const QString& langType,
                                  bool pvicayStart)
    {
        record(__func__, {list, productModel, langType, pvicayStart});
    }
    bool getAllowQmlPostProductInfo() { return reply<bool>(__func__, {}); }
    bool getAllowQmlPostRecommandInfo() { return reply<bool>(__func__, {}); }
    void backgroundThumbnailsListRequestThread() { record(__func__, {}); }
    void backgroundThumbnailsDownloadThread() { record(__func__, {}); }
    void backgroundPictureDownloadThread(const QString& guid) { record(__func__, {guid}); }
    void backgroundPictureAutoDownloadThread(const QString& guid) { record(__func__, {guid}); }
    bool checkBackgroundPictureExist(const QString& guid) { return reply<bool>(__func__, {guid}); }

signals:
    void productInfoUpdateResult(int result);
    void getVornDeviceNameSuccess(const QString& deviceName);
    void contactInfoUpdateResult(int result);
    void faqLinkUpdateResult(int result);
    void playLinkUpdateResult(int result);
    void warrantyInfoUpdateResult(int result);
    void warrantyTimeSignal(const QString& warrantyTime);
    void warrantyTimeTotalSignal(const QString& totalWarrantyPeriod, const QString& warrantyTime);
    void recommandInfoUpdateResult(int result);
    void destoryRecommand();
    void backgroundThumbnailsListGetSuccess();
    void backgroundThumbnailsListGetNone();
    void backgroundThumbnailsListGetFailed();
    void backgroundThumbnailsDownloaded(const QString& guid, bool backgroundPictureExistFlag);
    void backgroundPictureDownloadPercent(const QString& guid, int percent);
    void backgroundPictureDownloadStatus(const QString& guid, bool status);
    void backgroundPictureAutoDownloadStatus(const QString& guid, bool status);
    void clearWallpaperModel();
    void appUpdateResult(int result);
    void appDownLoadResult(int result);
};

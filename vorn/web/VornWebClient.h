#pragma once
// The one client of the maker's web service (vornWebClient in the pages). It
// carries, as slots and signals, every request that the pages make of the
// service, owns the five worker threads of the product-information workers
// and runs the daily refresh and the daily update check.
//
// Adding a request family: declare its slots, signals and kept values in a
// section of its own below and define them in a file of its own
// (VornWebClient<Family>.cpp). A request slot hands its work to
// vorn::web::runRequest (RequestFrame.h): the builder calls postJson or
// postForm (WebExchange.h), which fetch the service token themselves, and
// returns the reply's bytes, empty on failure, after its own warning; the
// reader starts with vorn::web::checkEnvelope (Envelope.h) and stores what it
// keeps under dataMutex; the handler emits the signals. A download is one
// task (vorn::web::runOnPool) around vorn::web::exchange with a DownloadWatch
// (and a RunningDownload for its abort slot) and the DownloadFile its body
// goes to as it comes, within the bound of its kind (WebTiming.h); it takes
// its file name with vorn::web::fileNameFromContentDisposition (UpdateNames.h)
// when vorn::files::isPlainFileName allows it, and commits the file whole
// once the exchange has succeeded (savefile/StreamedFileSave.h).

#include "web/account/AccountReplies.h"
#include "web/wallpapers/BackgroundThumbnails.h"
#include "web/wallpapers/DownloadTurns.h"
#include "web/updates/UpdateKind.h"
#include "web/updates/UpdateNotes.h"
#include "web/frame/WebExchange.h"
#include "web/frame/WebTiming.h"

#include "core/account/WebServiceAccess.h"
#include "core/window/ApplicationUpdateClient.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <array>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class QThread;
class postContactInfo;
class postFAQ;
class postPlay;
class postProductInfo;
class postRecommandInfo;

namespace vorn::web {
class UpdateCheckPeers;
struct McuUpdateParameters;
}

class VornWebClient : public ApplicationUpdateClient, public vorn::core::WebServiceAccess {
    Q_OBJECT

public:
    static VornWebClient* instance();

    explicit VornWebClient(vorn::web::UpdateCheckPeers& updatePeers, QObject* parent = nullptr);
    ~VornWebClient() override;

    QThread* getRecommandInfoThread() const { return recommandInfoThread; }
    QThread* getProductInfoThread() const { return productInfoThread; }
    QThread* getContactInfoThread() const { return contactInfoThread; }
    QThread* getFAQThread() const { return faqThread; }
    QThread* getPlayThread() const { return playThread; }

    // What the location report needs of the service.
    QUrl serviceUrl(const QString& path) override;
    QString requestToken() override;

    // ---- Package downloads ----
    // The BIOS download as one blocking call of the calling pool thread: 0
    // when the package was received and saved, -1 otherwise.
    int downLoadBiosPackages();
    // Puts the downloaded package, written beside its place as it came, in
    // its place (missing folders are not created); true when every byte was
    // written.
    static bool savePackageFile(vorn::files::StreamedFileSave& file);

public slots:
    // ---- Update checks ----
    void appUpdateRequestThread() override;
    void biosUpdateRequestThread();
    void ecUpdateRequestThread();
    void mcuUpdateRequestThread();
    void checkAppUpdateBegin();
    void sendMcuUpdateRequest();
    void handleBaseStatus(QString changeType);

    QString getAppNoteCh();
    QString getAppNoteEn();
    QString getAppNoteJa();
    QString getAppNoteKo();
    QString getAppReleaseNotesCh();
    QString getAppReleaseNotesEn();
    QString getAppReleaseNotesJa();
    QString getAppReleaseNotesKo();
    QString getBiosNoteCh();
    QString getBiosNoteEn();
    QString getBiosNoteJa();
    QString getBiosNoteKo();
    QString getBiosReleaseNotesCh();
    QString getBiosReleaseNotesEn();
    QString getBiosReleaseNotesJa();
    QString getBiosReleaseNotesKo();
    QString getEcNoteCh();
    QString getEcNoteEn();
    QString getEcNoteJa();
    QString getEcNoteKo();
    QString getEcReleaseNotesCh();
    QString getEcReleaseNotesEn();
    QString getEcReleaseNotesJa();
    QString getEcReleaseNotesKo();
    QString getMcuNoteCh();
    QString getMcuNoteEn();
    QString getMcuNoteJa();
    QString getMcuNoteKo();
    QString getMcuReleaseNotesCh();
    QString getMcuReleaseNotesEn();
    QString getMcuReleaseNotesJa();
    QString getMcuReleaseNotesKo();

    // ---- Package downloads ----
    void appUpdatePackagesDownLoad();
    void biosUpdatePackagesDownLoad();
    void ecUpdatePackagesDownLoad();
    void mcuUpdatePackagesDownLoad();
    void abrodDownLoadAppPackages();
    void abrodDownLoadBiosPackages();
    void abrodDownLoadEcPackages();
    void abrodDownLoadMcuPackages();
    QString getBiosFileSize();
    QString getMcuFileSize();

signals:
    // Product information: the workers fetch their data again, and the
    // recommendations shown so far are dropped first.
    void startPost();
    void destoryRecommand();

    // ---- Update checks ----
    // appUpdateResult comes from ApplicationUpdateClient.
    void biosUpdateResult(int result);
    void ecUpdateResult(int result);
    void mcuUpdateResult(int result);
    void appUpdateRequestErr();
    void biosUpdateRequestErr();
    void ecUpdateRequestErr();
    void mcuUpdateRequestErr();
    void appTextShow(QString appVersion);
    void mcuTextShow(QString mcuVersion);
    void changeBiosUpdateText(QString biosText);
    void changeEcUpdateText(QString ecText);
    void showAppUpdateVersion(QString appVer);
    void showBiosUpdateVersion(QString biosVer);
    void showMcuUpdateVersion(QString mcuVer);
    void ecFileNameShow(QString ecFile);
    void stopProgressBar(QString stopType);
    void netWorkNotConnected();

    // ---- Package downloads ----
    // appDownLoadResult comes from ApplicationUpdateClient.
    void biosDownLoadResult(int result);
    void ecDownLoadResult(int result);
    void mcuDownLoadResult(int result);
    void showAppFileSize(QString fileSize);
    void showBiosFileSize(QString fileSize);
    void showEcFileSize(QString fileSize);
    void showMcuFileSize(QString fileSize);
    void showAppProgress(QString appProgressStr, double appProgressDouble, int time);
    void showBiosProgress(QString biosProgressStr, double biosProgressDouble, int time);
    void showEcProgress(QString ecProgressStr, double ecProgressDouble, int time);
    void showMcuProgress(QString mcuProgressStr, double mcuProgressDouble, int time);

    // ---- Daily check: the wallpaper list and the driver list follow it ----
    void clearWallpaperModel();
    void updateDriverVersionForList();
    void checkDriverUpdateForList();

    // Accounts (VornWebClientSignIn.cpp, VornWebClientCodes.cpp,
    // VornWebClientRecovery.cpp, VornWebClientRegistration.cpp,
    // VornWebClientAccountChanges.cpp): no signal carries the request it answers.
public slots:
    void checkEmailForLoginRequestThread(const QString& email);
    void checkPhoneForLoginRequestThread(const QString& countryAreaCode, const QString& mobileNumber);
    void userLoginRequestThread(const QString& email, const QString& password);
    void userPhoneLoginRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                     const QString& password);
    void getUserAccountImgRequestThread(const QString& email);
    QString findImageFile();

    void sendVerifyCodeEmailRequestThread(const QString& email, int verifyCodeType);
    void sendVerifyCodePhoneRequestThread(const QString& email, const QString& countryAreaCode,
                                          const QString& mobileNumber, int verifyCodeType);

    void checkEmailForFindPasswordRequestThread(const QString& email);
    void checkPhoneForFindPasswordRequestThread(const QString& countryAreaCode, const QString& mobileNumber);
    void checkEmailVerificationCodeForFindPasswordRequestThread(const QString& email,
                                                                const QString& verificationCode);
    void checkPhoneVerificationCodeForFindPasswordRequestThread(const QString& email, const QString& countryAreaCode,
                                                                const QString& mobileNumber,
                                                                const QString& verificationCode);
    void recoverTerminalUserPasswordRequestThread(const QString& email, const QString& password);
    void recoverTerminalUserPasswordPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                                       const QString& password);

    void checkEmailRequestThread(const QString& email);
    void checkPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber, int serial);
    void checkEmailVerificationCodeRequestThread(const QString& email, const QString& verificationCode);
    void checkPhoneVerificationCodeRequestThread(const QString& email, const QString& countryAreaCode,
                                                 const QString& mobileNumber, const QString& verificationCode);
    void addUserRequestThread(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                              const QString& password, const QString& username, const QString& imagePath);

    void resetPasswordRequestThread(const QString& email, const QString& oldPassword, const QString& newPassword);
    void resetUsernameRequestThread(const QString& email, const QString& username);
    void changeUserAccountImgRequestThread(const QString& email, const QString& imagePath);
    void checkPhoneForResetPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                              int serial);
    void checkPhoneVerificationCodeForResetPhoneRequestThread(const QString& email, const QString& countryAreaCode,
                                                              const QString& mobileNumber,
                                                              const QString& verificationCode);
    void checkPhoneVerificationCodeForUnbindRequestThread(const QString& email, const QString& countryAreaCode,
                                                          const QString& mobileNumber,
                                                          const QString& verificationCode);
    void unbindPhoneRequestThread(const QString& email, const QString& countryAreaCode, const QString& mobileNumber);

signals:
    void userEmailIsRegisteredForLogin();
    void userEmailNotRegisteredForLogin();
    void userPhoneIsRegisteredForLogin();
    void userPhoneNotRegisteredForLogin();
    void userLoginUserName(const QString& userName);
    void userLoginEmail(const QString& email);
    void userLoginCountryAreaCode(const QString& countryAreaCode);
    void userLoginMobileNumber(const QString& mobileNumber);
    void userLoginSuccess();
    void userLoginPasswordError();
    void userLoginAccountLocked();
    void userLoginFailed();
    void userLoginGetAccountImgStatus(const QString& email, bool status);
    // The existence check before a sign-in or a recovery did not come to an
    // answer (no network, no reply, an error reply): the screens make their
    // button usable again.
    void userEmailOrPhoneCheckFailedForLogin();
    void userEmailOrPhoneCheckFailedForFindPass();

    void userEmailOrPhoneIsRegisteredForFindPass();
    void userEmailOrPhoneNotRegisteredForFindPass();
    void userEmailOrPhoneVerifyCodeCorrectForFindPass();
    void userEmailOrPhoneVerifyCodeErrorForFindPass();
    void userFindPassSuccess();
    void userFindPassFailed();

    void userEmailIsRegisteredForRegister();
    void userEmailNotRegisteredForRegister();
    void userEmailVerifyCodeCorrectForRegister();
    void userEmailVerifyCodeErrorForRegister();
    // The registration's number check answers once, a failure included, with
    // the serial that the page gave the check.
    void userPhoneIsRegisteredForRegister(int serial);
    void userPhoneNotRegisteredForRegister(int serial);
    void userPhoneCheckFailedForRegister(int serial);
    void userPhoneVerifyCodeCorrectForRegister();
    void userPhoneVerifyCodeErrorForRegister();
    void userRegisterSuccess();
    void userRegisterFailed();

    void userChangeOldPasswordError();
    void userChangeNewPasswordSuccess();
    void userChangeNewPasswordFailed();
    void userChangeNameSuccess();
    void userChangeNameFailed();
    void userLoginChangeAccountImgResult(bool result);
    // The number check of a phone change answers once, a failure included,
    // with the serial that the page gave the check.
    void userChangePhoneIsRegistered(int serial);
    void userChangePhoneNotRegistered(int serial);
    void userChangePhoneCheckFailed(int serial);
    void userChangePhoneVerifyCodeCorrect();
    void userChangePhoneVerifyCodeError();
    void userUnbindPhoneVerifyCodeCorrect();
    void userUnbindPhoneVerifyCodeError();
    void userUnbindPhoneSuccess();
    void userUnbindPhoneFailed();

    // Drivers (VornWebClientDrivers.cpp): a driver's update check, and its
    // package's download and unpacking below "./function/Driver/". Every
    // signal carries the driver's name as the page passed it.
public:
    // The check's exchange ("check" or "nonDriverCheck"): the reply's bytes, empty on failure.
    QByteArray requestDriverUpdate(const QString& driverName, const QString& driverVer, const QString& ending);
    // 1 a newer version is offered (hasNewDeviceDriver is emitted), 2 none, -1 failed.
    int DriverUpdateCheck_test(const QString& driverName, const QByteArray& bytes);
    // The download, save and unpacking as one blocking call: 0 or -1.
    int downLoadDriverPackages(const QString& driverName, const QString& driverVersion);
    // Unpacks "./function/Driver/" + the package with 7-Zip, after its own
    // folder has been emptied and its listing checked; true on success.
    static bool decompressDriverPackage(const QString& packageFileName);
    // Deletes every file below the folder, keeping the folders; true when the
    // folder is missing or all went, false at the first file that stays.
    static bool removeFolderFiles(const QString& folderPath);

public slots:
    void driverUpdateRequestThread(QString driverName, QString driverVer);
    // The version is accepted and not used: the service picks the package by name.
    void driverUpdatePackagesDownLoadThread(QString driverName, QString driverVersion);

signals:
    void hasNewDeviceDriver(QString driverName, QString ver);
    void noNewDeviceDriver(QString driverName);
    void driverUpdateRequestErr(QString driverName);
    void driverProcessPercent(QString driverName, int percent);
    void driverPkgDownloadSuccessed(QString driverName);
    void driverPkgDownloadFailed(QString driverName);
    // Declared for the page; nothing emits it.
    void stopDriverCheckTimer(QString driverName);

private:
    // The answer of an account request: a debug line (followed by the
    // result where said), then a signal, if it has one.
    struct AccountAnswer {
        const char* line;
        void (VornWebClient::*signal)() = nullptr;
        bool followedByResult = false;
    };
    using AccountAnswers = std::vector<std::pair<int, AccountAnswer>>;
    // The answer listed for the result, else the other one.
    void answerAccountRequest(int result, const AccountAnswers& byResult, const AccountAnswer& otherwise);
    // A request of the frame whose handler answers by result
    // (AccountRequestRun.h).
    template <typename Build, typename Read>
    void runAccountRequest(Build build, Read read, AccountAnswers byResult, AccountAnswer otherwise);
    // The checks that several flows run, each with its own answers.
    void checkEmailExistence(const QString& email, const AccountAnswer& registered,
                             const AccountAnswer& notRegistered, const AccountAnswer& failed);
    void checkPhoneExistence(const QString& countryAreaCode, const QString& mobileNumber,
                             const AccountAnswer& registered, const AccountAnswer& notRegistered,
                             const AccountAnswer& failed);
    // A number check answered once, a failure too, its answer carrying the
    // check's serial (AccountRequestRun.h).
    using PhoneCheckAnswer = void (VornWebClient::*)(int);
    void checkPhoneNaming(const QString& countryAreaCode, const QString& mobileNumber, PhoneCheckAnswer registered,
                          PhoneCheckAnswer notRegistered, PhoneCheckAnswer failed, int serial);
    void checkEmailCode(const QString& email, const QString& verificationCode, const AccountAnswer& passed,
                        const AccountAnswer& otherwise);
    void checkPhoneCode(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                        const QString& verificationCode, const AccountAnswer& passed, const AccountAnswer& otherwise);
    void answerSignIn(int result, const vorn::web::account::AccountRecord& record);

private slots:
    // updateInfoTimer: the product data fetched again while connected.
    void dailyRefresh();
    // updateCheckTimer: the automatic update checks of the day.
    void dailyCheck();

private:
    // ---- Update checks ----
    // Starts a check; whether it counts as automatic is taken when it starts.
    void startCheck(vorn::web::UpdateKind kind, bool automatic);
    QByteArray buildCheck(vorn::web::UpdateKind kind, const vorn::web::McuUpdateParameters& mcu);
    int readCheck(vorn::web::UpdateKind kind, const QByteArray& bytes);
    void handleCheckResult(vorn::web::UpdateKind kind, bool automatic, int result);
    void askMcuParameters(bool automatic);
    QString note(vorn::web::UpdateKind kind, vorn::web::Note which);

    // ---- Package downloads ----
    void startDownload(vorn::web::UpdateKind kind);
    int downloadPackage(vorn::web::UpdateKind kind);
    void downloadProgress(vorn::web::UpdateKind kind, qint64 received, qint64 total);
    void handleDownloadResult(vorn::web::UpdateKind kind, int result);
    void abortDownload(vorn::web::UpdateKind kind);

    // Per kind, indexed by UpdateKind.
    struct KindState {
        vorn::web::UpdateNotes notes;
        QString sizeText;
        QElapsedTimer progressClock;
        vorn::web::RunningDownload running;
    };
    KindState& state(vorn::web::UpdateKind kind) { return kinds[static_cast<int>(kind)]; }

    vorn::web::UpdateCheckPeers& updatePeers;
    QThread* recommandInfoThread;
    QThread* productInfoThread;
    QThread* contactInfoThread;
    QThread* faqThread;
    QThread* playThread;
    QTimer updateCheckTimer;
    QTimer updateInfoTimer;

    // Set by the starters of automatic checks, taken by the check that starts
    // next (user-interface thread only).
    bool appAutoCheck = false;
    bool biosAutoCheck = false;
    bool ecAutoCheck = false;
    bool mcuAutoCheck = false;
    // An attach may start an automatic MCU check only while none is open.
    bool isMcuAutoUpdateFinish = true;

    // Guards every value that a pool or worker thread stores and another
    // thread reads; held only for the copy.
    mutable QMutex dataMutex;
    std::array<KindState, 4> kinds;
    QString appVersionName;
    QString mcuVersionName;

    // ---- Product information, reports and wallpapers ----
    // (VornWebClientProductInfo.cpp, VornWebClientReports.cpp,
    // VornWebClientWallpapers.cpp)
public slots:
    // pvicayStart: the privacy page's start, which starts every worker;
    // otherwise the accessories of the list, or else the recommended product
    // of the model, on the page's behalf.
    void productInfoRequestThread(QVariantList list, QString productModel, QString langType, bool pvicayStart);
    // The PC's warranty text and device name, then the contact record, both
    // on the product-information thread.
    void contactInfoRequestThread(QString langType);
    QString getFAQWebsite();
    QString getPlayWebsite();
    QString getContact();
    // Whether a request that a page started has not yet ended.
    bool getAllowQmlPostContact();
    void setAllowQmlPostContact(bool newAllowQmlPostContact);
    bool getAllowQmlPostProductInfo();
    void setAllowQmlPostProductInfo(bool newAllowQmlPostProductInfo);
    bool getAllowQmlPostRecommandInfo();
    void setAllowQmlPostRecommandInfo(bool newAllowQmlPostRecommandInfo);

    void addFeedbackInformationRequestThread(QString email, QString content);
    void warrantyTimeRequestThread();
    // The activation report, in user mode only.
    void sendActivationInformation();

    void backgroundThumbnailsListRequestThread();
    void backgroundThumbnailsDownloadThread();
    void backgroundPictureDownloadThread(QString guid);
    void backgroundPictureAutoDownloadThread(QString guid);
    bool checkBackgroundPictureExist(QString guid);
    bool isImageValid(QString filePath);
    QString getCurrentWallpaper();

signals:
    // 0 failed, 1 stored for a page, 2 an accessory stored at start-up, 3 the PC stored at start-up.
    void productInfoUpdateResult(int result);
    // 0 failed, 1 stored for a page, 2 stored at start-up.
    void recommandInfoUpdateResult(int result);
    // 0 failed, 1 read.
    void contactInfoUpdateResult(int result);
    void faqLinkUpdateResult(int result);
    void playLinkUpdateResult(int result);
    void warrantyInfoUpdateResult(int result);
    void getVornDeviceNameSuccess(QString deviceName);
    void enableDriverUpdateButton();
    // Start one page request on its worker's thread.
    void postProductInfoSignal();
    void postRecommandInfoSignal();
    void postContactInfoSignal();

    void userAddFeedbackInformationSuccess();
    void userAddFeedbackInformationFailed();
    void warrantyTimeSignal(QString warrantyTime);
    // The end date as "yyyy/MM/dd", empty when it does not parse.
    void warrantyTimeTotalSignal(QString totalWarrantyPeriod, QString warrantyTime);

    void backgroundThumbnailsListGetSuccess();
    void backgroundThumbnailsListGetNone();
    void backgroundThumbnailsListGetFailed();
    void backgroundThumbnailsDownloaded(QString guid, bool backgroundPictureExistFlag);
    void backgroundPictureDownloadPercent(QString guid, int percent);
    void backgroundPictureDownloadStatus(QString guid, bool status);
    void backgroundPictureAutoDownloadStatus(QString guid, bool status);

private:
    // Creates the workers, moves each to its thread and connects them.
    void setUpProductInformation();
    void keepText(QString& member, const QString& text);
    QString keptText(const QString& member) const;

    void sendActivationInformationThread();

    void startPictureDownload(QString guid, bool automatic);
    // Takes its turn among the thumbnails and the pictures fetched by
    // themselves; then(result) on the user-interface thread.
    void runBackgroundDownload(vorn::web::BackgroundFile file, const QString& guid, std::function<void(int)> then);
    int downloadBackground(vorn::web::BackgroundFile file, const QString& guid);

    postContactInfo* contactWorker = nullptr;
    postFAQ* faqWorker = nullptr;
    postPlay* playWorker = nullptr;
    postProductInfo* productWorker = nullptr;
    postRecommandInfo* recommendWorker = nullptr;
    std::atomic<bool> allowQmlPostContact{false};
    std::atomic<bool> allowQmlPostProductInfo{false};
    std::atomic<bool> allowQmlPostRecommandInfo{false};
    // Under dataMutex.
    QString contactRecord;
    QString faqLink;
    QString playLink;
    QList<vorn::web::BackgroundThumbnailInfo> thumbnailsList;
    vorn::web::DownloadTurns backgroundTurns{vorn::web::timing::picturesAtOnce};
};

/*
 * Lets QML pages that talk to a web service run without a network: requests go to record() and
 * return at once, while questions with a direct answer go to reply<T>() with the return type the
 * page expects. Outcomes of requests travel separately, as signals that no method here emits. A
 * typical test therefore lets the page call a request, checks the recorded name and arguments, and
 * then emits the signal for the outcome it wants to see handled. Nothing ties a request to a
 * signal, so success, failure or no answer at all can follow the same call.
 */
#pragma once
// Stand-in for the web-service client (vornWebClient): every call is
// recorded and answered from the bench's table; tests emit the signals
// themselves. Members are added here as the pages come to use them.

#include "qmlbench/RecordingObject.h"

// Adds no data members of its own: what a page learns comes from a reply or from the arguments of
// a signal. A new method must be a slot or Q_INVOKABLE, or QML cannot call it, and its spelling
// must match the pages, which look it up by name at run time.
class FakeVornWebClient : public vorn::qmlbench::RecordingObject {
    Q_OBJECT

public:
    using RecordingObject::RecordingObject;

public slots:
    // The file is not opened here. The path only goes along with the call, so a test can use a
    // path that does not exist and still have the page treat it as valid.
    bool isImageValid(const QString& filePath) { return reply<bool>(__func__, {filePath}); }
    // Despite the Thread in the names of these requests, no thread is started: the call is
    // recorded in the caller's thread before it returns, so a test can look at the record straight
    // after the page has acted.
    void contactInfoRequestThread(const QString& langType) { record(__func__, {langType}); }
    // Independent of contactInfoRequestThread: recording a request does not change this answer. A
    // test that needs it to differ before and after a request has to change the table in between.
    bool getAllowQmlPostContact() { return reply<bool>(__func__, {}); }
    QString getContact() { return reply<QString>(__func__, {}); }
    QString getFAQWebsite() { return reply<QString>(__func__, {}); }
    QString getPlayWebsite() { return reply<QString>(__func__, {}); }
    void warrantyTimeRequestThread() { record(__func__, {}); }
    void productInfoRequestThread(const QVariantList& list, const QString& productModel, const QString& langType,
                                  bool pvicayStart)
    {
        // The list goes in as one argument, so the record has four entries in declaration order,
        // whether the list holds no items or twenty.
        record(__func__, {list, productModel, langType, pvicayStart});
    }
    bool getAllowQmlPostProductInfo() { return reply<bool>(__func__, {}); }
    bool getAllowQmlPostRecommandInfo() { return reply<bool>(__func__, {}); }
    void backgroundThumbnailsListRequestThread() { record(__func__, {}); }
    void backgroundThumbnailsDownloadThread() { record(__func__, {}); }
    // Takes the same argument as backgroundPictureAutoDownloadThread, so only the recorded name
    // shows which of the two the page called. Their outcomes are separate too:
    // backgroundPictureDownloadStatus and backgroundPictureAutoDownloadStatus.
    void backgroundPictureDownloadThread(const QString& guid) { record(__func__, {guid}); }
    void backgroundPictureAutoDownloadThread(const QString& guid) { record(__func__, {guid}); }
    // Answered from the table alone. Emitting backgroundThumbnailsDownloaded with its flag set to
    // true does not change this reply, so a test that uses both has to keep them in agreement.
    bool checkBackgroundPictureExist(const QString& guid) { return reply<bool>(__func__, {guid}); }
    void biosUpdateRequestThread() { record(__func__, {}); }
    void ecUpdateRequestThread() { record(__func__, {}); }
    void sendMcuUpdateRequest() { record(__func__, {}); }
    // The suffix is part of the method name, so each of the four variants is a question of its
    // own: an answer entered for getBiosNoteCh is not one for getBiosNoteEn. Notes and release
    // notes are likewise separate, which makes eight names for BIOS, and the same for EC, MCU and
    // the app.
    QString getBiosNoteCh() { return reply<QString>(__func__, {}); }
    QString getBiosNoteEn() { return reply<QString>(__func__, {}); }
    QString getBiosNoteJa() { return reply<QString>(__func__, {}); }
    QString getBiosNoteKo() { return reply<QString>(__func__, {}); }
    QString getBiosReleaseNotesCh() { return reply<QString>(__func__, {}); }
    QString getBiosReleaseNotesEn() { return reply<QString>(__func__, {}); }
    QString getBiosReleaseNotesJa() { return reply<QString>(__func__, {}); }
    QString getBiosReleaseNotesKo() { return reply<QString>(__func__, {}); }
    QString getEcNoteCh() { return reply<QString>(__func__, {}); }
    QString getEcNoteEn() { return reply<QString>(__func__, {}); }
    QString getEcNoteJa() { return reply<QString>(__func__, {}); }
    QString getEcNoteKo() { return reply<QString>(__func__, {}); }
    QString getEcReleaseNotesCh() { return reply<QString>(__func__, {}); }
    QString getEcReleaseNotesEn() { return reply<QString>(__func__, {}); }
    QString getEcReleaseNotesJa() { return reply<QString>(__func__, {}); }
    QString getEcReleaseNotesKo() { return reply<QString>(__func__, {}); }
    QString getMcuNoteCh() { return reply<QString>(__func__, {}); }
    QString getMcuNoteEn() { return reply<QString>(__func__, {}); }
    QString getMcuNoteJa() { return reply<QString>(__func__, {}); }
    QString getMcuNoteKo() { return reply<QString>(__func__, {}); }
    QString getMcuReleaseNotesCh() { return reply<QString>(__func__, {}); }
    QString getMcuReleaseNotesEn() { return reply<QString>(__func__, {}); }
    QString getMcuReleaseNotesJa() { return reply<QString>(__func__, {}); }
    QString getMcuReleaseNotesKo() { return reply<QString>(__func__, {}); }
    // No package is fetched and no progress is produced. To take a page through a download the
    // test emits showBiosProgress as often as it likes and then biosDownLoadResult.
    void biosUpdatePackagesDownLoad() { record(__func__, {}); }
    void ecUpdatePackagesDownLoad() { record(__func__, {}); }
    void checkAppUpdateBegin() { record(__func__, {}); }
    void appUpdatePackagesDownLoad() { record(__func__, {}); }
    void mcuUpdatePackagesDownLoad() { record(__func__, {}); }
    // Recorded under a name of its own, apart from appUpdatePackagesDownLoad, so a test can tell
    // which of the two download calls the page chose.
    void abrodDownLoadAppPackages() { record(__func__, {}); }
    void abrodDownLoadBiosPackages() { record(__func__, {}); }
    void abrodDownLoadEcPackages() { record(__func__, {}); }
    void abrodDownLoadMcuPackages() { record(__func__, {}); }
    void driverUpdateRequestThread(const QString& driverName, const QString& driverVer)
    {
        // The name comes before the version, both as strings. driverUpdatePackagesDownLoadThread
        // records the same layout, so a check must look at the method name as well as the
        // arguments.
        record(__func__, {driverName, driverVer});
    }
    void driverUpdatePackagesDownLoadThread(const QString& driverName, const QString& driverVersion)
    {
        record(__func__, {driverName, driverVersion});
    }
    void addFeedbackInformationRequestThread(const QString& email, const QString& content)
    {
        record(__func__, {email, content});
    }
    QString getAppNoteCh() { return reply<QString>(__func__, {}); }
    QString getAppNoteEn() { return reply<QString>(__func__, {}); }
    QString getAppNoteJa() { return reply<QString>(__func__, {}); }
    QString getAppNoteKo() { return reply<QString>(__func__, {}); }
    QString getAppReleaseNotesCh() { return reply<QString>(__func__, {}); }
    QString getAppReleaseNotesEn() { return reply<QString>(__func__, {}); }
    QString getAppReleaseNotesJa() { return reply<QString>(__func__, {}); }
    QString getAppReleaseNotesKo() { return reply<QString>(__func__, {}); }

    // Accounts: registration, the sign-in it ends with, and the changes of
    // the account details.
    void userLoginRequestThread(const QString& email, const QString& password)
    {
        // Both values are recorded just as the page passed them, without a check: an empty email
        // makes an entry like any other. What follows depends on which userLogin signal the test
        // emits.
        record(__func__, {email, password});
    }
    // Returns the table's string through reply() and shows no file dialog itself, so a page test
    // can go on to the image step without a user choosing a file.
    QString findImageFile() { return reply<QString>(__func__, {}); }
    void getUserAccountImgRequestThread(const QString& email) { record(__func__, {email}); }
    // The type is recorded as a plain number with no range check, so a test can see exactly which
    // code the page asked for.
    void sendVerifyCodeEmailRequestThread(const QString& email, int verifyCodeType)
    {
        record(__func__, {email, verifyCodeType});
    }
    // The email comes first here too, ahead of the area code and number: the record has four
    // entries, with the type last.
    void sendVerifyCodePhoneRequestThread(const QString& email, const QString& countryAreaCode,
                                          const QString& mobileNumber, int verifyCodeType)
    {
        record(__func__, {email, countryAreaCode, mobileNumber, verifyCodeType});
    }
    void checkEmailRequestThread(const QString& email) { record(__func__, {email}); }
    // The serial is recorded as the third argument, and the three phone check signals for
    // registration carry an int of the same name. A page that passes 4 can be answered with 4, or
    // with 3 to see how it treats the answer to an earlier check.
    void checkPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber, int serial)
    {
        record(__func__, {countryAreaCode, mobileNumber, serial});
    }
    void checkEmailVerificationCodeRequestThread(const QString& email, const QString& verificationCode)
    {
        record(__func__, {email, verificationCode});
    }
    // Registration, phone change, unbinding and password recovery each have such a call with the
    // same four strings in the same order. Only the recorded name tells them apart, so sending one
    // of them through another would hide a page that calls the wrong step.
    void checkPhoneVerificationCodeRequestThread(const QString& email, const QString& countryAreaCode,
                                                 const QString& mobileNumber, const QString& verificationCode)
    {
        record(__func__, {email, countryAreaCode, mobileNumber, verificationCode});
    }
    void addUserRequestThread(const QString& email, const QString& countryAreaCode, const QString& mobileNumber,
                              const QString& password, const QString& username, const QString& imagePath)
    {
        // All six values are strings, so the compiler would not notice a changed order. Tests that
        // compare arguments by position rely on this one, with the password fourth and the image
        // path last.
        record(__func__, {email, countryAreaCode, mobileNumber, password, username, imagePath});
    }
    void resetPasswordRequestThread(const QString& email, const QString& oldPassword, const QString& newPassword)
    {
        // The old password precedes the new one. The old one is not verified here; a test plays a
        // mismatch by emitting userChangeOldPasswordError.
        record(__func__, {email, oldPassword, newPassword});
    }
    void resetUsernameRequestThread(const QString& email, const QString& username)
    {
        record(__func__, {email, username});
    }
    void changeUserAccountImgRequestThread(const QString& email, const QString& imagePath)
    {
        record(__func__, {email, imagePath});
    }
    // Same arguments as checkPhoneRequestThread, but the outcomes are the userChangePhone signals,
    // which also carry a serial.
    void checkPhoneForResetPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                              int serial)
    {
        record(__func__, {countryAreaCode, mobileNumber, serial});
    }
    void checkPhoneVerificationCodeForResetPhoneRequestThread(const QString& email, const QString& countryAreaCode,
                                                              const QString& mobileNumber,
                                                              const QString& verificationCode)
    {
        record(__func__, {email, countryAreaCode, mobileNumber, verificationCode});
    }
    void checkPhoneVerificationCodeForUnbindRequestThread(const QString& email, const QString& countryAreaCode,
                                                          const QString& mobileNumber,
                                                          const QString& verificationCode)
    {
        record(__func__, {email, countryAreaCode, mobileNumber, verificationCode});
    }
    void unbindPhoneRequestThread(const QString& email, const QString& countryAreaCode, const QString& mobileNumber)
    {
        // Not tied to the code check before it: the call is recorded even if
        // userUnbindPhoneVerifyCodeCorrect was never emitted, so a test of the order has to
        // compare the records.
        record(__func__, {email, countryAreaCode, mobileNumber});
    }

    // Sign-in and the recovery of a forgotten password.
    void checkEmailForLoginRequestThread(const QString& email) { record(__func__, {email}); }
    // Takes no serial, unlike the checks for registration and phone change, and the login signals
    // carry none either: an answer cannot be matched to one particular check.
    void checkPhoneForLoginRequestThread(const QString& countryAreaCode, const QString& mobileNumber)
    {
        record(__func__, {countryAreaCode, mobileNumber});
    }
    void userPhoneLoginRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                     const QString& password)
    {
        record(__func__, {countryAreaCode, mobileNumber, password});
    }
    // The email and phone checks for recovery share their outcome signals, the userEmailOrPhone
    // ones ending in ForFindPass. The recorded name is what shows which way the page went.
    void checkEmailForFindPasswordRequestThread(const QString& email) { record(__func__, {email}); }
    void checkPhoneForFindPasswordRequestThread(const QString& countryAreaCode, const QString& mobileNumber)
    {
        record(__func__, {countryAreaCode, mobileNumber});
    }
    void checkEmailVerificationCodeForFindPasswordRequestThread(const QString& email, const QString& verificationCode)
    {
        record(__func__, {email, verificationCode});
    }
    void checkPhoneVerificationCodeForFindPasswordRequestThread(const QString& email, const QString& countryAreaCode,
                                                                const QString& mobileNumber,
                                                                const QString& verificationCode)
    {
        record(__func__, {email, countryAreaCode, mobileNumber, verificationCode});
    }
    void recoverTerminalUserPasswordRequestThread(const QString& email, const QString& password)
    {
        record(__func__, {email, password});
    }
    // Identifies the account by area code and number, where
    // recoverTerminalUserPasswordRequestThread uses the email. Both ways end in the same
    // userFindPassSuccess or userFindPassFailed.
    void recoverTerminalUserPasswordPhoneRequestThread(const QString& countryAreaCode, const QString& mobileNumber,
                                                       const QString& password)
    {
        record(__func__, {countryAreaCode, mobileNumber, password});
    }

signals:
    void productInfoUpdateResult(int result);
    void getVornDeviceNameSuccess(const QString& deviceName);
    void contactInfoUpdateResult(int result);
    void faqLinkUpdateResult(int result);
    void playLinkUpdateResult(int result);
    void warrantyInfoUpdateResult(int result);
    void warrantyTimeSignal(const QString& warrantyTime);
    // Both arguments are strings, so a swap would compile: the total period comes first, then the
    // same kind of value that warrantyTimeSignal carries alone.
    void warrantyTimeTotalSignal(const QString& totalWarrantyPeriod, const QString& warrantyTime);
    void recommandInfoUpdateResult(int result);
    void destoryRecommand();
    void backgroundThumbnailsListGetSuccess();
    void backgroundThumbnailsListGetNone();
    void backgroundThumbnailsListGetFailed();
    void backgroundThumbnailsDownloaded(const QString& guid, bool backgroundPictureExistFlag);
    // The guid says which picture is meant, so a test can interleave several downloads and check
    // that each one changes only its own entry.
    void backgroundPictureDownloadPercent(const QString& guid, int percent);
    void backgroundPictureDownloadStatus(const QString& guid, bool status);
    void backgroundPictureAutoDownloadStatus(const QString& guid, bool status);
    void clearWallpaperModel();
    void appUpdateResult(int result);
    void appDownLoadResult(int result);
    void biosUpdateResult(int result);
    void ecUpdateResult(int result);
    void mcuUpdateResult(int result);
    void biosUpdateRequestErr();
    void ecUpdateRequestErr();
    void mcuUpdateRequestErr();
    void mcuTextShow(const QString& mcuVersion);
    void changeBiosUpdateText(const QString& biosText);
    void changeEcUpdateText(const QString& ecText);
    void showBiosUpdateVersion(const QString& biosVer);
    void showMcuUpdateVersion(const QString& mcuVer);
    void ecFileNameShow(const QString& ecFile);
    void stopProgressBar(const QString& stopType);
    void biosDownLoadResult(int result);
    void ecDownLoadResult(int result);
    void mcuDownLoadResult(int result);
    void showBiosFileSize(const QString& fileSize);
    void showEcFileSize(const QString& fileSize);
    void showMcuFileSize(const QString& fileSize);
    // Text and number are independent arguments; nothing here derives one from the other, so the
    // test has to pass a pair that belongs together.
    void showBiosProgress(const QString& biosProgressStr, double biosProgressDouble, int time);
    void showEcProgress(const QString& ecProgressStr, double ecProgressDouble, int time);
    void showMcuProgress(const QString& mcuProgressStr, double mcuProgressDouble, int time);
    void updateDriverVersionForList();
    void checkDriverUpdateForList();
    void enableDriverUpdateButton();
    // The driver signals carry the driver's name because one page may have several requests open;
    // emit the same string the page passed in if its entry is to react.
    void hasNewDeviceDriver(const QString& driverName, const QString& ver);
    void noNewDeviceDriver(const QString& driverName);
    void driverUpdateRequestErr(const QString& driverName);
    void driverProcessPercent(const QString& driverName, int percent);
    void driverPkgDownloadSuccessed(const QString& driverName);
    void driverPkgDownloadFailed(const QString& driverName);
    void userAddFeedbackInformationSuccess();
    void userAddFeedbackInformationFailed();
    void userLoginGetAccountImgStatus(const QString& email, bool status);
    void userEmailIsRegisteredForRegister();
    void userEmailNotRegisteredForRegister();
    void userEmailVerifyCodeCorrectForRegister();
    void userEmailVerifyCodeErrorForRegister();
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
    void userChangePhoneIsRegistered(int serial);
    void userChangePhoneNotRegistered(int serial);
    void userChangePhoneCheckFailed(int serial);
    void userChangePhoneVerifyCodeCorrect();
    void userChangePhoneVerifyCodeError();
    void userUnbindPhoneVerifyCodeCorrect();
    void userUnbindPhoneVerifyCodeError();
    void userUnbindPhoneSuccess();
    void userUnbindPhoneFailed();
    void netWorkNotConnected();
    // Passing QString by value makes no difference to connections: Qt normalizes const QString&
    // and QString to the same signature.
    void appTextShow(QString appVersion);
    void showAppUpdateVersion(QString appVer);
    void showAppFileSize(QString fileSize);
    void showAppProgress(QString appProgressStr, double appProgressDouble, int time);
    void userEmailIsRegisteredForLogin();
    void userEmailNotRegisteredForLogin();
    void userPhoneIsRegisteredForLogin();
    void userPhoneNotRegisteredForLogin();
    // One failure signal serves both the email and the phone check, while the registered and not
    // registered outcomes have a signal for each.
    void userEmailOrPhoneCheckFailedForLogin();
    // userLoginSuccess has no arguments, so the account details reach a page through this signal
    // and the three after it. A test that expects them on the page has to emit them as well.
    void userLoginUserName(const QString& userName);
    void userLoginEmail(const QString& email);
    void userLoginCountryAreaCode(const QString& countryAreaCode);
    void userLoginMobileNumber(const QString& mobileNumber);
    void userLoginSuccess();
    void userLoginPasswordError();
    void userLoginAccountLocked();
    void userLoginFailed();
    void userEmailOrPhoneIsRegisteredForFindPass();
    void userEmailOrPhoneNotRegisteredForFindPass();
    void userEmailOrPhoneCheckFailedForFindPass();
    void userEmailOrPhoneVerifyCodeCorrectForFindPass();
    void userEmailOrPhoneVerifyCodeErrorForFindPass();
    void userFindPassSuccess();
    void userFindPassFailed();
};

/*
 * Holds one language's interface texts as strings that other code reaches by name through Qt's
 * property system. For each key, three declarations work together: the property names the member
 * that stores the text and the signal that reports a change, and moc generates the reading, the
 * writing and the signal's body. Writing a different text stores it and then emits the signal;
 * writing an equal text does neither. Pages follow single texts by these signals, and a change of
 * language by AppInfo, which puts another table object in place of the current one.
 */
#pragma once
// The text table of the user interface: one text property per key, each with
// its change signal. The pages bind to these names as they are, misspellings
// included. A base object holds every text empty; the language classes fill it.

#include <QObject>
#include <QString>

// A new key needs a property, a signal and a member here, and a text from each language class. The
// three lists keep the same order, which makes a gap easy to find. moc rejects a property whose
// NOTIFY signal is not declared, and a wrong MEMBER name does not compile, but a language that
// leaves a key out shows up only at run time, as a blank text.
class LangSetting : public QObject
{
    Q_OBJECT
    // Recommendations, device information, device and driver updates, power modes when unplugged
    Q_PROPERTY(QString recommend MEMBER recommend NOTIFY recommendChanged)
    Q_PROPERTY(QString seeMore MEMBER seeMore NOTIFY seeMoreChanged)
    Q_PROPERTY(QString deviceInfo MEMBER deviceInfo NOTIFY deviceInfoChanged)
    Q_PROPERTY(QString details MEMBER details NOTIFY detailsChanged)
    Q_PROPERTY(QString noPowerMode MEMBER noPowerMode NOTIFY noPowerModeChanged)
    Q_PROPERTY(QString deviceUpdate MEMBER deviceUpdate NOTIFY deviceUpdateChanged)
    Q_PROPERTY(QString powerMode MEMBER powerMode NOTIFY powerModeChanged)
    Q_PROPERTY(QString needInterNet MEMBER needInterNet NOTIFY needInterNetChanged)
    Q_PROPERTY(QString winUpdate MEMBER winUpdate NOTIFY winUpdateChanged)
    Q_PROPERTY(QString ecUpdate MEMBER ecUpdate NOTIFY ecUpdateChanged)
    Q_PROPERTY(QString biosUpdate MEMBER biosUpdate NOTIFY biosUpdateChanged)
    Q_PROPERTY(QString dirverUpdate MEMBER dirverUpdate NOTIFY dirverUpdateChanged)
    Q_PROPERTY(QString fingerDirver MEMBER fingerDirver NOTIFY fingerDirverChanged)
    Q_PROPERTY(QString deviceDirver MEMBER deviceDirver NOTIFY deviceDirverChanged)
    Q_PROPERTY(QString checkUpdate MEMBER checkUpdate NOTIFY checkUpdateChanged)
    Q_PROPERTY(QString downLoadUpdate MEMBER downLoadUpdate NOTIFY downLoadUpdateChanged)
    Q_PROPERTY(QString noUpdate MEMBER noUpdate NOTIFY noUpdateChanged)
    Q_PROPERTY(QString loadDate MEMBER loadDate NOTIFY loadDateChanged)
    Q_PROPERTY(QString buyBtn MEMBER buyBtn NOTIFY buyBtnChanged)
    Q_PROPERTY(QString mcuVer MEMBER mcuVer NOTIFY mcuVerChanged)
    Q_PROPERTY(QString updateing MEMBER updateing NOTIFY updateingChanged)
    Q_PROPERTY(QString updateInstall MEMBER updateInstall NOTIFY updateInstallChanged)
    Q_PROPERTY(QString updateFail MEMBER updateFail NOTIFY updateFailChanged)
    Q_PROPERTY(QString retry MEMBER retry NOTIFY retryChanged)
    Q_PROPERTY(QString mcuUpdateFail MEMBER mcuUpdateFail NOTIFY mcuUpdateFailChanged)
    Q_PROPERTY(QString contactInfo MEMBER contactInfo NOTIFY contactInfoChanged)
    Q_PROPERTY(QString website MEMBER website NOTIFY websiteChanged)
    Q_PROPERTY(QString eMail MEMBER eMail NOTIFY eMailChanged)
    Q_PROPERTY(QString helpSupport MEMBER helpSupport NOTIFY helpSupportChanged)
    Q_PROPERTY(QString productDetails MEMBER productDetails NOTIFY productDetailsChanged)
    Q_PROPERTY(QString productHelp MEMBER productHelp NOTIFY productHelpChanged)
    Q_PROPERTY(QString afterSales MEMBER afterSales NOTIFY afterSalesChanged)
    Q_PROPERTY(QString deviceName MEMBER deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString deviceModel MEMBER deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(QString serialNumber MEMBER serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString gpu MEMBER gpu NOTIFY gpuChanged)
    Q_PROPERTY(QString processor MEMBER processor NOTIFY processorChanged)
    Q_PROPERTY(QString memory MEMBER memory NOTIFY memoryChanged)
    Q_PROPERTY(QString storage MEMBER storage NOTIFY storageChanged)
    Q_PROPERTY(QString biosVer MEMBER biosVer NOTIFY biosVerChanged)
    Q_PROPERTY(QString systemVer MEMBER systemVer NOTIFY systemVerChanged)
    Q_PROPERTY(QString biosUpdateingTitle MEMBER biosUpdateingTitle NOTIFY biosUpdateingTitleChanged)
    Q_PROPERTY(QString biosUpdateingText MEMBER biosUpdateingText NOTIFY biosUpdateingTextChanged)
    Q_PROPERTY(QString denyBtn MEMBER denyBtn NOTIFY denyBtnChanged)
    Q_PROPERTY(QString yesBtn MEMBER yesBtn NOTIFY yesBtnChanged)
    Q_PROPERTY(QString sureBtn MEMBER sureBtn NOTIFY sureBtnChanged)
    Q_PROPERTY(QString biosErrTitle MEMBER biosErrTitle NOTIFY biosErrTitleChanged)
    Q_PROPERTY(QString biosErrText MEMBER biosErrText NOTIFY biosErrTextChanged)
    Q_PROPERTY(QString ecUpdateTitle MEMBER ecUpdateTitle NOTIFY ecUpdateTitleChanged)
    Q_PROPERTY(QString ecUpdateText MEMBER ecUpdateText NOTIFY ecUpdateTextChanged)
    Q_PROPERTY(QString dockInfoText MEMBER dockInfoText NOTIFY dockInfoTextChanged)
    Q_PROPERTY(QString networkErr MEMBER networkErr NOTIFY networkErrChanged)
    Q_PROPERTY(QString networkErrText MEMBER networkErrText NOTIFY networkErrTextChanged)
    Q_PROPERTY(QString install MEMBER install NOTIFY installChanged)
    Q_PROPERTY(QString currentVersion MEMBER currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString downLoad MEMBER downLoad NOTIFY downLoadChanged)
    Q_PROPERTY(QString sleepText MEMBER sleepText NOTIFY sleepTextChanged)
    Q_PROPERTY(QString noActionText MEMBER noActionText NOTIFY noActionTextChanged)
    Q_PROPERTY(QString hibernateText MEMBER hibernateText NOTIFY hibernateTextChanged)
    Q_PROPERTY(QString shutDownText MEMBER shutDownText NOTIFY shutDownTextChanged)
    Q_PROPERTY(QString batteryPowered MEMBER batteryPowered NOTIFY batteryPoweredChanged)
    Q_PROPERTY(QString batteryPoweredTextNew MEMBER batteryPoweredTextNew NOTIFY batteryPoweredTextNewChanged)
    Q_PROPERTY(QString sleepTextNew MEMBER sleepTextNew NOTIFY sleepTextNewChanged)
    Q_PROPERTY(QString hibernateTextNew MEMBER hibernateTextNew NOTIFY hibernateTextNewChanged)
    Q_PROPERTY(QString crossScenarioPowerMode MEMBER crossScenarioPowerMode NOTIFY crossScenarioPowerModeChanged)
    Q_PROPERTY(QString noAction MEMBER noAction NOTIFY noActionChanged)
    Q_PROPERTY(QString sleep MEMBER sleep NOTIFY sleepChanged)
    Q_PROPERTY(QString hibernate MEMBER hibernate NOTIFY hibernateChanged)
    Q_PROPERTY(QString shutDown MEMBER shutDown NOTIFY shutDownChanged)
    Q_PROPERTY(QString powerPopupTitle MEMBER powerPopupTitle NOTIFY powerPopupTitleChanged)
    Q_PROPERTY(QString powerPopupText MEMBER powerPopupText NOTIFY powerPopupTextChanged)
    // Language menu, application menu, power-mode names
    Q_PROPERTY(QString chinese MEMBER chinese NOTIFY chineseChanged)
    Q_PROPERTY(QString english MEMBER english NOTIFY englishChanged)
    Q_PROPERTY(QString japenese MEMBER japenese NOTIFY japeneseChanged)
    Q_PROPERTY(QString korean MEMBER korean NOTIFY koreanChanged)
    Q_PROPERTY(QString languageSetting MEMBER languageSetting NOTIFY languageSettingChanged)
    Q_PROPERTY(QString softwareVer MEMBER softwareVer NOTIFY softwareVerChanged)
    Q_PROPERTY(QString autoStart MEMBER autoStart NOTIFY autoStartChanged)
    Q_PROPERTY(QString exitApp MEMBER exitApp NOTIFY exitAppChanged)
    Q_PROPERTY(QString performanceMode MEMBER performanceMode NOTIFY performanceModeChanged)
    Q_PROPERTY(QString equilibriumMode MEMBER equilibriumMode NOTIFY equilibriumModeChanged)
    Q_PROPERTY(QString powerSavingMode MEMBER powerSavingMode NOTIFY powerSavingModeChanged)
    // Application-updating, no-network and privacy pages
    Q_PROPERTY(QString appUpdateText MEMBER appUpdateText NOTIFY appUpdateTextChanged)
    Q_PROPERTY(QString noNetText MEMBER noNetText NOTIFY noNetTextChanged)
    Q_PROPERTY(QString close MEMBER close NOTIFY closeChanged)
    Q_PROPERTY(QString stillEnter MEMBER stillEnter NOTIFY stillEnterChanged)
    Q_PROPERTY(QString choice MEMBER choice NOTIFY choiceChanged)
    Q_PROPERTY(QString allow MEMBER allow NOTIFY allowChanged)
    Q_PROPERTY(QString find MEMBER find NOTIFY findChanged)
    Q_PROPERTY(QString positionClose MEMBER positionClose NOTIFY positionCloseChanged)
    Q_PROPERTY(QString positionOpen MEMBER positionOpen NOTIFY positionOpenChanged)
    Q_PROPERTY(QString send MEMBER send NOTIFY sendChanged)
    Q_PROPERTY(QString privacy MEMBER privacy NOTIFY privacyChanged)
    Q_PROPERTY(QString start MEMBER start NOTIFY startChanged)
    Q_PROPERTY(QString infos1 MEMBER infos1 NOTIFY infos1Changed)
    Q_PROPERTY(QString infos2 MEMBER infos2 NOTIFY infos2Changed)
    // BIOS-updating window, application update, graphics-dock information, dock LED, update pop-ups and update states
    Q_PROPERTY(QString biosing MEMBER biosing NOTIFY biosingChanged)
    Q_PROPERTY(QString biosWarring MEMBER biosWarring NOTIFY biosWarringChanged)
    Q_PROPERTY(QString appText MEMBER appText NOTIFY appTextChanged)
    Q_PROPERTY(QString appTitle MEMBER appTitle NOTIFY appTitleChanged)
    Q_PROPERTY(QString appNewText MEMBER appNewText NOTIFY appNewTextChanged)
    Q_PROPERTY(QString appNewTitle MEMBER appNewTitle NOTIFY appNewTitleChanged)
    Q_PROPERTY(QString graphicsInfoText MEMBER graphicsInfoText NOTIFY graphicsInfoTextChanged)
    Q_PROPERTY(QString gpuModel MEMBER gpuModel NOTIFY gpuModelChanged)
    Q_PROPERTY(QString noInterNetText MEMBER noInterNetText NOTIFY noInterNetTextChanged)
    Q_PROPERTY(QString noInterNetTitleText MEMBER noInterNetTitleText NOTIFY noInterNetTitleTextChanged)
    Q_PROPERTY(QString noUpdateText MEMBER noUpdateText NOTIFY noUpdateTextChanged)
    Q_PROPERTY(QString isNewVersion MEMBER isNewVersion NOTIFY isNewVersionChanged)
    Q_PROPERTY(QString notDisturb MEMBER notDisturb NOTIFY notDisturbChanged)
    Q_PROPERTY(QString notDisturbText MEMBER notDisturbText NOTIFY notDisturbTextChanged)
    Q_PROPERTY(QString openSwitch MEMBER openSwitch NOTIFY openSwitchChanged)
    Q_PROPERTY(QString closeSwitch MEMBER closeSwitch NOTIFY closeSwitchChanged)
    Q_PROPERTY(QString ledColoer MEMBER ledColoer NOTIFY ledColoerChanged)
    Q_PROPERTY(QString haveMcuVer MEMBER haveMcuVer NOTIFY haveMcuVerChanged)
    Q_PROPERTY(QString isUpdateing MEMBER isUpdateing NOTIFY isUpdateingChanged)
    Q_PROPERTY(QString dlFinTitle MEMBER dlFinTitle NOTIFY dlFinTitleChanged)
    Q_PROPERTY(QString updateNow MEMBER updateNow NOTIFY updateNowChanged)
    Q_PROPERTY(QString canDownPopup MEMBER canDownPopup NOTIFY canDownPopupChanged)
    Q_PROPERTY(QString canDown MEMBER canDown NOTIFY canDownChanged)
    Q_PROPERTY(QString newVerText MEMBER newVerText NOTIFY newVerTextChanged)
    Q_PROPERTY(QString noteText MEMBER noteText NOTIFY noteTextChanged)
    Q_PROPERTY(QString currentPro MEMBER currentPro NOTIFY currentProChanged)
    Q_PROPERTY(QString downLoadPopup MEMBER downLoadPopup NOTIFY downLoadPopupChanged)
    Q_PROPERTY(QString cancel MEMBER cancel NOTIFY cancelChanged)
    Q_PROPERTY(QString mcuUpdateing MEMBER mcuUpdateing NOTIFY mcuUpdateingChanged)
    Q_PROPERTY(QString downLoadPackageFailed MEMBER downLoadPackageFailed NOTIFY downLoadPackageFailedChanged)
    Q_PROPERTY(QString downLoadPackageFailedText MEMBER downLoadPackageFailedText NOTIFY downLoadPackageFailedTextChanged)
    Q_PROPERTY(QString haveEcVer MEMBER haveEcVer NOTIFY haveEcVerChanged)
    Q_PROPERTY(QString ecUpdateing MEMBER ecUpdateing NOTIFY ecUpdateingChanged)
    Q_PROPERTY(QString updateFailed MEMBER updateFailed NOTIFY updateFailedChanged)
    Q_PROPERTY(QString updateFailedText MEMBER updateFailedText NOTIFY updateFailedTextChanged)
    Q_PROPERTY(QString exit MEMBER exit NOTIFY exitChanged)
    Q_PROPERTY(QString haveBiosVer MEMBER haveBiosVer NOTIFY haveBiosVerChanged)
    Q_PROPERTY(QString biosUpdateing MEMBER biosUpdateing NOTIFY biosUpdateingChanged)
    Q_PROPERTY(QString updateTime MEMBER updateTime NOTIFY updateTimeChanged)
    Q_PROPERTY(QString changeEcDownLoadText MEMBER changeEcDownLoadText NOTIFY changeEcDownLoadTextChanged)
    Q_PROPERTY(QString changeEcUpdateText MEMBER changeEcUpdateText NOTIFY changeEcUpdateTextChanged)
    Q_PROPERTY(QString changeBiosDownLoadText MEMBER changeBiosDownLoadText NOTIFY changeBiosDownLoadTextChanged)
    Q_PROPERTY(QString changeBiosUpdateText MEMBER changeBiosUpdateText NOTIFY changeBiosUpdateTextChanged)
    // Warranty, smart charging, rotation lock, user menu, feedback, accessory camera and microphone, wallpaper, application update, time units
    Q_PROPERTY(QString inWarrantyMonth MEMBER inWarrantyMonth NOTIFY inWarrantyMonthChanged)
    Q_PROPERTY(QString inWarrantyMonths MEMBER inWarrantyMonths NOTIFY inWarrantyMonthsChanged)
    Q_PROPERTY(QString inWarrantyDay MEMBER inWarrantyDay NOTIFY inWarrantyDayChanged)
    Q_PROPERTY(QString inWarrantyDays MEMBER inWarrantyDays NOTIFY inWarrantyDaysChanged)
    Q_PROPERTY(QString outWarranty MEMBER outWarranty NOTIFY outWarrantyChanged)
    Q_PROPERTY(QString smartChargeTitleText MEMBER smartChargeTitleText NOTIFY smartChargeTitleTextChanged)
    Q_PROPERTY(QString smartChargeDescriptionText MEMBER smartChargeDescriptionText NOTIFY smartChargeDescriptionTextChanged)
    Q_PROPERTY(QString lockRotationTitleText MEMBER lockRotationTitleText NOTIFY lockRotationTitleTextChanged)
    Q_PROPERTY(QString login MEMBER login NOTIFY loginChanged)
    Q_PROPERTY(QString feedback MEMBER feedback NOTIFY feedbackChanged)
    Q_PROPERTY(QString wallpaperSetting MEMBER wallpaperSetting NOTIFY wallpaperSettingChanged)
    Q_PROPERTY(QString feedbackText MEMBER feedbackText NOTIFY feedbackTextChanged)
    Q_PROPERTY(QString privacyText MEMBER privacyText NOTIFY privacyTextChanged)
    Q_PROPERTY(QString submit MEMBER submit NOTIFY submitChanged)
    Q_PROPERTY(QString cancelFeedbackTitle MEMBER cancelFeedbackTitle NOTIFY cancelFeedbackTitleChanged)
    Q_PROPERTY(QString cancelFeedbackText MEMBER cancelFeedbackText NOTIFY cancelFeedbackTextChanged)
    Q_PROPERTY(QString noFeedbackTitle MEMBER noFeedbackTitle NOTIFY noFeedbackTitleChanged)
    Q_PROPERTY(QString noFeedbackText MEMBER noFeedbackText NOTIFY noFeedbackTextChanged)
    Q_PROPERTY(QString feedbackSucc MEMBER feedbackSucc NOTIFY feedbackSuccChanged)
    Q_PROPERTY(QString camera MEMBER camera NOTIFY cameraChanged)
    Q_PROPERTY(QString mic MEMBER mic NOTIFY micChanged)
    Q_PROPERTY(QString adaptationMode MEMBER adaptationMode NOTIFY adaptationModeChanged)
    Q_PROPERTY(QString settingPadding MEMBER settingPadding NOTIFY settingPaddingChanged)
    Q_PROPERTY(QString settingAdaptation MEMBER settingAdaptation NOTIFY settingAdaptationChanged)
    Q_PROPERTY(QString settingStretch MEMBER settingStretch NOTIFY settingStretchChanged)
    Q_PROPERTY(QString settingTile MEMBER settingTile NOTIFY settingTileChanged)
    Q_PROPERTY(QString settingCenter MEMBER settingCenter NOTIFY settingCenterChanged)
    Q_PROPERTY(QString settingCrossDistricts MEMBER settingCrossDistricts NOTIFY settingCrossDistrictsChanged)
    Q_PROPERTY(QString haveAppVer MEMBER haveAppVer NOTIFY haveAppVerChanged)
    Q_PROPERTY(QString appUpdateing MEMBER appUpdateing NOTIFY appUpdateingChanged)
    Q_PROPERTY(QString month MEMBER month NOTIFY monthChanged)
    Q_PROPERTY(QString months MEMBER months NOTIFY monthsChanged)
    Q_PROPERTY(QString day MEMBER day NOTIFY dayChanged)
    Q_PROPERTY(QString days MEMBER days NOTIFY daysChanged)
    // Sign-in, registration, password recovery and account details
    Q_PROPERTY(QString rememberUser MEMBER rememberUser NOTIFY rememberUserChanged)
    Q_PROPERTY(QString forgetPass MEMBER forgetPass NOTIFY forgetPassChanged)
    Q_PROPERTY(QString registerAccount MEMBER registerAccount NOTIFY registerAccountChanged)
    Q_PROPERTY(QString registration MEMBER registration NOTIFY registrationChanged)
    Q_PROPERTY(QString userName MEMBER userName NOTIFY userNameChanged)
    Q_PROPERTY(QString mailBox MEMBER mailBox NOTIFY mailBoxChanged)
    Q_PROPERTY(QString next MEMBER next NOTIFY nextChanged)
    Q_PROPERTY(QString usernameorEmailNotNone MEMBER usernameorEmailNotNone NOTIFY usernameorEmailNotNoneChanged)
    Q_PROPERTY(QString emailFormatError MEMBER emailFormatError NOTIFY emailFormatErrorChanged)
    Q_PROPERTY(QString emailRegistered MEMBER emailRegistered NOTIFY emailRegisteredChanged)
    Q_PROPERTY(QString verifyEmail MEMBER verifyEmail NOTIFY verifyEmailChanged)
    Q_PROPERTY(QString registerPhoneNumber MEMBER registerPhoneNumber NOTIFY registerPhoneNumberChanged)
    Q_PROPERTY(QString verifyPhoneNumber MEMBER verifyPhoneNumber NOTIFY verifyPhoneNumberChanged)
    Q_PROPERTY(QString phone MEMBER phone NOTIFY phoneChanged)
    Q_PROPERTY(QString hasSendVerifyCodeToEmail MEMBER hasSendVerifyCodeToEmail NOTIFY hasSendVerifyCodeToEmailChanged)
    Q_PROPERTY(QString hasSendVerifyCodeToPhone MEMBER hasSendVerifyCodeToPhone NOTIFY hasSendVerifyCodeToPhoneChanged)
    Q_PROPERTY(QString enterVerifyCode MEMBER enterVerifyCode NOTIFY enterVerifyCodeChanged)
    Q_PROPERTY(QString noVerificationCodeReceived MEMBER noVerificationCodeReceived NOTIFY noVerificationCodeReceivedChanged)
    Q_PROPERTY(QString resend MEMBER resend NOTIFY resendChanged)
    Q_PROPERTY(QString resendAfterSeconds MEMBER resendAfterSeconds NOTIFY resendAfterSecondsChanged)
    Q_PROPERTY(QString verifyCodeFilled MEMBER verifyCodeFilled NOTIFY verifyCodeFilledChanged)
    Q_PROPERTY(QString phoneNumberFilled MEMBER phoneNumberFilled NOTIFY phoneNumberFilledChanged)
    Q_PROPERTY(QString jumpOver MEMBER jumpOver NOTIFY jumpOverChanged)
    Q_PROPERTY(QString verifyCodeError MEMBER verifyCodeError NOTIFY verifyCodeErrorChanged)
    Q_PROPERTY(QString phoneNumberRegistered MEMBER phoneNumberRegistered NOTIFY phoneNumberRegisteredChanged)
    Q_PROPERTY(QString settingPassword MEMBER settingPassword NOTIFY settingPasswordChanged)
    Q_PROPERTY(QString registerSuccess MEMBER registerSuccess NOTIFY registerSuccessChanged)
    Q_PROPERTY(QString enterPassword MEMBER enterPassword NOTIFY enterPasswordChanged)
    Q_PROPERTY(QString confirmPassword MEMBER confirmPassword NOTIFY confirmPasswordChanged)
    Q_PROPERTY(QString registerSuccessful MEMBER registerSuccessful NOTIFY registerSuccessfulChanged)
    Q_PROPERTY(QString passwordFilled MEMBER passwordFilled NOTIFY passwordFilledChanged)
    Q_PROPERTY(QString passwordInconsistent MEMBER passwordInconsistent NOTIFY passwordInconsistentChanged)
    Q_PROPERTY(QString passwordFormat MEMBER passwordFormat NOTIFY passwordFormatChanged)
    Q_PROPERTY(QString registerFail MEMBER registerFail NOTIFY registerFailChanged)
    Q_PROPERTY(QString findPasswordByEmailOrPhone MEMBER findPasswordByEmailOrPhone NOTIFY findPasswordByEmailOrPhoneChanged)
    Q_PROPERTY(QString enterRegisteredEmail MEMBER enterRegisteredEmail NOTIFY enterRegisteredEmailChanged)
    Q_PROPERTY(QString enterRegisteredPhone MEMBER enterRegisteredPhone NOTIFY enterRegisteredPhoneChanged)
    Q_PROPERTY(QString willSendVerifyCodeToEmail MEMBER willSendVerifyCodeToEmail NOTIFY willSendVerifyCodeToEmailChanged)
    Q_PROPERTY(QString willSendVerifyCodeToPhone MEMBER willSendVerifyCodeToPhone NOTIFY willSendVerifyCodeToPhoneChanged)
    Q_PROPERTY(QString emailFilled MEMBER emailFilled NOTIFY emailFilledChanged)
    Q_PROPERTY(QString emailNotRegistered MEMBER emailNotRegistered NOTIFY emailNotRegisteredChanged)
    Q_PROPERTY(QString phoneNotRegistered MEMBER phoneNotRegistered NOTIFY phoneNotRegisteredChanged)
    Q_PROPERTY(QString enterVerificationCode MEMBER enterVerificationCode NOTIFY enterVerificationCodeChanged)
    Q_PROPERTY(QString resetPassword MEMBER resetPassword NOTIFY resetPasswordChanged)
    Q_PROPERTY(QString settingNewPassword MEMBER settingNewPassword NOTIFY settingNewPasswordChanged)
    Q_PROPERTY(QString settingNewPasswordtoLogin MEMBER settingNewPasswordtoLogin NOTIFY settingNewPasswordtoLoginChanged)
    Q_PROPERTY(QString newPassword MEMBER newPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(QString resetPasswordSuccess MEMBER resetPasswordSuccess NOTIFY resetPasswordSuccessChanged)
    Q_PROPERTY(QString pleaseLogin MEMBER pleaseLogin NOTIFY pleaseLoginChanged)
    Q_PROPERTY(QString retryToResetPassword MEMBER retryToResetPassword NOTIFY retryToResetPasswordChanged)
    Q_PROPERTY(QString password MEMBER password NOTIFY passwordChanged)
    Q_PROPERTY(QString usernameOrPassNotNone MEMBER usernameOrPassNotNone NOTIFY usernameOrPassNotNoneChanged)
    Q_PROPERTY(QString accountLocked MEMBER accountLocked NOTIFY accountLockedChanged)
    Q_PROPERTY(QString unlockAccount MEMBER unlockAccount NOTIFY unlockAccountChanged)
    Q_PROPERTY(QString consumerHotline MEMBER consumerHotline NOTIFY consumerHotlineChanged)
    Q_PROPERTY(QString usernameOrPasswordError MEMBER usernameOrPasswordError NOTIFY usernameOrPasswordErrorChanged)
    Q_PROPERTY(QString userLoginFailed MEMBER userLoginFailed NOTIFY userLoginFailedChanged)
    Q_PROPERTY(QString confirmToLogOutAccount MEMBER confirmToLogOutAccount NOTIFY confirmToLogOutAccountChanged)
    Q_PROPERTY(QString confirmToLogOut MEMBER confirmToLogOut NOTIFY confirmToLogOutChanged)
    Q_PROPERTY(QString logOut MEMBER logOut NOTIFY logOutChanged)
    Q_PROPERTY(QString useNewPassToLogin MEMBER useNewPassToLogin NOTIFY useNewPassToLoginChanged)
    Q_PROPERTY(QString changePassFinish MEMBER changePassFinish NOTIFY changePassFinishChanged)
    Q_PROPERTY(QString returnBack MEMBER returnBack NOTIFY returnBackChanged)
    Q_PROPERTY(QString edit MEMBER edit NOTIFY editChanged)
    Q_PROPERTY(QString enterOldPassword MEMBER enterOldPassword NOTIFY enterOldPasswordChanged)
    Q_PROPERTY(QString oldPassword MEMBER oldPassword NOTIFY oldPasswordChanged)
    Q_PROPERTY(QString enterNewPassword MEMBER enterNewPassword NOTIFY enterNewPasswordChanged)
    Q_PROPERTY(QString changePassword MEMBER changePassword NOTIFY changePasswordChanged)
    Q_PROPERTY(QString updateAccountInformation MEMBER updateAccountInformation NOTIFY updateAccountInformationChanged)
    Q_PROPERTY(QString thankForUsing MEMBER thankForUsing NOTIFY thankForUsingChanged)
    Q_PROPERTY(QString clickToContinueUsingVornApp MEMBER clickToContinueUsingVornApp NOTIFY clickToContinueUsingVornAppChanged)
    Q_PROPERTY(QString finish MEMBER finish NOTIFY finishChanged)
    Q_PROPERTY(QString exitLogin MEMBER exitLogin NOTIFY exitLoginChanged)
    Q_PROPERTY(QString updateUsernameFailed MEMBER updateUsernameFailed NOTIFY updateUsernameFailedChanged)
    Q_PROPERTY(QString oldPasswordError MEMBER oldPasswordError NOTIFY oldPasswordErrorChanged)
    Q_PROPERTY(QString haveNiceDay MEMBER haveNiceDay NOTIFY haveNiceDayChanged)
    Q_PROPERTY(QString settingBtn MEMBER settingBtn NOTIFY settingBtnChanged)
    Q_PROPERTY(QString feedbackFailed MEMBER feedbackFailed NOTIFY feedbackFailedChanged)
    // Driver list, restart and graphics-driver pop-ups, graphics-dock firmware update
    Q_PROPERTY(QString driverUpdateTotalOrSelectedNum MEMBER driverUpdateTotalOrSelectedNum NOTIFY driverUpdateTotalOrSelectedNumChanged)
    Q_PROPERTY(QString driverUpdateTotalOrSelectedNumOne MEMBER driverUpdateTotalOrSelectedNumOne NOTIFY driverUpdateTotalOrSelectedNumOneChanged)
    Q_PROPERTY(QString driverUpdateTotalNum MEMBER driverUpdateTotalNum NOTIFY driverUpdateTotalNumChanged)
    Q_PROPERTY(QString driverUpdateTotalNumOne MEMBER driverUpdateTotalNumOne NOTIFY driverUpdateTotalNumOneChanged)
    Q_PROPERTY(QString installDriverNow MEMBER installDriverNow NOTIFY installDriverNowChanged)
    Q_PROPERTY(QString driverCurrentVersion MEMBER driverCurrentVersion NOTIFY driverCurrentVersionChanged)
    Q_PROPERTY(QString currentDriverVersion MEMBER currentDriverVersion NOTIFY currentDriverVersionChanged)
    Q_PROPERTY(QString exitWindowsTextInput MEMBER exitWindowsTextInput NOTIFY exitWindowsTextInputChanged)
    Q_PROPERTY(QString exitWindowsTitleTextInput MEMBER exitWindowsTitleTextInput NOTIFY exitWindowsTitleTextInputChanged)
    Q_PROPERTY(QString exitWindowsLeftBtnText MEMBER exitWindowsLeftBtnText NOTIFY exitWindowsLeftBtnTextChanged)
    Q_PROPERTY(QString exitWindowsRightBtnText MEMBER exitWindowsRightBtnText NOTIFY exitWindowsRightBtnTextChanged)
    Q_PROPERTY(QString patchDoneWindowsTextInput MEMBER patchDoneWindowsTextInput NOTIFY patchDoneWindowsTextInputChanged)
    Q_PROPERTY(QString driverErrorPopupTextInput MEMBER driverErrorPopupTextInput NOTIFY driverErrorPopupTextInputChanged)
    Q_PROPERTY(QString driverErrorPopupTitleTextInput MEMBER driverErrorPopupTitleTextInput NOTIFY driverErrorPopupTitleTextInputChanged)
    Q_PROPERTY(QString driverErrorPopupRightBtnText MEMBER driverErrorPopupRightBtnText NOTIFY driverErrorPopupRightBtnTextChanged)
    Q_PROPERTY(QString driverPatchErrorPopupTextInput MEMBER driverPatchErrorPopupTextInput NOTIFY driverPatchErrorPopupTextInputChanged)
    Q_PROPERTY(QString driverPatchErrorPopupTitleTextInput MEMBER driverPatchErrorPopupTitleTextInput NOTIFY driverPatchErrorPopupTitleTextInputChanged)
    Q_PROPERTY(QString driverPatchInstallNow MEMBER driverPatchInstallNow NOTIFY driverPatchInstallNowChanged)
    Q_PROPERTY(QString driverPatchInstallLater MEMBER driverPatchInstallLater NOTIFY driverPatchInstallLaterChanged)
    Q_PROPERTY(QString driverPatchInstalling MEMBER driverPatchInstalling NOTIFY driverPatchInstallingChanged)
    Q_PROPERTY(QString nvidiaGraphicsCardDriver MEMBER nvidiaGraphicsCardDriver NOTIFY nvidiaGraphicsCardDriverChanged)
    Q_PROPERTY(QString intelChipsetDriver MEMBER intelChipsetDriver NOTIFY intelChipsetDriverChanged)
    Q_PROPERTY(QString intelHardwareDriver MEMBER intelHardwareDriver NOTIFY intelHardwareDriverChanged)
    Q_PROPERTY(QString intelSystemOptimizationDriver MEMBER intelSystemOptimizationDriver NOTIFY intelSystemOptimizationDriverChanged)
    Q_PROPERTY(QString intelBluetoothDriver MEMBER intelBluetoothDriver NOTIFY intelBluetoothDriverChanged)
    Q_PROPERTY(QString intelXeGraphicsCardDriver MEMBER intelXeGraphicsCardDriver NOTIFY intelXeGraphicsCardDriverChanged)
    Q_PROPERTY(QString ax211WiFiDriver MEMBER ax211WiFiDriver NOTIFY ax211WiFiDriverChanged)
    Q_PROPERTY(QString realtekEthernetDriver MEMBER realtekEthernetDriver NOTIFY realtekEthernetDriverChanged)
    Q_PROPERTY(QString fingerprintReaderDriver MEMBER fingerprintReaderDriver NOTIFY fingerprintReaderDriverChanged)
    Q_PROPERTY(QString sdCardReaderDriver MEMBER sdCardReaderDriver NOTIFY sdCardReaderDriverChanged)
    Q_PROPERTY(QString noDriverToUpdate MEMBER noDriverToUpdate NOTIFY noDriverToUpdateChanged)
    Q_PROPERTY(QString driverDiscription MEMBER driverDiscription NOTIFY driverDiscriptionChanged)
    Q_PROPERTY(QString driverNewVersion MEMBER driverNewVersion NOTIFY driverNewVersionChanged)
    Q_PROPERTY(QString smartSoundDriver MEMBER smartSoundDriver NOTIFY smartSoundDriverChanged)
    Q_PROPERTY(QString intelPMTDriver MEMBER intelPMTDriver NOTIFY intelPMTDriverChanged)
    Q_PROPERTY(QString intelNPUDriver MEMBER intelNPUDriver NOTIFY intelNPUDriverChanged)
    Q_PROPERTY(QString graphicsMcuUpdateTitle MEMBER graphicsMcuUpdateTitle NOTIFY graphicsMcuUpdateTitleChanged)
    Q_PROPERTY(QString graphicsMcuUpdateText MEMBER graphicsMcuUpdateText NOTIFY graphicsMcuUpdateTextChanged)
    Q_PROPERTY(QString emailOrPhone MEMBER emailOrPhone NOTIFY emailOrPhoneChanged)
    Q_PROPERTY(QString intelPowerManagDriver MEMBER intelPowerManagDriver NOTIFY intelPowerManagDriverChanged)
    // Sign-in choice, phone binding, password change, graphics-card error, e-mail format
    Q_PROPERTY(QString chooseTheWayToLogin MEMBER chooseTheWayToLogin NOTIFY chooseTheWayToLoginChanged)
    Q_PROPERTY(QString bindPhoneNumber MEMBER bindPhoneNumber NOTIFY bindPhoneNumberChanged)
    Q_PROPERTY(QString changePhoneNumber MEMBER changePhoneNumber NOTIFY changePhoneNumberChanged)
    Q_PROPERTY(QString unbindPhoneNumber MEMBER unbindPhoneNumber NOTIFY unbindPhoneNumberChanged)
    Q_PROPERTY(QString oldandNewPassDifferent MEMBER oldandNewPassDifferent NOTIFY oldandNewPassDifferentChanged)
    Q_PROPERTY(QString countryAreaCodeFilled MEMBER countryAreaCodeFilled NOTIFY countryAreaCodeFilledChanged)
    Q_PROPERTY(QString unbindPhoneFailed MEMBER unbindPhoneFailed NOTIFY unbindPhoneFailedChanged)
    Q_PROPERTY(QString graphcsDeviceUnknownPopupTextInput MEMBER graphcsDeviceUnknownPopupTextInput NOTIFY graphcsDeviceUnknownPopupTextInputChanged)
    Q_PROPERTY(QString emailFormat MEMBER emailFormat NOTIFY emailFormatChanged)
    // Zuno accessory
    Q_PROPERTY(QString zunoLedLight MEMBER zunoLedLight NOTIFY zunoLedLightChanged)
    Q_PROPERTY(QString ZunoFunctionSetting MEMBER ZunoFunctionSetting NOTIFY ZunoFunctionSettingChanged)
    Q_PROPERTY(QString ZunoFunctionCopilot MEMBER ZunoFunctionCopilot NOTIFY ZunoFunctionCopilotChanged)
    Q_PROPERTY(QString ZunoFunctionMode MEMBER ZunoFunctionMode NOTIFY ZunoFunctionModeChanged)
    Q_PROPERTY(QString ZunoFunctionModeDesc MEMBER ZunoFunctionModeDesc NOTIFY ZunoFunctionModeDescChanged)
    Q_PROPERTY(QString ZunoFunctionLight MEMBER ZunoFunctionLight NOTIFY ZunoFunctionLightChanged)
    Q_PROPERTY(QString ZunoFunctionLightDesc MEMBER ZunoFunctionLightDesc NOTIFY ZunoFunctionLightDescChanged)
    Q_PROPERTY(QString ZunoFunctionKeypad MEMBER ZunoFunctionKeypad NOTIFY ZunoFunctionKeypadChanged)
    Q_PROPERTY(QString ZunoFunctionModeCombox0 MEMBER ZunoFunctionModeCombox0 NOTIFY ZunoFunctionModeCombox0Changed)
    Q_PROPERTY(QString ZunoFunctionModeCombox1 MEMBER ZunoFunctionModeCombox1 NOTIFY ZunoFunctionModeCombox1Changed)
    Q_PROPERTY(QString ZunoFunctionModeCombox2 MEMBER ZunoFunctionModeCombox2 NOTIFY ZunoFunctionModeCombox2Changed)
    Q_PROPERTY(QString ZunoFunctionKeypadDesc MEMBER ZunoFunctionKeypadDesc NOTIFY ZunoFunctionKeypadDescChanged)
    Q_PROPERTY(QString ZunoFunctionManualInput MEMBER ZunoFunctionManualInput NOTIFY ZunoFunctionManualInputChanged)
    Q_PROPERTY(QString ZunoFunctionManualInputDesc MEMBER ZunoFunctionManualInputDesc NOTIFY ZunoFunctionManualInputDescChanged)
    Q_PROPERTY(QString ZunoFunctionSuggestedShortcuts MEMBER ZunoFunctionSuggestedShortcuts NOTIFY ZunoFunctionSuggestedShortcutsChanged)
    Q_PROPERTY(QString xSSCBItem00 MEMBER xSSCBItem00 NOTIFY xSSCBItem00Changed)
    Q_PROPERTY(QString xSSCBItem01 MEMBER xSSCBItem01 NOTIFY xSSCBItem01Changed)
    Q_PROPERTY(QString xSSCBItem02 MEMBER xSSCBItem02 NOTIFY xSSCBItem02Changed)
    Q_PROPERTY(QString xSSCBItem03 MEMBER xSSCBItem03 NOTIFY xSSCBItem03Changed)
    Q_PROPERTY(QString xSSCBItem04 MEMBER xSSCBItem04 NOTIFY xSSCBItem04Changed)
    Q_PROPERTY(QString xSSCBItem05 MEMBER xSSCBItem05 NOTIFY xSSCBItem05Changed)
    Q_PROPERTY(QString xSSCBItem06 MEMBER xSSCBItem06 NOTIFY xSSCBItem06Changed)
    Q_PROPERTY(QString xSSCBItem07 MEMBER xSSCBItem07 NOTIFY xSSCBItem07Changed)
    Q_PROPERTY(QString xSSCBItem08 MEMBER xSSCBItem08 NOTIFY xSSCBItem08Changed)
    Q_PROPERTY(QString xSSCBItem09 MEMBER xSSCBItem09 NOTIFY xSSCBItem09Changed)
    Q_PROPERTY(QString xSSCBItem10 MEMBER xSSCBItem10 NOTIFY xSSCBItem10Changed)
    Q_PROPERTY(QString xSSCBItem11 MEMBER xSSCBItem11 NOTIFY xSSCBItem11Changed)
    Q_PROPERTY(QString ZunoFunctionSelectApp MEMBER ZunoFunctionSelectApp NOTIFY ZunoFunctionSelectAppChanged)
    Q_PROPERTY(QString ZunoFunctionSelectFolder MEMBER ZunoFunctionSelectFolder NOTIFY ZunoFunctionSelectFolderChanged)
    Q_PROPERTY(QString ZunoFunctionSelectFile MEMBER ZunoFunctionSelectFile NOTIFY ZunoFunctionSelectFileChanged)
    Q_PROPERTY(QString ZunoFunctionSearchApp MEMBER ZunoFunctionSearchApp NOTIFY ZunoFunctionSearchAppChanged)
    Q_PROPERTY(QString ZunoFunctionName MEMBER ZunoFunctionName NOTIFY ZunoFunctionNameChanged)
    Q_PROPERTY(QString ZunoFunctionAppPosition MEMBER ZunoFunctionAppPosition NOTIFY ZunoFunctionAppPositionChanged)
    Q_PROPERTY(QString ZunoFunctionSelect MEMBER ZunoFunctionSelect NOTIFY ZunoFunctionSelectChanged)
    Q_PROPERTY(QString ZunoLowPowerPopupText MEMBER ZunoLowPowerPopupText NOTIFY ZunoLowPowerPopupTextChanged)
    Q_PROPERTY(QString ZunoLowPowerPopupText1 MEMBER ZunoLowPowerPopupText1 NOTIFY ZunoLowPowerPopupText1Changed)
    Q_PROPERTY(QString ZunoLowPowerPopupText2 MEMBER ZunoLowPowerPopupText2 NOTIFY ZunoLowPowerPopupText2Changed)
    Q_PROPERTY(QString ZunoLowPowerPopupText3 MEMBER ZunoLowPowerPopupText3 NOTIFY ZunoLowPowerPopupText3Changed)
    Q_PROPERTY(QString ZunoLowPowerPopupText4 MEMBER ZunoLowPowerPopupText4 NOTIFY ZunoLowPowerPopupText4Changed)
    Q_PROPERTY(QString ZunoLowPowerPopupText5 MEMBER ZunoLowPowerPopupText5 NOTIFY ZunoLowPowerPopupText5Changed)

public:
    // The strings start out null, so isEmpty() is true for each of them until it is written. A
    // QObject cannot be copied, so a table is handed on by pointer, as AppInfo does; a parent, if
    // given, deletes the table together with itself.
    explicit LangSetting(QObject* parent = nullptr);

signals:
    // The signals carry no argument, so a receiver reads the property again to get the new text.
    // The member already holds it by then, because the generated write stores first and emits
    // afterwards.
    void recommendChanged();
    void seeMoreChanged();
    void deviceInfoChanged();
    void detailsChanged();
    void noPowerModeChanged();
    void deviceUpdateChanged();
    void powerModeChanged();
    // Signal names are the key plus "Changed", with the key's own capitals kept. The matching QML
    // handler puts "on" in front and raises the first letter: onNeedInterNetChanged, with the
    // capital N in the middle.
    void needInterNetChanged();
    void winUpdateChanged();
    void ecUpdateChanged();
    void biosUpdateChanged();
    // Connecting with &LangSetting::dirverUpdateChanged lets the compiler check this spelling. A
    // connection made with the SIGNAL() text form is checked only at run time, where a wrong name
    // gives a warning and no connection.
    void dirverUpdateChanged();
    void fingerDirverChanged();
    void deviceDirverChanged();
    void checkUpdateChanged();
    void downLoadUpdateChanged();
    void noUpdateChanged();
    void loadDateChanged();
    void buyBtnChanged();
    // Reports that the wording of the key has changed. A new firmware version in a device does not
    // raise it, since nothing in this class reads a device; the same holds for the other version
    // keys.
    void mcuVerChanged();
    void updateingChanged();
    void updateInstallChanged();
    void updateFailChanged();
    void retryChanged();
    void mcuUpdateFailChanged();
    void contactInfoChanged();
    void websiteChanged();
    void eMailChanged();
    void helpSupportChanged();
    void productDetailsChanged();
    void productHelpChanged();
    void afterSalesChanged();
    void deviceNameChanged();
    void deviceModelChanged();
    void serialNumberChanged();
    void gpuChanged();
    void processorChanged();
    void memoryChanged();
    void storageChanged();
    void biosVerChanged();
    void systemVerChanged();
    // A title and its text are two keys with two signals. When both are written on a table in use,
    // the title's signal goes out while the old text is still in place, so a receiver that shows
    // the pair must be ready to be called again for the second write.
    void biosUpdateingTitleChanged();
    void biosUpdateingTextChanged();
    void denyBtnChanged();
    void yesBtnChanged();
    void sureBtnChanged();
    void biosErrTitleChanged();
    void biosErrTextChanged();
    void ecUpdateTitleChanged();
    void ecUpdateTextChanged();
    void dockInfoTextChanged();
    void networkErrChanged();
    void networkErrTextChanged();
    void installChanged();
    void currentVersionChanged();
    void downLoadChanged();
    // Filling an empty table emits one signal for each key that gets a text. If that happens
    // before AppInfo makes the table current, bindings that reach it through the langSetting
    // property are not attached yet, so the burst of signals costs no page updates.
    void sleepTextChanged();
    void noActionTextChanged();
    void hibernateTextChanged();
    void shutDownTextChanged();
    void batteryPoweredChanged();
    void batteryPoweredTextNewChanged();
    void sleepTextNewChanged();
    void hibernateTextNewChanged();
    void crossScenarioPowerModeChanged();
    void noActionChanged();
    void sleepChanged();
    void hibernateChanged();
    void shutDownChanged();
    void powerPopupTitleChanged();
    void powerPopupTextChanged();
    // Says that the menu wording for this language is different, not that the language has been
    // chosen. A switch is announced by AppInfo, with langSettingChanged() and then
    // changeLanguageToC(), changeExpanderText() and changeLanguageToQml().
    void chineseChanged();
    void englishChanged();
    void japeneseChanged();
    void koreanChanged();
    void languageSettingChanged();
    void softwareVerChanged();
    void autoStartChanged();
    // The tray menu does not wait for this signal on a language switch: AppInfo::changeLang()
    // brings it up to date with a call of its own, applyTrayMenuTexts(), which gets the locale
    // name and not this table.
    void exitAppChanged();
    // Concerns the name of a power mode and not the mode in force. A press of the mode key asks
    // for the next mode through powerChangedNext() of ZunoFunctionSetting, which leaves these
    // texts untouched.
    void performanceModeChanged();
    void equilibriumModeChanged();
    void powerSavingModeChanged();
    // Replacing the table on a language switch does not write to the old one, so the old table
    // sends none of these signals for it. C++ code connected directly to a table therefore has to
    // connect again to the new object when AppInfo emits langSettingChanged().
    void appUpdateTextChanged();
    void noNetTextChanged();
    void closeChanged();
    void stillEnterChanged();
    void choiceChanged();
    void allowChanged();
    void findChanged();
    void positionCloseChanged();
    void positionOpenChanged();
    void sendChanged();
    void privacyChanged();
    void startChanged();
    void infos1Changed();
    void infos2Changed();
    // A binding that reads several keys is evaluated again for each of their signals. One that
    // joins biosing and biosWarring, for example, runs twice when both are rewritten, the first
    // time with one new and one old text.
    void biosingChanged();
    void biosWarringChanged();
    void appTextChanged();
    void appTitleChanged();
    void appNewTextChanged();
    void appNewTitleChanged();
    void graphicsInfoTextChanged();
    void gpuModelChanged();
    void noInterNetTextChanged();
    void noInterNetTitleTextChanged();
    void noUpdateTextChanged();
    void isNewVersionChanged();
    void notDisturbChanged();
    void notDisturbTextChanged();
    void openSwitchChanged();
    void closeSwitchChanged();
    void ledColoerChanged();
    void haveMcuVerChanged();
    void isUpdateingChanged();
    void dlFinTitleChanged();
    void updateNowChanged();
    void canDownPopupChanged();
    void canDownChanged();
    void newVerTextChanged();
    void noteTextChanged();
    void currentProChanged();
    void downLoadPopupChanged();
    void cancelChanged();
    void mcuUpdateingChanged();
    void downLoadPackageFailedChanged();
    void downLoadPackageFailedTextChanged();
    void haveEcVerChanged();
    void ecUpdateingChanged();
    void updateFailedChanged();
    void updateFailedTextChanged();
    // Like closeChanged() above, this is no request to leave or close something; it only reports
    // that the wording stored under the key differs from before.
    void exitChanged();
    void haveBiosVerChanged();
    void biosUpdateingChanged();
    void updateTimeChanged();
    void changeEcDownLoadTextChanged();
    void changeEcUpdateTextChanged();
    void changeBiosDownLoadTextChanged();
    void changeBiosUpdateTextChanged();
    // The warranty keys change independently. Rewriting the singular form leaves the plural form
    // and its signal alone, so a new wording for one usually has to be accompanied by a write to
    // the other.
    void inWarrantyMonthChanged();
    void inWarrantyMonthsChanged();
    void inWarrantyDayChanged();
    void inWarrantyDaysChanged();
    void outWarrantyChanged();
    void smartChargeTitleTextChanged();
    void smartChargeDescriptionTextChanged();
    void lockRotationTitleTextChanged();
    // Reads like an event of the user's session but reports a wording only, as do
    // feedbackSuccChanged(), registerSuccessChanged() and logOutChanged() further down. The
    // outcome of a sign-in, a registration or a feedback has to be learned elsewhere.
    void loginChanged();
    void feedbackChanged();
    void wallpaperSettingChanged();
    void feedbackTextChanged();
    void privacyTextChanged();
    void submitChanged();
    void cancelFeedbackTitleChanged();
    void cancelFeedbackTextChanged();
    void noFeedbackTitleChanged();
    void noFeedbackTextChanged();
    void feedbackSuccChanged();
    void cameraChanged();
    void micChanged();
    void adaptationModeChanged();
    void settingPaddingChanged();
    void settingAdaptationChanged();
    void settingStretchChanged();
    void settingTileChanged();
    void settingCenterChanged();
    void settingCrossDistrictsChanged();
    void haveAppVerChanged();
    void appUpdateingChanged();
    // These four concern the bare unit words. They do not pass on to the warranty keys, which
    // store their wording separately and have their own signals.
    void monthChanged();
    void monthsChanged();
    void dayChanged();
    void daysChanged();
    void rememberUserChanged();
    void forgetPassChanged();
    void registerAccountChanged();
    void registrationChanged();
    void userNameChanged();
    void mailBoxChanged();
    void nextChanged();
    void usernameorEmailNotNoneChanged();
    void emailFormatErrorChanged();
    void emailRegisteredChanged();
    void verifyEmailChanged();
    void registerPhoneNumberChanged();
    void verifyPhoneNumberChanged();
    void phoneChanged();
    void hasSendVerifyCodeToEmailChanged();
    void hasSendVerifyCodeToPhoneChanged();
    // Not to be mixed up with enterVerificationCodeChanged() below, which belongs to a different
    // key. Both exist, so a connection to the wrong one compiles and then simply stays silent when
    // the other text changes.
    void enterVerifyCodeChanged();
    void noVerificationCodeReceivedChanged();
    void resendChanged();
    void resendAfterSecondsChanged();
    void verifyCodeFilledChanged();
    void phoneNumberFilledChanged();
    void jumpOverChanged();
    void verifyCodeErrorChanged();
    void phoneNumberRegisteredChanged();
    void settingPasswordChanged();
    void registerSuccessChanged();
    void enterPasswordChanged();
    void confirmPasswordChanged();
    void registerSuccessfulChanged();
    void passwordFilledChanged();
    void passwordInconsistentChanged();
    void passwordFormatChanged();
    void registerFailChanged();
    void findPasswordByEmailOrPhoneChanged();
    void enterRegisteredEmailChanged();
    void enterRegisteredPhoneChanged();
    void willSendVerifyCodeToEmailChanged();
    void willSendVerifyCodeToPhoneChanged();
    void emailFilledChanged();
    void emailNotRegisteredChanged();
    void phoneNotRegisteredChanged();
    void enterVerificationCodeChanged();
    void resetPasswordChanged();
    void settingNewPasswordChanged();
    void settingNewPasswordtoLoginChanged();
    void newPasswordChanged();
    void resetPasswordSuccessChanged();
    void pleaseLoginChanged();
    void retryToResetPasswordChanged();
    // Reports a change in the interface wording for the word. What a user types into a password
    // field does not pass through this signal unless some code were to write it into the table,
    // which is meant for texts only.
    void passwordChanged();
    void usernameOrPassNotNoneChanged();
    void accountLockedChanged();
    void unlockAccountChanged();
    void consumerHotlineChanged();
    void usernameOrPasswordErrorChanged();
    void userLoginFailedChanged();
    void confirmToLogOutAccountChanged();
    void confirmToLogOutChanged();
    void logOutChanged();
    void useNewPassToLoginChanged();
    void changePassFinishChanged();
    void returnBackChanged();
    void editChanged();
    void enterOldPasswordChanged();
    void oldPasswordChanged();
    void enterNewPasswordChanged();
    void changePasswordChanged();
    void updateAccountInformationChanged();
    void thankForUsingChanged();
    void clickToContinueUsingVornAppChanged();
    void finishChanged();
    void exitLoginChanged();
    void updateUsernameFailedChanged();
    void oldPasswordErrorChanged();
    void haveNiceDayChanged();
    void settingBtnChanged();
    void feedbackFailedChanged();
    // The class keeps no number beside these texts, so a change in how many drivers are listed or
    // selected raises nothing here. A page that shows a count has to follow that count by itself
    // as well as these signals.
    void driverUpdateTotalOrSelectedNumChanged();
    void driverUpdateTotalOrSelectedNumOneChanged();
    void driverUpdateTotalNumChanged();
    void driverUpdateTotalNumOneChanged();
    void installDriverNowChanged();
    void driverCurrentVersionChanged();
    void currentDriverVersionChanged();
    void exitWindowsTextInputChanged();
    void exitWindowsTitleTextInputChanged();
    void exitWindowsLeftBtnTextChanged();
    void exitWindowsRightBtnTextChanged();
    void patchDoneWindowsTextInputChanged();
    void driverErrorPopupTextInputChanged();
    void driverErrorPopupTitleTextInputChanged();
    void driverErrorPopupRightBtnTextChanged();
    void driverPatchErrorPopupTextInputChanged();
    void driverPatchErrorPopupTitleTextInputChanged();
    void driverPatchInstallNowChanged();
    void driverPatchInstallLaterChanged();
    void driverPatchInstallingChanged();
    // A property binding to a driver name follows this signal. Code that copies the name into a
    // list row or a variable does not, and keeps the old wording until it copies again.
    void nvidiaGraphicsCardDriverChanged();
    void intelChipsetDriverChanged();
    void intelHardwareDriverChanged();
    void intelSystemOptimizationDriverChanged();
    void intelBluetoothDriverChanged();
    void intelXeGraphicsCardDriverChanged();
    void ax211WiFiDriverChanged();
    void realtekEthernetDriverChanged();
    void fingerprintReaderDriverChanged();
    void sdCardReaderDriverChanged();
    void noDriverToUpdateChanged();
    void driverDiscriptionChanged();
    void driverNewVersionChanged();
    void smartSoundDriverChanged();
    void intelPMTDriverChanged();
    void intelNPUDriverChanged();
    void graphicsMcuUpdateTitleChanged();
    void graphicsMcuUpdateTextChanged();
    void emailOrPhoneChanged();
    void intelPowerManagDriverChanged();
    // Signals are public members in Qt, so other code can emit them without a write. Bindings then
    // read the same text again; the stored string is not affected by the emission.
    void chooseTheWayToLoginChanged();
    void bindPhoneNumberChanged();
    void changePhoneNumberChanged();
    void unbindPhoneNumberChanged();
    void oldandNewPassDifferentChanged();
    void countryAreaCodeFilledChanged();
    void unbindPhoneFailedChanged();
    void graphcsDeviceUnknownPopupTextInputChanged();
    void emailFormatChanged();
    // The key starts with a small z and the keys after it with a capital Z. In QML handlers the
    // difference disappears, because the first letter is raised anyway: onZunoLedLightChanged
    // beside onZunoFunctionSettingChanged.
    void zunoLedLightChanged();
    void ZunoFunctionSettingChanged();
    void ZunoFunctionCopilotChanged();
    void ZunoFunctionModeChanged();
    void ZunoFunctionModeDescChanged();
    void ZunoFunctionLightChanged();
    void ZunoFunctionLightDescChanged();
    void ZunoFunctionKeypadChanged();
    void ZunoFunctionModeCombox0Changed();
    void ZunoFunctionModeCombox1Changed();
    void ZunoFunctionModeCombox2Changed();
    void ZunoFunctionKeypadDescChanged();
    void ZunoFunctionManualInputChanged();
    void ZunoFunctionManualInputDescChanged();
    void ZunoFunctionSuggestedShortcutsChanged();
    // Each of the twelve items has its own signal and there is none for the set. A list model that
    // copies the items has to listen to all twelve, or be rebuilt when the whole table is
    // replaced.
    void xSSCBItem00Changed();
    void xSSCBItem01Changed();
    void xSSCBItem02Changed();
    void xSSCBItem03Changed();
    void xSSCBItem04Changed();
    void xSSCBItem05Changed();
    void xSSCBItem06Changed();
    void xSSCBItem07Changed();
    void xSSCBItem08Changed();
    void xSSCBItem09Changed();
    void xSSCBItem10Changed();
    void xSSCBItem11Changed();
    void ZunoFunctionSelectAppChanged();
    void ZunoFunctionSelectFolderChanged();
    void ZunoFunctionSelectFileChanged();
    void ZunoFunctionSearchAppChanged();
    void ZunoFunctionNameChanged();
    void ZunoFunctionAppPositionChanged();
    void ZunoFunctionSelectChanged();
    // Reports new pop-up wording, not a low charge. The six keys from here on are signalled one by
    // one, so rewriting the complete pop-up on a table in use can emit up to six times.
    void ZunoLowPowerPopupTextChanged();
    void ZunoLowPowerPopupText1Changed();
    void ZunoLowPowerPopupText2Changed();
    void ZunoLowPowerPopupText3Changed();
    void ZunoLowPowerPopupText4Changed();
    void ZunoLowPowerPopupText5Changed();

private:
    // The strings are private and the class offers neither setters nor friends, so even the
    // language classes have to go through the properties, as with setProperty("recommend", text).
    // With a name that is not declared, setProperty() returns false and adds a dynamic property
    // instead: the real key stays empty and the compiler reports nothing.
    QString recommend;
    QString seeMore;
    QString deviceInfo;
    QString details;
    // No key is derived from another. noPowerMode and powerMode are two full texts, and writing
    // one leaves the other as it is, however close the names are.
    QString noPowerMode;
    QString deviceUpdate;
    QString powerMode;
    // Written InterNet with a capital N, as in noInterNetText and noInterNetTitleText, whereas
    // noNetText has the short form. Property names are case-sensitive, so a page that asks for
    // "needInternet" gets undefined.
    QString needInterNet;
    QString winUpdate;
    QString ecUpdate;
    QString biosUpdate;
    // This key and the next two say dirver, while the keys of the driver list further down say
    // driver. Both spellings are in use side by side, so copy a name from its declaration and do
    // not type it from memory.
    QString dirverUpdate;
    QString fingerDirver;
    QString deviceDirver;
    QString checkUpdate;
    // The word is written downLoad, with a capital L, in each key that contains it, also inside
    // longer names such as changeEcDownLoadText. canDown and canDownPopup use only its first half.
    QString downLoadUpdate;
    QString noUpdate;
    QString loadDate;
    QString buyBtn;
    QString mcuVer;
    // updateing, isUpdateing, mcuUpdateing, ecUpdateing, biosUpdateing and appUpdateing are six
    // separate keys. There is no fallback from a special one to the general one: if biosUpdateing
    // is not filled, it reads as empty even when updateing has a text.
    QString updateing;
    QString updateInstall;
    // updateFail, updateFailed and mcuUpdateFail exist side by side. An unknown name shows itself
    // as undefined in a page, but a mix-up among existing names yields a normal string with the
    // wrong wording, so check these by eye.
    QString updateFail;
    QString retry;
    QString mcuUpdateFail;
    QString contactInfo;
    QString website;
    // The capital M is part of the name. Other keys write email or mailBox, so a search for
    // "email" that respects case passes over this one.
    QString eMail;
    QString helpSupport;
    QString productDetails;
    QString productHelp;
    QString afterSales;
    // The keys from here to systemVer hold the interface's wording, not readings from the machine:
    // a table is created from a language name alone. A page that shows the actual serial number or
    // processor has to take that value from another source and put it beside the text.
    QString deviceName;
    QString deviceModel;
    QString serialNumber;
    QString gpu;
    QString processor;
    QString memory;
    QString storage;
    QString biosVer;
    QString systemVer;
    // biosUpdateing is a key of its own further down and not merely the common start of this one
    // and the next. Replacing the prefix in a search would therefore touch three keys with
    // different uses.
    QString biosUpdateingTitle;
    QString biosUpdateingText;
    QString denyBtn;
    QString yesBtn;
    QString sureBtn;
    QString biosErrTitle;
    QString biosErrText;
    QString ecUpdateTitle;
    QString ecUpdateText;
    // Independent of dockConnectedText, which CppLangSetting builds once at start-up with trailing
    // blanks. Writing this key does not alter that shared text, and the blanks counted there do
    // not apply here.
    QString dockInfoText;
    QString networkErr;
    QString networkErrText;
    QString install;
    QString currentVersion;
    QString downLoad;
    // sleep and hibernate each come in three forms: plain, Text and TextNew. noAction and shutDown
    // have only the plain and the Text form, and batteryPowered has no plain Text form, only
    // batteryPoweredTextNew. Code that puts key names together from parts has to allow for these
    // gaps.
    QString sleepText;
    QString noActionText;
    QString hibernateText;
    QString shutDownText;
    QString batteryPowered;
    QString batteryPoweredTextNew;
    QString sleepTextNew;
    QString hibernateTextNew;
    QString crossScenarioPowerMode;
    QString noAction;
    // Inside this class and the classes derived from it, the bare names sleep, close, send and
    // exit mean these strings. A call to a C function of the same name needs a leading ::, or name
    // lookup stops at the member and the call does not compile.
    QString sleep;
    QString hibernate;
    QString shutDown;
    QString powerPopupTitle;
    QString powerPopupText;
    // These four are wordings for the language menu and not the names a language is selected by.
    // CppLangSetting uses fixed names for that, such as "Chinese", or "Armenian" for English, so a
    // translated menu text must not be passed on as a language name.
    QString chinese;
    QString english;
    // Spelled japenese as a key, but "Japanese" as a start-up language name. One cannot be made
    // from the other by changing the case of the first letter, though that would work for chinese
    // and korean.
    QString japenese;
    QString korean;
    QString languageSetting;
    QString softwareVer;
    QString autoStart;
    // A separate key from exit, which stands with the update texts, and from exitLogin in the
    // account group. Giving one of them a new wording does not carry over to the others.
    QString exitApp;
    // The three mode names are for display. ZunoFunctionSetting::updateWindowPopup() compares
    // modes with the fixed words "high", "balance" and "low", so comparing or sending a text from
    // here would fail as soon as the wording differs.
    QString performanceMode;
    QString equilibriumMode;
    QString powerSavingMode;
    QString appUpdateText;
    QString noNetText;
    QString close;
    QString stillEnter;
    QString choice;
    QString allow;
    QString find;
    QString positionClose;
    QString positionOpen;
    QString send;
    QString privacy;
    QString start;
    // Numbered from 1, unlike the Zuno combo texts, which start at 0. There is no infos0 and no
    // plain infos.
    QString infos1;
    QString infos2;
    QString biosing;
    QString biosWarring;
    QString appText;
    QString appTitle;
    QString appNewText;
    QString appNewTitle;
    QString graphicsInfoText;
    QString gpuModel;
    QString noInterNetText;
    QString noInterNetTitleText;
    QString noUpdateText;
    // A string, although the name reads like a yes or no. In a QML condition any non-empty string
    // counts as true, so testing isNewVersion, isUpdateing, canDown or haveMcuVer tells only
    // whether the language has filled the key, and says nothing about an update.
    QString isNewVersion;
    QString notDisturb;
    QString notDisturbText;
    // openSwitch and closeSwitch are two wordings and not the two states of one value. The page
    // has to keep the state itself and pick the text that goes with it.
    QString openSwitch;
    QString closeSwitch;
    QString ledColoer;
    QString haveMcuVer;
    QString isUpdateing;
    QString dlFinTitle;
    QString updateNow;
    QString canDownPopup;
    QString canDown;
    QString newVerText;
    QString noteText;
    QString currentPro;
    QString downLoadPopup;
    QString cancel;
    QString mcuUpdateing;
    QString downLoadPackageFailed;
    QString downLoadPackageFailedText;
    QString haveEcVer;
    QString ecUpdateing;
    QString updateFailed;
    QString updateFailedText;
    QString exit;
    QString haveBiosVer;
    QString biosUpdateing;
    QString updateTime;
    // The four names follow one pattern: change, then Ec or Bios, then DownLoad or Update, then
    // Text. There is no such set for Mcu or App, so the pattern cannot be carried over to those
    // updates.
    QString changeEcDownLoadText;
    QString changeEcUpdateText;
    QString changeBiosDownLoadText;
    QString changeBiosUpdateText;
    // The table stores a singular and a plural text but does not choose between them, as it knows
    // no number. The reader picks by its own count, and a language whose wording is the same for
    // both still has to fill both keys, or one of them shows blank.
    QString inWarrantyMonth;
    QString inWarrantyMonths;
    QString inWarrantyDay;
    QString inWarrantyDays;
    QString outWarranty;
    QString smartChargeTitleText;
    QString smartChargeDescriptionText;
    QString lockRotationTitleText;
    QString login;
    QString feedback;
    QString wallpaperSetting;
    QString feedbackText;
    QString privacyText;
    QString submit;
    QString cancelFeedbackTitle;
    QString cancelFeedbackText;
    QString noFeedbackTitle;
    QString noFeedbackText;
    QString feedbackSucc;
    QString camera;
    QString mic;
    QString adaptationMode;
    // The six keys from here to settingCrossDistricts belong to the wallpaper settings.
    // settingPassword, settingNewPassword and settingBtn share the first word but stand in the
    // account group, so the prefix alone does not mark a group.
    QString settingPadding;
    QString settingAdaptation;
    QString settingStretch;
    QString settingTile;
    QString settingCenter;
    QString settingCrossDistricts;
    QString haveAppVer;
    QString appUpdateing;
    // Bare unit words, kept apart from the warranty texts. Nothing in the class joins a number, a
    // unit and a sentence, so a change here does not reach inWarrantyMonths or inWarrantyDays.
    QString month;
    QString months;
    QString day;
    QString days;
    QString rememberUser;
    QString forgetPass;
    QString registerAccount;
    QString registration;
    // Has a capital N, while the longer keys that contain the word write username in one piece:
    // usernameorEmailNotNone, usernameOrPassNotNone and usernameOrPasswordError.
    // updateUsernameFailed follows these and not userName.
    QString userName;
    QString mailBox;
    QString next;
    // The "or" is in small letters here, but usernameOrPassNotNone has a capital O. The same style
    // mix occurs in oldandNewPassDifferent and settingNewPasswordtoLogin, where "and" and "to" are
    // small.
    QString usernameorEmailNotNone;
    // Distinct from emailFormat, which is declared much further down with the phone-binding texts.
    // Neither serves as a default for the other.
    QString emailFormatError;
    QString emailRegistered;
    QString verifyEmail;
    QString registerPhoneNumber;
    QString verifyPhoneNumber;
    QString phone;
    // Together with willSendVerifyCodeToEmail and willSendVerifyCodeToPhone this makes four keys,
    // one for each mix of tense and channel. The class holds no state about a sent code; which of
    // the four fits has to be decided by the page.
    QString hasSendVerifyCodeToEmail;
    QString hasSendVerifyCodeToPhone;
    // enterVerifyCode and enterVerificationCode are both declared, the second one in the password
    // recovery texts. Check which of them a page binds to before rewording, since the other will
    // not follow.
    QString enterVerifyCode;
    QString noVerificationCodeReceived;
    QString resend;
    QString resendAfterSeconds;
    // The five keys that end in Filled, from this one to countryAreaCodeFilled, hold wording and
    // keep no record of whether a field was filled in. An input check has to look at the field
    // itself and then show the text.
    QString verifyCodeFilled;
    QString phoneNumberFilled;
    QString jumpOver;
    QString verifyCodeError;
    QString phoneNumberRegistered;
    QString settingPassword;
    // registerSuccess and registerSuccessful are separate keys in the same group. Both have to be
    // filled, and exchanging them raises no error anywhere, as both names are valid.
    QString registerSuccess;
    QString enterPassword;
    QString confirmPassword;
    QString registerSuccessful;
    QString passwordFilled;
    QString passwordInconsistent;
    QString passwordFormat;
    QString registerFail;
    QString findPasswordByEmailOrPhone;
    QString enterRegisteredEmail;
    QString enterRegisteredPhone;
    QString willSendVerifyCodeToEmail;
    QString willSendVerifyCodeToPhone;
    // emailFilled, emailRegistered and emailNotRegistered are independent texts. In particular,
    // the last two are not opposites of one flag: in a filled table both are non-empty at the same
    // time.
    QString emailFilled;
    QString emailNotRegistered;
    QString phoneNotRegistered;
    QString enterVerificationCode;
    QString resetPassword;
    QString settingNewPassword;
    QString settingNewPasswordtoLogin;
    // One string serves the whole table, so a new wording appears in each page that binds to it.
    // If two pages need different words, they need two keys.
    QString newPassword;
    QString resetPasswordSuccess;
    QString pleaseLogin;
    QString retryToResetPassword;
    // The interface's wording for the word, not a user's password. The table is readable by name
    // from the pages and lives as long as the language is in use, so typed values do not belong in
    // it.
    QString password;
    QString usernameOrPassNotNone;
    QString accountLocked;
    QString unlockAccount;
    QString consumerHotline;
    QString usernameOrPasswordError;
    QString userLoginFailed;
    // confirmToLogOutAccount, confirmToLogOut, logOut and exitLogin are four keys on one subject.
    // LogOut has a capital O in the middle in each of the first three, which matters for lookup by
    // name.
    QString confirmToLogOutAccount;
    QString confirmToLogOut;
    QString logOut;
    QString useNewPassToLogin;
    QString changePassFinish;
    QString returnBack;
    QString edit;
    QString enterOldPassword;
    QString oldPassword;
    QString enterNewPassword;
    QString changePassword;
    QString updateAccountInformation;
    QString thankForUsing;
    QString clickToContinueUsingVornApp;
    QString finish;
    QString exitLogin;
    QString updateUsernameFailed;
    QString oldPasswordError;
    QString haveNiceDay;
    QString settingBtn;
    QString feedbackFailed;
    // Two pairs, each with a second key that ends in One. As with the warranty texts, the reader
    // has to choose within a pair, because the table has no count to go by.
    QString driverUpdateTotalOrSelectedNum;
    QString driverUpdateTotalOrSelectedNumOne;
    QString driverUpdateTotalNum;
    QString driverUpdateTotalNumOne;
    QString installDriverNow;
    // driverCurrentVersion and currentDriverVersion differ only in word order, and currentVersion
    // exists as well. All three are valid names, so swapping them gives a wrong label and not an
    // error.
    QString driverCurrentVersion;
    QString currentDriverVersion;
    // TextInput is just part of the key's name here and in the keys below: the member is a plain
    // string, not a QML input item, and no user input is stored in it.
    QString exitWindowsTextInput;
    QString exitWindowsTitleTextInput;
    QString exitWindowsLeftBtnText;
    QString exitWindowsRightBtnText;
    QString patchDoneWindowsTextInput;
    // This pop-up has a text, a title and a right button but no key for a left one, whereas the
    // exitWindows group has both buttons. The driverPatchErrorPopup keys offer only a text and a
    // title, so their buttons cannot be named by the same pattern.
    QString driverErrorPopupTextInput;
    QString driverErrorPopupTitleTextInput;
    QString driverErrorPopupRightBtnText;
    QString driverPatchErrorPopupTextInput;
    QString driverPatchErrorPopupTitleTextInput;
    QString driverPatchInstallNow;
    QString driverPatchInstallLater;
    QString driverPatchInstalling;
    // The driver names are single keys and not a list, so the class cannot map a device to its
    // name; code that shows a driver has to know the key. They are not contiguous either:
    // smartSoundDriver and others follow after the version texts, and intelPowerManagDriver comes
    // after emailOrPhone.
    QString nvidiaGraphicsCardDriver;
    QString intelChipsetDriver;
    QString intelHardwareDriver;
    QString intelSystemOptimizationDriver;
    QString intelBluetoothDriver;
    QString intelXeGraphicsCardDriver;
    QString ax211WiFiDriver;
    QString realtekEthernetDriver;
    QString fingerprintReaderDriver;
    QString sdCardReaderDriver;
    QString noDriverToUpdate;
    QString driverDiscription;
    QString driverNewVersion;
    QString smartSoundDriver;
    QString intelPMTDriver;
    QString intelNPUDriver;
    QString graphicsMcuUpdateTitle;
    QString graphicsMcuUpdateText;
    QString emailOrPhone;
    QString intelPowerManagDriver;
    QString chooseTheWayToLogin;
    QString bindPhoneNumber;
    QString changePhoneNumber;
    QString unbindPhoneNumber;
    QString oldandNewPassDifferent;
    // Country names themselves are not in this table. They come from the JSON resource read by
    // countryCodeJson(), which carries an English and a Chinese name for each entry, so a switch
    // of table does not translate them.
    QString countryAreaCodeFilled;
    QString unbindPhoneFailed;
    // Written graphcs, without the second i, while graphicsInfoText and graphicsMcuUpdateTitle
    // have the full word. A search for "graphics" therefore misses this key.
    QString graphcsDeviceUnknownPopupTextInput;
    QString emailFormat;
    // The only key of the Zuno group that starts with a small z. The rest start with a capital Z,
    // apart from the xSSCBItem keys, and lookup by name tells the two apart.
    QString zunoLedLight;
    // Has the same name as the class ZunoFunctionSetting. Within this class and the classes
    // derived from it the name means this string, so the class has to be written as
    // ::ZunoFunctionSetting there.
    QString ZunoFunctionSetting;
    QString ZunoFunctionCopilot;
    QString ZunoFunctionMode;
    QString ZunoFunctionModeDesc;
    QString ZunoFunctionLight;
    QString ZunoFunctionLightDesc;
    QString ZunoFunctionKeypad;
    // Three numbered keys, 0 to 2, with a single digit. A name built from a number takes no
    // leading zero here, unlike the xSSCBItem keys below.
    QString ZunoFunctionModeCombox0;
    QString ZunoFunctionModeCombox1;
    QString ZunoFunctionModeCombox2;
    QString ZunoFunctionKeypadDesc;
    // Spelled Manual here, while the stored setting for a captured hot key is "Menual". The stored
    // word is what runModeCommand() compares with, so it must stay as it is even if this text or
    // its key changes.
    QString ZunoFunctionManualInput;
    QString ZunoFunctionManualInputDesc;
    // The setting "Suggest" stores the index of a suggestion and not its wording. An entry chosen
    // in one language, say index 3, therefore still stands for the same keys after a switch to
    // another.
    QString ZunoFunctionSuggestedShortcuts;
    // Twelve items, 00 to 11, the same range as the index of the twelve suggested shortcuts. The
    // number always has two digits: for item 3 the name is "xSSCBItem03", and "xSSCBItem3" finds
    // nothing.
    QString xSSCBItem00;
    QString xSSCBItem01;
    QString xSSCBItem02;
    QString xSSCBItem03;
    QString xSSCBItem04;
    QString xSSCBItem05;
    QString xSSCBItem06;
    QString xSSCBItem07;
    QString xSSCBItem08;
    QString xSSCBItem09;
    QString xSSCBItem10;
    QString xSSCBItem11;
    // Display texts for the three kinds of target. The settings store the fixed words "App",
    // "Folder" and "File" instead; if a translated text were stored in their place,
    // runModeCommand() would match no branch and only log a warning.
    QString ZunoFunctionSelectApp;
    QString ZunoFunctionSelectFolder;
    QString ZunoFunctionSelectFile;
    QString ZunoFunctionSearchApp;
    QString ZunoFunctionName;
    QString ZunoFunctionAppPosition;
    QString ZunoFunctionSelect;
    // The first of six keys and the only one without a digit; the others run from 1 to 5. There is
    // no ZunoLowPowerPopupText0, so a loop that builds the names has to treat the first one apart.
    QString ZunoLowPowerPopupText;
    QString ZunoLowPowerPopupText1;
    QString ZunoLowPowerPopupText2;
    QString ZunoLowPowerPopupText3;
    QString ZunoLowPowerPopupText4;
    QString ZunoLowPowerPopupText5;
};

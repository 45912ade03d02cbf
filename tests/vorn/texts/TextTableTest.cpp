/*
 * Checks the text table through Qt's meta-object rather than through its accessors, so the tests
 * follow the properties the class declares and need no line for each key. The first test fixes the
 * size, order, types and empty start of the table, the second the signals that writes send, and
 * the third the spellings that pages rely on. Names come from the static meta-object, which needs
 * no table object. The two tests that read or write texts build a table of their own, so no state
 * passes between tests.
 */
#include "TextKeys.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vorn::test::text;
using vorn::test::textKeys;

namespace {

// Every key that a page binds to; a page reading a missing key shows nothing
// and QML only warns, so the table must hold each of them.
const char* const keysThePagesRead[] = {
    "recommend", "seeMore", "deviceInfo", "deviceUpdate", "powerMode", "needInterNet", "winUpdate",
    "ecUpdate", "biosUpdate", "dirverUpdate", "checkUpdate", "loadDate", "buyBtn", "mcuVer",
    "updateFail", "mcuUpdateFail", "contactInfo", "website", "eMail", "helpSupport",
    "productDetails", "productHelp", "afterSales", "deviceName", "deviceModel", "serialNumber",
    "gpu", "processor", "memory", "storage", "biosVer", "systemVer", "biosUpdateingText", "denyBtn",
    "yesBtn", "sureBtn", "biosErrTitle", "biosErrText", "currentVersion", "downLoad",
    "batteryPowered", "batteryPoweredTextNew", "sleepTextNew", "hibernateTextNew",
    "crossScenarioPowerMode", "sleep", "hibernate", "powerPopupTitle", "powerPopupText", "chinese",
    "english", "japenese", "korean", "languageSetting", "softwareVer", "autoStart", "exitApp",
    "performanceMode", "equilibriumMode", "powerSavingMode", "appUpdateText", "noNetText",
    "stillEnter", "choice", "allow", "find", "positionClose", "positionOpen", "send", "privacy",
    "start", "infos1", "infos2", "biosing", "appNewText", "appNewTitle", "gpuModel",
    "noInterNetText", "noInterNetTitleText", "noUpdateText", "isNewVersion", "notDisturb",
    "notDisturbText", "openSwitch", "closeSwitch", "ledColoer", "haveMcuVer", "isUpdateing",
    "dlFinTitle", "updateNow", "canDownPopup", "canDown", "newVerText", "noteText", "currentPro",
    "downLoadPopup", "cancel", "mcuUpdateing", "downLoadPackageFailed", "downLoadPackageFailedText",
    "haveEcVer", "ecUpdateing", "updateFailed", "updateFailedText", "exit", "haveBiosVer",
    "biosUpdateing", "updateTime", "changeEcDownLoadText", "changeEcUpdateText",
    "changeBiosDownLoadText", "changeBiosUpdateText", "inWarrantyMonth", "inWarrantyMonths",
    "inWarrantyDay", "inWarrantyDays", "outWarranty", "smartChargeTitleText",
    "smartChargeDescriptionText", "lockRotationTitleText", "login", "feedback", "wallpaperSetting",
    "feedbackText", "privacyText", "submit", "cancelFeedbackTitle", "cancelFeedbackText",
    "feedbackSucc", "camera", "mic", "adaptationMode", "settingPadding", "settingAdaptation",
    "settingStretch", "settingTile", "settingCenter", "settingCrossDistricts", "haveAppVer",
    "appUpdateing", "month", "months", "day", "days", "rememberUser", "forgetPass",
    "registerAccount", "registration", "userName", "mailBox", "next", "usernameorEmailNotNone",
    "emailFormatError", "emailRegistered", "verifyEmail", "registerPhoneNumber",
    "verifyPhoneNumber", "phone", "hasSendVerifyCodeToEmail", "hasSendVerifyCodeToPhone",
    "enterVerifyCode", "noVerificationCodeReceived", "resend", "resendAfterSeconds",
    "verifyCodeFilled", "phoneNumberFilled", "jumpOver", "verifyCodeError", "phoneNumberRegistered",
    "settingPassword", "registerSuccess", "enterPassword", "confirmPassword", "registerSuccessful",
    "passwordFilled", "passwordInconsistent", "passwordFormat", "registerFail",
    "findPasswordByEmailOrPhone", "enterRegisteredEmail", "enterRegisteredPhone",
    "willSendVerifyCodeToEmail", "willSendVerifyCodeToPhone", "emailFilled", "emailNotRegistered",
    "phoneNotRegistered", "enterVerificationCode", "resetPassword", "settingNewPassword",
    "newPassword", "resetPasswordSuccess", "retryToResetPassword", "password",
    "usernameOrPassNotNone", "accountLocked", "unlockAccount", "usernameOrPasswordError",
    "userLoginFailed", "confirmToLogOutAccount", "confirmToLogOut", "logOut", "useNewPassToLogin",
    "changePassFinish", "returnBack", "edit", "enterOldPassword", "oldPassword", "enterNewPassword",
    "changePassword", "updateAccountInformation", "thankForUsing", "clickToContinueUsingVornApp",
    "finish", "exitLogin", "updateUsernameFailed", "oldPasswordError", "haveNiceDay", "settingBtn",
    "feedbackFailed", "driverUpdateTotalOrSelectedNum", "driverUpdateTotalOrSelectedNumOne",
    "driverUpdateTotalNum", "driverUpdateTotalNumOne", "installDriverNow", "driverCurrentVersion",
    "currentDriverVersion", "exitWindowsTextInput", "exitWindowsTitleTextInput",
    "exitWindowsLeftBtnText", "exitWindowsRightBtnText", "patchDoneWindowsTextInput",
    "driverErrorPopupTextInput", "driverErrorPopupTitleTextInput", "driverErrorPopupRightBtnText",
    "driverPatchErrorPopupTextInput", "driverPatchErrorPopupTitleTextInput",
    "driverPatchInstallNow", "driverPatchInstallLater", "driverPatchInstalling",
    "nvidiaGraphicsCardDriver", "intelChipsetDriver", "intelHardwareDriver",
    "intelSystemOptimizationDriver", "intelBluetoothDriver", "intelXeGraphicsCardDriver",
    "ax211WiFiDriver", "realtekEthernetDriver", "fingerprintReaderDriver", "sdCardReaderDriver",
    "noDriverToUpdate", "driverDiscription", "driverNewVersion", "smartSoundDriver",
    "intelPMTDriver", "intelNPUDriver", "graphicsMcuUpdateTitle", "graphicsMcuUpdateText",
    "intelPowerManagDriver", "chooseTheWayToLogin", "bindPhoneNumber", "changePhoneNumber",
    "unbindPhoneNumber", "oldandNewPassDifferent", "countryAreaCodeFilled", "unbindPhoneFailed",
    "graphcsDeviceUnknownPopupTextInput", "emailFormat", "zunoLedLight", "ZunoFunctionSetting",
    "ZunoFunctionCopilot", "ZunoFunctionMode", "ZunoFunctionModeDesc", "ZunoFunctionLight",
    "ZunoFunctionLightDesc", "ZunoFunctionKeypad", "ZunoFunctionModeCombox0",
    "ZunoFunctionModeCombox1", "ZunoFunctionModeCombox2", "ZunoFunctionKeypadDesc",
    "ZunoFunctionManualInput", "ZunoFunctionManualInputDesc", "ZunoFunctionSuggestedShortcuts",
    "xSSCBItem00", "xSSCBItem01", "xSSCBItem02", "xSSCBItem03", "xSSCBItem04", "xSSCBItem05",
    "xSSCBItem06", "xSSCBItem07", "xSSCBItem08", "xSSCBItem09", "xSSCBItem10", "xSSCBItem11",
    "ZunoFunctionSelectApp", "ZunoFunctionSelectFolder", "ZunoFunctionSelectFile",
    "ZunoFunctionSearchApp", "ZunoFunctionName", "ZunoFunctionAppPosition", "ZunoFunctionSelect",
    "ZunoLowPowerPopupText1", "ZunoLowPowerPopupText2", "ZunoLowPowerPopupText3",
    "ZunoLowPowerPopupText4", "ZunoLowPowerPopupText5",
};

} // namespace

TEST(TextTable, EveryKeyIsAnEmptyTextWithItsOwnChangeSignal)
{
    // Not const, because removeDuplicates() below works in place. It returns how many entries it
    // took out, so 0 means that no name occurs twice.
    QStringList keys = textKeys();
    // An ASSERT, since first() and last() need a list that is not empty. The number is exact:
    // whoever adds or removes a key must change it here, and a key appended at the end changes the
    // expected last name too.
    ASSERT_EQ(keys.size(), 340);
    EXPECT_EQ(keys.first(), "recommend");
    EXPECT_EQ(keys.last(), "ZunoLowPowerPopupText5");
    EXPECT_EQ(keys.removeDuplicates(), 0);

    LangSetting table;
    const QMetaObject& meta = LangSetting::staticMetaObject;
    // Starting at propertyOffset() leaves out inherited properties such as QObject's objectName,
    // which is no text of the table.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString key = QString::fromLatin1(property.name());
        // The type is compared exactly because text() converts with toString(): a number, for
        // example, would still read as text there and go unnoticed.
        EXPECT_EQ(property.metaType(), QMetaType::fromType<QString>()) << key.toStdString();
        EXPECT_TRUE(property.isWritable()) << key.toStdString();
        // For "recommend" the signal has to be "recommendChanged". A property without a notify
        // signal yields an invalid method with an empty name, so it fails here as well.
        EXPECT_EQ(QString::fromLatin1(property.notifySignal().name()), key + "Changed")
            << key.toStdString();
        // text() returns an empty string for an unknown name too. The check means something here
        // because the name was just taken from the meta-object.
        EXPECT_TRUE(text(table, key).isEmpty()) << key.toStdString();
    }
}

// Writes each key twice with the same text and counts signals over the whole table: one after the
// first write, none after the second.
TEST(TextTable, AWriteSignalsOnlyAChangeAndOnlyOfItsKey)
{
    LangSetting table;
    const QMetaObject& meta = LangSetting::staticMetaObject;
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved into
    // the vector. The order matters: spies[k] belongs to the property at propertyOffset() + k, and
    // the loop below relies on that.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        spies.push_back(std::make_unique<QSignalSpy>(&table, meta.property(i).notifySignal()));
    // Sums over all spies, so a setter that also emits another key's signal shows as a total above
    // 1 even when its own spy counts 1.
    const auto emitted = [&] {
        int total = 0;
        for (const auto& spy : spies)
            total += spy->count();
        return total;
    };

    for (std::size_t k = 0; k < spies.size(); ++k) {
        const char* key = meta.property(meta.propertyOffset() + int(k)).name();
        // setProperty() returns false for an undeclared name, after adding it as a dynamic
        // property, so the result has to be checked. The text contains the key, which makes it
        // differ from the texts already written: a getter that returned another key's text would
        // show in the read-back below.
        ASSERT_TRUE(table.setProperty(key, QStringLiteral("text of %1").arg(key)));
        EXPECT_EQ(spies[k]->count(), 1) << key;
        EXPECT_EQ(emitted(), 1) << key;
        // Clearing this one spy is enough, since the total of 1 has shown the others to be at
        // zero. If that expectation failed, the stray counts stay and the following keys fail with
        // it.
        spies[k]->clear();

        // The same text again: the setter has to compare before it emits. The return value says
        // nothing about a change, so the signals are counted instead.
        table.setProperty(key, QStringLiteral("text of %1").arg(key));
        EXPECT_EQ(emitted(), 0) << key;
        EXPECT_EQ(text(table, key), QStringLiteral("text of %1").arg(key));
    }
}

TEST(TextTable, KeysKeepTheSpellingThePagesBindTo)
{
    const QStringList keys = textKeys();
    // These spellings are names that pages bind to, so correcting one here or in the table alone
    // breaks a binding. Four of them, fingerDirver, deviceDirver, updateing and biosWarring, are
    // not in the list above and are checked by name just here.
    for (const char* key : {"japenese", "dirverUpdate", "fingerDirver", "deviceDirver", "updateing",
                            "biosWarring", "ledColoer", "driverDiscription",
                            "graphcsDeviceUnknownPopupTextInput", "intelPowerManagDriver"})
        EXPECT_TRUE(keys.contains(key)) << key;
    // A key renamed to the regular spelling fails twice, once as missing above and once as present
    // here. contains() compares whole strings, so "driverUpdateTotalNum" does not count as
    // "driverUpdate".
    for (const char* key : {"japanese", "driverUpdate"})
        EXPECT_FALSE(keys.contains(key)) << key;

    // The check runs one way: a key that the table holds but this list lacks passes. EXPECT lets
    // one run report all the missing keys together.
    for (const char* key : keysThePagesRead)
        EXPECT_TRUE(keys.contains(key)) << key;
}

import QtQuick
import "qrc:/Vorn/component"
import "qrc:/Vorn/window/phoneNumbers.js" as PhoneNumbers

// What the main window gives the account pop-ups, for the pop-ups on their
// own: the registration values, the country list, the phone-number rule,
// the default picture and one instance of each pop-up, with the sign-in
// pop-up as a stand-in that notes what is asked of it, and the sign-in
// record as one that holds the account to prefill.
Item {
    id: mainItem

    property string accountImg: "../Resources/accountCircle.svg"
    property string userEmail: ""
    property string userAccountName: ""
    property bool userRegisterImgFlag: false
    property string userRegisterImgPath: ""
    property string selectedAreaCode: ""
    property string userAreaCode: ""
    property string userPhone: ""
    property string userAccountImg: ""
    property var heard: []

    property alias loginChoosePopup: loginChoosePopup
    property alias registerPopup: registerPopup
    property alias registerVerficationCodePopup: registerVerficationCodePopup
    property alias setPasswrdPpup: setPasswrdPpup
    property alias phoneCodeList: phoneCodeList

    function validatePhoneNumber(countryCode, phoneNumber) {
        return PhoneNumbers.validatePhoneNumber(countryCode, phoneNumber)
    }

    function fillPhoneCodes() {
        phoneCodeList.clear()
        for (const entry of PhoneNumbers.phoneCodeEntries(countryCodeJson, langSetting.checkUpdate === "检查更新"))
            phoneCodeList.append(entry)
    }

    anchors.fill: parent
    Component.onCompleted: fillPhoneCodes()

    ListModel { id: phoneCodeList }

    Item {
        id: loginPopup
        property int loginMethod: 1
        function need() { return loginPopup }
        function open() { mainItem.heard.push("loginPopup.open") }
        function displayEmailLogininf() { mainItem.heard.push("displayEmailLogininf") }
        function displayPhoneLoginInfo() { mainItem.heard.push("displayPhoneLoginInfo") }
        function setDefaultAreaCode() { mainItem.heard.push("setDefaultAreaCode") }
        onLoginMethodChanged: mainItem.heard.push("loginMethod:" + loginMethod)
    }
    property alias loginPopup: loginPopup

    QtObject {
        id: signInRecord
        property bool logininfRememberFlag: false
        property string logininfAreacode: ""
        property string logininfPhonenum: ""
        function signInByEmail(email, password) { vornWebClient.userLoginRequestThread(email, password) }
    }
    property alias signInRecord: signInRecord

    CustomLoginChoosePopup { id: loginChoosePopup }
    CustomRegisterPopup { id: registerPopup }
    CustomRegisterVerifyCodePopup { id: registerVerficationCodePopup }
    CustomRegisterSetPassPopup { id: setPasswrdPpup }
}

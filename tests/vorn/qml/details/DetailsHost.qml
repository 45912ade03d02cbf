import QtQuick
import QtQuick.Controls
import "qrc:/Vorn/component"
import "../register"

// The account pop-ups' host with what the main window adds for the account
// details: the signed-in account (Ada, with a bound phone), the message box
// of a changed password, the sign-out (noted) and one instance of the
// details pop-up.
RegisterHost {
    property bool userLoginSuccess: true
    property string loginUserName: "Ada"
    property string loginEmail: "ada@example.com"
    property string loginCountryAreaCode: "86"
    property string loginMobileNumber: "13800000001"
    property bool loginAccountImgFlag: false
    property string loginAccountImgPath: ""
    property bool userDetailChangeImgFlag: false
    property string userDetailChangeImgPath: ""
    property string userDetailChangeImgPathForCPP: ""

    property alias detailPop: detailPop
    property alias updatePassPopup: updatePassPopup

    function signOut() {
        heard.push("signOut")
        userLoginSuccess = false
    }

    Popup { id: updatePassPopup }
    CustomAccountDetailPopup { id: detailPop }
}

import QtQuick

// The first account screen of a user who is not signed in: sign in by
// e-mail, by phone, or create an account. Each choice opens its target first
// and then closes this pop-up.
AccountPopupFrame {
    id: popup

    property bool loginByMailHovered: false
    property bool loginBySmartphoneHovered: false

    function signIn(method) {
        const login = loginPopup.need()
        login.open()
        login.loginMethod = method
        popup.close()
        if (method === 1) {
            if (signInRecord.logininfRememberFlag)
                login.displayEmailLogininf()
        } else if (signInRecord.logininfRememberFlag) {
            login.displayPhoneLoginInfo()
        } else {
            login.setDefaultAreaCode()
        }
    }

    height: 350
    titleLeft: 14
    titleText: langSetting.login

    component Choice: Item {
        id: choice
        property bool hovered: false
        property string picture: ""
        property string label: ""
        signal chosen()

        width: 40
        height: 40
        y: 150

        Image {
            anchors.fill: parent
            source: choice.picture
            sourceSize.width: width
            sourceSize.height: height
        }

        Text {
            anchors.top: parent.bottom
            anchors.topMargin: 5
            anchors.horizontalCenter: parent.horizontalCenter
            text: choice.label
            font.pixelSize: 12
            font.weight: 400
            font.family: popup.fontFamily
            color: "#333333"
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: choice.hovered = true
            onExited: choice.hovered = false
            onClicked: choice.chosen()
        }
    }

    Text {
        id: chooseLoginText
        objectName: "chooseLoginText"
        y: 100
        anchors.horizontalCenter: parent.horizontalCenter
        text: langSetting.chooseTheWayToLogin
        font.pixelSize: 12
        font.weight: 400
        font.family: popup.fontFamily
        color: "#333333"
    }

    Choice {
        id: loginByMail
        objectName: "loginByMail"
        x: 80
        picture: popup.loginByMailHovered ? "../Resources/mailSelect.svg" : "../Resources/findMail.svg"
        label: langSetting.mailBox
        onHoveredChanged: popup.loginByMailHovered = hovered
        onChosen: popup.signIn(1)
    }

    Choice {
        id: loginBySmartphone
        objectName: "loginBySmartphone"
        x: popup.width - 80 - width
        picture: popup.loginBySmartphoneHovered ? "../Resources/smartphoneSelect.svg"
                                                : "../Resources/findSmartphone.svg"
        label: langSetting.phone
        onHoveredChanged: popup.loginBySmartphoneHovered = hovered
        onChosen: popup.signIn(2)
    }

    Rectangle {
        id: registerRec
        objectName: "registerRec"
        width: 160
        height: 19
        radius: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        color: registerMouse.containsMouse ? "#DDDDDD" : "#F2F3F4"

        Text {
            anchors.centerIn: parent
            text: langSetting.registerAccount
            color: "#9E9E9E"
            font.pixelSize: 12
            font.family: popup.fontFamily

            MouseArea {
                id: registerMouse
                objectName: "registerMouse"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    registerPopup.open()
                    popup.close()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "../component"
import "../component/fontRule.js" as FontRule

// The user menu under the account picture: the account, feedback, wallpaper,
// language, auto-start, version and quit rows. It closes as a pop-up does
// (Escape, a press outside) and on the account, feedback, wallpaper and quit
// actions; the language, auto-start and sign-out controls leave it open.
Popup {
    id: menu

    // Shown by the auto-start switch; read again at every opening.
    property alias autoRunState: autoRunSwitch.selected

    width: 256
    height: 460
    padding: 0
    // A press on the account picture is its toggle's, not a press outside.
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    background: Rectangle {
        color: "#FFFFFF"
        radius: 10
        layer.enabled: true
        layer.effect: ShadowEffect {
            objectName: "menuShadow"
            horizontalOffset: 1
            verticalOffset: 1
            radius: 8
            color: "#80000000"
        }
    }

    onClosed: userOpened = false

    function openAccount() {
        mainItem.closeUserMenu()
        if (userLoginSuccess)
            detailPop.open()
        else
            loginChoosePopup.open()
    }

    Column {
        objectName: "menuRows"
        x: 7
        y: 12
        spacing: 13

        CustomBaseArea {
            id: accountRow

            objectName: "accountRow"
            onLoginClick: menu.openAccount()

            AccountPicture {
                x: 14
                width: 20
                anchors.verticalCenter: parent.verticalCenter
                signedIn: userLoginSuccess
                hasPicture: loginAccountImgFlag
                picture: loginAccountImgPath
                userName: loginUserName
                signedOutPicture: "../Resources/loginSS.svg"
            }

            Text {
                id: accountText

                objectName: "accountText"
                x: 46
                anchors.verticalCenter: parent.verticalCenter
                text: userLoginSuccess ? mainItem.abbreviateEmail(loginUserName) : langSetting.login
                textFormat: Text.PlainText
                color: "#333333"
                font.pixelSize: 14
                font.family: FontRule.family(langSetting.loadDate)

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: menu.openAccount()
                    onEntered: emailTip.visible = userLoginSuccess && loginEmail.length > 18
                    onExited: emailTip.visible = false
                }
            }

            Rectangle {
                id: emailTip

                objectName: "emailTip"
                visible: false
                x: accountText.x
                y: accountText.y - height - 4
                z: 2
                width: tipText.implicitWidth + 12
                height: tipText.implicitHeight + 8
                radius: 4
                color: "#333333"

                Text {
                    id: tipText

                    anchors.centerIn: parent
                    text: loginEmail
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: 12
                }
            }

            Image {
                objectName: "signOutIcon"
                visible: userLoginSuccess
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "../Resources/exitLogin.svg"
                sourceSize.width: width
                sourceSize.height: height

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: userExitLoginPopup.open()
                }
            }
        }

        CustomBaseArea {
            objectName: "feedbackRow"
            imgSource: "../Resources/feedback.svg"
            textSource: langSetting.feedback
            onFeedbackClick: {
                mainItem.closeUserMenu()
                if (userLoginSuccess) {
                    feedbackPopup.open()
                    feedbackPopup.setFocus()
                } else {
                    loginChoosePopup.open()
                }
            }
        }

        CustomBaseArea {
            objectName: "wallpaperRow"
            imgSource: "../Resources/wallPaper.svg"
            textSource: langSetting.wallpaperSetting
            onWallpaperClick: {
                mainItem.closeUserMenu()
                wallpaperPopup.open()
            }
        }

        CustomBaseArea {
            imgSource: "../Resources/language.svg"
            textSource: langSetting.languageSetting

            UserLoginDropdown {
                objectName: "languageDropdown"
                anchors.right: parent.right
                anchors.rightMargin: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        CustomBaseArea {
            imgSource: "../Resources/autoRun.svg"
            textSource: langSetting.autoStart

            CustomSwitch {
                id: autoRunSwitch

                objectName: "autoRunSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 13
                anchors.verticalCenter: parent.verticalCenter
                onClicked: {
                    if (selected) {
                        console.log("start autoRun!")
                        appAutoRun.setMyAppAutoRun(1)
                    } else {
                        console.log("delete autoRun!")
                        appAutoRun.setMyAppAutoRun(2)
                    }
                }
            }
        }

        CustomBaseArea {
            imgSource: "../Resources/userinfor.svg"
            textSource: langSetting.softwareVer

            Text {
                objectName: "versionText"
                anchors.right: parent.right
                anchors.rightMargin: 15
                anchors.verticalCenter: parent.verticalCenter
                text: APPVER
                color: "#7E7E7E"
                font.pixelSize: 12
                font.family: FontRule.family(langSetting.loadDate)
            }
        }

        CustomBaseArea {
            objectName: "quitRow"
            imgSource: "../Resources/exit.svg"
            textSource: langSetting.exitApp
            onExitClick: {
                console.log("click quit app!")
                mainWindow.allowClose(true)
                mainWindow.close()
                trayIconController.exitApp()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.settings
import "../page"
import "../component"
import "../component/filePaths.js" as FilePaths
import "../component/startConfig.js" as StartConfig
import "../component/storedPicture.js" as StoredPicture
import "../component/updateFlow.js" as Flow
import "phoneNumbers.js" as PhoneNumbers

// The main screen: one device page at a time above the bottom bar of device
// tabs, the account picture with its user menu, and the pop-ups that the
// pages and the account screens share. The documents created in here reach
// its ids, its root properties and its functions by their bare names.
Item {
    id: mainItem

    // Shared with the device pages.
    property int ecPowerModeStatus: ecPowerModeFirst
    property bool isEcPowerModeEnable: true
    property string currentLang: LANG
    property string mcuLinkType: FIRSTMODELLINK
    property bool vornTabBtnChecked: vornBtn.checked
    property bool dockTabBtnChecked: dockBtn.checked
    property bool graphicsTabBtnChecked: graphicsBtn.checked
    // The graphics tab shows the attached generation's text and picture;
    // each generation keeps its own.
    readonly property bool secondGraphicsGeneration: mcuLinkType === "graphicscirra"
    readonly property string graphicsTabText: secondGraphicsGeneration ? graphicsSettings.graphicsCirraTabText
                                                                       : graphicsSettings.graphicsTabText
    readonly property string graphicsTabImagePath: secondGraphicsGeneration
                                                   ? graphicsSettings.graphicsCirraTabImagePath
                                                   : graphicsSettings.graphicsTabImagePath

    // The first step of the password recovery, as the sign-in pop-up opens it.
    readonly property alias findPasswordPopup: passwordRecovery

    // The signed-in account, filled by the sign-in pop-up.
    property bool userLoginSuccess: false
    property string loginUserName: ""
    property string loginEmail: ""
    property string loginCountryAreaCode: ""
    property string loginMobileNumber: ""
    property bool loginAccountImgFlag: false
    property string loginAccountImgPath: ""
    property bool userCustomImg: false
    property bool userDetailChangeImgFlag: false
    property string userDetailChangeImgPath: ""
    property string userDetailChangeImgPathForCPP: ""

    // The registration in progress, kept by the registration steps.
    property string userEmail: ""
    property string userAccountName: ""
    property string selectedAreaCode: ""
    property string userAreaCode: ""
    property string userPhone: ""
    property string userAccountImg: ""
    property bool userRegisterImgFlag: false
    property string userRegisterImgPath: ""

    // The update offers.
    property string appFileName: ""
    property string appUpdateVer: ""
    property bool appUpdateDownloadFlag: false
    // The hand-off refused the downloaded package (it failed its check): it
    // is no longer offered as downloaded.
    property bool appPackageRefused: false
    property string mcuFileName: ""
    property string mcuUpdateVer: ""
    // The graphics dock's flash outlasted the pop-up's wait and the failure
    // was shown: a result that comes later does not say otherwise.
    property bool graphicsMcuUpdateGivenUp: false

    // The country table the area-code list is built from.
    property var source: countryCodeJson

    // The tab settings' file, named before they first read it; the root's
    // dataPath gets the same for the pages' settings.
    readonly property string startConfigPath: StartConfig.inFolder(fileSourcePath)

    anchors.top: parent.top
    anchors.topMargin: isConnect === 0 ? 50 : 0
    anchors.bottom: parent.bottom
    anchors.left: parent.left
    anchors.right: parent.right

    Component.onCompleted: {
        console.log("MainWindow load---")
        dataPath = startConfigPath
        for (const tab of tabData())
            checkStoredTab(tab)
        applyAccessoryWord(FIRSTMODELLINK, true)
        otaUpdater.checkFlagForGraphicsMcuUpdateBegin()
        pipeClient.getVornBatteryNum()
        pipeClient.getVornChargingStatus()
    }

    // The tab groups of "start_config.ini", host first, then by accessory
    // code, the second graphics generation last.
    function tabData() {
        return [
            { settings: vornSettings, text: "vornTabText", picture: "vornTabImagePath",
              defaultText: "Vorn", defaultPicture: "../Resources/Vorn.webp" },
            { settings: dockSettings, text: "dockTabText", picture: "dockTabImagePath",
              defaultText: "Vorn Dock", defaultPicture: "../Resources/VornDock.webp" },
            { settings: graphicsSettings, text: "graphicsTabText", picture: "graphicsTabImagePath",
              defaultText: "Vorn Graphics", defaultPicture: "../Resources/VornGraphics.webp" },
            { settings: zunoSettings, text: "zunoTabText", picture: "zunoTabImagePath",
              defaultText: "Vorn Zuno", defaultPicture: "../Resources/vornZuno.webp" },
            { settings: graphicsSettings, text: "graphicsCirraTabText", picture: "graphicsCirraTabImagePath",
              defaultText: "Vorn Graphics", defaultPicture: "../Resources/VornGraphics.webp" }
        ]
    }

    // A first start stores the built-in text and picture; a stored picture
    // that is gone or no picture any more gives way to the built-in one.
    function checkStoredTab(tab) {
        const stored = tab.settings[tab.picture]
        if (stored === "") {
            tab.settings[tab.picture] = tab.defaultPicture
            tab.settings[tab.text] = tab.defaultText
        } else if (!StoredPicture.isShowable(stored, vornWebClient)) {
            tab.settings[tab.picture] = tab.defaultPicture
        }
    }

    function setBatteryFromService(fromService) {
        batteryLevelComponent.visible = !fromService
        vornEcBatteryLevelComponent.visible = fromService
    }

    // The accessory tab of a type word; at creation only the tab and the
    // Zuno requests, on a change also the PC page and battery switches.
    function applyAccessoryWord(word, atCreation) {
        dockBtn.visible = false
        graphicsBtn.visible = false
        zunoBtn.visible = false
        if (word === "dock") {
            dockBtn.visible = true
        } else if (word === "graphics" || word === "graphicscirra") {
            graphicsBtn.visible = true
        } else if (word === "zuno") {
            zunoBtn.visible = true
            pipeClient.getVornZunoSnCode()
            pipeClient.getZunoLedLight()
            setBatteryFromService(true)
            if (!atCreation) {
                pipeClient.getVornBatteryNum()
                pipeClient.getVornChargingStatus()
            }
        } else if (word === "disconnected" && !atCreation) {
            deviceTabBar.setCurrentIndex(0)
            mcuPopup.close()
            setBatteryFromService(false)
        }
        // One accessory may follow another without a removal between them:
        // the page of the one that went gives way to the PC page.
        if (!deviceTabBar.currentItem.visible)
            deviceTabBar.setCurrentIndex(0)
        mcuLinkType = word
    }

    // A web picture path as the stored URL, or the built-in picture.
    function storeTabPicture(settings, key, path, defaultPicture, missingLog) {
        if (path === "") {
            console.log(missingLog)
            settings[key] = defaultPicture
            return false
        }
        settings[key] = FilePaths.toUrl(path)
        return true
    }

    function applyAccessoryProduct() {
        const code = productUpdateData.accessoryCode()
        const tab = code === "1" ? tabData()[1] : code === "2" ? tabData()[2] : code === "4" ? tabData()[3]
                  : code === "5" ? tabData()[4] : null
        if (tab === null)
            return
        const name = productUpdateData.accessoryName()
        tab.settings[tab.text] = productUpdateData.accessoryAbbreviation()
        if (code === "2" || code === "5")
            console.log("graphicsSettings: " + tab.text + tab.settings[tab.text])
        const logName = code === "1" ? "dockImagePath" : tab.picture
        if (!storeTabPicture(tab.settings, tab.picture, productUpdateData.accessoryImagePath(), tab.defaultPicture,
                             "No accessory: " + name + " " + logName + " info found, apply local image!"))
            return
        const value = tab.settings[tab.picture]
        if (code === "1") {
            console.log("dockTabImagePath: " + value)
            console.log("dockTabImage.source: " + dockBtn.picture)
        } else {
            console.log((code === "4" ? "zunoSettings: " : "graphicsSettings: ") + value)
        }
    }

    function applyHostProduct() {
        const model = hostUpdateData.hostModel()
        if (model !== deviceInfos.getProductModel())
            return
        vornSettings.vornTabText = hostUpdateData.hostAbbreviation()
        if (storeTabPicture(vornSettings, "vornTabImagePath", hostUpdateData.hostImagePath(), "../Resources/Vorn.webp",
                            "No host : " + model + " vornImagePath info found,apply local image!")) {
            console.log("vornTabImagePath: " + vornSettings.vornTabImagePath)
            console.log("edgeTabImage.source: " + vornBtn.picture)
        }
    }

    function abbreviateEmail(email) {
        return email.length <= 18 ? email : email.substring(0, 18) + "..."
    }

    function validatePhoneNumber(countryCode, phoneNumber) {
        return PhoneNumbers.validatePhoneNumber(countryCode, phoneNumber)
    }

    function phoneCodeEntries() {
        return PhoneNumbers.phoneCodeEntries(source, langSetting.checkUpdate === "检查更新")
    }

    function buildPhoneCodeList() {
        phoneCodeList.clear()
        for (const entry of phoneCodeEntries())
            phoneCodeList.append(entry)
    }

    // Only the names change with the language, not the rows and their order:
    // the list keeps its rows, so that every drop-down keeps its chosen code.
    function renamePhoneCodeList() {
        const entries = phoneCodeEntries()
        for (let row = 0; row < entries.length; ++row)
            phoneCodeList.setProperty(row, "modelData", entries[row].modelData)
    }

    function closeUserMenu() {
        userOpened = false
        userLoginPop.close()
    }

    // Nothing of the account outlives the signed-in state: neither the
    // stored password nor what the sign-in pop-up would prefill.
    function signOut() {
        userLoginSuccess = false
        signInRecord.forgetAccount()
        closeUserMenu()
        userExitLoginPopup.close()
        console.log("Credentials_log: Credential deleted")
        if (CredentialManager.credentialExists("VornCredentials")) {
            console.log("Credentials_log: Credential deleted when user log out")
            CredentialManager.deleteCredentials("VornCredentials")
        }
    }

    // A package that did not come, or one the updater refused to hand over.
    function showAppUpdateFailure() {
        appUpdateOffer.close()
        // Whatever opens the pop-up next finds the offer, not the update that failed.
        Flow.offer(appUpdateOffer.need(), langSetting.haveAppVer, langSetting)
        downLoadPackageFailed.open()
        appUpdateDownloadFlag = false
    }

    function showGraphicsMcuUpdatePopup() {
        if (graphicsBtn.visible)
            graphicsMcuUpdatePopup.open()
    }

    Connections {
        target: pipeClient

        function onChangeAccessoryType(changeType) {
            console.log("change type is: " + changeType)
            applyAccessoryWord(changeType, false)
        }
        function onSetEcPowerModeFirstSuccessedSignal() {
            isEcPowerModeEnable = true
            console.log("Vorn component has received setEcPowerModeFirstSuccessedSignal.")
        }
        function onBeginGraphicsMcuUpdating() {
            showGraphicsMcuUpdatePopup()
        }
    }

    Connections {
        target: accessoryConnectWindow

        function onToDockAccesssory() {
            console.log("toDockAccesssory signal received in QML")
            deviceTabBar.setCurrentIndex(1)
        }
        function onToGpuAccessory() {
            console.log("toGpuAccesssory signal received in QML")
            deviceTabBar.setCurrentIndex(2)
        }
    }

    Connections {
        target: vornWebClient

        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 2)
                applyAccessoryProduct()
            else if (updateResult === 3)
                applyHostProduct()
        }
        function onAppUpdateResult(result) {
            if (result === 0) {
                if (appUpdateDownloadFlag) {
                    console.log("Vorn update is downloadling when click download button.")
                    return
                }
                console.log("app has update when check.")
                Flow.offer(appUpdateOffer.need(), langSetting.haveAppVer, langSetting)
                Flow.fillNotes(appUpdateOffer.need(), vornWebClient, "App", currentLang)
                appUpdateOffer.open()
            } else if (result === 1) {
                appNoUpdate.open()
                console.log("app has no update when check.")
            } else if (result === 3) {
                console.log("app has no update when auto check.")
            } else {
                console.log("not support!")
            }
        }
        function onNetWorkNotConnected() {
            noNetWorkPopup.open()
        }
        function onAppTextShow(appText) {
            appFileName = appText
        }
        function onShowAppUpdateVersion(appVer) {
            appUpdateVer = appVer
        }
        function onShowAppFileSize(appFileSize) {
            appUpdateOffer.need().sizeText = appFileSize
        }
        function onShowAppProgress(appProgressStr, appProgressDouble, time) {
            Flow.progress(appUpdateOffer.need(), appProgressStr, appProgressDouble, time)
        }
        function onAppDownLoadResult(result) {
            if (result === 0 && appPackageRefused && !appUpdateDownloadFlag) {
                // The tray's "Update now" for the package that the hand-off
                // refused: it is downloaded again.
                appPackageRefused = false
                Flow.offer(appUpdateOffer.need(), langSetting.haveAppVer, langSetting)
                Flow.fillNotes(appUpdateOffer.need(), vornWebClient, "App", currentLang)
                appUpdateOffer.open()
                appUpdateOffer.need().downLoadClicked()
            } else if (result === 0) {
                appPackageRefused = false
                Flow.downloaded(appUpdateOffer.need(), langSetting)
                Flow.fillNotes(appUpdateOffer.need(), vornWebClient, "App", currentLang)
                appUpdateDownloadFlag = false
                appUpdateOffer.open()
            } else {
                showAppUpdateFailure()
            }
        }
        function onEnableDriverUpdateButton() {
            console.log("enable driver button!")
            otaUpdater.checkFlagForGraphicsMcuUpdate()
        }
    }

    Connections {
        target: otaUpdater

        function onAppUpdatingBegin() {
            mainWindow.show()
            appUpdatePage.need()
            appUpdatePage.shown = true
        }
        // Nothing was handed over and the program goes on: the window is the user's again.
        function onAppUpdateFailed() {
            appUpdatePage.shown = false
            appPackageRefused = true
            showAppUpdateFailure()
        }
        function onStopProgressBar() {
            graphicsMcuUpdatePopup.close()
        }
        function onShowGraphicsMcuUpdatePopupBegin() {
            showGraphicsMcuUpdatePopup()
            // Without the network no product request ends to resume the
            // update, which needs none: it is resumed now.
            if (isConnect !== 1)
                otaUpdater.checkFlagForGraphicsMcuUpdate()
        }
        function onCheckAppUpdateBegin() {
            vornWebClient.checkAppUpdateBegin()
        }
    }

    Connections {
        target: appInfo

        function onChangeLanguageToQml() {
            renamePhoneCodeList()
        }
    }

    Connections {
        target: mainWindow

        function onCloseUserPop() {
            userLoginPop.close()
        }
    }

    Settings {
        id: vornSettings

        fileName: mainItem.startConfigPath
        category: "VornData"
        property string vornTabText: ""
        property string vornTabImagePath: ""
    }

    Settings {
        id: dockSettings

        fileName: mainItem.startConfigPath
        category: "DockData"
        property string dockTabText: ""
        property string dockTabImagePath: ""
    }

    Settings {
        id: graphicsSettings

        fileName: mainItem.startConfigPath
        category: "GraphicsData"
        property string graphicsTabText: ""
        property string graphicsTabImagePath: ""
        property string graphicsCirraTabText: ""
        property string graphicsCirraTabImagePath: ""
    }

    Settings {
        id: zunoSettings

        fileName: mainItem.startConfigPath
        category: "ZunoData"
        property string zunoTabText: ""
        property string zunoTabImagePath: ""
    }

    ListModel {
        id: phoneCodeList

        objectName: "phoneCodeList"
        Component.onCompleted: {
            console.log("lang for first: " + LANG)
            mainItem.buildPhoneCodeList()
        }
    }

    // A press on the background closes the user menu.
    MouseArea {
        anchors.fill: parent
        onClicked: mainItem.closeUserMenu()
    }

    // What the accessory pages show that comes before they are made.
    DockPageRecords { id: dockPageRecords }
    GraphicsPageRecords { id: graphicsPageRecords }
    ZunoPageRecords { id: zunoPageRecords }

    StackLayout {
        id: deviceStack

        objectName: "deviceStack"
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        width: parent.width
        currentIndex: deviceTabBar.currentIndex

        // The pages fill their parent on their own; in here the stack sizes them.
        VornComponent { id: vornComponent; objectName: "vornComponent"; anchors.fill: undefined }
        DeferredPage {
            id: vornDockComponent
            shown: deviceStack.currentIndex === 1
            sourceComponent: VornDockComponent { objectName: "vornDockComponent"; pageRecords: dockPageRecords }
        }
        DeferredPage {
            id: vornGraphicsComponent
            shown: deviceStack.currentIndex === 2
            sourceComponent: VornGraphicsComponent { objectName: "vornGraphicsComponent"; pageRecords: graphicsPageRecords }
        }
        DeferredPage {
            id: vornZunoComponent
            shown: deviceStack.currentIndex === 3
            sourceComponent: VornZunoComponent { objectName: "vornZunoComponent"; pageRecords: zunoPageRecords }
        }
    }

    Rectangle {
        id: bottomBar

        objectName: "bottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80
        color: "#D3DBDF"
        border.color: "#B1B1B1"

        MouseArea {
            anchors.fill: parent
            onClicked: {
                console.log("clck! ====")
                userOpened = false
            }
        }

        TabBar {
            id: deviceTabBar

            x: 10
            // Room for every tab, so that the list never scrolls.
            width: parent.width - 20
            height: 66
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            background: null

            Component.onCompleted: contentItem.keyNavigationEnabled = false
            onContentItemChanged: contentItem.keyNavigationEnabled = false

            DeviceTabButton {
                id: vornBtn

                objectName: "vornBtn"
                logName: "vornBtn"
                picture: vornSettings.vornTabImagePath
                label: vornSettings.vornTabText

                // Windows' battery state, or the service's while the Zuno
                // accessory is attached.
                BatteryLevelComponent {
                    id: batteryLevelComponent

                    objectName: "batteryLevelComponent"
                    x: vornBtn.gap + 110
                    y: vornBtn.textBottom
                }
                BatteryLevelComponentEcVorn {
                    id: vornEcBatteryLevelComponent

                    objectName: "vornEcBatteryLevelComponent"
                    x: vornBtn.gap + 110
                    y: vornBtn.textBottom
                    visible: false
                }
            }

            DeviceTabButton {
                id: dockBtn

                objectName: "dockBtn"
                logName: "dockBtn"
                gap: 10
                picture: dockSettings.dockTabImagePath
                label: dockSettings.dockTabText
            }

            DeviceTabButton {
                id: graphicsBtn

                objectName: "graphicsBtn"
                logName: "graphicsBtn"
                gap: 10
                picture: mainItem.graphicsTabImagePath
                label: mainItem.graphicsTabText
            }

            DeviceTabButton {
                id: zunoBtn

                objectName: "zunoBtn"
                logName: "zunoBtn"
                gap: 10
                picture: zunoSettings.zunoTabImagePath
                label: zunoSettings.zunoTabText

                BatteryLevelComponent {
                    id: zunotbatteryLevelComponent

                    objectName: "zunotbatteryLevelComponent"
                    x: zunoBtn.gap + 110
                    y: zunoBtn.textBottom
                }
            }
        }
    }

    AccountPicture {
        id: accountPicture

        objectName: "accountPicture"
        anchors.top: parent.top
        anchors.topMargin: 45
        anchors.right: parent.right
        anchors.rightMargin: 24
        signedIn: userLoginSuccess
        hasPicture: loginAccountImgFlag
        picture: loginAccountImgPath
        userName: loginUserName

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                accountImg = "../Resources/accountCircle.svg"
                if (registerPopup.item)
                    registerPopup.item.customImg = false
                if (!userOpened) {
                    userOpened = true
                    userLoginPop.open()
                    userLoginPop.need().autoRunState = appAutoRun.getAutoRunState()
                } else {
                    mainItem.closeUserMenu()
                }
            }
        }

        // Made at its first opening; its language drop-down's line of the
        // start is written with the window, as when the menu was made with it.
        QtObject {
            Component.onCompleted: console.log("UserLoginDropdown load---")
        }

        Deferred {
            id: userLoginPop

            sourceComponent: UserMenu {
                objectName: "userLoginPop"
                x: accountPicture.width - width
                y: accountPicture.height + 5
            }
        }
    }

    // What the user has not opened yet is created at its first opening and
    // kept from then on, with what it holds; what a pop-up must do from the
    // start lives in a record of its own, made with the window.
    Deferred {
        id: userExitLoginPopup

        sourceComponent: CustomPopup {
            objectName: "userExitLoginPopup"
            titleTextInput: langSetting.confirmToLogOut
            textInput: langSetting.confirmToLogOutAccount
            leftButtonVisible: true
            leftButtonText: langSetting.logOut
            rightButtonVisible: true
            rightButtonText: langSetting.cancel
            onAbrodDownLoad: mainItem.signOut()
            onClosePopup: close()
        }
    }

    Deferred {
        id: updatePassPopup

        sourceComponent: CustomPopup {
            objectName: "updatePassPopup"
            titleTextInput: langSetting.changePassFinish
            textInput: langSetting.useNewPassToLogin
            singleButton: true
            buttonTextInput: langSetting.sureBtn
        }
    }

    // The sign-in choice and the three registration steps.
    Deferred { id: loginChoosePopup; sourceComponent: CustomLoginChoosePopup { objectName: "loginChoosePopup" } }
    Deferred { id: registerPopup; sourceComponent: CustomRegisterPopup { objectName: "registerPopup" } }
    Deferred {
        id: registerVerficationCodePopup

        sourceComponent: CustomRegisterVerifyCodePopup { objectName: "registerVerficationCodePopup" }
    }
    Deferred { id: setPasswrdPpup; sourceComponent: CustomRegisterSetPassPopup { objectName: "setPasswrdPpup" } }

    // The signed-in user's account.
    Deferred { id: detailPop; sourceComponent: CustomAccountDetailPopup { objectName: "detailPop" } }

    Deferred {
        id: feedbackPopup

        function setFocus() {
            need().setFocus()
        }

        sourceComponent: CustomFeedbackPopup { objectName: "feedbackPopup" }
    }
    // The wallpaper list lives from the start; the gallery that shows it is
    // made at its first opening.
    WallpaperRecord { id: wallpaperRecord; objectName: "wallpaperRecord" }
    Deferred {
        id: wallpaperPopup

        sourceComponent: CustomWallpaperPopup { objectName: "wallpaperPopup"; record: wallpaperRecord }
    }

    // The sign-in screens. The sign-in lives from the start (the remembered
    // sign-in, the answers to every sign-in, the account to prefill); the
    // sign-in pop-up is made at its first opening.
    SignInRecord { id: signInRecord; objectName: "signInRecord" }
    Deferred {
        id: loginPopup

        sourceComponent: CustomLoginPopup { record: signInRecord }
    }
    // The password recovery's three steps read each other's state: they are
    // created together, under the names they know each other by.
    Deferred {
        id: passwordRecovery

        sourceComponent: Item {
            function open() {
                findPasswordPopup.open()
            }

            CustomLoginFindPasswordPopup { id: findPasswordPopup }
            CustomLoginVerifyCodePopup { id: loginVerficationCodePopup }
            CustomLoginResetPopup { id: resetPasswordPopup }
        }
    }

    // Made at its first offer; the pop-up's own document knows it by its
    // name in here.
    Deferred {
        id: appUpdateOffer

        sourceComponent: CustomUpdatePopup {
            id: appPopup

            objectName: "appPopup"
            deviceType: "app"
            titleInput: langSetting.haveAppVer
            versionInput: "Vorn App " + appUpdateVer
            downLoadTitleInput: langSetting.isUpdateing
            packageNameText: appFileName
            onAppDownLoadClick: {
                vornWebClient.appUpdatePackagesDownLoad()
                Flow.downloading(appPopup)
            }
            onAppUpdateClick: {
                Flow.updating(appPopup, langSetting.appUpdateing)
                otaUpdater.appUpdateThread()
                close()
            }
        }
    }

    // Made at the first result that fills it (the firmware cards ask through
    // need()) or at its first opening.
    Deferred {
        id: mcuPopup

        sourceComponent: CustomUpdatePopup {
            id: mcuOffer

            objectName: "mcuPopup"
            deviceType: "mcu"
            titleInput: langSetting.haveMcuVer
            downLoadTitleInput: langSetting.isUpdateing
            packageNameText: mcuFileName
            versionInput: "Vorn " + (dockBtn.visible ? "Dock " : graphicsBtn.visible ? "Graphics "
                                     : zunoBtn.visible ? "Zuno " : "") + "MCU " + mcuUpdateVer
            onMcuDownLoadClick: {
                vornWebClient.mcuUpdatePackagesDownLoad()
                Flow.downloading(mcuOffer)
            }
            onMcuUpdateClick: {
                Flow.updating(mcuOffer, langSetting.mcuUpdateing)
                graphicsMcuUpdateGivenUp = false
                if (mcuLinkType === "dock" || mcuLinkType === "zuno")
                    otaUpdater.requestMcuUpdate()
                else if (mcuLinkType === "graphics" || mcuLinkType === "graphicscirra")
                    otaUpdater.requestGraphicsMcuUpdate()
            }
        }
    }

    Deferred {
        id: mcuUpdateEorrorPopup

        sourceComponent: MessagePopup {
            objectName: "mcuUpdateEorrorPopup"
            titleTextInput: langSetting.updateFail
            textInput: langSetting.mcuUpdateFail
        }
    }

    Deferred {
        id: downLoadPackageFailed

        sourceComponent: MessagePopup {
            objectName: "downLoadPackageFailed"
            titleTextInput: langSetting.downLoadPackageFailed
            textInput: langSetting.downLoadPackageFailedText
        }
    }

    Deferred {
        id: noNetWorkPopup

        sourceComponent: MessagePopup {
            objectName: "noNetWorkPopup"
            titleTextInput: langSetting.noInterNetTitleText
            textInput: langSetting.noInterNetText
        }
    }

    Deferred {
        id: appNoUpdate

        sourceComponent: MessagePopup {
            objectName: "appNoUpdate"
            titleTextInput: langSetting.appNewTitle
            textInput: langSetting.appNewText
        }
    }

    Deferred {
        id: noUpdatePopup

        sourceComponent: MessagePopup {
            objectName: "noUpdatePopup"
            titleTextInput: langSetting.noUpdateText
            textInput: langSetting.isNewVersion
        }
    }

    Deferred {
        id: graphicsMcuUpdatePopup

        sourceComponent: CustomPopup {
            id: graphicsMcuUpdateBox

            objectName: "graphicsMcuUpdatePopup"
            titleTextInput: langSetting.graphicsMcuUpdateTitle
            textInput: langSetting.graphicsMcuUpdateText

            // Sweeps across the pop-up again and again while it is open.
            Rectangle {
                id: graphicsMcuUpdateBar

                objectName: "graphicsMcuUpdateBar"
                x: -graphicsMcuUpdateBox.leftPadding
                y: 158 - graphicsMcuUpdateBox.topPadding
                height: 4
                width: 0
                color: "#1E95D4"
            }

            Timer {
                id: graphicsMcuUpdateTimer

                interval: 1
                repeat: true
                running: graphicsMcuUpdateBox.opened
                onTriggered: graphicsMcuUpdateBar.width = graphicsMcuUpdateBar.width >= 373 ? 0
                                                                                          : graphicsMcuUpdateBar.width + 1
                onRunningChanged: {
                    if (!running)
                        graphicsMcuUpdateBar.width = 0
                }
            }

            onOpened: graphicsMcuUpdateGivenUp = false

            // The pop-up has no button: should the flash (three runs of the
            // flasher at most, each within its own bound) not end, it gives
            // the window back.
            Timer {
                id: graphicsMcuUpdateBound

                objectName: "graphicsMcuUpdateBound"
                interval: otaUpdater.graphicsMcuUpdatePopupBoundMs
                running: graphicsMcuUpdateBox.opened
                onTriggered: {
                    console.log("graphics dock firmware update did not end in time.")
                    graphicsMcuUpdateGivenUp = true
                    graphicsMcuUpdateBox.close()
                    mcuUpdateEorrorPopup.open()
                }
            }
        }
    }

    Deferred {
        id: appUpdatePage

        // While the program is replaced.
        property bool shown: false

        z: 1
        sourceComponent: AppUpdateingPage {
            objectName: "appUpdatePage"
            visible: appUpdatePage.shown
            timerRunning: appUpdatePage.shown

            // Nothing beneath can be reached while the program is replaced.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                preventStealing: true
            }
        }
    }

    // A message with one OK button that closes it.
    component MessagePopup: CustomPopup {
        singleButton: true
        buttonTextInput: langSetting.sureBtn
    }

    // An accessory page made at its first showing and then kept, so that
    // what it holds stays; what it shows from before is in its records.
    component DeferredPage: Loader {
        property bool shown: false

        active: false
        onShownChanged: if (shown) active = true

        function need() {
            active = true
            return item
        }
    }
}

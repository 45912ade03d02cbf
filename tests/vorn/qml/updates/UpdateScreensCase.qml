import QtQuick
import "qrc:/VornBench"
import "qrc:/Vorn/component"
import "qrc:/Vorn/component/updateFlow.js" as Flow

// The bench's test case with what the main window and the root window give
// the update screens by name: the message pop-ups, the accessory firmware
// pop-up, the program's window and the main window's flags. Fresh for each
// test function.
BenchCase {
    property bool isEcPowerModeEnable: true
    property bool appUpdateDownloadFlag: false
    property string mcuFileName: ""
    property string mcuUpdateVer: ""
    property bool graphicsMcuUpdateGivenUp: false
    // The host page's names that the driver screens use.
    property bool hasSelectedUpdateDriver: false
    property bool driverUpdateVisable: false
    property string mcuLinkType: ""
    property var driverUpdateItem: null
    property alias switchMenuDriverLayout: stack
    // The signed-in account.
    property string loginUserName: ""
    property bool userLoginSuccess: false
    property alias mainItem: account
    property alias noNetWorkPopup: noNetWork
    property alias noUpdatePopup: noUpdate
    property alias downLoadPackageFailed: downloadFailed
    property alias mcuUpdateEorrorPopup: mcuError
    property alias mcuPopup: mcu
    property alias appPopup: app
    property alias mainWindow: window

    function prepare() {
        for (const popup of [noNetWork, noUpdate, downloadFailed, mcuError, mcu, app])
            popup.close()
        Flow.offer(mcu, "", langSetting)
        isEcPowerModeEnable = true
        appUpdateDownloadFlag = false
        mcuFileName = ""
        mcuUpdateVer = ""
        hasSelectedUpdateDriver = false
        driverUpdateVisable = false
        mcuLinkType = ""
        driverUpdateItem = null
        stack.currentIndex = 0
        loginUserName = ""
        userLoginSuccess = false
        account.loginEmail = ""
        window.visible = true
        prepareCase()
    }
    function prepareCase() {}

    // The arguments of every recorded call of one member, in order.
    function allArgs(call) {
        const list = []
        for (let i = 0; i < bench.count(call); ++i)
            list.push(bench.args(call, i))
        return list
    }

    Item { id: window }
    QtObject { id: stack; property int currentIndex: 0 }
    QtObject { id: account; property string loginEmail: "" }
    CustomPopup { id: noNetWork; singleButton: true; titleTextInput: langSetting.noInterNetTitleText }
    CustomPopup { id: noUpdate; singleButton: true; titleTextInput: langSetting.noUpdateText }
    CustomPopup { id: downloadFailed; singleButton: true; titleTextInput: langSetting.downLoadPackageFailed }
    CustomPopup { id: mcuError; singleButton: true; titleTextInput: langSetting.updateFail }
    // The main window makes its pop-up at the first need; this one is there.
    CustomUpdatePopup {
        id: mcu
        function need() { return mcu }
        deviceType: "mcu"
        versionInput: "Vorn Dock MCU " + mcuUpdateVer
        packageNameText: mcuFileName
    }
    CustomUpdatePopup { id: app; deviceType: "app" }
}

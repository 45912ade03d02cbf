import QtQuick

// The password change of the account details, in the places of the three
// rows of the details: the current password, the new one and its
// confirmation, each with its eye, and the error line under them. Enter goes
// on from field to field and, in the confirmation, asks for the change
// through entered(). The eyes keep their positions for the life of the rows.
Item {
    id: rows

    property string fontFamily: ""
    property bool oldpasswordVisible: false
    property bool newpasswordVisible: false
    property bool ensurepasswordVisible: false
    readonly property alias oldPassText: oldPassRec.field
    readonly property alias newPassText: newPassRec.field
    readonly property alias ensurePassText: ensurePassRec.field
    property alias passerrorRec: passerrorRec

    signal entered()

    function clear() {
        oldPassText.text = ""
        newPassText.text = ""
        ensurePassText.text = ""
    }

    width: 260
    height: 223

    component PasswordRow: PasswordBox {
        spacing: 2
        fontFamily: rows.fontFamily
        field.x: 2
        field.width: 210
        field.background: Item {}
    }

    PasswordRow {
        id: oldPassRec
        objectName: "oldPassRec"
        label: langSetting.oldPassword
        field.objectName: "oldPassText"
        field.width: 230
        field.placeholderText: langSetting.enterOldPassword
        passwordVisible: rows.oldpasswordVisible
        onToggleVisible: rows.oldpasswordVisible = !rows.oldpasswordVisible
        field.Keys.onReturnPressed: newPassRec.field.forceActiveFocus()
        field.Keys.onEnterPressed: newPassRec.field.forceActiveFocus()
    }

    PasswordRow {
        id: newPassRec
        objectName: "newPassRec"
        y: 54 + 26
        label: langSetting.newPassword
        field.objectName: "newPassText"
        field.placeholderText: langSetting.enterNewPassword
        passwordVisible: rows.newpasswordVisible
        onToggleVisible: rows.newpasswordVisible = !rows.newpasswordVisible
        field.Keys.onReturnPressed: ensurePassRec.field.forceActiveFocus()
        field.Keys.onEnterPressed: ensurePassRec.field.forceActiveFocus()
    }

    // The third row has no label: its frame stands 4 px below the row's top.
    PasswordRow {
        id: ensurePassRec
        objectName: "ensurePassRec"
        y: newPassRec.y + 54 + 15 + 4
        label: ""
        field.objectName: "ensurePassText"
        field.placeholderText: langSetting.confirmPassword
        passwordVisible: rows.ensurepasswordVisible
        onToggleVisible: rows.ensurepasswordVisible = !rows.ensurepasswordVisible
        field.Keys.onReturnPressed: rows.entered()
        field.Keys.onEnterPressed: rows.entered()
    }

    ErrorLine {
        id: passerrorRec
        objectName: "passerrorRec"
        y: newPassRec.y + 54 + 15 + 54
        width: 90
        horizontalAlignment: Text.AlignLeft
    }
}

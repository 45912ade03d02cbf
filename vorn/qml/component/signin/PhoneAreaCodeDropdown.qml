import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The calling-code field in front of every phone number: an editable "+"
// code whose first matching row of the country list becomes current, and a
// list with an A to Z column for jumping through it. Its users take the code
// from the current row's value, never from the field, which keeps only five
// characters.
ComboBox {
    id: picker

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    // No row is current until one is chosen or set, also in a box made when
    // the country list is already full, which would otherwise make the first
    // row current while the field shows "+" alone.
    currentIndex: -1

    // The first row whose code begins with code, or -1.
    function firstRowFor(code) {
        if (!model)
            return -1
        for (let row = 0; row < model.count; ++row) {
            if (String(model.get(row).value).startsWith(code))
                return row
        }
        return -1
    }

    function showCode(code) {
        currentIndex = code === "+" ? -1 : firstRowFor(code)
        displayText = code
    }

    function setAreaCode(areacode) {
        const code = String(areacode).startsWith("+") ? String(areacode) : "+" + areacode
        contentText.text = code
        showCode(code)
    }

    function clearManual() {
        contentText.text = "+"
    }

    // The field shows the code of the current row.
    function showCurrentRow() {
        contentText.text = currentValue
        displayText = contentText.text
    }

    // Up and Down in the field step through the rows: the field follows, so
    // that it never shows another code than the one its users send.
    onActivated: showCurrentRow()

    // The field lies over an empty content item rather than being it: the
    // toolkit's completion of an editable box's text would otherwise refill
    // the field after every change, also the reset to "+" that deleting the
    // sign asks for.
    contentItem: Item {}

    TextField {
        id: contentText
        objectName: "contentText"
        x: picker.leftPadding
        y: picker.topPadding
        width: picker.availableWidth
        height: picker.availableHeight
        text: "+"
        leftPadding: 5
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        maximumLength: 5
        validator: RegularExpressionValidator { regularExpression: /^[0-9+]*$/ }
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        font.family: picker.fontFamily
        color: "#333333"
        selectByMouse: true
        selectionColor: "#999999"
        inputMethodHints: picker.inputMethodHints
        background: null
        onTextEdited: {
            if (!text.startsWith("+"))
                text = "+"
            picker.showCode(text)
        }
    }

    indicator: Image {
        x: picker.width - width - 7
        y: 14
        width: 8
        height: 4
        source: "../Resources/pathDown.svg"
        sourceSize.width: width
        sourceSize.height: height
        smooth: true

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: picker.popup.open()
        }
    }

    background: Rectangle {
        color: "transparent"
        radius: 16
    }

    delegate: ItemDelegate {
        id: row
        readonly property bool current: index === picker.currentIndex

        width: ListView.view ? ListView.view.width : 0
        font.pixelSize: 12
        font.family: picker.fontFamily

        contentItem: Text {
            text: model.modelData
            font: row.font
            color: row.current ? "rgba(51, 51, 51, 1)" : "#7E7E7E"
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 5
            color: row.current ? Qt.lighter("#333333", 4) : row.hovered ? "#EFF2F4" : "#FEFEFE"

            Rectangle {
                visible: row.current
                width: 3
                height: 15
                radius: 2
                color: "#1E95D4"
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        onClicked: {
            picker.currentIndex = index
            picker.showCurrentRow()
            picker.popup.close()
        }
    }

    popup: Popup {
        objectName: "userLoginPop"
        y: -70
        width: 330
        implicitHeight: 400
        padding: 1

        background: Rectangle {
            color: "#FEFEFE"
            radius: 5
            layer.enabled: true
            layer.effect: ShadowEffect {
                horizontalOffset: 1
                verticalOffset: 1
                radius: 5
                color: "#80000000"
            }
        }

        contentItem: AreaCodeList {
            model: picker.popup.visible ? picker.delegateModel : null
            fontFamily: picker.fontFamily
        }
    }
}

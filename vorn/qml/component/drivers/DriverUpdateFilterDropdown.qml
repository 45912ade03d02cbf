import QtQuick

// Switches the driver page between all drivers and only those with an
// update, through the host page's flag. The two entries read the same in
// every language.
DropdownBase {
    id: filter

    property int previousIndex: -1

    width: 102
    model: ["全部驱动", "可更新驱动"]

    Component.onCompleted: {
        currentIndex = hasSelectedUpdateDriver ? 1 : 0
        previousIndex = currentIndex
    }

    onActivated: function(index) {
        console.log("In driverUpdateFilterDropdown, you selected: " + index)
        if (index === 0)
            hasSelectedUpdateDriver = false
        else if (index === 1)
            hasSelectedUpdateDriver = true
        else
            console.log("In driverUpdateFilterDropdown, has selected wrong index.")
        previousIndex = currentIndex
    }

    Connections {
        target: filter.popup
        function onAboutToShow() {
            userOpened = false
        }
    }

    Connections {
        target: appInfo
        function onChangeLanguageToQml() {
            console.log("driverUpdateFilterDropdown has received signal when change language.=====-----=====")
            filter.currentIndex = filter.previousIndex
        }
    }

    Connections {
        target: driverUpdateItem
        function onUpdateAllDriverFinish() {
            filter.currentIndex = 0
            filter.previousIndex = 0
            hasSelectedUpdateDriver = false
            console.log("------------------------")
        }
    }
}

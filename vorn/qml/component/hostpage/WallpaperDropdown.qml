import QtQuick

// How the gallery fits a wallpaper to the screen: fill, fit, stretch, tile,
// centre or span. The index is the fit-mode number the gallery hands to the
// back end with the next picture; choosing applies nothing by itself, and the
// choice survives a change of language.
DropdownBase {
    id: wallpaperDropdown

    // The last choice of the user, put back after a language switch.
    property int previousIndex: -1

    width: 102
    model: [langSetting.settingPadding, langSetting.settingAdaptation, langSetting.settingStretch,
        langSetting.settingTile, langSetting.settingCenter, langSetting.settingCrossDistricts]

    Component.onCompleted: previousIndex = currentIndex

    onActivated: {
        console.log("In wallpaper dropdown you selected: " + currentIndex)
        if (currentIndex !== previousIndex)
            previousIndex = currentIndex
    }

    Connections {
        target: appInfo
        function onChangeLanguageToQml() { wallpaperDropdown.currentIndex = wallpaperDropdown.previousIndex }
    }

    Connections {
        target: wallpaperDropdown.popup
        function onOpened() { userOpened = false }
    }
}

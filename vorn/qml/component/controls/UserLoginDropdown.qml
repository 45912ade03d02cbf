import QtQuick

// The language drop-down of the user menu. Choosing an entry switches the
// text table of the whole interface, tells the main window the language and
// has the web client fetch the contact details and the warranty text again in
// it, one request at a time. It lies inside the user menu, so opening its
// list leaves userOpened alone.
DropdownBase {
    id: control

    // The text of the entry chosen last.
    property string langType: ""

    signal langChange()

    // Entry by entry: the language name handed to the language controller
    // and written to the main window.
    readonly property var languageNames: ["Chinese", "English", "Japanese", "Korean"]

    width: 102
    height: 32
    popupWidth: 113
    popupHeight: 36 * 4 + 2
    model: [langSetting.chinese, langSetting.english, langSetting.japenese, langSetting.korean]

    // Its line of the start is the main window's: the user menu that holds
    // the drop-down is made at its first opening.
    Component.onCompleted: getText()

    function getText() {
        const entry = languageNames.indexOf(LANG)
        currentIndex = entry < 0 ? 1 : entry
    }

    onActivated: function(index) {
        console.log("You selected: " + control.textAt(index))
        langType = control.textAt(index)
        // Compared with the texts of the table still in force.
        const texts = [langSetting.chinese, langSetting.english, langSetting.japenese, langSetting.korean]
        let entry = texts.indexOf(langType)
        if (entry < 0)
            entry = 1
        const language = languageNames[entry]
        appInfo.changeLang(language)
        langChange()
        currentLang = language
        console.log("has emit signal when change language to " + language.toLowerCase() + "."
                    + (language === "Chinese" ? "---------" : "----------"))
        currentIndex = entry
        if (!vornWebClient.getAllowQmlPostContact())
            vornWebClient.contactInfoRequestThread(appInfo.getQmlLanguage())
    }
}

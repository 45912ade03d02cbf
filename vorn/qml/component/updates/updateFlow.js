.pragma library
// The screens that the update flows put the update pop-up into, the release
// notes of the language in force and the download progress as the pop-up
// shows it. The owners pass the text table in (texts), since a library sees
// no root-context names.

function apply(popup, values) {
    for (const name in values)
        popup[name] = values[name]
}

// The download offer: notes with Download and Cancel, nothing else.
function offer(popup, title, texts) {
    apply(popup, {
        titleInput: title, downLoadTitleInput: texts.isUpdateing,
        downLoadVisible: true, cancelVisible: true,
        loadingLineVisible: false, loadingTitleVisible: false,
        progressTitleVisible: false, sizeVisible: false, progressBarVisible: false,
        downLoadProgressVisible: false, isLoadingVisible: false, cancelDownLoadVisible: false,
        packageNameVisible: false, packageImgVisible: false, updateVisible: false,
        updateingBarVisible: false, updateProgressVisible: false, updateTimerStatus: false,
        downLoadWidth: 0 })
}

// A check found an update: the offer's buttons back, whatever was shown.
function found(popup, title) {
    apply(popup, {
        titleInput: title, downLoadVisible: true, cancelVisible: true,
        updateingBarVisible: false, updateProgressVisible: false })
}

function downloading(popup) {
    apply(popup, {
        downLoadVisible: false, cancelVisible: false,
        loadingLineVisible: true, loadingTitleVisible: true,
        progressTitleVisible: true, sizeVisible: true, progressBarVisible: true,
        downLoadProgressVisible: true, isLoadingVisible: true, isLoadingText: "1",
        cancelDownLoadVisible: true, downLoadWidth: 0 })
}

function downloaded(popup, texts) {
    apply(popup, {
        downLoadTitleInput: texts.dlFinTitle, cancelVisible: true,
        progressTitleVisible: false, sizeVisible: false, progressBarVisible: false,
        downLoadProgressVisible: false, isLoadingVisible: false, cancelDownLoadVisible: false,
        packageNameVisible: true, packageImgVisible: true, updateVisible: true })
}

// The downloaded package offered again from the card's Update Now.
function updateOffer(popup, title, texts) {
    apply(popup, {
        titleInput: title, downLoadTitleInput: texts.dlFinTitle, cancelVisible: true,
        loadingLineVisible: true, loadingTitleVisible: true,
        packageNameVisible: true, packageImgVisible: true, updateVisible: true,
        updateingBarVisible: false, updateProgressVisible: false, updateTimerStatus: false })
}

// The update runs: the headline and the busy bar, no button at all.
function updating(popup, title) {
    apply(popup, {
        titleInput: title, cancelVisible: false,
        loadingLineVisible: false, loadingTitleVisible: false,
        packageNameVisible: false, packageImgVisible: false, updateVisible: false,
        updateingBarVisible: true, updateProgressVisible: true, updateTimerStatus: true,
        downLoadWidth: 0 })
}

// Whole minutes left: one more than the whole minutes above 60 s, else 1.
function minutesLeft(seconds) {
    return seconds > 60 ? Math.floor(seconds / 60) + 1 : 1
}

function progress(popup, text, fraction, seconds) {
    console.log("current progress:", text, fraction)
    popup.progressText = text
    popup.downLoadWidth = 445 * fraction
    popup.isLoadingText = String(minutesLeft(seconds))
}

// The release description and important notes of a kind ("Ec", "Bios",
// "Mcu") in the language in force; any other language reads the English.
function fillNotes(popup, client, kind, language) {
    const suffix = { Chinese: "Ch", English: "En", Japanese: "Ja", Korean: "Ko" }[language] || "En"
    popup.descriptionText = client["get" + kind + "ReleaseNotes" + suffix]()
    popup.noteText = client["get" + kind + "Note" + suffix]()
}

// A sentence of the text table with its two version markers filled in one
// pass, so that a version holding "%2" or "$" stays as it is.
function fill(template, offered, installed) {
    return template.replace(/%1|%2/g, marker => marker === "%1" ? offered : installed)
}

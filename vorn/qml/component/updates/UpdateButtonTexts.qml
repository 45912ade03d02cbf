import QtQuick

// The three texts of an update button in the four languages. A card keeps its
// state in the button's text; after a change of language this finds the same
// state's text in the new language.
QtObject {
    readonly property string chineseCheck: "检查更新"
    readonly property string chineseDownload: "下载更新"
    readonly property string chineseUpdateNow: "立即更新"
    readonly property string englishCheck: "Check for updates"
    readonly property string englishDownload: "Download updates"
    readonly property string englishUpdateNow: "Update Now"
    readonly property string japaneseCheck: "更新を確認"
    readonly property string japaneseDownload: "ｱｯﾌﾟﾃﾞｰﾄのﾀﾞｳﾝﾛｰﾄﾞ"
    readonly property string japaneseUpdateNow: "今すぐ更新します"
    readonly property string koreanCheck: "업데이트 확인"
    readonly property string koreanDownload: "업데이트 다운로드"
    readonly property string koreanUpdateNow: "지금 업데이트"

    // The text of the same state in the table in force; any other text as it is.
    function inLanguage(text, texts) {
        if (text === chineseCheck || text === englishCheck || text === japaneseCheck || text === koreanCheck)
            return texts.checkUpdate
        if (text === chineseDownload || text === englishDownload || text === japaneseDownload || text === koreanDownload)
            return texts.downLoad
        if (text === chineseUpdateNow || text === englishUpdateNow || text === japaneseUpdateNow
                || text === koreanUpdateNow)
            return texts.updateNow
        return text
    }
}

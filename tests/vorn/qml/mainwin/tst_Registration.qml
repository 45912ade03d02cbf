import QtQuick
import QtTest

// The registration as the main window holds it: from the user menu through
// the sign-in choice and the three steps, which hand their values over only
// through the main window, to the automatic sign-in.
MainWindowCase {
    id: testCase
    name: "Registration"

    function openedPart(host, name) {
        const popup = part(host, name)
        tryCompare(popup, "opened", true)
        return popup
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        for (const character of text)
            keyClick(character)
    }

    function test_menu_to_signed_in_request() {
        bench.secret("abcd1234")
        const host = createHost()
        mouseClick(part(host, "accountPicture"))
        tryCompare(part(host, "userLoginPop"), "opened", true)
        mouseClick(part(host, "accountRow"), 200, 10)
        const choice = openedPart(host, "loginChoosePopup")
        shoot(host, "Registration-choice", 0)
        bench.useLanguage("Korean")
        shoot(host, "Registration-choice-korean", 0)
        bench.useLanguage("English")
        mouseClick(part(choice.contentItem, "registerMouse"))

        const step1 = openedPart(host, "registerPopup")
        tryCompare(choice, "visible", false)
        typeInto(part(step1.contentItem, "inputAccoount"), "lena")
        typeInto(part(step1.contentItem, "inputEmailText"), "lena@example.org")
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.checkEmailRequestThread"), ["lena@example.org"])
        vornWebClient.userEmailNotRegisteredForRegister()
        compare([host.main.userEmail, host.main.userAccountName], ["lena@example.org", "lena"])

        const step2 = openedPart(host, "registerVerficationCodePopup")
        tryCompare(step1, "visible", false)
        compare(part(step2.contentItem, "accountLetter").text, "L")
        typeInto(part(step2.contentItem, "verifyRec").verify1, "1234")
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.checkEmailVerificationCodeRequestThread"), ["lena@example.org", "1234"])
        vornWebClient.userEmailVerifyCodeCorrectForRegister()
        part(step2.contentItem, "areaCodeRec").setAreaCode("86")
        compare(host.main.selectedAreaCode, "+86", "the picker reads the main window's country list")
        mouseClick(part(step2.contentItem, "backRec"))

        const step3 = openedPart(host, "setPasswrdPpup")
        tryCompare(step2, "visible", false)
        compare([host.main.userPhone, host.main.userAreaCode, host.main.selectedAreaCode], ["", "", ""])
        typeInto(part(step3.contentItem, "passRec").field, "abcd1234")
        keyClick(Qt.Key_Return)
        typeInto(part(step3.contentItem, "confirmPassRec").field, "abcd1234")
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.addUserRequestThread"),
                ["lena@example.org", "", "", "abcd1234", "lena", ""])
        vornWebClient.userRegisterSuccess()
        compare(step3.pageState, 2)
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["lena@example.org", "abcd1234"])
        shoot(host, "Registration-created", 0)
        bench.useLanguage("Chinese")
        shoot(host, "Registration-created-chinese", 0)
        mouseClick(part(step3.contentItem, "sendPassRec"))
        tryCompare(step3, "visible", false)
    }

    function test_account_picture_clears_the_custom_picture() {
        const host = createHost()
        const step1 = created(host, "registerPopup")
        step1.customImg = true
        mouseClick(part(host, "accountPicture"))
        compare(step1.customImg, false)
    }
}

import QtQuick
import QtQuick.Controls
import QtTest

DetailsCase {
    id: testCase
    name: "CustomAccountDetailPopup"

    function shown(names) {
        return names.filter(name => part(name).visible)
    }

    readonly property var stateParts: ["editTextRec", "backRec", "inputUsernameText", "phoneDetailRex",
                                       "phoneDetailChangeRec", "changePassRec", "oldPassRec", "phoneRec", "codePage",
                                       "updateSuccessRec"]

    function test_view_and_edit_mode() {
        compare(popup.pageState, 1)
        compare(shown(stateParts), ["editTextRec", "inputUsernameText", "phoneDetailRex"])
        compare(exitButton().text, langSetting.exitLogin)
        compare(exitButton().color, Qt.color("#B1B1B1"))
        compare(find(part("phoneDetailRex"), "phoneDetailText").text, "+86 138****0001")
        verify(nameField().readOnly)
        const picture = part("bigUserCircleRec")
        verify(!picture.pictureShown, "no picture: the initial letter")
        compare(find(picture, "accountLetter").text, "A")
        compare(find(picture, "accountCircleRec").color, Qt.color("#1E95D4"))
        shoot(testCase, "CustomAccountDetailPopup-view", 0)

        edit()
        compare(shown(stateParts), ["backRec", "inputUsernameText", "phoneDetailChangeRec", "changePassRec"])
        compare(exitButton().text, langSetting.finish)
        compare(exitButton().color, Qt.color("#1E95D4"))
        verify(!nameField().readOnly)
        verify(nameField().activeFocus)
        verify(picture.pictureShown && picture.choosable)
        compare(picture.picture, "../Resources/accountCircle.svg")
        compare(find(picture, "accountCircleRec").color, Qt.color("#B1B1B1"))
        shoot(testCase, "CustomAccountDetailPopup-edit", 0)
    }

    function test_complete_without_a_change_sends_nothing_data() {
        return [
            { tag: "untouched", typed: null },
            { tag: "typed back to the same name", typed: "Ada" },
        ]
    }

    function test_complete_without_a_change_sends_nothing(data) {
        edit()
        if (data.typed !== null)
            retype(nameField(), data.typed)
        clickExit()
        compare(popup.editMode, false)
        compare(popup.pageState, 1)
        compare(bench.calls("vornWebClient."), [])
        compare(nameField().text, "Ada")
        compare(exitButton().text, langSetting.exitLogin)
    }

    // The field's own rules are the only check: the service's answer decides.
    function test_an_emptied_name_is_sent_data() {
        return [ { tag: "taken", taken: true, shown: "" }, { tag: "refused", taken: false, shown: "Ada" } ]
    }

    function test_an_emptied_name_is_sent(data) {
        edit()
        retype(nameField(), "")
        clickExit()
        compare(bench.args("vornWebClient.resetUsernameRequestThread"), ["ada@example.com", ""])
        compare(exitButton().isEnabled, false)
        if (data.taken)
            vornWebClient.userChangeNameSuccess()
        else
            vornWebClient.userChangeNameFailed()
        compare(exitButton().isEnabled, true)
        compare([host.loginUserName, nameField().text], [data.shown, data.shown])
        compare(errorOf(part("accountChangeErrorRec")), data.taken ? "" : langSetting.updateUsernameFailed)
    }

    function test_name_field_takes_letters_and_digits_only() {
        edit()
        retype(nameField(), "Ada Lovelace_1815!")
        compare(nameField().text, "AdaLovelace1815")
        typeInto(nameField(), "abcdefghij")
        compare(nameField().text, "AdaLovelace1815abcde")
    }

    function test_long_stored_name_shows_its_first_twenty() {
        host.loginUserName = "averyveryverylongusername"
        compare(nameField().text, "averyveryverylonguse")
        edit()
        clickExit()
        compare(bench.calls("vornWebClient."), [])
        compare(part("inputemailText").maximumLength, 30)
    }

    function test_rename_is_sent_and_taken() {
        edit()
        retype(nameField(), "Grace")
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.resetUsernameRequestThread"), ["ada@example.com", "Grace"])
        compare(popup.editMode, false)
        compare(exitButton().isEnabled, false)
        compare(host.loginUserName, "Ada", "unchanged until the answer")
        vornWebClient.userChangeNameSuccess()
        compare(exitButton().isEnabled, true)
        compare(host.loginUserName, "Grace")
        compare(find(part("smallUserRec"), "smallUserName").text, "Grace")
        compare(find(part("bigUserCircleRec"), "accountLetter").text, "G")
        // The field follows the account again.
        host.loginUserName = "Hopper"
        compare(nameField().text, "Hopper")
    }

    function test_refused_rename_restores() {
        edit()
        retype(nameField(), "Grace")
        clickExit()
        vornWebClient.userChangeNameFailed()
        compare(nameField().text, "Ada")
        compare(host.loginUserName, "Ada")
        compare(errorOf(part("accountChangeErrorRec")), langSetting.updateUsernameFailed)
        compare(popup.editMode, false)
        shoot(testCase, "CustomAccountDetailPopup-rename-refused", 0)
        closePopup()
        openPopup(popup)
        compare(errorOf(part("accountChangeErrorRec")), "", "the next opening hides the error")
    }

    // The answer takes the name that was sent, not the field's text of the
    // moment: here a second edit, not sent yet.
    function test_rename_answer_takes_the_name_sent() {
        edit()
        retype(nameField(), "Grace")
        clickExit()
        edit()
        retype(nameField(), "Hopper")
        vornWebClient.userChangeNameSuccess()
        compare(host.loginUserName, "Grace")
        compare(bench.count("vornWebClient.resetUsernameRequestThread"), 1)
    }

    // A stored name with blanks shows without them, and the field still
    // follows the account when another one signs in.
    function test_name_with_blanks_keeps_following_the_account() {
        host.loginUserName = "Ada Lovelace"
        compare(nameField().text, "AdaLovelace")
        host.loginUserName = "Bob"
        compare(nameField().text, "Bob")
        edit()
        back()
        host.loginUserName = "Grace Hopper"
        compare(nameField().text, "GraceHopper")
        host.loginUserName = "Ada"
        compare(nameField().text, "Ada")
    }

    function test_rename_answer_after_closing_still_lands() {
        edit()
        retype(nameField(), "Grace")
        clickExit()
        closePopup()
        vornWebClient.userChangeNameSuccess()
        compare(host.loginUserName, "Grace")
    }

    function picture(name) {
        const path = bench.installationFolder + "/my pictures/" + name
        verify(bench.makePicture(path, 64, 64, "#2E8B57"))
        return path
    }

    function test_chosen_picture_is_uploaded_from_its_local_path() {
        edit()
        const path = picture("me#1.png")
        const url = "file://" + encodeURI(path).replace("#", "%23")
        part("bigUserCircleRec").picked(url)
        compare([host.userDetailChangeImgFlag, host.userDetailChangeImgPath, host.userDetailChangeImgPathForCPP],
                [true, url, path])
        compare(part("bigUserCircleRec").picture, url)
        clickExit()
        compare(bench.calls("vornWebClient."), ["vornWebClient.changeUserAccountImgRequestThread"])
        compare(bench.args("vornWebClient.changeUserAccountImgRequestThread"), ["ada@example.com", path])
        vornWebClient.userLoginChangeAccountImgResult(false)
        compare(bench.count("vornWebClient.getUserAccountImgRequestThread"), 0)
        verify(host.userDetailChangeImgFlag, "a refused upload keeps the choice for another Complete")
        vornWebClient.userLoginChangeAccountImgResult(true)
        compare(bench.args("vornWebClient.getUserAccountImgRequestThread"), ["ada@example.com"])
        closePopup()
        compare([host.userDetailChangeImgFlag, host.userDetailChangeImgPath, host.userDetailChangeImgPathForCPP],
                [false, "", ""])
    }

    function test_picture_dialog_only_in_edit_mode() {
        const picture = part("bigUserCircleRec")
        verify(!picture.choosable)
        const url = "file://" + encodeURI(testCase.picture("account.png"))
        host.loginAccountImgFlag = true
        host.loginAccountImgPath = url
        verify(picture.pictureShown)
        compare(picture.picture, url)
        edit()
        verify(picture.choosable)
        compare(picture.fileDialog.title, "Please choose an image")
        compare(picture.fileDialog.nameFilters, ["Image files (*.png *.jpg *.jpeg *.svg)"])
    }

    function test_sign_out_is_the_main_windows() {
        mouseMove(exitButton())
        tryCompare(exitButton(), "color", Qt.color("#E60000"))
        clickExit()
        compare(host.heard, ["signOut"])
        compare(host.userLoginSuccess, false)
        tryCompare(popup, "visible", false)
        compare([host.loginUserName, host.loginEmail], ["Ada", "ada@example.com"])
        compare(bench.calls("vornWebClient."), [])
    }

    function test_enter_in_the_name_field_in_view_mode_signs_out() {
        nameField().forceActiveFocus()
        keyClick(Qt.Key_Enter)
        compare(host.userLoginSuccess, false)
    }

    // Every state's back, from the state reached by the steps named.
    function test_back_from_each_state_data() {
        return [
            { tag: "details edit", to: [], state: 1, edit: false },
            { tag: "password", to: ["password"], state: 1, edit: true },
            { tag: "new phone", to: ["change"], state: 1, edit: true },
            { tag: "code of a change", to: ["change", "free"], state: 5, edit: true },
            { tag: "code of an unbinding", to: ["unbind"], state: 1, edit: true },
            { tag: "done", to: ["change", "free", "right"], state: 4, edit: true },
        ]
    }

    function test_back_from_each_state(data) {
        edit()
        retype(nameField(), "Grace")
        part("bigUserCircleRec").picked("file://" + encodeURI(picture("me.png")))
        for (const step of data.to) {
            if (step === "password") {
                mouseClick(part("changePassRec"))
            } else if (step === "change") {
                mouseClick(find(part("phoneDetailChangeRec"), "changePhoneText"))
                find(part("phoneRec"), "areaCodeRec").setAreaCode("+44")
                typeInto(part("inputPhoneNum"), "7700900123")
                clickExit()
            } else if (step === "free") {
                vornWebClient.userChangePhoneNotRegistered(
                    checkOf("vornWebClient.checkPhoneForResetPhoneRequestThread", "7700900123"))
                typeInto(find(part("codePage"), "verifyRec").verify1, "12")
            } else if (step === "unbind") {
                mouseClick(part("unlockPhoneRec"))
                typeInto(find(part("codePage"), "verifyRec").verify1, "12")
            } else if (step === "right") {
                typeInto(find(part("codePage"), "verifyRec").verify3, "34")
                clickExit()
                vornWebClient.userChangePhoneVerifyCodeCorrect()
            }
        }
        part("passerrorRec").show("shown")
        back()
        compare(popup.pageState, data.state)
        compare(popup.editMode, data.edit)
        compare(nameField().text, "Ada", "the name field is restored")
        compare([host.userDetailChangeImgFlag, host.userDetailChangeImgPath], [false, ""], "the picture is dropped")
        verify(!part("passerrorRec").visible)
        compare(find(part("codePage"), "verifyRec").code, "", "the code boxes are empty")
        compare(part("backRec").visible, data.edit)
        if (data.state === 5)
            compare(part("inputPhoneNum").text, "7700900123", "the new number stays")
    }

    function test_opening_shows_the_details_again() {
        edit()
        mouseClick(part("changePassRec"))
        part("passerrorRec").show("shown")
        closePopup()
        openPopup(popup)
        compare([popup.pageState, popup.editMode], [1, false])
        verify(!part("passerrorRec").visible)
    }

    function test_chinese_texts() {
        bench.useLanguage("Chinese")
        host.loginMobileNumber = ""
        shoot(testCase, "CustomAccountDetailPopup-view-chinese", 0)
        compare(find(part("phoneDetailRex"), "phoneDetailText").text, langSetting.bindPhoneNumber)
        edit()
        shoot(testCase, "CustomAccountDetailPopup-edit-chinese", 0)
    }

    // Measured in the content area that the style's padding insets; the
    // lower panel, wider than that area, spans the pop-up's full width.
    function test_places() {
        const inset = stylePopup.padding
        compare([popup.leftPadding, popup.topPadding], [inset, inset])
        const top = placeInPopup(popup, part("topParentRec"))
        compare([top.left, top.top], [inset, inset])
        const panel = placeInPopup(popup, part("bottomParentRec"))
        compare([panel.left, panel.right, panel.top], [0, 0, inset + 180])
    }

    function test_japanese_texts() {
        bench.useLanguage("Japanese")
        shoot(testCase, "CustomAccountDetailPopup-view-japanese", 0)
        edit()
        shoot(testCase, "CustomAccountDetailPopup-edit-japanese", 0)
    }

    Popup { id: stylePopup }
}

.pragma library
// The e-mail address fields of the account screens: what an address looks
// like, and what a key press in such a field is.

function isValidAddress(address) {
    return /^[\w.-]+@[\w.-]+\.\w+$/.test(address)
}

const allowedCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@."

// "enter" (Return or Enter), "edit" (a key that keeps its own effect in the
// field), "none" (another key without text), "allowed" (a character an
// address may hold) or "refused" (any other character).
function keyKind(event) {
    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
        return "enter"
    if ([Qt.Key_Backspace, Qt.Key_Delete, Qt.Key_Left, Qt.Key_Right, Qt.Key_Home, Qt.Key_End,
         Qt.Key_Tab].indexOf(event.key) >= 0)
        return "edit"
    if (event.text === "")
        return "none"
    return event.text.length === 1 && allowedCharacters.indexOf(event.text) >= 0 ? "allowed" : "refused"
}

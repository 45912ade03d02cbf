.pragma library
// The web addresses that the service sends come without scheme
// ("www.example.com/faq"). They are opened over https only, and only when
// they start with a plain host name: a text with blanks, control characters,
// "\" or "@" (which would move the host elsewhere) is refused, and the
// product web site, kept as the same kind of text, is opened instead. With
// no usable address at all the result is empty and nothing is opened.

const label = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
const hostPattern = new RegExp("^" + label + "(?:\\." + label + ")*(?::[0-9]{1,5})?$")
const refused = /[\s\u0000-\u001f\u007f\\@]/

function build(text) {
    const address = text === undefined || text === null ? "" : String(text)
    if (address === "" || refused.test(address))
        return ""
    if (!hostPattern.test(address.split(/[\/?#]/)[0]))
        return ""
    return "https://" + address + "/"
}

function https(text, productWebsite) {
    const address = build(text)
    return address !== "" ? address : build(productWebsite)
}

// Hands the address to the desktop, when there is one.
function open(text, productWebsite) {
    const address = https(text, productWebsite)
    if (address !== "")
        Qt.openUrlExternally(address)
}

.pragma library
// Texts of the web service as the pages take them: guids only as plain
// tokens (a first look; the back end decides: not empty, no leading "." or
// "-", no "/", "\", ":", "*", "?" nor control characters), and free text
// shown as text, never as markup.

function isPlainGuid(guid) {
    const text = String(guid)
    return text !== "" && !/^[.-]/.test(text) && !/[\/\\:*?\u0000-\u001f\u007f]/.test(text)
}

function escaped(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

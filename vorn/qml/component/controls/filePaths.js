.pragma library
// Local paths and file URLs, the one way both directions go: a path becomes a
// "file://" URL with the characters a URL reserves escaped, as QUrl's
// fromLocalFile does, and only such a URL becomes a path again.

function toUrl(localPath) {
    if (localPath === "")
        return ""
    return "file://" + encodeURI(localPath).replace(/#/g, "%23").replace(/\?/g, "%3F")
}

// A URL that is no file URL, or whose escapes do not decode (a stray "%"
// in a stored address), names no path: "".
function toLocalPath(url) {
    const text = String(url)
    if (!text.startsWith("file://"))
        return ""
    try {
        return decodeURIComponent(text.substring("file://".length))
    } catch (error) {
        return ""
    }
}

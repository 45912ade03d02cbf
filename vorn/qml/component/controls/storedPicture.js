.pragma library
.import "filePaths.js" as FilePaths

// Whether a picture stored in the start configuration can still be shown:
// the built-in ones are in the resources; a downloaded one is checked by the
// local file its URL names. The caller passes the web client, which a
// library does not see.
function isShowable(picture, client) {
    return picture.startsWith("../Resources/") || client.isImageValid(FilePaths.toLocalPath(picture))
}

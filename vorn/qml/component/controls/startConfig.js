.pragma library
// The start configuration "start_config.ini" beside the program: the file that
// the main window names as the root's dataPath, known before that from the
// installation folder, so that the pages' settings never read another file.

function inFolder(folder) {
    return folder + "/start_config.ini"
}

function path(dataPath, fileSourcePath) {
    return dataPath !== "" ? dataPath : inFolder(fileSourcePath)
}

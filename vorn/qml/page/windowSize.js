.pragma library
// The window's size limits while a start page is shown: the welcome and the
// privacy page hold it at its start size; once they are hidden it is freely
// resizable above 560 x 650 px.

const largestSize = 16777215

function holdStartSize(window, width, height) {
    window.minimumWidth = width
    window.maximumWidth = width
    window.minimumHeight = height
    window.maximumHeight = height
}

function release(window) {
    window.minimumHeight = 650
    window.minimumWidth = 560
    window.maximumWidth = largestSize
    window.maximumHeight = largestSize
}

function follow(window, visible, width, height) {
    if (visible)
        holdStartSize(window, width, height)
    else
        release(window)
}

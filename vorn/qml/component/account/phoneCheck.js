.pragma library
// The number checks of the pop-ups. Each check carries a serial of its own
// through the web client and its answer: two checks of the same number are
// still two, and only the answer to the check in force acts.

var serials = 0

// A new check of these values (the account where it has one, the code, the
// number), with its serial.
function begin(values) {
    return Object.assign({ serial: ++serials }, values)
}

function answers(check, serial) {
    return check !== null && check.serial === serial
}

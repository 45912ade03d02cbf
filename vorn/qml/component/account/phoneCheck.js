.pragma library
// Whether an answer names the number check in force: each value of the check
// (the account where it has one, the code, the number) the same.

function answers(check, named) {
    return check !== null && Object.keys(check).every(key => check[key] === named[key])
}

.pragma library
// The password rule of the account screens: 8 to 16 characters with at least
// one ASCII letter and one digit, and no white space.

function breaksRule(password) {
    return password.length < 8 || password.length > 16 || !/[A-Za-z]/.test(password) || !/[0-9]/.test(password)
        || /\s/.test(password)
}

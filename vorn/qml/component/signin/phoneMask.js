.pragma library
// The bound phone number as the account details show it: digits only, the
// middle hidden behind one "*" for each digit beyond seven.

function maskMobileNumber(mobileNumber) {
    const digits = String(mobileNumber).replace(/[^0-9]/g, "")
    if (digits.length <= 7)
        return digits
    return digits.substring(0, 3) + "*".repeat(digits.length - 7) + digits.substring(digits.length - 4)
}

// "+", the calling code without any "+" of its own, a blank, the masked number.
function displayedPhone(countryAreaCode, mobileNumber) {
    return "+" + String(countryAreaCode).replace(/\+/g, "") + " " + maskMobileNumber(mobileNumber)
}

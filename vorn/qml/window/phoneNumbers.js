.pragma library
// The area-code list of the account screens and the length check of the
// phone numbers they send.

// Digits a number may have, by area code without "+"; other codes are not
// checked.
const allowedLengths = {
    "86": [11],
    "1": [10],
    "81": [11],
    "82": [11],
    "44": [11, 10, 9, 7]
}

// The list's elements from the country table's text, A to Z by the English
// name's first letter, the table's order within a letter. Names are Chinese
// when chinese is true. Anything but a text gives no element.
function phoneCodeEntries(source, chinese) {
    if (typeof source !== "string")
        return []
    let countries
    try {
        countries = JSON.parse(source)
    } catch (error) {
        console.log("country table unreadable: " + error)
        return []
    }
    const entries = []
    for (let letter = 65; letter <= 90; ++letter) {
        const initial = String.fromCharCode(letter)
        for (const country of countries) {
            if (!String(country.english_name).startsWith(initial))
                continue
            const name = chinese ? country.chinese_name : country.english_name
            entries.push({ modelData: "+" + country.phone_code + " " + name,
                           value: "+" + country.phone_code,
                           numberIndex: initial })
        }
    }
    return entries
}

function validatePhoneNumber(countryCode, phoneNumber) {
    const code = String(countryCode).replace("+", "")
    const digits = String(phoneNumber).replace(/[^0-9]/g, "")
    // The same digit two or more times; a single digit is judged by length.
    if (/^(\d)\1+$/.test(digits))
        return false
    if (!Object.prototype.hasOwnProperty.call(allowedLengths, code))
        return true
    return allowedLengths[code].indexOf(digits.length) >= 0
}

#pragma once
// The window library's number conversions as Flasko relies on them: texts
// to 32-bit integers with the library's syntax and error text, and integers
// to upper-case hexadecimal digits.

#include <QString>

#include <stdexcept>

namespace vorn::forms {

// The library's conversion error; a handler guard shows its text in the error box.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    QString text() const { return m_text; }
    // The text that did not convert.
    QString value() const { return m_value; }

private:
    QString m_value;
    QString m_text;
};

// Leading blanks, an optional sign, then decimal digits or hexadecimal ones
// after "0x", "0X", "$", "x" or "X"; nothing after. Hexadecimal numbers take
// the full 32 bits (0xFFFFFFFF is -1); decimal ones must fit a signed 32-bit
// integer. False for anything else.
bool tryStrToInt(const QString& text, int* value);
// The same; throws ConversionError("'TEXT' is not a valid integer value").
int strToInt(const QString& text);

// Upper-case hexadecimal digits of the value's 32 bits, at least `digits` of them.
QString intToHex(int value, int digits);

} // namespace vorn::forms

/*
 * Converts between text and 32-bit integers. tryStrToInt goes through blanks, sign, prefix, digits
 * and range in that order, and writes its result only on success; strToInt turns its false into a
 * ConversionError that carries the offending text.
 */
#include "forms/Conversions.h"

#include <limits>

namespace vorn::forms {

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
    , m_value(text)
    , m_text(QStringLiteral("'%1' is not a valid integer value").arg(text))
{
}

bool tryStrToInt(const QString& text, int* value)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    const QString rest = text.mid(i);
    int base = 10;
    qsizetype prefix = 0;
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        base = 16, prefix = 2;
    else if (rest.startsWith(QLatin1Char('$')) || rest.startsWith(QLatin1Char('x'), Qt::CaseInsensitive))
        base = 16, prefix = 1;
    const QString digits = rest.mid(prefix);
    if (digits.isEmpty())
        return false;
    // Checked by hand because toULongLong is more lenient: it would let blanks after the number or
    // a second 0x prefix pass.
    for (const QChar c : digits) {
        const bool decimal = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = decimal || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        if (base == 10 ? !decimal : !hex)
            return false;
    }
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    // Fails when the number exceeds even 64 bits; the narrower limits follow below.
    if (!ok)
        return false;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull)
            return false;
        // A minus sign wraps within 32 bits: -0x1 becomes 0xFFFFFFFF, which is -1, and -0xFFFFFFFF
        // becomes 1.
        const auto bits = static_cast<quint32>(magnitude);
        *value = static_cast<int>(negative ? 0u - bits : bits);
        return true;
    }
    // The negative side reaches one further: -2147483648 passes, 2147483648 does not. That
    // magnitude does not fit an int, so the negation below is done in 64 bits.
    const qulonglong limit = negative ? qulonglong(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    if (magnitude > limit)
        return false;
    *value = negative ? static_cast<int>(-static_cast<qlonglong>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

int strToInt(const QString& text)
{
    int value = 0;
    if (!tryStrToInt(text, &value))
        throw ConversionError(text);
    return value;
}

QString intToHex(int value, int digits)
{
    // The unsigned cast shows a negative value by its two's-complement bits: -1 gives FFFFFFFF,
    // while 10 with two digits gives 0A.
    return QStringLiteral("%1").arg(static_cast<quint32>(value), digits, 16, QLatin1Char('0')).toUpper();
}

} // namespace vorn::forms

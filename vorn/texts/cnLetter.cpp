/*
 * Turns text into capital initials by direct lookup: the rows joined end to end hold one letter
 * per code point, counted from the first ideograph.
 */
#include "cnLetter.h"

#include "PinyinInitials.h"
#include "singleton/SingletonAccessor.h"

namespace {

constexpr char16_t firstIdeograph = 0x4E00;

} // namespace

cnLetter* cnLetter::instance()
{
    return vorn::createdOnce<cnLetter>([] { return new cnLetter; });
}

cnLetter::cnLetter()
{
    for (std::size_t i = 0; i < vorn::texts::pinyinInitialRowCount; ++i)
        initials << QString::fromLatin1(vorn::texts::pinyinInitialRows[i]);
}

QString cnLetter::cnToEL(const QString& cnstr)
{
    // The joined position is the offset from 0x4E00, so 0x4E03 reads entry 3; a row with a letter
    // too many or too few would shift all later ones.
    const QString table = initials.join(QString());
    if (cnstr.isEmpty())
        return cnstr;
    QString result;
    for (const QChar c : cnstr) {
        const char16_t unit = c.unicode();
        if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'))
            result += c.toUpper();
        else if (unit >= u'0' && unit <= u'9')
            result += c;
        else if (unit >= firstIdeograph && unit - firstIdeograph < table.size())
            result += table.at(unit - firstIdeograph);
    }
    return result;
}

QString cnLetter::cnToFL(const QString& cnstr)
{
    // Cuts before converting, so " a" gives an empty text, not "A".
    return cnToEL(cnstr.left(1));
}

/*
 * Tests a name by its start, its length with the suffix, then each character.
 */
#include "savefile/PlainFileName.h"

namespace vorn::files {

namespace {

constexpr qsizetype maxNameBytes = 255;

bool isRefusedCharacter(QChar c)
{
    return c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c.category() == QChar::Other_Control
        || c.category() == QChar::Other_Format;
}

} // namespace

bool isPlainFileName(const QString& name, const QString& suffix)
{
    // Bytes count, not characters: with ".7z" as suffix, 252 bytes are left for the name.
    if (name.isEmpty() || name.startsWith(u'.') || name.startsWith(u'-')
        || name.toUtf8().size() + suffix.toUtf8().size() > maxNameBytes)
        return false;
    for (const QChar c : name) {
        if (isRefusedCharacter(c))
            return false;
    }
    return true;
}

} // namespace vorn::files

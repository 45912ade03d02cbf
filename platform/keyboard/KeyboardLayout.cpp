/*
 * Maps a key code to its unmodified character, by arithmetic for digits, letters and the number
 * pad and by a table for the rest.
 */
#include "keyboard/KeyboardLayout.h"

#include <QHash>

namespace vorn::keyboard {

QChar unshiftedCharacter(quint32 virtualKey)
{
    if (virtualKey >= 0x30 && virtualKey <= 0x39)
        return QChar(char16_t(virtualKey));
    // Letter codes equal upper-case ASCII, so adding 0x20 gives lower case: 0x41 becomes 0x61,
    // 'a'.
    if (virtualKey >= 0x41 && virtualKey <= 0x5A)
        return QChar(char16_t(virtualKey + 0x20));
    if (virtualKey >= 0x60 && virtualKey <= 0x69)
        return QChar(char16_t(u'0' + virtualKey - 0x60));
    static const QHash<quint32, char16_t> keys{
        {0x20, u' '}, {0x6A, u'*'}, {0x6B, u'+'}, {0x6D, u'-'}, {0x6E, u'.'}, {0x6F, u'/'},
        {0xBA, u';'}, {0xBB, u'='}, {0xBC, u','}, {0xBD, u'-'}, {0xBE, u'.'}, {0xBF, u'/'},
        {0xC0, u'`'}, {0xDB, u'['}, {0xDC, u'\\'}, {0xDD, u']'}, {0xDE, u'\''}, {0xE2, u'\\'},
    };
    return QChar(keys.value(virtualKey, u'\0'));
}

} // namespace vorn::keyboard

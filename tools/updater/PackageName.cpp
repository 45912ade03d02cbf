/*
 * Refuses empty names, leading dots, and separators, colons or control characters anywhere.
 */
#include "PackageName.h"

bool isPlainPackageName(const QString& name)
{
    // Two dots are refused in the middle too, as in "a..b".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

/*
 * Reads and writes one group of a desktop file as key and value pairs. Values pass through
 * escapeString on the way out and unescapeString on the way in, so the two must stay each other's
 * inverse.
 */
#include "registry/DesktopEntry.h"

#include "savefile/WholeFileSave.h"

#include <QFile>
#include <QTextStream>

namespace vorn::registry {

namespace {

const QString entryGroup = QStringLiteral("[Desktop Entry]");

QString escapeString(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        // The backslash is escaped too, or a value holding "\n" as two characters would read back
        // as a line break.
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescapeString(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and stays as it is.
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        switch (next.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 's': out += QLatin1Char(' '); break;
        // Covers the doubled backslash; any other unknown escape loses its backslash, so "\;"
        // gives ";".
        default: out += next;
        }
    }
    return out;
}

} // namespace

std::optional<QMap<QString, QString>> readDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;

    QMap<QString, QString> keys;
    bool inEntry = false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Each header decides anew, so the keys of other groups are passed over.
            inEntry = line == entryGroup;
            continue;
        }
        // The first "=" divides, so "Exec=app --a=b" gives "app --a=b". The value is trimmed
        // before its escapes are resolved, which keeps a blank written as "\s". A repeated key
        // keeps its last value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            keys.insert(line.left(equals).trimmed(), unescapeString(line.mid(equals + 1).trimmed()));
    }
    return keys;
}

bool writeDesktopEntry(const QString& path, const QList<QPair<QString, QString>>& keys)
{
    QString text = entryGroup + u'\n';
    for (const auto& [key, value] : keys)
        text += key + u'=' + escapeString(value) + u'\n';
    return vorn::files::saveWholeFile(path, text.toUtf8()).saved();
}

} // namespace vorn::registry

/*
 * Extracts names from text the service sends: a version number by pattern, and a file name from a
 * header by finding its parameter, cutting out the value and dropping folders. The file name is
 * not checked for plainness here; that is left to the caller.
 */
#include "web/updates/UpdateNames.h"

#include "savefile/PlainFileName.h"

#include <QRegularExpression>
#include <QUrl>

namespace vorn::web {

namespace {

// The value after the parameter's "=", up to where it ends.
QString parameterValue(const QString& header, qsizetype valueStart)
{
    QString rest = header.mid(valueStart);
    // Stays null for an unquoted value, which then ends at ";" and is trimmed; within quotes a ";"
    // and outer spaces belong to the name.
    QChar quote;
    if (rest.startsWith(u'"') || rest.startsWith(u'\'')) {
        quote = rest.at(0);
        rest.remove(0, 1);
    }
    qsizetype end = 0;
    while (end < rest.size()) {
        const QChar c = rest.at(end);
        if (c == u'\r' || c == u'\n' || (quote.isNull() ? c == u';' : c == quote))
            break;
        ++end;
    }
    return quote.isNull() ? rest.left(end).trimmed() : rest.left(end);
}

} // namespace

QString versionNumber(const QString& versionName)
{
    // Takes two number groups only: "v1.62.3" gives "1.62", and "v2" gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("v(\\d+\\.\\d+)"));
    return pattern.match(versionName).captured(1);
}

bool isPlainVersionName(const QString& name)
{
    return vorn::files::isPlainFileName(name);
}

QString fileNameFromContentDisposition(const QByteArray& header)
{
    const QString text = QString::fromUtf8(header);
    static const QRegularExpression extended(QStringLiteral("filename\\*\\s*=\\s*UTF-8''"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Cannot match "filename*=", as the star stands where only spaces or "=" may follow.
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString name;
    if (const QRegularExpressionMatch match = extended.match(text); match.hasMatch())
        name = QUrl::fromPercentEncoding(parameterValue(text, match.capturedEnd()).toUtf8());
    else if (const QRegularExpressionMatch match = plain.match(text); match.hasMatch())
        name = parameterValue(text, match.capturedEnd());
    // Cut after decoding, so encoded separators count too: "a%2Fb.bin" becomes "a/b.bin", then
    // "b.bin". Without a separator both searches give -1, and mid(0) keeps the whole name.
    return name.mid(qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
}

} // namespace vorn::web

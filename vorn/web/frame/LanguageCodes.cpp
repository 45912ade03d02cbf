/*
 * Maps a language name to its two web forms through one table, searched by codeOf for both public
 * functions.
 */
#include "web/frame/LanguageCodes.h"

namespace vorn::web {

namespace {

struct LanguageCode {
    const char* name;
    const char* acceptLanguage;
    const char* report;
};

// Kept apart from the table so that codeOf can return a reference to it when no row matches
// exactly, as for "japanese".
constexpr LanguageCode english{"English", "en-US", "en"};
constexpr LanguageCode codes[]{
    {"Chinese", "zh-CN", "zh"},
    english,
    {"Japanese", "ja-JP", "ja"},
    {"Korean", "ko-KR", "ko"},
};

const LanguageCode& codeOf(const QString& languageName)
{
    for (const LanguageCode& code : codes)
        if (languageName == QLatin1String(code.name))
            return code;
    return english;
}

} // namespace

QByteArray acceptLanguage(const QString& languageName)
{
    return QByteArray(codeOf(languageName).acceptLanguage);
}

QString reportLanguage(const QString& languageName)
{
    return QString::fromLatin1(codeOf(languageName).report);
}

} // namespace vorn::web

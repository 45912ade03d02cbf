#pragma once
// The language names of the control centre ("Chinese", "Japanese", "Korean",
// "English", or "Armenian", the start-up's name for the English texts) as the
// web service takes them. Any other name counts as English.

#include <QByteArray>
#include <QString>

namespace vorn::web {

// The "Accept-Language" value of the product-information requests: "zh-CN",
// "en-US", "ja-JP" or "ko-KR".
QByteArray acceptLanguage(const QString& languageName);

// The "language" of the activation report: "zh", "en", "ja" or "ko".
QString reportLanguage(const QString& languageName);

} // namespace vorn::web

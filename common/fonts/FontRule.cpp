#include "fonts/FontRule.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace vorn::fonts {

void applyFontRule()
{
    // Flasko's "Tahoma": Wine's metric-compatible one, from a folder that
    // fontconfig does not scan by itself.
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file));
    const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
    QFont::insertSubstitution(QStringLiteral("Microsoft YaHei"), chinese);
    QFont::insertSubstitution(QStringLiteral("微軟正黑體"), chinese);
    QFont::insertSubstitution(QStringLiteral("Malgun Gothic"), QStringLiteral("NanumBarunGothic"));
}

} // namespace vorn::fonts

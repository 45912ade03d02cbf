/*
 * Reads the country table from the built-in resource anew on each call, decoding it as UTF-8 and
 * keeping no copy.
 */
#include "CountryCodes.h"

#include <QDebug>
#include <QFile>

namespace vorn::texts {

QString countryCodeJson()
{
    QFile file(QStringLiteral(":/countryCodeAndPhoneCode.json"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Cannot open countryCodeAndPhoneCode.json file for reading:" << file.fileName();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace vorn::texts

/*
 * Builds the JSON body of a location report from values the caller has gathered, and cuts the
 * serial number out of raw query output for it. The functions keep no state and do not call for
 * any data themselves.
 */
#include "core/account/LocationReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace vorn::core {

QString coordinateText(double value)
{
    return QString::number(value, 'f', 3);
}

QString serialNumberFromQueryText(const QString& text)
{
    QStringList lines;
    // A line of blanks alone (a "\r" left of a Windows line end) counts as empty.
    for (const QString& line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    // Only the first heading goes, and the loop stops there because the list has just changed:
    // "SerialNumber\r\nAB12 \r\n" leaves "AB12 \r", returned as "AB12".
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("SerialNumber"))) {
            lines.removeAt(i);
            break;
        }
    }
    return lines.isEmpty() ? QString() : lines.first().simplified();
}

QByteArray locationReportBody(const LocationReportValues& values)
{
    const QString position = QStringLiteral("Latitude: ") + coordinateText(values.latitude)
        + QStringLiteral(" , ") + QStringLiteral("Longitude: ") + coordinateText(values.longitude);
    // Country, city and location go out as empty strings, so their keys are still present.
    // QJsonObject sorts its keys, so the order here is not the order sent.
    const QJsonObject body{
        {QStringLiteral("productModel"), values.productModel},
        {QStringLiteral("country"), QString()},
        {QStringLiteral("city"), QString()},
        {QStringLiteral("latitudeAndLongitude"), position},
        {QStringLiteral("location"), QString()},
        {QStringLiteral("snCode"), values.serialNumber},
        {QStringLiteral("memorySize"), values.memorySize},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

} // namespace vorn::core

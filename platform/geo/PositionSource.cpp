#include "geo/PositionSource.h"

#include "settings/InstallationSettings.h"

#include <QVariantMap>

namespace vorn::geo {

QGeoPositionInfoSource* createPositionSource(QObject* parent)
{
    const QString nmeaFile = vorn::settings::value(QStringLiteral("position_nmea_file")).trimmed();
    if (nmeaFile.isEmpty())
        return QGeoPositionInfoSource::createDefaultSource(parent);
    // A file given to the NMEA plugin is replayed at the pace of its time stamps.
    const QVariantMap parameters{{QStringLiteral("nmea.source"), nmeaFile}};
    return QGeoPositionInfoSource::createSource(QStringLiteral("nmea"), parameters, parent);
}

} // namespace vorn::geo

#pragma once
// Where the control centre learns the PC's position: the platform's default
// position source (geoclue on a Linux desktop), or a replayed NMEA file when
// the installation names one (setting "position_nmea_file"; tests and
// scripts/run use it).

#include <QGeoPositionInfoSource>

namespace vorn::geo {

// A new source owned by the caller; nullptr when none can be created.
QGeoPositionInfoSource* createPositionSource(QObject* parent = nullptr);

} // namespace vorn::geo

#pragma once
// NMEA files for the position source's replay: a fix at a position, or
// sentences that never give one.

#include <QString>

namespace vorn::test {

// Two fixes, a second apart, at the position (decimal degrees, north and east).
void writeNmeaFix(const QString& path, double latitude, double longitude);

// Sentences without a valid fix: the source never reports a position.
void writeNmeaWithoutFix(const QString& path);

} // namespace vorn::test

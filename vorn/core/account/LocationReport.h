#pragma once
// The body of the location report and the values it is made of.

#include <QByteArray>
#include <QString>

namespace vorn::core {

struct LocationReportValues {
    QString productModel;
    double latitude = 0;
    double longitude = 0;
    QString serialNumber;
    QString memorySize;
};

// Fixed-point with three decimals: 31.23456 -> "31.235".
QString coordinateText(double value);

// The serial number in the trimmed output of the BIOS query: the first line
// that is not the "SerialNumber" heading, whitespace simplified; empty when
// there is none.
QString serialNumberFromQueryText(const QString& text);

// The report as indented JSON.
QByteArray locationReportBody(const LocationReportValues& values);

} // namespace vorn::core

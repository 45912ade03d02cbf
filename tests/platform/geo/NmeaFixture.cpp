/*
 * Builds small NMEA logs for tests, either with two fixes at one position or with none. Each
 * sentence body is put together as text, framed with its checksum, and the finished content is
 * written to the file in one go.
 */
#include "NmeaFixture.h"

#include <QFile>
#include <QStringList>

#include <cmath>

namespace vorn::test {

namespace {

// "$" + body + "*" + the XOR of the body's bytes in hexadecimal.
QByteArray sentence(const QByteArray& body)
{
    char checksum = 0;
    for (char c : body)
        checksum ^= c;
    // The cast keeps the number from turning negative where char is signed. A one-digit checksum
    // is padded, so A becomes 0A.
    return '$' + body + '*' + QByteArray::number(static_cast<uchar>(checksum), 16).toUpper().rightJustified(2, '0')
        + "\r\n";
}

// Degrees and decimal minutes, as NMEA writes them ("3114.0736").
QByteArray degreesMinutes(double degrees, int degreeDigits)
{
    // 31.23456 splits into 31 and 0.23456 * 60 = 14.0736, giving "3114.0736". Minutes are padded
    // to seven characters, so 5 becomes "05.0000" and the degrees stay separable.
    const int whole = static_cast<int>(std::floor(degrees));
    const double minutes = (degrees - whole) * 60.0;
    return QByteArray::number(whole).rightJustified(degreeDigits, '0')
        + QByteArray::number(minutes, 'f', 4).rightJustified(7, '0');
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

} // namespace

void writeNmeaFix(const QString& path, double latitude, double longitude)
{
    const QByteArray lat = degreesMinutes(latitude, 2) + ",N";
    const QByteArray lon = degreesMinutes(longitude, 3) + ",E";
    QByteArray content;
    for (const char* time : {"120000.00", "120001.00"}) {
        // RMC brings the date and the valid mark "A"; GGA shares its time and has no date of its
        // own.
        content += sentence("GPRMC," + QByteArray(time) + ",A," + lat + ',' + lon + ",0.0,0.0,010124,,,A");
        content += sentence("GPGGA," + QByteArray(time) + ',' + lat + ',' + lon + ",1,08,1.0,10.0,M,0.0,M,,");
    }
    write(path, content);
}

void writeNmeaWithoutFix(const QString& path)
{
    QByteArray content;
    for (const char* time : {"120000.00", "120001.00"})
        content += sentence("GPRMC," + QByteArray(time) + ",V,,,,,,,010124,,,N");
    write(path, content);
}

} // namespace vorn::test

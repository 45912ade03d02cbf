#pragma once
// Flasko's settings as "uiset.ini" carries them, by line position, and the
// file's reader and writer. The file is read whole before anything uses it:
// a value that is not a number stops the reading there, and the caller sees
// how far it got, so that it can set the window's controls of the lines read
// and still never write the file back from values it did not read.

#include <QByteArray>
#include <QString>

#include <array>

namespace flasko {

struct FlaskoSettings {
    int acpiPort = 0;
    int fwVersionShow = 0;
    int hexDisplay = 0;
    quint8 readMethod = 0;
    quint8 ioSelect = 0;
    quint8 bramBank = 0;
    int readBytes = 0;
    int bramStartIndex = 0;
    int flashEndCmd = 0;
    quint8 autoFlash = 0;
    quint8 warningShow = 0;
    quint8 silentRun = 0;
    QByteArray binName; // 8-bit text, as read
    quint8 restartAfterFlash = 0;
};

struct SettingsRead {
    bool opened = false;
    // The integers of lines 2 to 8 in order, as far as they converted.
    std::array<int, 7> head{};
    int headRead = 0;
    // Every value converted; only then does `values` hold the file.
    bool complete = false;
    FlaskoSettings values;
    // The conversion error that stopped the reading, and the value it met.
    QString error;
    QString badValue;
};

// The value of one line: the bytes after its last "=" up to a carriage
// return; empty without "=".
QByteArray iniValue(const QByteArray& line);

SettingsRead readSettingsFile(const QString& path);

// Sixteen lines ending with CR LF, "END" last without a line end. False when
// the file cannot be written.
bool writeSettingsFile(const QString& path, const FlaskoSettings& settings);

} // namespace flasko

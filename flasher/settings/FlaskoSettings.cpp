#include "settings/FlaskoSettings.h"

#include "forms/Conversions.h"

#include <QFile>

namespace flasko {

namespace {

// The longest line the reader takes at once, its line end included: a longer
// line is read in pieces, each a line.
constexpr qint64 lineBytes = 499;

class IniReader {
public:
    explicit IniReader(QFile& file)
        : m_file(file)
    {
    }

    // Line 1, whatever it holds: the bytes up to its line feed, unless the
    // file begins with a line feed.
    void skipFirstLine()
    {
        char c = 0;
        if (!m_file.peek(&c, 1) || c == '\n')
            return;
        while (m_file.getChar(&c) && c != '\n') {
        }
    }

    QByteArray readIniValue()
    {
        // readLine(n) returns n - 1 bytes at most.
        return iniValue(m_file.readLine(lineBytes + 1));
    }

    int readInt()
    {
        return vorn::forms::strToInt(QString::fromLocal8Bit(readIniValue()));
    }

    quint8 readFlag() { return readInt() != 0 ? 1 : 0; }

private:
    QFile& m_file;
};

QByteArray hexLine(const char* key, int value)
{
    return QByteArray(key) + "=0x" + QByteArray::number(static_cast<quint32>(value), 16).toUpper() + "\r\n";
}

QByteArray decimalLine(const char* key, int value)
{
    return QByteArray(key) + '=' + QByteArray::number(value) + "\r\n";
}

// A value as its line holds it: without the line feed that a line without
// its carriage return leaves in it, which would end the line early and move
// every later line.
QByteArray lineValue(const QByteArray& value)
{
    const qsizetype lineFeed = value.indexOf('\n');
    return lineFeed < 0 ? value : value.left(lineFeed);
}

} // namespace

QByteArray iniValue(const QByteArray& line)
{
    QByteArray value;
    bool copying = false;
    for (const char c : line) {
        if (c == '=') {
            value.clear();
            copying = true;
        } else if (copying) {
            if (c == '\r')
                copying = false;
            else
                value.append(c);
        }
    }
    return value;
}

SettingsRead readSettingsFile(const QString& path)
{
    SettingsRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    read.opened = true;
    IniReader in(file);
    in.skipFirstLine();
    try {
        for (int& value : read.head) {
            value = in.readInt();
            ++read.headRead;
        }
        FlaskoSettings& s = read.values;
        s.acpiPort = read.head[0];
        s.fwVersionShow = read.head[1];
        s.hexDisplay = read.head[2];
        s.readMethod = read.head[3] != 0;
        s.ioSelect = read.head[4] != 0;
        s.bramBank = read.head[5] != 0;
        s.readBytes = read.head[6];
        s.bramStartIndex = in.readInt();
        s.flashEndCmd = in.readInt();
        s.autoFlash = in.readFlag();
        s.warningShow = in.readFlag();
        s.silentRun = in.readFlag();
        s.binName = in.readIniValue();
        s.restartAfterFlash = in.readFlag();
        read.complete = true;
    } catch (const vorn::forms::ConversionError& error) {
        read.values = FlaskoSettings{};
        read.error = error.text();
        read.badValue = error.value();
    }
    return read;
}

bool writeSettingsFile(const QString& path, const FlaskoSettings& s)
{
    const QByteArray content = QByteArray("[Info]\r\n") + hexLine("ACPI PORT", s.acpiPort)
        + decimalLine("FW VERSION SHOW", s.fwVersionShow) + decimalLine("HEX DISPLAY", s.hexDisplay)
        + decimalLine("Read Method", s.readMethod) + decimalLine("IO", s.ioSelect)
        + decimalLine("BRAM BANK", s.bramBank) + decimalLine("Read BYTES", s.readBytes)
        + hexLine("BRAM Start index", s.bramStartIndex) + hexLine("FlashEnd CMD", s.flashEndCmd)
        + decimalLine("AutoFlash", s.autoFlash) + decimalLine("Warring Show", s.warningShow)
        + decimalLine("SilentRun", s.silentRun) + "BinName=" + lineValue(s.binName) + "\r\n"
        + decimalLine("Shutdown", s.restartAfterFlash) + "END";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

} // namespace flasko

/*
 * Turns the settings file into a new one line by line. modifyEcIniFile settles the firmware name
 * before it opens a file, then reads the whole original into memory and passes each line through
 * rewrittenLine, which swaps known lines and keeps the rest. The result goes to the temporary
 * file, which a rename then puts in place. Keys missing from the original are not added. The
 * temporary file has one fixed name, so two calls in the same working folder must not overlap.
 */
#include "flashsettings/EcIniFile.h"

#include "flashsettings/ImageFileName.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDebug>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace vorn::flashsettings {

namespace {

const char* const kTempFile = "temp.ini";
const char* const kBinNameKey = "BinName";
const char* const kShutdownKey = "Shutdown";

struct FixedLine {
    const char* key;
    const char* line;
};

// In the order of Flasko's file; the firmware-name line sits between SilentRun and Shutdown.
const FixedLine kFixedLines[] = {
    {"ACPI PORT", "ACPI PORT=0x68"},
    {"FW VERSION SHOW", "FW VERSION SHOW=0"},
    {"HEX DISPLAY", "HEX DISPLAY=0"},
    {"Read Method", "Read Method=0"},
    {"IO", "IO=1"},
    {"BRAM BANK", "BRAM BANK=0"},
    {"Read BYTES", "Read BYTES=3"},
    {"BRAM Start index", "BRAM Start index=0x7"},
    {"FlashEnd CMD", "FlashEnd CMD=0xFC"},
    {"AutoFlash", "AutoFlash=1"},
    {"Warring Show", "Warring Show=0"},
    {"SilentRun", "SilentRun=1"},
};

// LineStart is a bare prefix test, so "IO" also matches "IOX=5". WholeKey needs the exact text
// before "=", spaces and case included: "IO =1" does not match "IO". A line without "=" is taken
// as all key.
bool hasKey(const QByteArray& line, const char* key, EcIniRewrite::KeyMatch match)
{
    if (match == EcIniRewrite::KeyMatch::LineStart)
        return line.startsWith(key);
    const qsizetype equals = line.indexOf('=');
    return (equals < 0 ? line : line.left(equals)) == key;
}

// ";Shutdown=0" counts under LineStart, which looks for the word anywhere, but not under WholeKey.
bool isShutdownLine(const QByteArray& line, EcIniRewrite::KeyMatch match)
{
    if (match == EcIniRewrite::KeyMatch::LineStart)
        return line.size() > 7 && line.contains(kShutdownKey);
    return hasKey(line, kShutdownKey, match);
}

QByteArray rewrittenLine(const QByteArray& line, const QByteArray& binNameLine,
                         EcIniRewrite::KeyMatch match)
{
    for (const FixedLine& fixed : kFixedLines) {
        if (hasKey(line, fixed.key, match))
            return fixed.line;
    }
    // Must come before the restart test: under LineStart, "BinName=Shutdown" holds that word too
    // and would become "Shutdown=1".
    if (hasKey(line, kBinNameKey, match))
        return binNameLine;
    if (isShutdownLine(line, match))
        return QByteArray(kShutdownKey) + "=1";
    return line;
}

// The firmware name Flasko will look for as NAME.Bin; empty when there is none.
QString firmwareName(const QString& ecFileName, const EcIniRewrite& rewrite)
{
    QString name = imageStem(ecFileName);
    if (name.isEmpty() && !rewrite.fallbackName.isEmpty()) {
        qDebug() << "write BinName failed! try again!";
        name = imageStem(rewrite.fallbackName);
    }
    return isPlainImageName(name) ? name : QString();
}

QByteArray rewrittenFile(const QByteArray& original, const QByteArray& binNameLine,
                         EcIniRewrite::KeyMatch match)
{
    QByteArrayList lines = original.split('\n');
    // A last line end leaves an empty piece behind that is no line of the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray result;
    for (QByteArray line : lines) {
        // Taken off so that a CR LF line does not end in two CRs, and so that a key without "="
        // still matches under WholeKey.
        if (line.endsWith('\r'))
            line.chop(1);
        result += rewrittenLine(line, binNameLine, match) + "\r\n";
    }
    return result;
}

bool writeTempFile(const QByteArray& content)
{
    QFile temp(QString::fromLatin1(kTempFile));
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Error opening files!";
        return false;
    }
    // Qt buffers writes, so a full disk may only show at the flush.
    const bool written = temp.write(content) == content.size() && temp.flush();
    temp.close();
    if (!written || temp.error() != QFileDevice::NoError) {
        qWarning() << "Error writing" << kTempFile << temp.errorString();
        return false;
    }
    return true;
}

// One step that either puts the new file in place or leaves the original.
bool replaceOriginal(const QString& iniPath)
{
    std::error_code error;
    // Replaces an existing target in one step, but does not copy between file systems: the working
    // folder and the settings file must lie on the same one.
    std::filesystem::rename(std::filesystem::path(kTempFile),
                            std::filesystem::path(QFile::encodeName(iniPath).toStdString()), error);
    if (error) {
        qWarning() << "Error replacing" << iniPath << QString::fromStdString(error.message());
        return false;
    }
    return true;
}

} // namespace

bool modifyEcIniFile(const QString& iniPath, const QString& ecFileName, const EcIniRewrite& rewrite)
{
    qDebug() << "modifyEcIniFile Enter |";
    if (!isPlainImageName(ecFileName)) {
        qWarning() << "Refusing EC image name" << ecFileName;
        return false;
    }
    const QString name = firmwareName(ecFileName, rewrite);
    if (name.isEmpty()) {
        qWarning() << "write BinName failed!";
        return false;
    }
    qDebug() << "write BinName successful!";

    QFile settings(iniPath);
    if (!settings.open(QIODevice::ReadOnly)) {
        qWarning() << "Error opening files!";
        return false;
    }
    const QByteArray original = settings.readAll();
    // readAll returns what it got even after an error, so only the error state tells a part-read
    // file; it is taken before close, which can reset it.
    const bool readOk = settings.error() == QFileDevice::NoError;
    settings.close();
    const QByteArray binNameLine = QByteArray(kBinNameKey) + '=' + name.toLocal8Bit();
    if (!readOk || !writeTempFile(rewrittenFile(original, binNameLine, rewrite.keyMatch))
        || !replaceOriginal(iniPath)) {
        QFile::remove(QString::fromLatin1(kTempFile));
        return false;
    }
    qDebug() << "modifyEcIniFile Leave |";
    return true;
}

} // namespace vorn::flashsettings

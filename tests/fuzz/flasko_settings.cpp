// Flasko's "uiset.ini" as Flasko reads it at its start: a file that reads
// whole is written back and read again, and must give the same values (the
// name without the line feed that a line without its carriage return leaves).

#include "FuzzSupport.h"

#include "settings/FlaskoSettings.h"

#include <QByteArrayList>

#include <cstdlib>

namespace {

QByteArray withoutLineFeed(const QByteArray& name)
{
    const qsizetype lineFeed = name.indexOf('\n');
    return lineFeed < 0 ? name : name.left(lineFeed);
}

// a read back from what was written of b.
bool sameValues(const flasko::FlaskoSettings& a, const flasko::FlaskoSettings& b)
{
    return a.acpiPort == b.acpiPort && a.fwVersionShow == b.fwVersionShow && a.hexDisplay == b.hexDisplay
        && a.readMethod == b.readMethod && a.ioSelect == b.ioSelect && a.bramBank == b.bramBank
        && a.readBytes == b.readBytes && a.bramStartIndex == b.bramStartIndex && a.flashEndCmd == b.flashEndCmd
        && a.autoFlash == b.autoFlash && a.warningShow == b.warningShow && a.silentRun == b.silentRun
        && a.binName == withoutLineFeed(b.binName) && a.restartAfterFlash == b.restartAfterFlash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = vorn::fuzz::bytesOf(data, size);
    for (const QByteArray& line : bytes.split('\n'))
        flasko::iniValue(line);
    const flasko::SettingsRead read = flasko::readSettingsFile(vorn::fuzz::writeFile(QStringLiteral("uiset.ini"), bytes));
    if (!read.opened || read.headRead > int(read.head.size()))
        std::abort();
    if (!read.complete)
        return 0;
    const QString copy = vorn::fuzz::workFolder() + QStringLiteral("/written.ini");
    if (!flasko::writeSettingsFile(copy, read.values))
        std::abort();
    const flasko::SettingsRead again = flasko::readSettingsFile(copy);
    if (!again.complete || !sameValues(again.values, read.values))
        std::abort();
    return 0;
}

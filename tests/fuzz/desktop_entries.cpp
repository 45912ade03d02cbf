// A ".desktop" file as the control centre reads the desktop's application
// entries and its own autostart entry: the "[Desktop Entry]" group's keys with
// their escapes resolved, and the program of the entry's Exec line.

#include "FuzzSupport.h"

#include "core/installedapps/DesktopEntryApps.h"
#include "registry/DesktopEntry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = vorn::fuzz::writeFile(QStringLiteral("entry.desktop"), vorn::fuzz::bytesOf(data, size));
    const auto entry = vorn::registry::readDesktopEntry(path);
    if (!entry)
        std::abort();
    for (auto key = entry->cbegin(); key != entry->cend(); ++key) {
        // A key is what stands before the first "=" of its line.
        if (key.key().isEmpty() || key.key().contains(QLatin1Char('=')))
            std::abort();
    }
    const QString program = vorn::core::execProgram(entry->value(QStringLiteral("Exec")));
    if (program.size() > entry->value(QStringLiteral("Exec")).size())
        std::abort();
    return 0;
}

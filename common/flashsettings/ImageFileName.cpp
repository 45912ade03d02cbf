/*
 * Adds the ban on "=" to the shared plain-name check and cuts stems at the last dot: "a.b.bin"
 * gives "a.b".
 */
#include "flashsettings/ImageFileName.h"

#include "savefile/PlainFileName.h"

namespace vorn::flashsettings {

bool isPlainImageName(const QString& name)
{
    return vorn::files::isPlainFileName(name) && !name.contains(QLatin1Char('='));
}

QString imageStem(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

} // namespace vorn::flashsettings

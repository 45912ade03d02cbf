/*
 * Maps each kind to its lower-case word; a value outside the enumerators passes the switch and
 * gives an empty string.
 */
#include "web/updates/UpdateKind.h"

namespace vorn::web {

QString kindWord(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::App:
        return QStringLiteral("app");
    case UpdateKind::Bios:
        return QStringLiteral("bios");
    case UpdateKind::Ec:
        return QStringLiteral("ec");
    case UpdateKind::Mcu:
        return QStringLiteral("mcu");
    }
    return {};
}

} // namespace vorn::web

#include "core/startup/InterruptedSaves.h"

#include "savefile/TreeReplacement.h"
#include "savefile/UnfinishedSaveSweep.h"

#include <QDebug>

namespace vorn::core {

void endInterruptedSaves()
{
    const QString installation = QStringLiteral(".");
    switch (vorn::files::recoverTreeReplacement(installation)) {
    case vorn::files::Recovery::RolledBack:
        qWarning() << "An application update that was cut off was rolled back.";
        break;
    case vorn::files::Recovery::Completed:
        qWarning() << "An application update that was cut off was completed.";
        break;
    case vorn::files::Recovery::UnderWay:
        // Its new files are unfinished saves the updater still needs.
        qWarning() << "An application update is under way; unfinished saves are left alone.";
        return;
    case vorn::files::Recovery::NothingLeft:
        break;
    }
    vorn::files::removeUnfinishedSaves(installation);
}

} // namespace vorn::core

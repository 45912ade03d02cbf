// The first activation: the task-bar button, the warning box, and the
// unattended flash, which always ends the tool.
#include "TForm1.h"

#include "forms/Handlers.h"
#include "forms/MessageBoxes.h"

namespace flasko {

namespace {

constexpr int unattendedPassed = 0;
constexpr int unattendedFailed = 1;

} // namespace

void TForm1::showWindow()
{
    setWindowOpacity(1.0);
    setTaskBarButton(true);
}

void TForm1::FormActivate()
{
    setTaskBarButton(false);
    if (warningShow) {
        vorn::forms::messageBoxes().warning(
            QStringLiteral("Don't touch peripheral device or Remove AC power while EC Update processing!!"),
            QStringLiteral("Ulvo EC Update"));
    }
    if (autoFlash == 1) {
        if (silentRun)
            hide();
        else
            showWindow();
        Btn_ClsWinClick();
        if (!RunAutoFlash())
            vorn::forms::halt(unattendedFailed);
        if (restartAfterFlash == 1)
            RestartSystem();
        vorn::forms::halt(unattendedPassed);
    }
    showWindow();
    if (fwVersionShow == 2)
        vorn::forms::halt(0);
}

} // namespace flasko

/*
 * Turns one command-line flag into a dialog or a program start, and that into an exit code. The
 * flag comes from firstServiceGuiFlag and goes to runServiceGui, which takes the texts from
 * contentFor and blocks in CustomDialog's exec() until the user answers. Nothing is kept between
 * calls.
 */
#include "ServiceGuiRun.h"

#include "CustomDialog.h"

#include "programs/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace {

// The named flags are compared again in runServiceGui. They must stay above flagOrder, which
// copies them while the file's globals are initialised in order of definition.
const QString questionFlag = QStringLiteral("--disengaged-graphics");
const QString successFlag = QStringLiteral("--graphics-active-success");
const QString keyListenerFlag = QStringLiteral("--wakeup-keylistener");

// The order decides when several flags are given.
const QStringList flagOrder = {questionFlag,
                               QStringLiteral("--graphics-disengaged-failed"),
                               successFlag,
                               QStringLiteral("--graphics-driver-error"),
                               QStringLiteral("--graphics-device-error"),
                               QStringLiteral("--graphics-patch-error"),
                               keyListenerFlag};

struct DialogContent {
    QString heading;
    QString detail;
};

DialogContent contentFor(const QString& flag, const ServiceGuiTexts& t)
{
    if (flag == questionFlag)
        return {t.question, t.questionDetail};
    if (flag == QLatin1String("--graphics-disengaged-failed"))
        return {t.disconnectFailedHeading, t.disconnectFailedDetail};
    if (flag == successFlag)
        return {QStringLiteral("显卡启用成功！"), QStringLiteral("Vorn Graphics连接并启用成功！")};
    if (flag == QLatin1String("--graphics-driver-error"))
        return {t.driverMissingHeading, t.driverMissingDetail};
    if (flag == QLatin1String("--graphics-device-error"))
        return {t.connectionFaultHeading, t.connectionFaultDetail};
    // Reached by --graphics-patch-error and by any flag not compared above, so a new entry in
    // flagOrder shows this text until it gets its own branch.
    return {t.driverFaultHeading, t.driverFaultDetail};
}

void startKeyListener()
{
    // Built from the program's own folder, so the folder it was started in does not matter.
    const QString program = QCoreApplication::applicationDirPath()
                            + QStringLiteral("/../VornServiceKeyListener/VornServiceKeyListener.exe");
    if (!vorn::programs::launcher().startDetached({program, {}, QDir::currentPath(), {}}))
        qWarning() << "VornServiceKeyListener could not be started:" << program;
}

} // namespace

QString firstServiceGuiFlag(const QStringList& arguments)
{
    // The table is walked, not the arguments: "--wakeup-keylistener --graphics-driver-error"
    // yields the driver error, which stands earlier in the table. An argument must match a flag
    // whole and in the same case.
    for (const QString& flag : flagOrder) {
        if (arguments.contains(flag))
            return flag;
    }
    return {};
}

int runServiceGui(const QString& flag, const ServiceGuiTexts& texts)
{
    // Must come before contentFor, which would answer this flag with the driver fault texts. A
    // failed start is only logged; the exit code stays 4.
    if (flag == keyListenerFlag) {
        startKeyListener();
        return 4;
    }
    if (flag.isEmpty())
        return 4;
    const bool question = flag == questionFlag;
    const DialogContent content = contentFor(flag, texts);
    CustomDialog dialog(QStringLiteral("Vorn App"), content.heading, content.detail,
                        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok),
                        texts);
    // The success notice alone may be covered by other windows.
    if (flag != successFlag) {
        // Set before exec(), since changing the flags of a visible window hides it.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    }
    const int result = dialog.exec();
    if (!question)
        return 2;
    // exec() gives 16384 for Yes, 65536 for No and 0 for Escape or the close button; only the
    // first becomes 1.
    const bool yes = result == QMessageBox::Yes;
    qDebug() << (yes ? "click yes." : "click no.");
    return yes ? 1 : 0;
}

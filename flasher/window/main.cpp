// Flasko: the EC firmware flash tool. Its one window does everything on the
// window's thread; the exit code is 0, or what a step that ends the tool
// early asks for (1 after a failed unattended flash or without the port
// driver, 18 without its settings file).
#include "TForm1.h"

#include "fonts/FontRule.h"
#include "forms/Style.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vorn::fonts::applyFontRule();
    // The caption of the message boxes and of the task-bar button.
    QApplication::setApplicationDisplayName(QStringLiteral("Flasko"));
    vorn::forms::applyStyle(QStringLiteral(":/flasko/CobaltXEMedia.qss"));
    flasko::TForm1 form;
    if (!form.create())
        return form.haltCode();
    form.show();
    const int code = app.exec();
    form.destroy();
    return form.haltCode() >= 0 ? form.haltCode() : code;
}

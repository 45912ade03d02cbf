/*
 * Builds and takes down the surroundings of a window test. The set-up starts the EC's fixture
 * first, then resets the globals that outlive a form and registers the recorders. The test creates
 * the form later, once its settings file is written. The take-down runs in reverse, so the form is
 * destroyed while the recorders are still registered.
 */
#include "FlaskoWindowFixture.h"

#include <QApplication>

namespace flasko::test {

const QByteArray updateSettings = "[Info]\r\nACPI PORT=0x68\r\nFW VERSION SHOW=0\r\nHEX DISPLAY=0\r\nRead Method=0\r\n"
                                  "IO=1\r\nBRAM BANK=0\r\nRead BYTES=3\r\nBRAM Start index=0x7\r\nFlashEnd CMD=0xFC\r\n"
                                  "AutoFlash=0\r\nWarring Show=0\r\nSilentRun=0\r\nBinName=ec\r\nShutdown=0\r\nEND";

void FlaskoWindowTest::SetUp()
{
    EngineFixture::SetUp();
    // The program's title, the caption of its message boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Flasko"));
    settingsLoaded = false;
    setBusy = false;
    romSizeKb = 128;
    vorn::forms::setMessageBoxes(&boxes);
    vorn::forms::setFileDialogs(&dialogs);
}

void FlaskoWindowTest::TearDown()
{
    form.reset();
    vorn::forms::setFileDialogs(nullptr);
    vorn::forms::setMessageBoxes(nullptr);
    EngineFixture::TearDown();
}

QByteArray settingsWithLine(int line, const QByteArray& text)
{
    QList<QByteArray> lines = updateSettings.split('\n');
    // Lines count from 1. Splitting at "\n" leaves a "\r" on each line but the last, "END", so the
    // replacement gets one too.
    lines[line - 1] = text + (line < lines.size() ? "\r" : "");
    return lines.join('\n');
}

bool FlaskoWindowTest::createForm()
{
    form = std::make_unique<TForm1>();
    return form->create();
}

void FlaskoWindowTest::destroyForm()
{
    form->destroy();
}

QStringList FlaskoWindowTest::memoLines() const
{
    // Skipping empty parts makes an empty memo an empty list, not a list of one empty string.
    return form->Memo_status->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace flasko::test

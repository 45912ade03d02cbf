// The window's start-up and tear-down, and the handlers of its controls
// other than the flash procedure's.
#include "TForm1.h"

#include "engine/FlashEngine.h"
#include "forms/Conversions.h"
#include "forms/FileDialogs.h"
#include "forms/Handlers.h"
#include "forms/MessageBoxes.h"

#include <QFile>

#include <cstdio>

namespace flasko {

// True while Btn_Set_CMDPORTClick works; a further click in that time gets a message instead of a
// second run.
bool setBusy = false;
// In kilobytes; starts at the same 128 that Edit1 shows and takes a new value from it in
// Button3Click.
int romSizeKb = 128;

namespace {

// Outer heights of the window without and with the debug area.
constexpr int normalHeight = 253;
// Shows 390 - 253 = 137 more pixels: the client area grows from 225 to 362, just where Button2
// ends (337 + 25).
constexpr int debugHeight = 390;

int hexField(const QLineEdit* field)
{
    // The field holds the digits alone, so "3F4" is converted as "0x3F4", which is 1012.
    return vorn::forms::strToInt(QStringLiteral("0x") + field->text());
}

// Clears the flag however the handler ends, a conversion error included.
class BusyGuard {
public:
    BusyGuard() { setBusy = true; }
    ~BusyGuard() { setBusy = false; }
    // A copy's destructor would clear the flag while the first guard still needs it.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

} // namespace

// Needs the controls built, as it dereferences their pointers. The check box and radio button
// handlers are called straight, while those of the buttons and the status label go through
// runGuarded.
void TForm1::connectHandlers()
{
    const auto onClick = [this](QPushButton* button, void (TForm1::*handler)()) {
        // With the form as context object, Qt drops the connection when the form goes.
        connect(button, &QPushButton::clicked, this,
                [this, handler] { vorn::forms::runGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    onClick(Btn_loadFILE, &TForm1::Btn_loadFILEClick);
    onClick(Btn_Flash, &TForm1::Btn_FlashClick);
    onClick(Btn_Set_CMDPORT, &TForm1::Btn_Set_CMDPORTClick);
    onClick(Button3, &TForm1::Button3Click);
    onClick(Btn_get_checksun_BIN, &TForm1::Btn_get_checksun_BINClick);
    onClick(Btn_get_checksun_ROM, &TForm1::Btn_get_checksun_ROMClick);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Btn_ClsWin, &TForm1::Btn_ClsWinClick);
    onClick(Btn_openwin, &TForm1::Btn_openwinClick);
    onClick(Button1, &TForm1::Button1Click);
    ChkBox_EC_ver->onClick = [this] { ChkBox_EC_verClick(); };
    RdoBtn_ECSPACE_set->onClick = [this] { RdoBtn_ECSPACE_setClick(); };
    RdoBtn_BRAM_set->onClick = [this] { RdoBtn_BRAM_setClick(); };
    RdoBtn_IO2E->onClick = [this] { RdoBtn_IO2EClick(); };
    RdoBtn_IO4E->onClick = [this] { RdoBtn_IO4EClick(); };
    RdoBtn_slt_bank0->onClick = [this] { RdoBtn_slt_bank0Click(); };
    RdoBtn_slt_bank1->onClick = [this] { RdoBtn_slt_bank1Click(); };
    for (vorn::forms::RadioButton* method : {RdoBtn_FW_md1, RdoBtn_FW_md2, RdoBtn_FW_md3, RdoBtn_FW_md4})
        method->onClick = [this] { RdoBtn_FW_mdClick(); };
    Lbl_status->onDoubleClick = [this] { vorn::forms::runGuarded(this, [this] { Lbl_statusDblClick(); }); };
}

void TForm1::takePortsFromFields()
{
    // Status and command share one port address, so both come from the same field.
    ecStatusPort = static_cast<std::uint16_t>(hexField(Edt_CMD_PORT));
    ecCommandPort = static_cast<std::uint16_t>(hexField(Edt_CMD_PORT));
    ecDataPort = static_cast<std::uint16_t>(hexField(Edt_DATA_PORT));
}

void TForm1::FormCreate()
{
    // Fills the port fields that takePortsFromFields reads below, so it must come first. Without a
    // settings file it returns early and the fields keep 3F4 and 3F0.
    LoadSettings();
    // A missing library and one that cannot be used end the tool alike, through its tear-down.
    if (!ExtractPortDriver() || !LoadPortDriver()) {
        std::puts(kPortDriverMessage);
        std::fflush(stdout);
        vorn::forms::halt(kPortDriverExitCode);
    }
    Lbl_chip->setText(vorn::forms::intToHex(ReadChipId(), 4));
    takePortsFromFields();
    ShowFwVersion();
}

void TForm1::FormDestroy()
{
    SaveSettings();
    ShowFwVersion();
    QFile version(QStringLiteral("EC_version.txt"));
    // The cut counts bytes after the conversion, and a shorter text is not padded: "00000" gives
    // five bytes and the line end. If the file does not open, the tear-down goes on.
    if (version.open(QIODevice::WriteOnly | QIODevice::Truncate))
        version.write(Lbl_FW_ver->text().toLocal8Bit().left(10) + "\r\n");
    UnloadPortDriver();
}

void TForm1::Btn_loadFILEClick()
{
    const QString path = vorn::forms::fileDialogs().openFileName(this, QStringLiteral("BIN FILE (*.bin)"));
    // An empty path means no choice was made: the former path, status and progress stay.
    if (path.isEmpty())
        return;
    Lbl_FilePath->setText(path);
    Lbl_status->setText(QStringLiteral("Ready"));
    setProgress(0);
    Lbl_Process->setText(QStringLiteral("0"));
}

void TForm1::Btn_Set_CMDPORTClick()
{
    // Tested before the guard is made: a guard made first would set the flag itself, and one made
    // by a refused call would clear it under the running one.
    if (setBusy) {
        vorn::forms::messageBoxes().showMessage(QStringLiteral("Pls wait Setting!!"));
        return;
    }
    const BusyGuard busy;
    takePortsFromFields();
    acpiPort = ecDataPort;
    fwVersionShow = ChkBox_EC_ver->isChecked() ? 1 : 0;
    // A pair of which neither is checked counts as the second choice.
    readMethod = RdoBtn_ECSPACE_set->isChecked() ? 0 : 1;
    ioSelect = RdoBtn_IO2E->isChecked() ? 0 : 1;
    bramBank = RdoBtn_slt_bank0->isChecked() ? 0 : 1;
    readBytes = RdoBtn_Read_byte2->isChecked() ? 0 : 1;
    hexDisplay = RdoBtn_hex_disp_off->isChecked() ? 0 : 1;
    ShowFwVersion();
    Lbl_chip->setText(vorn::forms::intToHex(ReadChipId(), 4));
}

void TForm1::Button3Click()
{
    romSizeKb = vorn::forms::strToInt(Edit1->text());
}

void TForm1::ChkBox_EC_verClick()
{
    const bool shown = ChkBox_EC_ver->isChecked();
    Panel1->setVisible(shown);
    Label13->setVisible(shown);
    Lbl_FW_ver->setVisible(shown);
}

void TForm1::RdoBtn_ECSPACE_setClick()
{
    GroupBox6->hide();
}

void TForm1::RdoBtn_BRAM_setClick()
{
    GroupBox6->show();
}

void TForm1::RdoBtn_IO2EClick()
{
    // Takes effect at once, while ioSelect waits for the Set button.
    SetSioIndexPort(0x2E);
}

void TForm1::RdoBtn_IO4EClick()
{
    SetSioIndexPort(0x4E);
}

void TForm1::RdoBtn_slt_bank0Click()
{
    SelectBramBank(0);
}

void TForm1::RdoBtn_slt_bank1Click()
{
    SelectBramBank(1);
}

void TForm1::RdoBtn_FW_mdClick()
{
    // Looks only at the EC SPACE button, so one handler serves all four.
    GroupBox6->setVisible(!RdoBtn_FW_md4->isChecked());
}

void TForm1::Lbl_statusDblClick()
{
    setOuterHeight(debugHeight);
}

void TForm1::Button2Click()
{
    setOuterHeight(normalHeight);
}

void TForm1::Btn_ClsWinClick()
{
}

void TForm1::Btn_openwinClick()
{
    // The border is single, not resizable, already.
}

void TForm1::Button1Click()
{
    if (restartAfterFlash)
        RestartSystem();
}

} // namespace flasko

// "uiset.ini" into the window and back: the values reach the controls line
// by line (a check that changes a radio button or the check box raises its
// click handler), the members together once every value has been read.
#include "TForm1.h"

#include "forms/Conversions.h"
#include "forms/Handlers.h"
#include "forms/MessageBoxes.h"

namespace flasko {

bool settingsLoaded = false;

namespace {

const QString settingsFile = QStringLiteral("uiset.ini");
// What the control centre and the service take for a missing settings file.
constexpr int missingSettingsExitCode = 18;

} // namespace

void TForm1::LoadSettings()
{
    const SettingsRead read = readSettingsFile(settingsFile);
    if (!read.opened) {
        vorn::forms::messageBoxes().showMessage(QStringLiteral("ini Load fail,pls check uiset.ini!!"));
        vorn::forms::postQuit(missingSettingsExitCode);
        return;
    }
    const std::array<int, 7>& v = read.head;
    const int lines = read.headRead;
    if (lines > 0) {
        Edt_DATA_PORT->setText(vorn::forms::intToHex(v[0], 4));
        Edt_CMD_PORT->setText(vorn::forms::intToHex(v[0] + 4, 4));
    }
    if (lines > 1) {
        ChkBox_EC_ver->setCheckedByCode(v[1] != 0);
        Label13->setVisible(v[1] != 0);
        Lbl_FW_ver->setVisible(v[1] != 0);
    }
    if (lines > 2)
        (v[2] != 0 ? RdoBtn_hex_disp_on : RdoBtn_hex_disp_off)->setCheckedByCode(true);
    if (lines > 3) {
        (v[3] != 0 ? RdoBtn_BRAM_set : RdoBtn_ECSPACE_set)->setCheckedByCode(true);
        GroupBox6->setVisible(v[3] != 0);
    }
    if (lines > 4)
        (v[4] != 0 ? RdoBtn_IO4E : RdoBtn_IO2E)->setCheckedByCode(true);
    if (lines > 5)
        (v[5] != 0 ? RdoBtn_slt_bank1 : RdoBtn_slt_bank0)->setCheckedByCode(true);
    if (lines > 6)
        (v[6] != 0 ? RdoBtn_Read_byte5 : RdoBtn_Read_byte2)->setCheckedByCode(true);
    // A file that is not read whole is never written back from what was not read.
    if (!read.complete)
        throw vorn::forms::ConversionError(read.badValue);
    static_cast<FlaskoSettings&>(*this) = read.values;
    settingsLoaded = true;
}

void TForm1::SaveSettings()
{
    if (!settingsLoaded)
        return;
    writeSettingsFile(settingsFile, *this);
}

} // namespace flasko

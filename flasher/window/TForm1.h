#pragma once
// Flasko's one window, `Form1`: its controls on three pages ("Main",
// "Setting", "about") and the debug area below them, the settings that
// "uiset.ini" carries, and the handlers that the controls and the form raise.
// Everything runs on the window's one thread; long operations block the
// message loop and repaint explicitly.

#include "engine/FlashRun.h"
#include "settings/FlaskoSettings.h"

#include "forms/Controls.h"
#include "forms/Form.h"

#include <QByteArray>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace flasko {

// The settings are the form's own members (acpiPort, fwVersionShow, ...),
// carried by the settings file. The form shows the steps of a flash run.
class TForm1 : public vorn::forms::Form, public FlaskoSettings, private FlashObserver {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    // Page "Main".
    vorn::forms::Label* Label1;
    vorn::forms::Label* Lbl_chip;
    vorn::forms::Label* Label13;
    vorn::forms::Label* Lbl_FW_ver;
    vorn::forms::Label* Label17;
    vorn::forms::Label* Lbl_CheckSUM;
    QPushButton* Btn_loadFILE;
    QPushButton* Btn_Flash;
    vorn::forms::Label* Label2;
    vorn::forms::Label* Lbl_FilePath;
    QProgressBar* ProgressBar1;
    vorn::forms::Label* Lbl_Process;
    vorn::forms::Label* Label4;
    vorn::forms::Label* Label3;
    vorn::forms::Label* Lbl_status;

    // Page "Setting".
    QGroupBox* GroupBox4;
    QLineEdit* Edt_CMD_PORT;
    QLineEdit* Edt_DATA_PORT;
    QPushButton* Btn_Set_CMDPORT;
    vorn::forms::CheckBox* ChkBox_EC_ver;
    QWidget* Panel1;
    vorn::forms::RadioButton* RdoBtn_ECSPACE_set;
    vorn::forms::RadioButton* RdoBtn_BRAM_set;
    vorn::forms::RadioButton* RdoBtn_hex_disp_off;
    vorn::forms::RadioButton* RdoBtn_hex_disp_on;
    QGroupBox* GroupBox6;
    vorn::forms::RadioButton* RdoBtn_IO2E;
    vorn::forms::RadioButton* RdoBtn_IO4E;
    vorn::forms::RadioButton* RdoBtn_slt_bank0;
    vorn::forms::RadioButton* RdoBtn_slt_bank1;
    vorn::forms::RadioButton* RdoBtn_Read_byte2;
    vorn::forms::RadioButton* RdoBtn_Read_byte5;
    QLineEdit* Edit1;
    QPushButton* Button3;
    QPushButton* Btn_get_checksun_BIN;
    vorn::forms::Label* Lbl_BIN_check;
    QPushButton* Btn_get_checksun_ROM;
    vorn::forms::Label* Lbl_ROM_check;

    // Page "about".
    vorn::forms::Label* Label5;

    // Debug area and the controls below it, which stay out of sight.
    QPlainTextEdit* Memo_status;
    QPushButton* Button2;
    vorn::forms::RadioButton* RdoBtn_FW_md1;
    vorn::forms::RadioButton* RdoBtn_FW_md2;
    vorn::forms::RadioButton* RdoBtn_FW_md3;
    vorn::forms::RadioButton* RdoBtn_FW_md4;
    QPushButton* Btn_ClsWin;
    QPushButton* Btn_openwin;
    QPushButton* Button1;

    QTabWidget* PageControl1;

    // Settings file.
    void LoadSettings();
    void SaveSettings();

    // Flash procedure (see TForm1Flash.cpp).
    bool RunFlash();
    bool RunAutoFlash();
    void ShowFwVersion();
    void RestartSystem();

    // Handlers of the controls.
    void Btn_loadFILEClick();
    void Btn_FlashClick();
    void Btn_Set_CMDPORTClick();
    void Button3Click();
    void Btn_get_checksun_BINClick();
    void Btn_get_checksun_ROMClick();
    void ChkBox_EC_verClick();
    void RdoBtn_ECSPACE_setClick();
    void RdoBtn_BRAM_setClick();
    void RdoBtn_IO2EClick();
    void RdoBtn_IO4EClick();
    void RdoBtn_slt_bank0Click();
    void RdoBtn_slt_bank1Click();
    void RdoBtn_FW_mdClick();
    void Lbl_statusDblClick();
    void Button2Click();
    void Btn_ClsWinClick();
    void Btn_openwinClick();
    void Button1Click();

protected:
    void onCreate() override { FormCreate(); }
    void onActivate() override { FormActivate(); }
    void onDestroy() override { FormDestroy(); }

private:
    void FormCreate();
    void FormActivate();
    void FormDestroy();

    // The texts, positions and waits of each step of the flash run.
    void reached(FlashStep step, const FlashRunResult& run) override;
    void showVerified();
    void showFailed();

    // Opaque, with its task-bar button.
    void showWindow();
    // The EC ports from the two port fields.
    void takePortsFromFields();
    // A status report: the label, a line of the status log, both repainted.
    void reportStatus(const QString& text);
    void setProgress(int position);
    void setFlashButtonsEnabled(bool enabled);
    // One phase of a page: status, position and per-cent text (when given), then the phase's wait.
    void setPhase(const QString& status, int position, const QString& percent);
    // The unattended run without a window, in which no box may wait for a click.
    bool silentUnattended() const;
    // A failure text: a box, or in the silent unattended run standard output and the log.
    void failureNotice(const QString& text);
    void buildMainPage(QWidget* page);
    void buildSettingPage(QWidget* page);
    void buildHiddenControls();
    void connectHandlers();
};

// The one window.
extern TForm1* Form1;

// The window part's own values: whether start-up read the settings file
// (only then is it written back), the guard of "Set" on the "Setting" page,
// the read-back size in KB, and the byte sum of the firmware file as paged.
extern bool settingsLoaded;
extern bool setBusy;
extern int romSizeKb;
extern quint32 fileChecksum;

} // namespace flasko

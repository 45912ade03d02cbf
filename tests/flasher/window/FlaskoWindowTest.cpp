// Flasko's window offscreen on the simulated EC: the settings file reaches
// the controls and, through their click handlers, the engine; "Set" takes the
// page's choices; the tear-down writes "uiset.ini" and "EC_version.txt"; a
// settings file that is missing or holds a bad value is never written back.
#include "FlaskoWindowFixture.h"

#include "engine/FlashEngine.h"

#include "forms/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace flasko::test {
namespace {

// Reads the text through the property system, so the caller needs no concrete widget type; a
// widget without such a property gives an empty string.
QString text(const QWidget* label)
{
    return label->property("text").toString();
}

// One start-up: the settings file, and the engine values and radio buttons that must follow from
// it.
struct StartCase {
    const char* name;
    QByteArray settings;
    std::uint16_t sioPort;
    std::uint8_t bankRegister;
    bool io4e;
    bool bank1;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case could
// be printed as the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlaskoStart : public FlaskoWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FlaskoStart, SettingsReachTheEngineThroughTheClickHandlersOnly)
{
    writeSettings(GetParam().settings);
    ASSERT_TRUE(createForm());
    EXPECT_EQ(form->RdoBtn_IO4E->isChecked(), GetParam().io4e);
    EXPECT_EQ(form->RdoBtn_slt_bank1->isChecked(), GetParam().bank1);
    EXPECT_EQ(sioIndexPort, GetParam().sioPort);
    EXPECT_EQ(bramBankRegister, GetParam().bankRegister);
    EXPECT_TRUE(settingsLoaded);
    // Boxes that do appear are printed with the failure, as they usually name the setting that was
    // refused.
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().join(QLatin1Char('\n')).toStdString();
}

// The unchanged settings hold IO=1 and BRAM BANK=0, and each case changes one of them. The first
// keeps IO=1 (port 0x4E) and sets bank 1 (register 0x62); the second keeps bank 0 (register 0x60)
// and sets IO=0 (port 0x2E). Both values of both settings are covered.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlaskoStart,
    ::testing::Values(
        StartCase{"Port4EAndBank1", settingsWithLine(7, "BRAM BANK=1"), 0x4E, 0x62, true, true},
        StartCase{"Port2EAndBank0", settingsWithLine(6, "IO=0"), 0x2E, 0x60, false, false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(FlaskoWindowTest, TheDataPortFillsBothFieldsAndTheFieldsGiveTheEcPorts)
{
    writeSettings(updateSettings);
    ASSERT_TRUE(createForm());
    EXPECT_EQ(form->Edt_DATA_PORT->text(), QStringLiteral("0068"));
    // The file names only the data port; the command port is four above it, 0x68 + 4 = 0x6C.
    EXPECT_EQ(form->Edt_CMD_PORT->text(), QStringLiteral("006C"));
    EXPECT_EQ(ecDataPort, 0x68);
    // The one command field supplies both the status port and the command port.
    EXPECT_EQ(ecStatusPort, 0x6C);
    EXPECT_EQ(ecCommandPort, 0x6C);
    EXPECT_EQ(form->acpiPort, 0x68);
    EXPECT_EQ(form->readBytes, 3);
}

TEST_F(FlaskoWindowTest, VersionDisplayAndReadMethodShowTheirControls)
{
    writeSettings(settingsWithLine(5, "Read Method=1"));
    ASSERT_TRUE(createForm());
    // The form is never shown here, so isVisible() would be false for every control. isHidden()
    // tells whether the control itself was hidden.
    EXPECT_FALSE(!form->Panel1->isHidden());
    EXPECT_FALSE(!form->Lbl_FW_ver->isHidden());
    EXPECT_TRUE(form->RdoBtn_BRAM_set->isChecked());
    EXPECT_TRUE(!form->GroupBox6->isHidden());

    // The first form goes before the next is made. Without this, createForm() would construct the
    // second while the first still exists, since the pointer lets go of the old object only on
    // assignment.
    form.reset();
    writeSettings(settingsWithLine(3, "FW VERSION SHOW=1"));
    ASSERT_TRUE(createForm());
    EXPECT_TRUE(!form->Panel1->isHidden());
    EXPECT_TRUE(!form->Label13->isHidden());
    EXPECT_TRUE(!form->Lbl_FW_ver->isHidden());
    EXPECT_TRUE(form->RdoBtn_ECSPACE_set->isChecked());
    EXPECT_FALSE(!form->GroupBox6->isHidden());
}

TEST_F(FlaskoWindowTest, SetTakesThePagesChoicesAndAnUncheckedPairCountsAsTheSecond)
{
    writeSettings(updateSettings);
    ASSERT_TRUE(createForm());
    // Qt does not let the checked button of an exclusive group be unchecked; with exclusivity off,
    // neither button of the pair is checked.
    form->RdoBtn_hex_disp_off->setAutoExclusive(false);
    form->RdoBtn_hex_disp_off->setChecked(false);
    // The fields are read as hex without a prefix, so "62" becomes 0x62.
    form->Edt_DATA_PORT->setText(QStringLiteral("62"));
    form->Edt_CMD_PORT->setText(QStringLiteral("66"));
    form->Btn_Set_CMDPORT->click();
    EXPECT_EQ(form->acpiPort, 0x62);
    EXPECT_EQ(ecStatusPort, 0x66);
    // The file said HEX DISPLAY=0; with neither button checked, "Set" takes the value of the
    // second one.
    EXPECT_EQ(form->hexDisplay, 1);
    // "Read BYTES=3" checked "5Bytes": the value becomes 1.
    EXPECT_EQ(form->readBytes, 1);
    EXPECT_EQ(form->ioSelect, 1);
    EXPECT_FALSE(setBusy);

    form->Edt_CMD_PORT->setText(QStringLiteral("zz"));
    form->Btn_Set_CMDPORT->click();
    // The message shows the "0x" that is put before the field's text for the conversion.
    EXPECT_EQ(boxes.shown().last(), QStringLiteral("error|Flasko|'0xzz' is not a valid integer value"));
    EXPECT_FALSE(setBusy) << "a failed Set can be used again";
}

TEST_F(FlaskoWindowTest, TearDownWritesTheSettingsBackAndTheVersionFile)
{
    // 104 is 0x68 in decimal. The start-up accepts either notation, and the file is written back
    // in hex, which makes it equal to the unchanged settings.
    writeSettings(settingsWithLine(2, "ACPI PORT=104"));
    ASSERT_TRUE(createForm());
    destroyForm();
    EXPECT_EQ(install.readFile(QStringLiteral("uiset.ini")), updateSettings);
    EXPECT_EQ(install.readFile(QStringLiteral("EC_version.txt")), QByteArray("00000\r\n"));
}

TEST_F(FlaskoWindowTest, ABadValueIsShownAndTheFileIsNeverRewritten)
{
    const QByteArray bad = settingsWithLine(6, "IO=one");
    writeSettings(bad);
    // A bad value does not halt the program: the form is still created, and only the box reports
    // the error.
    ASSERT_TRUE(createForm());
    EXPECT_EQ(boxes.shown(), QStringList({QStringLiteral("error|Flasko|'one' is not a valid integer value")}));
    // The lines before the bad one have reached their controls.
    EXPECT_EQ(form->Edt_DATA_PORT->text(), QStringLiteral("0068"));
    EXPECT_FALSE(settingsLoaded);
    // The data port field already shows 0068, but the engine still has its earlier port, because
    // the fields are handed over in a later step.
    EXPECT_EQ(ecDataPort, 0x3F0) << "the start-up steps after the error do not run";
    destroyForm();
    // With settingsLoaded false the tear-down leaves the file as the user wrote it, with the bad
    // line still there to be corrected.
    EXPECT_EQ(install.readFile(QStringLiteral("uiset.ini")), bad);
}

TEST_F(FlaskoWindowTest, AMissingSettingsFileIsReportedAndNotWritten)
{
    // No settings were written, so the temporary folder holds no "uiset.ini".
    ASSERT_TRUE(createForm());
    EXPECT_EQ(boxes.shown(), QStringList({QStringLiteral("message|Flasko|ini Load fail,pls check uiset.ini!!")}));
    // The field keeps its text of three digits, not the four-digit form that a loaded setting
    // gets, and the engine still takes its port from it.
    EXPECT_EQ(form->Edt_CMD_PORT->text(), QStringLiteral("3F4"));
    EXPECT_EQ(ecStatusPort, 0x3F4);
    destroyForm();
    EXPECT_FALSE(QFile::exists(install.filePath(QStringLiteral("uiset.ini"))));
}

TEST_F(FlaskoWindowTest, TheFileDialogSetsThePathAndACancelChangesNothing)
{
    writeSettings(updateSettings);
    ASSERT_TRUE(createForm());
    // An empty answer stands for a cancelled dialog.
    dialogs.answer = QString();
    form->Btn_loadFILE->click();
    EXPECT_EQ(text(form->Lbl_FilePath), QString());
    EXPECT_EQ(text(form->Lbl_status), QStringLiteral("Pls Load Bin file"));
    dialogs.answer = install.filePath(QStringLiteral("ec.bin"));
    form->Btn_loadFILE->click();
    EXPECT_EQ(text(form->Lbl_FilePath), dialogs.answer);
    EXPECT_EQ(text(form->Lbl_status), QStringLiteral("Ready"));
    EXPECT_EQ(text(form->Lbl_Process), QStringLiteral("0"));
    // The recorder notes the filter of a cancelled dialog too, so the first entry comes from the
    // cancelled click.
    EXPECT_EQ(dialogs.filters.first(), QStringLiteral("BIN FILE (*.bin)"));
}

TEST_F(FlaskoWindowTest, TheStatusDoubleClickOpensTheDebugAreaAndScrollUpClosesIt)
{
    writeSettings(updateSettings);
    ASSERT_TRUE(createForm());
    EXPECT_EQ(form->outerHeight(), 253);
    form->Lbl_status->onDoubleClick();
    EXPECT_EQ(form->outerHeight(), 390);
    EXPECT_LT(form->Memo_status->geometry().bottom(), form->height());
    EXPECT_GT(form->Btn_ClsWin->geometry().top(), form->height()) << "the controls below stay out of sight";
    form->Button2->click();
    EXPECT_EQ(form->outerHeight(), 253);
}

TEST_F(FlaskoWindowTest, RomSizeTakesAnIntegerOrKeepsItsValue)
{
    writeSettings(updateSettings);
    ASSERT_TRUE(createForm());
    // 256 differs from the 128 of the set-up, so the last check can tell a kept value from one put
    // back to the default.
    form->Edit1->setText(QStringLiteral("256"));
    form->Button3->click();
    EXPECT_EQ(romSizeKb, 256);
    form->Edit1->setText(QStringLiteral("big"));
    form->Button3->click();
    EXPECT_EQ(romSizeKb, 256);
    EXPECT_EQ(boxes.shown().last(), QStringLiteral("error|Flasko|'big' is not a valid integer value"));
}


// Under the program's own style sheet every text of the three pages shows
// whole, within its own place: none runs into its neighbour or is cut.
TEST_F(FlaskoWindowTest, EveryTextOfThePagesFitsItsPlaceUnderTheProgramsStyle)
{
    // Applied before the form is created, so that the controls are laid out and measured under it.
    ASSERT_TRUE(vorn::forms::applyStyle(QStringLiteral(FLASKO_STYLE_SHEET)));
    writeSettings(updateSettings);
    ASSERT_TRUE(createForm());
    // Unlike the other tests, this one needs the window shown: otherwise isVisible() is false for
    // every widget and the loop would skip them all.
    form->show();
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        // Only the current page's widgets are visible, so each page is brought up in turn and its
        // pending events are handled before measuring.
        form->PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        for (QWidget* widget : form->PageControl1->widget(page)->findChildren<QWidget*>()) {
            // Labels, and buttons other than push buttons, such as radio buttons and check boxes.
            const bool text = qobject_cast<QLabel*>(widget)
                || (qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QPushButton*>(widget));
            if (!text || !widget->isVisible())
                continue;
            const std::string name = widget->property("text").toString().toStdString();
            // The size hint is the width the widget asks for with its text and style; if it is
            // wider than the widget, the text is cut.
            EXPECT_LE(widget->sizeHint().width(), widget->width()) << name << " is cut";
            // Geometry is relative to the parent, so rectangles can be compared only between
            // direct children of the same parent. Hidden siblings are left out, as they may share
            // a place.
            for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (sibling != widget && sibling->isVisible()) {
                    EXPECT_FALSE(widget->geometry().intersects(sibling->geometry()))
                        << name << " runs into " << sibling->property("text").toString().toStdString();
                }
            }
        }
    }
    // The style sheet belongs to the application and would outlive the form, changing the sizes in
    // later tests of the same process.
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace flasko::test

// The window's controls, places and texts as the form description gives them.
#include "TForm1.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace flasko {

// The window in being, or null. The constructor sets it first thing; it does not own the form.
TForm1* Form1 = nullptr;

namespace {

using vorn::forms::CheckBox;
using vorn::forms::Label;
using vorn::forms::RadioButton;

const QString bigFamily = QStringLiteral("微軟正黑體");

QFont bigBold()
{
    // A pixel size, not a point size, since the controls' places are given in pixels too. bigLabel
    // starts from these 21 pixels and shrinks the font where it must.
    QFont font(bigFamily);
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

QFont buttonFont()
{
    QFont font(bigFamily);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QFont boldFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// A label at its place, at least its size and as large as its text needs:
// the form's labels size themselves to their text, and the fonts that stand
// in for the form's may be wider.
Label* label(QWidget* parent, const QString& text, int x, int y, int width = 0, int height = 0,
             const QFont* font = nullptr)
{
    auto* l = new Label(text, parent);
    if (font)
        l->setFont(*font);
    l->move(x, y);
    // Asked for after the font is set, as the hint is measured with it. A size of 0, as for
    // Label4, gives way to the hint, while the empty Lbl_FilePath keeps at least its 400 by 14.
    const QSize hint = l->sizeHint();
    l->resize(qMax(width, hint.width()), qMax(height, hint.height()));
    return l;
}

// The big texts keep the form's places: where the font that stands in for
// the form's is wider, it is made smaller until the text fits its width.
Label* bigLabel(QWidget* parent, const QString& text, int x, int y, int width, int height)
{
    // Goes down from 21 pixels one at a time. In a width of 120, a text that measures 126 at 21
    // and 120 at 20 stays at 20. The loop stops at 12 even if the text is still too wide; label
    // then widens the control to its hint.
    QFont font = bigBold();
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return label(parent, text, x, y, width, height, &font);
}

QPushButton* button(QWidget* parent, const QString& text, int x, int y, int width, int height)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, width, height);
    return b;
}

QGroupBox* group(QWidget* parent, const QString& title, int x, int y, int width, int height)
{
    auto* g = new QGroupBox(title, parent);
    g->setGeometry(x, y, width, height);
    return g;
}

// The parent is the group box the button sits in, the form is the window itself. No size is
// passed, so adjustSize fits the button to its text.
RadioButton* radio(QWidget* parent, vorn::forms::Form* form, const QString& text, int x, int y)
{
    auto* r = new RadioButton(text, parent, form);
    r->move(x, y);
    r->adjustSize();
    return r;
}

QLineEdit* edit(QWidget* parent, const QString& text, int x, int y, int width, int height)
{
    auto* e = new QLineEdit(text, parent);
    e->setGeometry(x, y, width, height);
    return e;
}

} // namespace

// Builds in an order that matters: the fonts first, since labels and radio buttons are measured as
// they are made, then the pages and the hidden controls, and last connectHandlers, which uses
// their pointers. Settings and ports are left to FormCreate.
TForm1::TForm1()
{
    Form1 = this;
    setWindowTitle(QStringLiteral("Flasko"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // The program's style sheet styles every widget, and a styled widget
    // takes the program's font, not its parent's: the form's font is the
    // program's.
    QApplication::setFont(font);
    setClientSize(510, 225);
    // Fully transparent until the activation makes it opaque.
    setWindowOpacity(0.0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(8, 8, 487, 208);
    // The pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    auto* TabSheet1 = new QWidget;
    auto* TabSheet2 = new QWidget;
    auto* TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Main"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Setting"));
    PageControl1->addTab(TabSheet3, QStringLiteral("about"));
    buildMainPage(TabSheet1);
    buildSettingPage(TabSheet2);
    Label5 = label(TabSheet3, QStringLiteral("Flasko x86  v1.463"), 125, 80);

    // Starts at 240, below the client height of 225, so it stays out of sight until a double-click
    // on the status label makes the window higher.
    Memo_status = new QPlainTextEdit(this);
    Memo_status->setGeometry(8, 240, 487, 89);
    Memo_status->setReadOnly(true);
    Memo_status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button2 = button(this, QStringLiteral("Scroll up"), 420, 337, 75, 25);
    buildHiddenControls();
    connectHandlers();
}

TForm1::~TForm1()
{
    // If a form constructed later has taken the pointer over, it keeps it.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildMainPage(QWidget* page)
{
    Label1 = bigLabel(page, QStringLiteral("Chip:  QK"), 13, 3, 80, 26);
    // Four zeros stand in for the four hex digits of the chip id, so the font is fitted to a text
    // of that length.
    Lbl_chip = bigLabel(page, QStringLiteral("0000"), 94, 3, 52, 26);
    Label13 = bigLabel(page, QStringLiteral("FW Version:"), 179, 3, 120, 26);
    Label13->hide();
    Lbl_FW_ver = bigLabel(page, QStringLiteral("00000"), 313, 3, 65, 26);
    // The font has been fitted to five zeros in 65 pixels; the width of 160 then makes room for
    // longer version texts without a smaller font.
    Lbl_FW_ver->resize(160, Lbl_FW_ver->height());
    Lbl_FW_ver->hide();
    Label17 = bigLabel(page, QStringLiteral("CheckSum:"), 122, 43, 112, 26);
    Lbl_CheckSUM = bigLabel(page, QStringLiteral("00000"), 254, 43, 65, 26);
    Btn_loadFILE = button(page, QStringLiteral("Load *.Bin"), 74, 75, 113, 25);
    Btn_loadFILE->setFont(buttonFont());
    Btn_Flash = button(page, QStringLiteral("Flash"), 276, 75, 116, 25);
    Btn_Flash->setFont(buttonFont());
    Btn_Flash->setStyleSheet(QStringLiteral("color: red;"));
    Label2 = label(page, QStringLiteral("FILE PATH :"), 14, 107);
    Lbl_FilePath = label(page, QString(), 74, 107, 400, 14);
    ProgressBar1 = new QProgressBar(page);
    ProgressBar1->setGeometry(13, 131, 396, 25);
    // Lbl_Process and the percent sign beside the bar show the number instead.
    ProgressBar1->setTextVisible(false);
    // The marquee runs until the flash procedure sets a position.
    ProgressBar1->setRange(0, 0);
    const QFont bold = boldFont();
    Lbl_Process = label(page, QStringLiteral("00"), 425, 137, 20, 14, &bold);
    Label4 = label(page, QStringLiteral("%"), 447, 137, 0, 0, &bold);
    Label3 = label(page, QStringLiteral("Status :"), 14, 157);
    Lbl_status = label(page, QStringLiteral("Pls Load Bin file"), 58, 157, 420, 14);
    // Hints that the label reacts: a double-click on it opens the debug area.
    Lbl_status->setCursor(Qt::PointingHandCursor);
}

void TForm1::buildSettingPage(QWidget* page)
{
    GroupBox4 = group(page, QStringLiteral("Setting ACPI PORT"), 3, 9, 142, 72);
    label(GroupBox4, QStringLiteral("CMD PORT"), 11, 16);
    label(GroupBox4, QStringLiteral("0x"), 72, 16);
    // The defaults keep the distance that LoadSettings uses, command port = data port + 4: 3F0 + 4
    // = 3F4.
    Edt_CMD_PORT = edit(GroupBox4, QStringLiteral("3F4"), 90, 13, 39, 21);
    label(GroupBox4, QStringLiteral("DATA PORT"), 11, 40);
    label(GroupBox4, QStringLiteral("0x"), 72, 40);
    Edt_DATA_PORT = edit(GroupBox4, QStringLiteral("3F0"), 90, 37, 39, 21);
    Btn_Set_CMDPORT = button(page, QStringLiteral("Set"), 424, 152, 52, 25);

    ChkBox_EC_ver = new CheckBox(QStringLiteral("Check EC F/W Version"), page, this);
    ChkBox_EC_ver->setGeometry(151, 3, 138, 17);
    // Holds the version settings, so hiding it hides GroupBox6 as well, whatever that group's own
    // state.
    Panel1 = new QWidget(page);
    Panel1->setGeometry(151, 20, 205, 157);
    Panel1->hide();
    QGroupBox* GroupBox7 = group(Panel1, QStringLiteral("Read Mathod"), 0, 0, 97, 57);
    // Neither button of this pair or of the hex display pair is checked here; LoadSettings makes
    // the choice. Left so, the Set handler would store 1 in both readMethod and hexDisplay.
    RdoBtn_ECSPACE_set = radio(GroupBox7, this, QStringLiteral("EC SPACE"), 3, 16);
    RdoBtn_BRAM_set = radio(GroupBox7, this, QStringLiteral("BRAM"), 3, 37);
    QGroupBox* GroupBox9 = group(Panel1, QStringLiteral("Version Hex display"), 103, 0, 97, 57);
    QFont small = GroupBox9->font();
    small.setPixelSize(9);
    GroupBox9->setFont(small);
    RdoBtn_hex_disp_off = radio(GroupBox9, this, QStringLiteral("OFF"), 3, 16);
    RdoBtn_hex_disp_on = radio(GroupBox9, this, QStringLiteral("ON"), 3, 37);
    GroupBox6 = group(Panel1, QStringLiteral("BRAM Setting"), 0, 60, 201, 82);
    GroupBox6->hide();
    // Each pair sits in a group box of its own, as Qt's radio buttons exclude one another within
    // one parent.
    QGroupBox* GroupBox1 = group(GroupBox6, QStringLiteral("I/O"), 4, 15, 58, 64);
    RdoBtn_IO2E = radio(GroupBox1, this, QStringLiteral("2E/2F"), 6, 16);
    // onClick is not connected yet, so setting this default cannot run RdoBtn_IO2EClick.
    RdoBtn_IO2E->setChecked(true);
    RdoBtn_IO4E = radio(GroupBox1, this, QStringLiteral("4E/4F"), 6, 39);
    QGroupBox* GroupBox3 = group(GroupBox6, QStringLiteral("BRAM"), 67, 15, 61, 64);
    RdoBtn_slt_bank0 = radio(GroupBox3, this, QStringLiteral("Bank0"), 6, 16);
    RdoBtn_slt_bank0->setChecked(true);
    RdoBtn_slt_bank1 = radio(GroupBox3, this, QStringLiteral("Bank1"), 6, 39);
    QGroupBox* GroupBox8 = group(GroupBox6, QStringLiteral("Read Byte"), 134, 15, 61, 64);
    RdoBtn_Read_byte2 = radio(GroupBox8, this, QStringLiteral("2Bytes"), 6, 16);
    RdoBtn_Read_byte2->setChecked(true);
    RdoBtn_Read_byte5 = radio(GroupBox8, this, QStringLiteral("5Bytes"), 6, 39);

    QGroupBox* GroupBox5 = group(page, QStringLiteral("CheckSUM Test "), 3, 86, 142, 91);
    label(GroupBox5, QStringLiteral("RomSize(K)"), 13, 17);
    // Typing here changes nothing until Button3 copies the number into romSizeKb.
    Edit1 = edit(GroupBox5, QStringLiteral("128"), 69, 14, 30, 21);
    Button3 = button(GroupBox5, QStringLiteral("Set"), 100, 12, 35, 25);
    Btn_get_checksun_BIN = button(GroupBox5, QStringLiteral("Get"), 11, 36, 33, 25);
    label(GroupBox5, QStringLiteral("BIN ="), 50, 41);
    Lbl_BIN_check = label(GroupBox5, QStringLiteral("0000"), 94, 41, 46, 14);
    Btn_get_checksun_ROM = button(GroupBox5, QStringLiteral("Get"), 11, 63, 33, 25);
    label(GroupBox5, QStringLiteral("ROM ="), 50, 68);
    Lbl_ROM_check = label(GroupBox5, QStringLiteral("0000"), 94, 68, 46, 14);
}

void TForm1::buildHiddenControls()
{
    // Below the client area at both heights: never seen, but their handlers run.
    QGroupBox* GroupBox2 = group(this, QStringLiteral("FW Version Read Method"), 8, 400, 200, 100);
    RdoBtn_FW_md1 = radio(GroupBox2, this, QStringLiteral("BRAM,0x10~0x11"), 6, 16);
    RdoBtn_FW_md2 = radio(GroupBox2, this, QStringLiteral("BRAM,0x12~0x15"), 6, 36);
    RdoBtn_FW_md3 = radio(GroupBox2, this, QStringLiteral("BRAM,0x20~0x21"), 6, 56);
    RdoBtn_FW_md4 = radio(GroupBox2, this, QStringLiteral("EC SPACE"), 6, 76);
    // Agrees with GroupBox6 starting hidden: RdoBtn_FW_mdClick hides it for this choice and shows
    // it for the other three.
    RdoBtn_FW_md4->setChecked(true);
    Btn_ClsWin = button(this, QStringLiteral("dis Win"), 220, 400, 75, 25);
    Btn_openwin = button(this, QStringLiteral("open Win"), 300, 400, 75, 25);
    Button1 = button(this, QStringLiteral("Shutdown Test"), 380, 400, 90, 25);
}

} // namespace flasko

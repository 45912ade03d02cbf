/*
 * Builds the notice window from plain widgets at fixed pixel positions, without a layout, and
 * computes its place on the screen. A frameless, translucent top-level window carries one white
 * panel of the same size, and the pictures, texts and buttons are children of that panel. Small
 * helpers create each kind of child, with object names that tie the style rules to single widgets.
 * The caller gets the window hidden, connects the restore button and decides when to show it.
 */
#include "core/window/AccessoryPopup.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace vorn::core {

namespace {

constexpr int popupWidth = 477;
constexpr int popupHeight = 121;
constexpr int rightGap = 10;
constexpr int bottomGap = 60;
constexpr int iconSide = 21;
constexpr int pictureSide = 75;
constexpr int closeIconSide = 12;
const QString iconPath = QStringLiteral("./icon.png");
const QString closeIconPath = QStringLiteral("./close.png");
const QString restoreText = QStringLiteral(". . .");

// One style for the buttons of both notices: the graphics notice once had
// "QPushButton: hover", which the style-sheet parser rejects.
const char* const buttonStyle =
    "QPushButton {    background-color: transparent;    border: none;    border-radius: 2px;}"
    "QPushButton:hover {    background-color: rgba(128, 128, 128, 0.1);    border-radius: 2px;}";

// For the look "Dock", the prefix "textLabel_" and the suffix "_2" give "textLabel_Dock_2". Names
// must differ within a popup, since the style sheets select by them.
QString objectName(const char* prefix, const AccessoryPopupLook& look, const char* suffix = "")
{
    return QLatin1String(prefix) + QLatin1String(look.nameSuffix) + QLatin1String(suffix);
}

QLabel* pictureLabel(QWidget* panel, const QString& path, int side, int x, int y)
{
    auto* label = new QLabel(panel);
    // Scaled to fit into the square with its proportions kept, so an oblong picture fills only one
    // side. A picture that cannot be loaded leaves the label empty, and the rest stays in place.
    label->setPixmap(QPixmap(path).scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation));
    label->setFixedSize(side, side);
    label->move(x, y);
    return label;
}

QLabel* textLabel(QWidget* panel, const QString& text, const QString& name, const char* color, int x,
                  int y)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    // The "#name" selector limits the rule to this label. Both placeholders are filled in one
    // call, so a percent sign in the name would not be taken for the second one.
    label->setStyleSheet(QStringLiteral("#%1 {    font-family: 'Microsoft YaHei';    font-weight: 400;"
                                        "    font-size: 14px;    color: %2;}")
                             .arg(name, QLatin1String(color)));
    label->move(x, y);
    return label;
}

QPushButton* button(QWidget* panel, const QString& name, int width, int height, int x, int y)
{
    auto* pushButton = new QPushButton(panel);
    pushButton->setObjectName(name);
    pushButton->setStyleSheet(QLatin1String(buttonStyle));
    pushButton->setFixedSize(width, height);
    pushButton->move(x, y);
    return pushButton;
}

} // namespace

// The window has no parent, so the caller must take ownership of it; the label and button pointers
// returned are its descendants and end with it.
AccessoryPopup buildAccessoryPopup(const AccessoryPopupLook& look, const QString& text)
{
    AccessoryPopup popup;
    popup.window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    popup.window->setObjectName(objectName("notification", look, "Widget"));
    popup.window->setFixedSize(popupWidth, popupHeight);
    // Lets the desktop show through outside the panel's rounded corners; without it they would sit
    // on an opaque rectangle.
    popup.window->setAttribute(Qt::WA_TranslucentBackground);

    auto* panel = new QWidget(popup.window);
    const QString panelName = objectName("content", look, "Widget");
    panel->setObjectName(panelName);
    panel->setFixedSize(popupWidth, popupHeight);
    panel->setStyleSheet(QStringLiteral("#%1 {    background-color: #FFFFFF;    border: 1px solid #333333;"
                                        "    border-radius: 14px;}")
                             .arg(panelName));

    pictureLabel(panel, iconPath, iconSide, 18, 18);
    pictureLabel(panel, QLatin1String(look.picturePath), pictureSide, 31, 39);
    textLabel(panel, QStringLiteral("Vorn"), objectName("textLabel_", look, "_1"), "#333333", 52, 18);
    popup.textLabel = textLabel(panel, text, objectName("textLabel_", look, "_2"), "#9E9E9E", 141, 67);

    QPushButton* close = button(panel, objectName("closeButton", look), 16, 16, 440, 17);
    close->setIcon(QIcon(closeIconPath));
    close->setIconSize(QSize(closeIconSide, closeIconSide));
    // Closing only hides the window, as it is not set to be deleted on close, so the same popup
    // can be shown again.
    QObject::connect(close, &QPushButton::clicked, popup.window, &QWidget::close);

    popup.restoreButton = button(panel, objectName("restoreButton", look), 30, 16, 387, 17);
    popup.restoreButton->setText(restoreText);
    return popup;
}

void placeAccessoryPopup(QWidget* window, int screenWidth, int screenHeight)
{
    // On a 1920 by 1080 screen: x = 1920 - 477 - 10 = 1433 and y = 1080 - 121 - 60 = 899. The sums
    // count from the desktop's origin.
    window->move(screenWidth - popupWidth - rightGap, screenHeight - popupHeight - bottomGap);
}

} // namespace vorn::core

#pragma once
// One notice of the accessory pop-up window: a frameless 477 x 121 panel with
// the program's icon, the accessory's picture, "Vorn", the connected text, a
// restore button and a close button. The dock's and the graphics dock's
// notices differ only in their names and picture.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vorn::core {

struct AccessoryPopupLook {
    const char* nameSuffix;  // "Dock" or "Gpu": the object names are built from it
    const char* picturePath; // below the installation folder
};

struct AccessoryPopup {
    QWidget* window = nullptr; // top-level, owned by the caller
    QLabel* textLabel = nullptr;
    QPushButton* restoreButton = nullptr;
};

// The notice, hidden; its close button closes it.
AccessoryPopup buildAccessoryPopup(const AccessoryPopupLook& look, const QString& text);

// Places a notice 10 pixels from the right and 60 above the bottom of a
// screen of that size.
void placeAccessoryPopup(QWidget* window, int screenWidth, int screenHeight);

} // namespace vorn::core

#pragma once
// The colours of the graphics dock's light: the word on the pipe, the name in
// the log and the bytes the EC takes and reports, by colour index. Index 7 is
// the light switched off.

#include "RgbCommand.h"

#include <QString>

namespace vornAccessoryManager {

struct GraphicsColor {
    const char* word;
    const char* logName;
    RgbBytes rgb;
};

inline constexpr int kGraphicsColorCount = 8;
inline constexpr int kGraphicsColorOff = 7;

inline constexpr GraphicsColor kGraphicsColors[kGraphicsColorCount] = {
    {"white", "white", {0xFF, 0xFF, 0xFF}},
    {"red", "red", {0xE6, 0x00, 0x12}},
    {"yellow", "yellow", {0xF8, 0xB6, 0x2D}},
    {"green", "green", {0x8F, 0xC3, 0x1F}},
    {"cyan", "cyan", {0x00, 0xFF, 0xFF}},
    {"blue", "blue", {0x1E, 0x95, 0xD4}},
    {"purplishred", "purplish red", {0xFF, 0x00, 0xFF}},
    {"shutdown", "close", {0x00, 0x00, 0x00}},
};

// The index of a colour word, -1 for any other text.
int graphicsColorIndex(const QString& word);
// The index of the bytes, -1 for a combination not in the table.
int graphicsColorIndex(const RgbBytes& rgb);

} // namespace vornAccessoryManager

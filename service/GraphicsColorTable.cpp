/*
 * Both lookups walk the colour table from index 0 and return the first exact match, with words
 * compared case-sensitively.
 */
#include "GraphicsColorTable.h"

namespace vornAccessoryManager {

int graphicsColorIndex(const QString& word)
{
    for (int index = 0; index < kGraphicsColorCount; ++index) {
        if (word == QLatin1String(kGraphicsColors[index].word))
            return index;
    }
    return -1;
}

// Bytes 0x00, 0xFF, 0xFF give 4, while 0x00, 0xFF, 0xFE give -1.
int graphicsColorIndex(const RgbBytes& rgb)
{
    for (int index = 0; index < kGraphicsColorCount; ++index) {
        const RgbBytes& known = kGraphicsColors[index].rgb;
        if (known.red == rgb.red && known.green == rgb.green && known.blue == rgb.blue)
            return index;
    }
    return -1;
}

} // namespace vornAccessoryManager

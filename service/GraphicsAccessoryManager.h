#pragma once
// The graphics dock's manager. Here: its RGB light, whose colour lives in the
// EC, with the last chosen colour kept in "./graphicsRGB_config.ini" so that
// switching the light on again restores it. The EC operations hold ecMutex
// for their whole sequence; the file is read and written without a lock.

#include <QObject>

namespace vornAccessoryManager {

class GraphicsAccessoryManager : public QObject {
    Q_OBJECT

public:
    static GraphicsAccessoryManager* instance();
    ~GraphicsAccessoryManager() override;

    // Colour index 0-6 (saved), 7 off or a colour not in the table; -1 the
    // read command was not written, -2 a colour byte was not read.
    int getGraphicsRGB();
    // 0 done (colours 0-6 saved), -2 a write failed, -1 index outside 0-7.
    int setGraphicsRGB(int index);
    // The saved index 0-6; 0 (white) when the key is missing or holds anything else.
    int readSavedGraphicsColor();
    void saveGraphicsColor(int index);

private:
    GraphicsAccessoryManager();
};

} // namespace vornAccessoryManager

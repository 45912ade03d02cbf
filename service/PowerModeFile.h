#pragma once
// "./powermodeconfig.xml": despite its name, the one digit of the last power
// mode set ("0", "1" or "2"), without a line end, in the service's folder.

#include <QString>

namespace vornAccessoryManager {

struct StoredPowerMode {
    enum State { Missing, Unreadable, Read } state;
    QString text; // trimmed, when read
};

enum class SaveResult { Saved, NotCreated, WriteError };

StoredPowerMode readStoredPowerMode();
// A failed save is logged with the file and the reason.
SaveResult saveStoredPowerMode(int mode);

} // namespace vornAccessoryManager

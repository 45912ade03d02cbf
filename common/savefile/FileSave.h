#pragma once

#include <QString>

namespace vorn::files {

// The outcome of a whole-file save.
struct FileSave {
    enum Outcome { Saved, NotCreated, NotWritten } outcome = Saved;
    QString error; // why not, when not saved
    bool saved() const { return outcome == Saved; }
};

} // namespace vorn::files

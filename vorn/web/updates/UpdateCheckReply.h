#pragma once
// The reading of an update check's reply, before the client keeps what it
// found: the envelope, the "data" object, the kind's version name (only a
// plain one) and the notes, with the reader's log lines.

#include "web/updates/UpdateKind.h"
#include "web/updates/UpdateNotes.h"

#include <QByteArray>
#include <QString>

namespace vorn::web {

struct UpdateCheckReading {
    // 1 a newer version (name and notes hold it), 2 none, -1 failed.
    int result = -1;
    QString name;
    UpdateNotes notes;
};

// noUpdateLine is logged when the reply names no version.
UpdateCheckReading readUpdateCheck(UpdateKind kind, const QByteArray& bytes, const char* noUpdateLine);

} // namespace vorn::web

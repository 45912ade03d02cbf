#pragma once
// The notes of a found update in the four languages: the announcement and the
// release description, from the members of the check reply's "data" object.

#include <QJsonObject>
#include <QString>

#include <array>

namespace vorn::web {

enum class Note {
    AnnouncementZh,
    AnnouncementEn,
    AnnouncementJa,
    AnnouncementKo,
    ReleaseDescription,
    ReleaseDescriptionEn,
    ReleaseDescriptionJa,
    ReleaseDescriptionKo,
};

struct UpdateNotes {
    std::array<QString, 8> texts;

    QString text(Note note) const { return texts[static_cast<int>(note)]; }
};

// The reply member of each note ("announcementZh", ...), in the order of Note.
extern const std::array<const char*, 8> noteMembers;

// A member missing from the reply gives an empty text.
UpdateNotes notesFrom(const QJsonObject& data);

} // namespace vorn::web

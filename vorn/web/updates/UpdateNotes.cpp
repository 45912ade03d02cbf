/*
 * Copies eight note texts from a JSON object, walking a table of member names in the order of
 * Note, so that each text lands at its enum value's index.
 */
#include "web/updates/UpdateNotes.h"

namespace vorn::web {

const std::array<const char*, 8> noteMembers{
    "announcementZh",     "announcementEn",       "announcementJa",       "announcementKo",
    "releaseDescription", "releaseDescriptionEn", "releaseDescriptionJa", "releaseDescriptionKo",
};

UpdateNotes notesFrom(const QJsonObject& data)
{
    UpdateNotes notes;
    for (std::size_t i = 0; i < noteMembers.size(); ++i)
        notes.texts[i] = data.value(QLatin1String(noteMembers[i])).toString();
    return notes;
}

} // namespace vorn::web

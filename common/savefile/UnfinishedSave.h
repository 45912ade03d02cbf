#pragma once
// The new file of a save under way, in the target's open folder: hidden, of
// one name pattern whatever the target's name (so that it fits beside any
// name a file system takes), and locked for as long as its writer holds it
// open. A killed writer's lock goes with it, so what it left can be told
// from a save under way and removed (UnfinishedSaveSweep.h).

#include "savefile/FileHandle.h"
#include "savefile/FileSave.h"

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace vorn::files {

// A new name of the pattern; the random part keeps two saves apart.
QByteArray newUnfinishedSaveName();
bool isUnfinishedSaveName(const QByteArray& name);

class UnfinishedSave {
public:
    UnfinishedSave() = default;
    // Not placed nor kept, the file is removed.
    ~UnfinishedSave();
    UnfinishedSave(const UnfinishedSave&) = delete;
    UnfinishedSave& operator=(const UnfinishedSave&) = delete;

    // Creates the file under a new name in the folder, which must outlive
    // it; never one that stood there, nor through a link. Its mode: the
    // given one, else a new file's (the umask applies).
    FileSave create(int folder, std::optional<mode_t> mode);
    // The same under a name chosen before.
    FileSave create(int folder, std::optional<mode_t> mode, const QByteArray& name);
    // Appends all of it; false, with the system's reason, when not all went.
    bool write(const char* data, qint64 size);
    QString error() const { return m_error; }
    // Flushed to the disk; false, with the reason, when that failed.
    bool sync();
    // Moves the file over the target's entry, whatever it is or points to,
    // and syncs the folder, so that the rename survives a power cut.
    bool placeAs(const QByteArray& target);
    QByteArray name() const { return m_name; }
    // The open file, while it is held.
    int descriptor() const { return m_file.get(); }
    // Closed and left where it is, for its holder to place later.
    void keep();
    void remove();

private:
    bool fail();

    int m_folder = -1;
    FileHandle m_file;
    QByteArray m_name;
    QString m_error;
};

} // namespace vorn::files

#pragma once
// Entries below an open folder replaced as one: every new file is written
// and synced beside its target first, and only when all of them are, each
// takes its target's place while the old entry is kept under a hidden name
// (the two names exchanged, so that no link of a file of another owner is
// needed). When any step fails, every replaced entry is put back and every
// added one removed, so that the tree is as it was. Every step after the
// start goes through the folders opened then, never by path again.
//
// Each step is written to a journal in the folder before it is taken, and
// what a step made (its new file) as soon as it is made. A program killed or
// a power cut part way leaves the journal behind, and the next replacement
// in that folder, or recoverTreeReplacement() at a start, ends what was
// begun: when the journal ends in "done" every new file had taken its place
// and only the kept old ones are removed (the replacement is completed);
// otherwise every step is undone (it is rolled back), and an entry at a
// target is removed or replaced only when it is the file its step made. A
// journal whose writer lives holds a lock, and is never seen without it, so
// it is left alone. A journal stays until every step it tells of reads back
// completed or undone: a recovery that cannot end one (a full disk, a file
// held) leaves it for the next, which ends what is left. While a journal
// stands in a folder, a sweep of unfinished saves leaves the folder alone.

#include "savefile/FileHandle.h"
#include "savefile/FileSave.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <optional>
#include <sys/types.h>

namespace vorn::files {

// Which file an entry is, whatever its name.
struct EntryIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const EntryIdentity& other) const { return device == other.device && inode == other.inode; }
};

struct ReplacementStep {
    enum Kind { Folder, File } kind = File;
    QString relative;   // below the root, "/" between the parts
    QByteArray staged;  // the new file's own name beside its target
    QByteArray kept;    // the old entry's name while it is kept; empty when the file is added
    std::optional<EntryIdentity> made;  // the new file, once it was made
    std::optional<EntryIdentity> old;   // the entry it replaces, known while the replacement runs
};

class TreeReplacement {
public:
    // The root must outlive the replacement.
    explicit TreeReplacement(int root);
    // Not committed, the steps taken are undone.
    ~TreeReplacement();
    TreeReplacement(const TreeReplacement&) = delete;
    TreeReplacement& operator=(const TreeReplacement&) = delete;

    // Starts the journal, after ending what an earlier one left.
    FileSave begin();
    // The folder at the relative path, made when it is missing; its parent
    // was added before or is the root.
    FileSave addFolder(const QString& relative);
    // A new file at the relative path, read from the open source, with that mode.
    FileSave addFile(const QString& relative, int source, mode_t mode);
    // Every new file in its place and the old ones removed, or why one
    // could not take its place (then rollBack() undoes the steps).
    FileSave commit();
    // Every step taken is undone; false when the tree does not read back as
    // it was, the journal then left for the next recovery.
    bool rollBack();

private:
    FileSave record(const ReplacementStep& step);
    FileSave append(const QByteArray& line);
    int folder(const QString& relative);
    // The journal removed when nothing is left to end, else left for the next recovery.
    void end(bool whole);

    int m_root;
    FileHandle m_journal;
    QList<ReplacementStep> m_steps;
    std::map<QString, FileHandle> m_folders;
};

// Unfinished: a step could not be ended, and its journal is left for the next recovery.
enum class Recovery { NothingLeft, RolledBack, Completed, UnderWay, Unfinished };

// Ends what a replacement below the folder left when it was cut off.
Recovery recoverTreeReplacement(const QString& folder);
// The same once a replacement or recovery under way there has let its journal go.
Recovery recoverTreeReplacementWhenFree(const QString& folder);
// Whether a replacement's journal stands in the open folder: what the folder
// holds is then the replacement's, live or left for the next recovery.
bool holdsReplacementJournal(int folder);

} // namespace vorn::files

#include "savefile/TreeReplacement.h"

#include "savefile/FolderHandle.h"
#include "savefile/UnfinishedSave.h"

#include <QDebug>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace vorn::files {

namespace {

// Hidden: a package never brings an entry of that name, nor takes one over.
const char journalName[] = ".vorn-replace-journal";
const QByteArray keptPrefix = QByteArrayLiteral(".vorn-kept-");
const QByteArray doneLine = QByteArrayLiteral("done");
const QByteArray madeWord = QByteArrayLiteral("made");
constexpr qint64 copyPieceBytes = 1024 * 1024;

QByteArray newKeptName()
{
    return keptPrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

bool isKeptName(const QByteArray& name)
{
    return name.startsWith(keptPrefix) && name.size() > keptPrefix.size() && !name.contains('/');
}

QString parentOf(const QString& relative)
{
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

QByteArray nameOf(const QString& relative)
{
    return QFile::encodeName(relative.mid(relative.lastIndexOf(u'/') + 1));
}

QByteArray journalLine(const ReplacementStep& step)
{
    const QByteArray path = QFile::encodeName(step.relative).toPercentEncoding();
    if (step.kind == ReplacementStep::Folder)
        return "folder " + path + '\n';
    return "file " + path + ' ' + step.staged + ' ' + (step.kept.isEmpty() ? QByteArray("-") : step.kept) + '\n';
}

// What the step of that staged name made: "made STAGED DEVICE INODE".
QByteArray madeLine(const ReplacementStep& step)
{
    return madeWord + ' ' + step.staged + ' ' + QByteArray::number(quint64(step.made->device)) + ' '
        + QByteArray::number(quint64(step.made->inode)) + '\n';
}

// A line of a journal left behind; nothing that would reach outside the
// root or touch an entry of another name pattern.
std::optional<ReplacementStep> stepOf(const QByteArrayList& parts)
{
    ReplacementStep step;
    if (parts.size() < 2)
        return std::nullopt;
    step.relative = QFile::decodeName(QByteArray::fromPercentEncoding(parts[1]));
    if (step.relative.isEmpty() || !isRelativeBelow(step.relative))
        return std::nullopt;
    if (parts[0] == "folder" && parts.size() == 2) {
        step.kind = ReplacementStep::Folder;
        return step;
    }
    if (parts[0] != "file" || parts.size() != 4 || !isUnfinishedSaveName(parts[2]))
        return std::nullopt;
    step.staged = parts[2];
    if (parts[3] != "-") {
        if (!isKeptName(parts[3]))
            return std::nullopt;
        step.kept = parts[3];
    }
    return step;
}

// Ties a made line to the file step of its staged name.
void takeMade(const QByteArrayList& parts, QList<ReplacementStep>& steps)
{
    bool device = false;
    bool inode = false;
    const EntryIdentity made{dev_t(parts.value(2).toULongLong(&device)), ino_t(parts.value(3).toULongLong(&inode))};
    if (parts.size() != 4 || !device || !inode)
        return;
    for (ReplacementStep& step : steps) {
        if (step.kind == ReplacementStep::File && step.staged == parts[1])
            step.made = made;
    }
}

bool exists(int folder, const QByteArray& name, struct stat* entry)
{
    return ::fstatat(folder, name.constData(), entry, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<EntryIdentity> identityOf(int folder, const QByteArray& name)
{
    struct stat entry {};
    if (!exists(folder, name, &entry))
        return std::nullopt;
    return EntryIdentity{entry.st_dev, entry.st_ino};
}

// Whether the entry is that file; never when it is not known.
bool isEntry(int folder, const QByteArray& name, const std::optional<EntryIdentity>& identity)
{
    return identity && identityOf(folder, name) == identity;
}

// An entry that is gone already counts as removed.
bool removed(int folder, const QByteArray& name)
{
    return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT;
}

// Whether a file step reads back undone in its open folder: the new file
// neither at the target nor beside it, the old entry back at the target
// (where it is known which that was), and no second link of it kept.
bool readsUndone(int folder, const ReplacementStep& step)
{
    const QByteArray name = nameOf(step.relative);
    const std::optional<EntryIdentity> target = identityOf(folder, name);
    if (isEntry(folder, name, step.made) || isEntry(folder, step.staged, step.made)
        || (!step.made && identityOf(folder, step.staged)))
        return false;
    if (step.old && !(target == step.old))
        return false;
    return step.kept.isEmpty() || !isEntry(folder, step.kept, target);
}

// Undoes a step in its open folder whatever part of it was taken; false
// when it does not read back undone. The target is removed or replaced only
// when it is the file the step made; the old entry then waits under the kept
// name, or under the staged one after an exchange.
bool undo(int folder, const ReplacementStep& step)
{
    const QByteArray name = nameOf(step.relative);
    if (step.kind == ReplacementStep::Folder) {
        // Only while empty: what stands in it now was never the copy's.
        const bool gone = ::unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT
            || errno == ENOTEMPTY || errno == EEXIST || errno == ENOTDIR;
        ::fsync(folder);
        return gone;
    }
    const bool placed = isEntry(folder, name, step.made);
    if (placed && !step.kept.isEmpty()) {
        const QByteArray& old = identityOf(folder, step.kept) ? step.kept : step.staged;
        ::renameat(folder, old.constData(), folder, name.constData());
    } else if (placed) {
        removed(folder, name);
    } else if (!step.kept.isEmpty() && isEntry(folder, step.kept, identityOf(folder, name))) {
        // A second link of the entry it was to keep.
        removed(folder, step.kept);
    }
    if (!step.made || isEntry(folder, step.staged, step.made))
        removed(folder, step.staged);
    ::fsync(folder);
    return readsUndone(folder, step);
}

// Removes, in its open folder, what a step that took its place kept of the
// old entry; false when that could not be done.
bool complete(int folder, const ReplacementStep& step)
{
    if (step.kind == ReplacementStep::Folder)
        return true;
    bool whole = step.kept.isEmpty() || removed(folder, step.kept);
    whole = removed(folder, step.staged) && whole;
    ::fsync(folder);
    return whole;
}

// Completes or undoes a step in its open folder; false, and said, when it did not end.
bool endStep(int folder, const ReplacementStep& step, bool completes)
{
    if (completes ? complete(folder, step) : undo(folder, step))
        return true;
    qWarning().noquote() << (completes ? "Could not complete the replacement of" : "Could not undo the replacement of")
                         << step.relative;
    return false;
}

void endJournal(int root, FileHandle& journal)
{
    ::unlinkat(root, journalName, 0);
    ::fsync(root);
    journal.reset();
}

// Places a staged file at its target, the old entry kept under a name of its own.
bool place(int folder, const ReplacementStep& step)
{
    const QByteArray name = nameOf(step.relative);
    if (step.kept.isEmpty()) {
        // A link, not a rename: it fails rather than replace what came since.
        return ::linkat(folder, step.staged.constData(), folder, name.constData(), 0) == 0
            && ::unlinkat(folder, step.staged.constData(), 0) == 0;
    }
    // The name never stands empty: the two entries change places, and the
    // old one waits under the staged name. No link of it is needed, which is
    // refused for a file of another owner where links are protected.
    if (::renameat2(folder, step.staged.constData(), folder, name.constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system without exchanges: a second link keeps the old entry.
    return ::linkat(folder, name.constData(), folder, step.kept.constData(), 0) == 0
        && ::renameat(folder, step.staged.constData(), folder, name.constData()) == 0;
}

// Ends what the journal, held locked, tells of; the folders are opened by
// their paths, never through a link.
Recovery recoverJournal(int root, FileHandle& journal)
{
    QByteArray content;
    char buffer[4096];
    for (ssize_t got; (got = ::read(journal.get(), buffer, sizeof buffer)) > 0;)
        content.append(buffer, got);
    QList<ReplacementStep> steps;
    bool done = false;
    const QByteArrayList lines = content.split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        done = line == doneLine;
        const QByteArrayList parts = line.split(' ');
        if (parts.first() == madeWord)
            takeMade(parts, steps);
        else if (const std::optional<ReplacementStep> step = stepOf(parts))
            steps.append(*step);
    }
    bool whole = true;
    const auto end = [root, &whole](const ReplacementStep& step, bool completes) {
        const FileHandle parent = openFolderBelow(root, parentOf(step.relative));
        // No plain folder below the root there: nothing of the step can stand in it.
        const bool ended = parent.isOpen() ? endStep(parent.get(), step, completes)
                                           : errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
        whole = ended && whole;
    };
    if (done) {
        for (const ReplacementStep& step : steps)
            end(step, true);
    } else {
        for (auto step = steps.crbegin(); step != steps.crend(); ++step)
            end(*step, false);
    }
    if (!whole)
        return Recovery::Unfinished;
    endJournal(root, journal);
    return done ? Recovery::Completed : Recovery::RolledBack;
}

Recovery recoverBelow(int root, bool waits)
{
    for (;;) {
        FileHandle journal(::openat(root, journalName, O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        if (!journal.isOpen())
            return Recovery::NothingLeft;
        if (::flock(journal.get(), waits ? LOCK_EX : LOCK_EX | LOCK_NB) != 0)
            return Recovery::UnderWay;
        // Locked once another recovery had ended it, the file may no longer
        // be the journal at that name, which may be a new replacement's.
        struct stat locked {};
        if (::fstat(journal.get(), &locked) == 0
            && identityOf(root, journalName) == EntryIdentity{locked.st_dev, locked.st_ino})
            return recoverJournal(root, journal);
    }
}

} // namespace

TreeReplacement::TreeReplacement(int root)
    : m_root(root)
{
}

TreeReplacement::~TreeReplacement()
{
    rollBack();
}

FileSave TreeReplacement::begin()
{
    switch (recoverBelow(m_root, false)) {
    case Recovery::UnderWay:
        return {FileSave::NotCreated, QStringLiteral("another replacement is under way")};
    case Recovery::Unfinished:
        return {FileSave::NotCreated, QStringLiteral("an earlier replacement could not be ended")};
    default:
        break;
    }
    // Linked into place under the folder's shared lock, which a sweep holds
    // whole while it looks for a journal and below: a sweep sees the journal,
    // or is over before the first staged file is made.
    const FileHandle sweepGuard = openFolderIn(m_root, ".");
    if (!sweepGuard.isOpen() || ::flock(sweepGuard.get(), LOCK_SH) != 0)
        return {FileSave::NotCreated, errorText(errno)};
    // Made and locked under a name of its own, and only then linked into
    // place: a recovery never finds the journal before its lock. The lock
    // stays with the second descriptor once the first name and file go.
    UnfinishedSave made;
    if (const FileSave created = made.create(m_root, 0600); !created.saved())
        return created;
    FileHandle journal(::fcntl(made.descriptor(), F_DUPFD_CLOEXEC, 0));
    if (!journal.isOpen() || ::linkat(m_root, made.name().constData(), m_root, journalName, 0) != 0)
        return {FileSave::NotCreated, errorText(errno)};
    made.remove();
    ::fsync(m_root);
    m_journal = std::move(journal);
    return {};
}

FileSave TreeReplacement::append(const QByteArray& line)
{
    if (!m_journal.isOpen())
        return {FileSave::NotCreated, QStringLiteral("not begun")};
    if (::write(m_journal.get(), line.constData(), size_t(line.size())) != line.size()
        || ::fdatasync(m_journal.get()) != 0)
        return {FileSave::NotCreated, errorText(errno)};
    return {};
}

FileSave TreeReplacement::record(const ReplacementStep& step)
{
    if (const FileSave recorded = append(journalLine(step)); !recorded.saved())
        return recorded;
    m_steps.append(step);
    return {};
}

int TreeReplacement::folder(const QString& relative)
{
    if (const auto found = m_folders.find(relative); found != m_folders.end())
        return found->second.get();
    // Each through its parent as opened before, never by its path again.
    FileHandle opened;
    if (relative.isEmpty())
        opened = openFolderBelow(m_root, relative);
    else if (!isRelativeBelow(relative))
        errno = EINVAL;
    else if (const int parent = folder(parentOf(relative)); parent >= 0)
        opened = openFolderIn(parent, nameOf(relative));
    if (!opened.isOpen())
        return -1;
    return m_folders.emplace(relative, std::move(opened)).first->second.get();
}

FileSave TreeReplacement::addFolder(const QString& relative)
{
    const int parent = folder(parentOf(relative));
    if (parent < 0)
        return {FileSave::NotCreated, errorText(errno)};
    const QByteArray name = nameOf(relative);
    struct stat entry {};
    if (exists(parent, name, &entry)) {
        // A link there is never taken for the folder it may point to.
        if (!S_ISDIR(entry.st_mode))
            return {FileSave::NotCreated, errorText(ENOTDIR)};
    } else {
        if (const FileSave recorded = record({ReplacementStep::Folder, relative, {}, {}, {}, {}}); !recorded.saved())
            return recorded;
        if (::mkdirat(parent, name.constData(), 0777) != 0)
            return {FileSave::NotCreated, errorText(errno)};
    }
    return folder(relative) < 0 ? FileSave{FileSave::NotCreated, errorText(errno)} : FileSave{};
}

FileSave TreeReplacement::addFile(const QString& relative, int source, mode_t mode)
{
    const int parent = folder(parentOf(relative));
    if (parent < 0)
        return {FileSave::NotCreated, errorText(errno)};
    struct stat entry {};
    const bool replaces = exists(parent, nameOf(relative), &entry);
    // A folder is never replaced by a file.
    if (replaces && S_ISDIR(entry.st_mode))
        return {FileSave::NotCreated, errorText(EISDIR)};
    const ReplacementStep step{ReplacementStep::File,
                               relative,
                               newUnfinishedSaveName(),
                               replaces ? newKeptName() : QByteArray(),
                               {},
                               replaces ? std::optional(EntryIdentity{entry.st_dev, entry.st_ino}) : std::nullopt};
    if (const FileSave recorded = record(step); !recorded.saved())
        return recorded;
    UnfinishedSave file;
    if (const FileSave created = file.create(parent, mode, step.staged); !created.saved())
        return created;
    // The new file is told by what it is, not only by its name, before it can take a place.
    struct stat made {};
    if (::fstat(file.descriptor(), &made) != 0)
        return {FileSave::NotCreated, errorText(errno)};
    m_steps.last().made = EntryIdentity{made.st_dev, made.st_ino};
    if (const FileSave recorded = append(madeLine(m_steps.last())); !recorded.saved())
        return recorded;
    QByteArray piece(copyPieceBytes, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(source, piece.data(), size_t(piece.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FileSave::NotWritten, errorText(errno)};
        if (got == 0)
            break;
        if (!file.write(piece.constData(), got))
            return {FileSave::NotWritten, file.error()};
    }
    if (!file.sync())
        return {FileSave::NotWritten, file.error()};
    file.keep();
    return {};
}

FileSave TreeReplacement::commit()
{
    for (const ReplacementStep& step : std::as_const(m_steps)) {
        if (step.kind == ReplacementStep::File && !place(folder(parentOf(step.relative)), step))
            return {FileSave::NotWritten, step.relative + QStringLiteral(": ") + errorText(errno)};
    }
    // Every rename on the disk before the journal says so.
    for (const auto& [relative, open] : m_folders)
        ::fsync(open.get());
    if (const FileSave said = append(doneLine + '\n'); !said.saved())
        return {FileSave::NotWritten, said.error};
    bool whole = true;
    for (const ReplacementStep& step : std::as_const(m_steps))
        whole = endStep(folder(parentOf(step.relative)), step, true) && whole;
    end(whole);
    return {};
}

bool TreeReplacement::rollBack()
{
    if (!m_journal.isOpen())
        return true;
    bool whole = true;
    for (auto step = m_steps.crbegin(); step != m_steps.crend(); ++step) {
        const int parent = folder(parentOf(step->relative));
        whole = parent >= 0 && endStep(parent, *step, false) && whole;
    }
    end(whole);
    return whole;
}

void TreeReplacement::end(bool whole)
{
    if (whole)
        endJournal(m_root, m_journal);
    else
        m_journal.reset();
    m_steps.clear();
    m_folders.clear();
}

Recovery recoverTreeReplacement(const QString& folder)
{
    const FileHandle root = openFolder(folder);
    return root.isOpen() ? recoverBelow(root.get(), false) : Recovery::NothingLeft;
}

Recovery recoverTreeReplacementWhenFree(const QString& folder)
{
    const FileHandle root = openFolder(folder);
    return root.isOpen() ? recoverBelow(root.get(), true) : Recovery::NothingLeft;
}

bool holdsReplacementJournal(int folder)
{
    struct stat entry {};
    return exists(folder, journalName, &entry);
}

} // namespace vorn::files

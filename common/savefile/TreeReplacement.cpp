#include "savefile/TreeReplacement.h"

#include "savefile/FolderHandle.h"
#include "savefile/UnfinishedSave.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>

namespace vorn::files {

namespace {

// Hidden: a package never brings an entry of that name, nor takes one over.
const char journalName[] = ".vorn-replace-journal";
const QByteArray keptPrefix = QByteArrayLiteral(".vorn-kept-");
const QByteArray doneLine = QByteArrayLiteral("done");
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

// A line of a journal left behind; nothing that would reach outside the
// root or touch an entry of another name pattern.
std::optional<ReplacementStep> stepOf(const QByteArray& line)
{
    const QByteArrayList parts = line.split(' ');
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

bool exists(int folder, const QByteArray& name, struct stat* entry)
{
    return ::fstatat(folder, name.constData(), entry, AT_SYMLINK_NOFOLLOW) == 0;
}

// Undoes a step whatever part of it was taken.
void undo(int root, const ReplacementStep& step)
{
    const FileHandle parent = openFolderBelow(root, parentOf(step.relative));
    if (!parent.isOpen())
        return;
    const int folder = parent.get();
    const QByteArray name = nameOf(step.relative);
    if (step.kind == ReplacementStep::Folder) {
        // Only while empty: what stands in it now was never the copy's.
        ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
    } else if (!step.kept.isEmpty()) {
        struct stat kept {};
        if (exists(folder, step.kept, &kept))
            ::renameat(folder, step.kept.constData(), folder, name.constData());
        // Still there when it was a second link of the entry it was to keep.
        ::unlinkat(folder, step.kept.constData(), 0);
    } else {
        struct stat staged {};
        struct stat placed {};
        const bool stagedThere = exists(folder, step.staged, &staged);
        if (exists(folder, name, &placed)
            && (!stagedThere || (staged.st_ino == placed.st_ino && staged.st_dev == placed.st_dev)))
            ::unlinkat(folder, name.constData(), 0);
    }
    if (step.kind == ReplacementStep::File)
        ::unlinkat(folder, step.staged.constData(), 0);
    ::fsync(folder);
}

// Removes what a step that took its place kept of the old entry.
void complete(int root, const ReplacementStep& step)
{
    if (step.kind == ReplacementStep::Folder)
        return;
    const FileHandle parent = openFolderBelow(root, parentOf(step.relative));
    if (!parent.isOpen())
        return;
    if (!step.kept.isEmpty())
        ::unlinkat(parent.get(), step.kept.constData(), 0);
    ::unlinkat(parent.get(), step.staged.constData(), 0);
    ::fsync(parent.get());
}

void endJournal(int root, FileHandle& journal)
{
    ::unlinkat(root, journalName, 0);
    ::fsync(root);
    journal.reset();
}

bool append(int journal, const QByteArray& line)
{
    return ::write(journal, line.constData(), size_t(line.size())) == line.size() && ::fdatasync(journal) == 0;
}

// Places a staged file at its target, the old entry kept under its own name.
bool place(int folder, const ReplacementStep& step)
{
    const QByteArray name = nameOf(step.relative);
    if (step.kept.isEmpty()) {
        // A link, not a rename: it fails rather than replace what came since.
        return ::linkat(folder, step.staged.constData(), folder, name.constData(), 0) == 0
            && ::unlinkat(folder, step.staged.constData(), 0) == 0;
    }
    // The name never stands empty: it holds the old entry until the new one replaces it.
    return ::linkat(folder, name.constData(), folder, step.kept.constData(), 0) == 0
        && ::renameat(folder, step.staged.constData(), folder, name.constData()) == 0;
}

Recovery recoverBelow(int root)
{
    FileHandle journal(::openat(root, journalName, O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!journal.isOpen())
        return Recovery::NothingLeft;
    if (::flock(journal.get(), LOCK_EX | LOCK_NB) != 0)
        return Recovery::UnderWay;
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
        if (const std::optional<ReplacementStep> step = stepOf(line))
            steps.append(*step);
    }
    if (done) {
        for (const ReplacementStep& step : steps)
            complete(root, step);
    } else {
        for (auto step = steps.crbegin(); step != steps.crend(); ++step)
            undo(root, *step);
    }
    endJournal(root, journal);
    return done ? Recovery::Completed : Recovery::RolledBack;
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
    if (recoverBelow(m_root) == Recovery::UnderWay)
        return {FileSave::NotCreated, QStringLiteral("another replacement is under way")};
    m_journal.reset(::openat(m_root, journalName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!m_journal.isOpen())
        return {FileSave::NotCreated, errorText(errno)};
    ::flock(m_journal.get(), LOCK_EX);
    ::fsync(m_root);
    return {};
}

FileSave TreeReplacement::record(const ReplacementStep& step)
{
    if (!m_journal.isOpen())
        return {FileSave::NotCreated, QStringLiteral("not begun")};
    if (!append(m_journal.get(), journalLine(step)))
        return {FileSave::NotCreated, errorText(errno)};
    m_steps.append(step);
    return {};
}

int TreeReplacement::folder(const QString& relative)
{
    auto found = m_folders.find(relative);
    if (found == m_folders.end()) {
        FileHandle opened = openFolderBelow(m_root, relative);
        if (!opened.isOpen())
            return -1;
        found = m_folders.emplace(relative, std::move(opened)).first;
    }
    return found->second.get();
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
        if (const FileSave recorded = record({ReplacementStep::Folder, relative, {}, {}}); !recorded.saved())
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
    const ReplacementStep step{ReplacementStep::File, relative, newUnfinishedSaveName(),
                               replaces ? newKeptName() : QByteArray()};
    if (const FileSave recorded = record(step); !recorded.saved())
        return recorded;
    UnfinishedSave file;
    if (const FileSave created = file.create(parent, mode, step.staged); !created.saved())
        return created;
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
        if (step.kind == ReplacementStep::File && !place(folder(parentOf(step.relative)), step)) {
            const FileSave failed{FileSave::NotWritten, step.relative + QStringLiteral(": ") + errorText(errno)};
            rollBack();
            return failed;
        }
    }
    // Every rename on the disk before the journal says so.
    for (const auto& [relative, open] : m_folders)
        ::fsync(open.get());
    if (!append(m_journal.get(), doneLine + '\n')) {
        const FileSave failed{FileSave::NotWritten, errorText(errno)};
        rollBack();
        return failed;
    }
    for (const ReplacementStep& step : std::as_const(m_steps))
        complete(m_root, step);
    end();
    return {};
}

void TreeReplacement::rollBack()
{
    if (!m_journal.isOpen())
        return;
    for (auto step = m_steps.crbegin(); step != m_steps.crend(); ++step)
        undo(m_root, *step);
    end();
}

void TreeReplacement::end()
{
    endJournal(m_root, m_journal);
    m_steps.clear();
    m_folders.clear();
}

Recovery recoverTreeReplacement(const QString& folder)
{
    const FileHandle root = openFolder(folder);
    return root.isOpen() ? recoverBelow(root.get()) : Recovery::NothingLeft;
}

} // namespace vorn::files

#include "savefile/StreamedFileSave.h"

#include <QSaveFile>

namespace vorn::files {

namespace {

FileSave notBegun()
{
    return {FileSave::NotCreated, QStringLiteral("No file was begun")};
}

} // namespace

StreamedFileSave::StreamedFileSave() = default;

StreamedFileSave::~StreamedFileSave() = default;

bool StreamedFileSave::open(const QString& path)
{
    discard();
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        m_failure = FileSave{FileSave::NotCreated, file->errorString()};
        return false;
    }
    m_file = std::move(file);
    return true;
}

bool StreamedFileSave::isOpen() const
{
    return m_file != nullptr;
}

bool StreamedFileSave::write(const QByteArray& piece)
{
    if (!m_file)
        return false;
    if (m_file->write(piece) != piece.size()) {
        m_failure = FileSave{FileSave::NotWritten, m_file->errorString()};
        m_file.reset();
        return false;
    }
    return true;
}

bool StreamedFileSave::failed() const
{
    return m_failure.has_value();
}

FileSave StreamedFileSave::commit()
{
    if (!m_file) {
        const FileSave failure = m_failure.value_or(notBegun());
        m_failure.reset();
        return failure;
    }
    // The save file's commit overlooks a write that failed in its final
    // flush and moves the short file into place: the flush is made and
    // checked here.
    FileSave outcome;
    if (!m_file->flush() || !m_file->commit())
        outcome = {FileSave::NotWritten, m_file->errorString()};
    m_file.reset();
    return outcome;
}

void StreamedFileSave::discard()
{
    // Never committed, the save file removes what it wrote as it goes.
    m_file.reset();
    m_failure.reset();
}

} // namespace vorn::files

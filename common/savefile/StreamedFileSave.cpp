#include "savefile/StreamedFileSave.h"

#include "savefile/WholeFileWriter.h"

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
    auto file = std::make_unique<WholeFileWriter>(path);
    const FileSave opened = file->open();
    if (!opened.saved()) {
        m_failure = opened;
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
    if (!m_file->write(piece)) {
        // Committed after a failed write, the writer only removes its file
        // and tells why.
        m_failure = m_file->commit();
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
    const FileSave outcome = m_file->commit();
    m_file.reset();
    return outcome;
}

void StreamedFileSave::discard()
{
    // Never committed, the writer removes what it wrote as it goes.
    m_file.reset();
    m_failure.reset();
}

} // namespace vorn::files

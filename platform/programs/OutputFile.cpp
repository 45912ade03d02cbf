#include "programs/OutputFile.h"

#include <QProcess>

#include <sys/mman.h>
#include <unistd.h>

namespace vorn::programs {

OutputFile::OutputFile()
    : m_fd(::memfd_create("program-output", MFD_CLOEXEC))
{
}

OutputFile::~OutputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void OutputFile::attach(QProcess& process, Channels channels) const
{
    // The process opens the file anew through our descriptor, for appending:
    // both its outputs then write at the end, one after the other.
    const QString reopened = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    if (channels != Channels::Error)
        process.setStandardOutputFile(reopened, QIODevice::Append);
    if (channels != Channels::Output)
        process.setStandardErrorFile(reopened, QIODevice::Append);
}

QByteArray OutputFile::takeNew()
{
    QByteArray taken;
    char buffer[4096];
    ssize_t got = 0;
    while (m_fd >= 0 && (got = ::pread(m_fd, buffer, sizeof buffer, m_read)) > 0) {
        taken.append(buffer, got);
        m_read += got;
    }
    return taken;
}

} // namespace vorn::programs

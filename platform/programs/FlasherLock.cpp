#include "programs/FlasherLock.h"
#include "programs/ProgramProcess.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorn::programs {

FlasherLock::FlasherLock(const QString& specifiedProgram)
    : m_fd(::open(QFile::encodeName(programFile(specifiedProgram)).constData(), O_RDONLY | O_CLOEXEC))
{
    if (m_fd < 0)
        return;
    // A lock of the open file, not of the process: it goes with the last
    // descriptor of it, which the flasher holds once started.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Taken;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::NoProgram;
    handedOver();
}

FlasherLock::~FlasherLock()
{
    handedOver();
}

void FlasherLock::handTo(QProcess& process) const
{
    if (m_state != State::Taken)
        return;
    // Kept across the flasher's start, in it alone: no other program we start inherits it.
    const int fd = m_fd;
    addChildStep(process, [fd] { ::fcntl(fd, F_SETFD, 0); });
}

void FlasherLock::handedOver()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FlasherLock::isHeld(const QString& specifiedProgram)
{
    return FlasherLock(specifiedProgram).state() == State::HeldElsewhere;
}

} // namespace vorn::programs

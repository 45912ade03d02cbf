/*
 * Carries SIGINT and SIGTERM out of signal context through a non-blocking pipe: the handler writes
 * the signal number as one byte, the notifier wakes the event loop, and drain emits received once
 * for each byte. The pipe is file-wide state because a signal handler is given no object to work
 * on.
 */
#include "scm/StopSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vorn::scm {

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    static_cast<void>(ignored);
}

void handle(int signalNumber, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(QObject* parent, Afterwards afterwards)
    : QObject(parent)
    , m_afterwards(afterwards)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::drain);
    handle(SIGINT, onSignal);
    handle(SIGTERM, onSignal);
}

StopSignals::~StopSignals()
{
    void (*const after)(int) = m_afterwards == Afterwards::Ignored ? SIG_IGN : SIG_DFL;
    // The handlers are replaced before the pipe closes, so that a later signal does not write to a
    // closed or reused descriptor.
    handle(SIGINT, after);
    handle(SIGTERM, after);
    delete m_notifier;
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignals::drain()
{
    unsigned char byte;
    while (::read(signalPipe[0], &byte, 1) == 1)
        emit received(byte);
}

} // namespace vorn::scm

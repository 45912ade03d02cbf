#pragma once
// The end of the user's session, as the system announces it on the way to a
// restart or a shutdown (SIGTERM; SIGINT from a terminal): Vorn quits by its
// own quit path, as from its tray, so that its steps at quit still run. The
// quit is asked again until the event loop ends: one asked while the
// start-up has not reached the loop would otherwise be lost.

#include "scm/StopSignals.h"

#include <QObject>
#include <QTimer>

class QuitAtSessionEnd final : public QObject {
public:
    QuitAtSessionEnd();

private:
    // A further request once the quit has run has nothing left to do: it must
    // not cut the teardown short.
    vorn::scm::StopSignals m_signals{nullptr, vorn::scm::StopSignals::Afterwards::Ignored};
    QTimer m_again;
};

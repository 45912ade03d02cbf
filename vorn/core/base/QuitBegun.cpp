/*
 * Keeps one flag that the quit sets and nothing clears, atomic so that other threads may read it.
 */
#include "core/base/QuitBegun.h"

#include <QCoreApplication>

#include <atomic>

namespace vorn::core {

namespace {

std::atomic<bool> quitting{false};

void watchQuit()
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quitting = true; });
}

} // namespace

// Runs watchQuit once the application object exists, which its connect needs.
Q_COREAPP_STARTUP_FUNCTION(watchQuit)

bool quitHasBegun()
{
    return quitting;
}

} // namespace vorn::core

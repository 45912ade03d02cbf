#include "QuitAtSessionEnd.h"

#include "core/base/VornTiming.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDebug>

QuitAtSessionEnd::QuitAtSessionEnd()
{
    m_again.setInterval(vorn::timing::scaled(vorn::core::timing::sessionEndQuitRepeatMs));
    connect(&m_again, &QTimer::timeout, this, [] { QCoreApplication::quit(); });
    // Once the loop has ended, the steps at quit must not be cut short.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &m_again, &QTimer::stop);
    connect(&m_signals, &vorn::scm::StopSignals::received, this, [this](int signalNumber) {
        qDebug() << "The session ends (signal" << signalNumber << "): quit.";
        QCoreApplication::quit();
        m_again.start();
    });
}

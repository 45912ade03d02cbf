/*
 * Counts the running downloads against a bound and queues the rest; each ended() frees a turn and
 * hands it to the longest waiting.
 */
#include "web/wallpapers/DownloadTurns.h"

namespace vorn::web {

DownloadTurns::DownloadTurns(int atOnce) : m_atOnce(atOnce) {}

void DownloadTurns::start(std::function<void()> download)
{
    if (m_running >= m_atOnce) {
        m_waiting.append(std::move(download));
        return;
    }
    ++m_running;
    download();
}

void DownloadTurns::ended()
{
    --m_running;
    if (!m_waiting.isEmpty())
        start(m_waiting.takeFirst());
}

} // namespace vorn::web

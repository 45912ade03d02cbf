#pragma once
// Downloads that take turns: at most so many run at once, the others wait in
// the order they came, so that a long gallery never fills the thread pool
// and the memory with transfers at once. User-interface thread only.

#include <QList>

#include <functional>

namespace vorn::web {

class DownloadTurns {
public:
    explicit DownloadTurns(int atOnce);

    // Starts the download now when a turn is free, else once one is. The
    // download calls ended() when it has ended.
    void start(std::function<void()> download);
    void ended();

private:
    int m_atOnce;
    int m_running = 0;
    QList<std::function<void()>> m_waiting;
};

} // namespace vorn::web

#pragma once
// ecsimd's server: one model served on a Unix socket to every client at
// once (the service, Flasko, tests, ecsimctl), one thread per connection,
// each request applied to the model under one lock.

#include "ec/EcModel.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>

namespace vorn::ecsim {

class EcSimServer {
public:
    explicit EcSimServer(EcModel& model) : m_model(model) {}
    ~EcSimServer();

    // Binds the socket, open to its owner only. A socket file left behind by a
    // daemon that died is replaced; a live daemon or any other file is not.
    bool listen(const std::string& path, std::string& error);
    // Serves until stop(); returns when the listening socket is shut and
    // every connection has ended, so that no client is served any more.
    void run();
    // Callable from another thread.
    void stop();

private:
    void serve(int fd);
    std::string answerVerb(const std::string& line);

    EcModel& m_model;
    std::mutex m_mutex;
    std::string m_path;
    int m_listenFd = -1;
    std::mutex m_clientsMutex;
    std::condition_variable m_clientsEnded;
    std::set<int> m_clients; // the connections being served
};

} // namespace vorn::ecsim

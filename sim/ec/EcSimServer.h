#pragma once
// ecsimd's server: one shared EC served on a Unix socket to every client at
// once (the service, Flasko, tests, ecsimctl), one thread per connection.
// Clients that map the EC's segment make their port accesses there; the
// others' accesses and every verb are applied here, under the EC's lock.

#include "ec/SharedEc.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace vorn::ecsim {

class EcSimServer {
public:
    explicit EcSimServer(SharedEc& ec) : m_ec(ec) {}
    ~EcSimServer();

    // Binds the socket, open to its owner only. A socket file left behind by a
    // daemon that died is replaced; a live daemon or any other file is not.
    bool listen(const std::string& path, std::string& error);
    // Serves until stop(); returns when the listening socket is shut and
    // every connection has ended, so that no client is served any more.
    void run();
    // Callable from another thread.
    void stop();
    // Runs after every verb, still under the EC's lock (before run()).
    void afterEachVerb(std::function<void(const EcModel&)> step) { m_afterVerb = std::move(step); }

private:
    void serve(int fd);
    std::string answerVerb(const std::string& line);

    SharedEc& m_ec;
    std::function<void(const EcModel&)> m_afterVerb;
    std::string m_path;
    int m_listenFd = -1;
    std::mutex m_clientsMutex;
    std::condition_variable m_clientsEnded;
    std::set<int> m_clients; // the connections being served
};

} // namespace vorn::ecsim

#pragma once
// Only one Vorn runs at a time: the first instance holds the shared-memory
// marker and listens on the local server "MyUniqueApplicationIdentifier";
// a later start sends "RAISE" there and ends, and the first instance shows
// its root window again.

#include <QLocalServer>
#include <QLockFile>
#include <QSharedMemory>

#include <memory>

class QLocalSocket;
class QQmlApplicationEngine;

namespace vorn::core {

inline constexpr char singleInstanceName[] = "MyUniqueApplicationIdentifier";

class SingleInstance {
public:
    explicit SingleInstance(QQmlApplicationEngine* engine);

    // True for the first instance, which then listens for raise requests.
    bool claim();
    // A later instance's request that the first shows its window.
    void sendRaise();

private:
    void handleNewConnection();
    void handleRaiseRequest(QLocalSocket* socket);

    QQmlApplicationEngine* const engine;
    QLocalServer server;
    // Held by the first instance: a crashed instance's lock is stale, so its
    // orphaned segment cannot make the next start a second instance.
    std::unique_ptr<QLockFile> lock;
    QSharedMemory marker;
};

} // namespace vorn::core

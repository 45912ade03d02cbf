#pragma once
// The service's send queue: the shared SendQueueThread with a fixed 500 ms
// pause and the service's log texts. It hands each message to the client
// writer that the pipe server registers. The pipe server holds sending back
// while no client is connected: a message waits in its place until one
// connects.

#include "sendqueue/SendQueueThread.h"

#include <QString>

#include <functional>

namespace vornPipeServer {

using SendQueueThread = ::SendQueueThread;

void setClientWriter(std::function<void(const QString&)> writer);

// A state the service sends on its own ({"cmd": command, "data": data}). It
// replaces an older one of the same command that still waits, at that one's
// place: the client needs only the latest value, and a reply queued behind a
// value that keeps changing waits for one message of each command at most.
void pushToClient(const QString& command, const QString& data);
// An event the service sends on its own: every one reaches the client.
void pushEventToClient(const QString& command, const QString& data);
// The state that the reply to a command carries, named as its pushes are
// (empty for none): the client takes such a reply and the push of its state
// alike, so a newer push must not overtake that reply (a reply queued with
// it as its carried state never is).
QString stateOfReply(const QString& command);
// Queues a reply that carries `state`, composed by `compose` as one step with
// the queueing against pushToClient: a reply that reads its state there is
// never queued behind a push of a newer value.
void queueReply(const std::function<QString()>& compose, quintptr origin, const QString& state);

} // namespace vornPipeServer

#pragma once
// scmd's socket protocol: one compact JSON object per line. A caller sends one
// request and reads one reply ({"error": n, ...}); a service's process sends
// "dispatch" first and then keeps the connection, on which scmd sends "start"
// and "control" and the process answers "started", "controlled" and "status".

#include <QByteArray>
#include <QJsonObject>

namespace vorn::scm::protocol {

// Caller requests.
inline constexpr char openManager[] = "openManager";
inline constexpr char openService[] = "openService";
inline constexpr char create[] = "create";
inline constexpr char remove[] = "delete";
inline constexpr char queryStatus[] = "queryStatus";
inline constexpr char queryConfig[] = "queryConfig";
inline constexpr char queryDescription[] = "queryDescription";
inline constexpr char changeDescription[] = "changeDescription";
inline constexpr char queryFailureActions[] = "queryFailureActions";
inline constexpr char changeFailureActions[] = "changeFailureActions";
inline constexpr char start[] = "start";
inline constexpr char control[] = "control";
inline constexpr char shutdown[] = "shutdown";
inline constexpr char power[] = "power";

// A service's process.
inline constexpr char dispatch[] = "dispatch";
inline constexpr char started[] = "started";
inline constexpr char controlled[] = "controlled";
inline constexpr char status[] = "status";

// Longest line either side accepts; a longer one ends the connection.
inline constexpr int maxLineBytes = 1 << 20;

QByteArray encode(const QJsonObject& message);
// An empty object when the line is not a JSON object.
QJsonObject decode(const QByteArray& line);

} // namespace vorn::scm::protocol

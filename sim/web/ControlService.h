#pragma once
// The control interface of websimd, on a loopback port of its own, for
// scripts and tests that run the service as a program. What it hands out
// holds the users' passwords and tokens, so it answers only requests that
// carry the run's secret in the header "Control-Secret" (websimd writes it
// into its ports file, which only its owner can read); any other gets 403.
//   GET    /received   requests received, oldest first (?path=P for one path)
//   DELETE /received   forgets them
//   POST   /scripts    {"method", "path", "status", "envelope": {code, msg, data}
//                       or "body" (text) or "generatedBytes" (a body of that many
//                       bytes), "contentType", "headers": {name: value}, "delayMs", "sliceDelayMs",
//                       "stallAfterHeaders", "drop", "omitContentLength", "cutAfterBytes", "fullSpeed",
//                       "chunked", "gzip", "times"}
//   DELETE /scripts    forgets every script
//   POST   /reset      the fixture as read, no tokens, scripts or records
//   GET    /codes      verification codes "sent": [{"channel", "target",
//                       "verificationType", "email", "code"}], oldest first
//   POST   /codes/next {"code": four digits}: the code the next sending gives
//   GET    /status     {"port", "connections"}

#include "web/HttpMessage.h"
#include "web/RouteTable.h"

#include <QByteArray>

namespace vorn::websim {

class WebSim;

class ControlService {
public:
    ControlService(WebSim& sim, QByteArray secret);
    ReplyPlan respond(const HttpRequest& request);

private:
    RouteTable m_routes;
    QByteArray m_secret;
};

} // namespace vorn::websim

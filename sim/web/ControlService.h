#pragma once
// The control interface of websimd, on a loopback port of its own, for
// scripts and tests that run the service as a program:
//   GET    /received   requests received, oldest first (?path=P for one path)
//   DELETE /received   forgets them
//   POST   /scripts    {"method", "path", "status", "envelope": {code, msg, data}
//                       or "body" (text), "contentType", "headers": {name: value}, "delayMs",
//                       "stallAfterHeaders", "drop", "omitContentLength", "times"}
//   DELETE /scripts    forgets every script
//   POST   /reset      the fixture as read, no tokens, scripts or records
//   GET    /codes      verification codes "sent": [{"channel", "target",
//                       "verificationType", "email", "code"}], oldest first
//   GET    /status     {"port", "connections"}

#include "web/HttpMessage.h"
#include "web/RouteTable.h"

namespace vorn::websim {

class WebSim;

class ControlService {
public:
    explicit ControlService(WebSim& sim);
    ReplyPlan respond(const HttpRequest& request);

private:
    RouteTable m_routes;
};

} // namespace vorn::websim

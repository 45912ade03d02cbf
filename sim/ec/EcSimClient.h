#pragma once
// The verb side of ecsimd's protocol, for ecsimctl and tests.

#include "ec/ScenarioVerbs.h"
#include "ec/UnixSocket.h"

#include <memory>
#include <string>

namespace vorn::ecsim {

class EcSimClient {
public:
    EcSimClient() = default;
    ~EcSimClient();
    EcSimClient(const EcSimClient&) = delete;
    EcSimClient& operator=(const EcSimClient&) = delete;

    bool connect(const std::string& socketPath);
    // False when the daemon could not be reached or broke off; else the answer.
    bool send(const std::string& line, VerbAnswer& answer);

private:
    int m_fd = -1;
    std::unique_ptr<net::SocketReader> m_reader;
};

} // namespace vorn::ecsim

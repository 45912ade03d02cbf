/*
 * Fixed answers for the device facts and the web service, which let a Location build its report
 * and send it to a LoopbackHttpServer. Tests change the public fields to vary the serial number
 * output or the token.
 */
#pragma once
// Stand-ins for what the location report asks of the device information and
// of the web-service client.

#include "core/account/HostReportFacts.h"
#include "core/account/WebServiceAccess.h"

#include "LoopbackHttpServer.h"

namespace vorn::test {

class FakeHostFacts final : public vorn::core::HostReportFacts {
public:
    QString productModel() override { return QStringLiteral("P6203"); }
    QString memorySize() override { return QStringLiteral("16GB"); }
    QByteArray biosSerialNumberOutput() override { return serialOutput; }

    // A heading line followed by the value, with CRLF line ends.
    QByteArray serialOutput = "SerialNumber\r\nVRN123456\r\n";
};

class FakeWebService final : public vorn::core::WebServiceAccess {
public:
    explicit FakeWebService(const LoopbackHttpServer& server)
        : m_server(server)
    {
    }
    QUrl serviceUrl(const QString& path) override { return m_server.url(path); }
    QString requestToken() override { return token; }

    QString token = QStringLiteral("dummy-token-7f3a");

private:
    // Not owned: the server must be declared before this object and outlive it.
    const LoopbackHttpServer& m_server;
};

} // namespace vorn::test

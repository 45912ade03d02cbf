#pragma once
// VornService as the system runs it: ecsimd and scmd on private sockets and
// folders, the service's folder staged from the build (with or without its
// port library), created and started through sc the way the control centre
// does it.

#include "EcSimDaemon.h"
#include "ScmdFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vorn::service::test {

// What must exist before scmd starts, because its services inherit its environment.
class ServicePeers {
public:
    ServicePeers();
    vorn::ecsim::test::EcSimDaemon ecsim;
    bool ecsimStarted = false;
    QTemporaryDir root;
};

class ServiceHostTest : public ::testing::Test {
protected:
    static const QString serviceName;

    void SetUp() override;
    // Stages the service's folder; without the port library its start fails.
    void stageService(bool withPortLibrary);
    // Creates VornService with its recovery restarts and starts it with "-exec".
    void createAndStart();
    void waitUntilRunning();
    // All three with the port library: the service as the system runs it.
    void startRunningService();
    QString serviceOutput() const { return scm.serviceOutput(serviceName); }
    int countInOutput(const QString& text) const { return serviceOutput().count(text); }
    QString systemDirectory() const;

    ServicePeers peers;
    vorn::test::ScmdFixture scm;
};

} // namespace vorn::service::test

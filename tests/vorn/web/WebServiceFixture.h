#pragma once
// Web-client tests against the stand-in web service: a WebSim on the sample
// data, and the installation settings pointing the client at it over http
// with the fixture's dummy service account.

#include "web/WebSim.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorn::test {

class WebServiceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The requests to a path (empty: all), in the order received.
    QList<vorn::websim::HttpRequest> received(const QString& path = {}) const { return sim->received(path); }

    std::unique_ptr<vorn::websim::WebSim> sim;
};

} // namespace vorn::test

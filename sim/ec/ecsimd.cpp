// ecsimd: serves one simulated embedded controller on a Unix socket, so that
// every program sees one EC whose state outlives their restarts. The EC lives
// in a shared segment that clients map through the socket.
//   ecsimd [--socket PATH] [--state FILE]... [--saved-state FILE] [--power-on] [--save FILE]
//          [--dmi FOLDER] [--power-supply FOLDER]
// The socket defaults to $VORN_ECSIM_SOCKET; each --state FILE is a scenario
// run at start, in the order given; the --save FILE receives the EC's state
// when it stops, as a scenario that gives the next start the EC as it was
// left, and the --saved-state FILE is one, refused unless it is whole; with
// --power-on the start is the PC's power-on, and the EC runs the firmware in
// its flash when that checks; the dmi FOLDER receives the BIOS and EC versions as the simulated
// PC's BIOS publishes them (DmiPublisher.h), the power-supply FOLDER the PC's
// battery as the operating system sees it (PowerSupplyPublisher.h), at start
// and whenever they change.
#include "ec/DmiPublisher.h"
#include "ec/PowerSupplyPublisher.h"
#include "ec/EcSimServer.h"
#include "ec/ScenarioState.h"
#include "ec/SharedEc.h"
#include "ec/StateFile.h"
#include "ec/WireProtocol.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <functional>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage()
{
    std::cerr << "usage: ecsimd [--socket PATH] [--state FILE]... [--saved-state FILE] [--power-on] [--save FILE]\n"
                 "              [--dmi FOLDER] [--power-supply FOLDER]\n"
                 "  PATH defaults to $" << vorn::ecsim::wire::kSocketVariable << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const char* fromEnvironment = std::getenv(vorn::ecsim::wire::kSocketVariable);
    std::string socketPath = fromEnvironment ? fromEnvironment : "";
    std::vector<std::pair<std::string, bool>> statePaths; // and whether each is a saved state
    bool powerOn = false;
    std::string savePath;
    std::string dmiFolder;
    std::string powerSupplyFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--socket" && i + 1 < argc)
            socketPath = argv[++i];
        else if (option == "--state" && i + 1 < argc)
            statePaths.emplace_back(argv[++i], false);
        else if (option == "--saved-state" && i + 1 < argc)
            statePaths.emplace_back(argv[++i], true);
        else if (option == "--power-on")
            powerOn = true;
        else if (option == "--save" && i + 1 < argc)
            savePath = argv[++i];
        else if (option == "--dmi" && i + 1 < argc)
            dmiFolder = argv[++i];
        else if (option == "--power-supply" && i + 1 < argc)
            powerSupplyFolder = argv[++i];
        else
            return usage();
    }
    if (socketPath.empty())
        return usage();

    std::string error;
    const std::unique_ptr<vorn::ecsim::SharedEc> ec = vorn::ecsim::SharedEc::create(error);
    if (!ec) {
        std::cerr << "ecsimd: " << error << "\n";
        return 1;
    }
    for (const auto& [statePath, saved] : statePaths) {
        std::vector<std::string> lines;
        if (!vorn::ecsim::readStateFile(statePath, saved, lines, error)) {
            std::cerr << "ecsimd: " << error << "\n";
            return 1;
        }
        std::istringstream state;
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        state.str(text);
        const vorn::ecsim::VerbAnswer loaded = vorn::ecsim::runScript(ec->model(), state);
        if (!loaded.ok) {
            std::cerr << "ecsimd: " << statePath << ": " << loaded.lines.front() << "\n";
            return 1;
        }
    }
    if (powerOn)
        std::cout << "ecsimd: at power-on the EC " << vorn::ecsim::runVerb(ec->model(), "power-cycle").lines.front()
                  << std::endl;

    // The stop signals are taken by one thread, so that the socket file is removed on the way out.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    vorn::ecsim::EcSimServer server(*ec);
    vorn::ecsim::DmiPublisher dmi(dmiFolder);
    vorn::ecsim::PowerSupplyPublisher powerSupply(powerSupplyFolder);
    using Publish = std::function<bool(const vorn::ecsim::EcModel&, std::string&)>;
    std::vector<Publish> publishers;
    if (!dmiFolder.empty())
        publishers.push_back([&dmi](const vorn::ecsim::EcModel& model, std::string& e) { return dmi.publish(model, e); });
    if (!powerSupplyFolder.empty())
        publishers.push_back(
            [&powerSupply](const vorn::ecsim::EcModel& model, std::string& e) { return powerSupply.publish(model, e); });
    for (const Publish& publish : publishers) {
        if (!publish(ec->model(), error)) {
            std::cerr << "ecsimd: " << error << "\n";
            return 1;
        }
    }
    if (!publishers.empty()) {
        server.afterEachVerb([&publishers](const vorn::ecsim::EcModel& model) {
            std::string failure;
            for (const Publish& publish : publishers)
                if (!publish(model, failure))
                    std::cerr << "ecsimd: " << failure << std::endl;
        });
    }
    if (!server.listen(socketPath, error)) {
        std::cerr << "ecsimd: " << error << "\n";
        return 1;
    }
    vorn::ecsim::SharedEc& served = *ec;
    std::thread([&server, &served, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // Clients that mapped the EC see it gone before their connections end.
        served.setServed(false);
        server.stop();
    }).detach();

    ec->setServed(true);
    std::cout << "ecsimd: serving " << socketPath << std::endl;
    server.run();
    // Its clients have let go of the EC by now: what they left is the state.
    if (!savePath.empty() && !vorn::ecsim::writeStateFile(savePath, vorn::ecsim::stateAsVerbs(ec->model()), error)) {
        std::cerr << "ecsimd: " << error << "\n";
        return 1;
    }
    return 0;
}

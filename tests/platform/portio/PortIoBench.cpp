// What one simulated port access costs, side by side in one run: Inp32 and
// Out32 through the port library to ecsimd's shared EC and to the in-process
// model, an Inp32 over ecsimd's socket (the library's fallback), and a bare
// one-byte ping-pong over a Unix stream socket between two processes.
// The kinds take turns in rounds, so that the machine's noise meets each alike.
//   portio_bench [ROUNDS [SAMPLES]]   defaults 20 rounds of 20 000 samples
#include "EcSimDaemon.h"
#include "PortLibrary.h"

#include "ec/EcModel.h"
#include "ec/InProcessPorts.h"
#include "ec/UnixSocket.h"
#include "ec/WireProtocol.h"
#include "ecmap/EcRegisterMap.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace ec = vornDeviceInfos::ec;
using Clock = std::chrono::steady_clock;
using vorn::portio::test::PortLibrary;

struct Kind {
    const char* name;
    std::function<bool()> prepare; // before each round
    std::function<void()> access;
    std::function<void()> finish;  // after each round
    std::vector<double> nanos;
};

void measure(Kind& kind, int samples)
{
    for (int i = 0; i < samples; ++i) {
        const Clock::time_point before = Clock::now();
        kind.access();
        kind.nanos.push_back(std::chrono::duration<double, std::nano>(Clock::now() - before).count());
    }
}

double quantile(std::vector<double>& values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// A child that echoes every byte back.
pid_t startEcho(int& fd)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pair[0]);
        for (char byte = 0; ::read(pair[1], &byte, 1) == 1 && ::write(pair[1], &byte, 1) == 1;) {
        }
        ::_exit(0);
    }
    ::close(pair[1]);
    fd = pair[0];
    return child;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int samples = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;

    vorn::ecsim::test::EcSimDaemon daemon;
    if (!daemon.start()) {
        std::fprintf(stderr, "ecsimd did not start\n");
        return 1;
    }
    vorn::ecsim::EcModel model;
    vorn::ecsim::setInProcessModel(&model);
    PortLibrary library(PortLibrary::builtFolder());
    const auto loadWith = [&](const char* portio) {
        qputenv("VORN_PORTIO", portio);
        qputenv("VORN_ECSIM_SOCKET", daemon.socketPath().toLocal8Bit());
        return library.load() && library.driverOpen();
    };
    const auto unload = [&] { library.unload(); };

    const int wireFd = vorn::ecsim::net::connectTo(daemon.socketPath().toStdString());
    int echoFd = -1;
    const pid_t echo = startEcho(echoFd);
    if (wireFd < 0 || echo < 0) {
        std::fprintf(stderr, "no socket to measure\n");
        return 1;
    }
    const auto nothing = [] {};
    const auto wireRead = [wireFd] {
        const std::uint8_t request[] = {vorn::ecsim::wire::kPortRead, ec::EC_SC & 0xFF, ec::EC_SC >> 8};
        std::uint8_t answer = 0;
        if (!vorn::ecsim::net::writeAll(wireFd, request, sizeof request) || ::recv(wireFd, &answer, 1, 0) != 1)
            std::abort();
    };
    const auto pingPong = [echoFd] {
        char byte = 1;
        if (::write(echoFd, &byte, 1) != 1 || ::read(echoFd, &byte, 1) != 1)
            std::abort();
    };
    // Out32 to the data port: the EC counts a byte without a command, and no state grows.
    const auto inp = [&] { library.read(ec::EC_SC); };
    const auto out = [&] { library.write(ec::EC_DATA, 0x00); };
    std::vector<Kind> kinds = {
        {"Inp32, library to ecsimd's shared EC", [&] { return loadWith("sim"); }, inp, unload, {}},
        {"Out32, library to ecsimd's shared EC", [&] { return loadWith("sim"); }, out, unload, {}},
        {"Inp32, library to the in-process model", [&] { return loadWith("inprocess"); }, inp, unload, {}},
        {"Out32, library to the in-process model", [&] { return loadWith("inprocess"); }, out, unload, {}},
        {"Inp32 over ecsimd's socket (fallback)", [] { return true; }, wireRead, nothing, {}},
        {"bare Unix-socket ping-pong", [] { return true; }, pingPong, nothing, {}},
    };
    for (int round = 0; round < rounds; ++round) {
        for (Kind& kind : kinds) {
            if (!kind.prepare()) {
                std::fprintf(stderr, "%s: cannot be measured\n", kind.name);
                return 1;
            }
            measure(kind, samples);
            kind.finish();
        }
    }
    ::close(echoFd);
    ::waitpid(echo, nullptr, 0);
    vorn::ecsim::setInProcessModel(nullptr);

    std::printf("%d rounds of %d accesses each, per kind:\n", rounds, samples);
    std::vector<double> medians;
    for (Kind& kind : kinds) {
        medians.push_back(quantile(kind.nanos, 0.5));
        std::printf("  %-42s median %8.0f ns   p99 %8.0f ns\n", kind.name, medians.back(),
                    quantile(kind.nanos, 0.99));
    }
    std::printf("Inp32 shared EC / in-process model: %.2f\n", medians[0] / medians[2]);
    std::printf("Inp32 shared EC / bare socket ping-pong: %.3f\n", medians[0] / medians[5]);
    return 0;
}

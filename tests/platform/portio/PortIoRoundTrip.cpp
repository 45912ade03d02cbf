// Measures what one simulated register access costs: the round trip of one
// Inp32 through the port library to ecsimd and back, median over 100 000.
//   portio_round_trip [COUNT]
#include "EcSimDaemon.h"
#include "PortLibrary.h"

#include "ecmap/EcRegisterMap.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number. Raising it to 1 keeps the sample list from being
    // empty, which the quantiles below rely on.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;

    vorn::ecsim::test::EcSimDaemon daemon;
    if (!daemon.start()) {
        std::fprintf(stderr, "ecsimd did not start\n");
        return 1;
    }
    qputenv("VORN_ECSIM_SOCKET", daemon.socketPath().toLocal8Bit());
    vorn::portio::test::PortLibrary library(vorn::portio::test::PortLibrary::builtFolder());
    // An unreachable daemon makes reads answer 0xFF instead of failing, so without the driver
    // check the loop would time those.
    if (!library.load() || !library.driverOpen()) {
        std::fprintf(stderr, "the port library does not reach ecsimd\n");
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    // Sized before the loop, so that no reallocation falls among the measured round trips.
    std::vector<double> micros(static_cast<std::size_t>(count));
    for (double& sample : micros) {
        const Clock::time_point before = Clock::now();
        library.read(vornDeviceInfos::ec::EC_SC);
        sample = std::chrono::duration<double, std::micro>(Clock::now() - before).count();
    }
    std::sort(micros.begin(), micros.end());
    // Needs the sorted list. The index is cut to a whole number: for 100000 samples the median is
    // element 49999, from 49999.5.
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    std::printf("round trips: %d\nmedian: %.1f us\np90: %.1f us\np99: %.1f us\n", count, at(0.5),
                at(0.9), at(0.99));
    return 0;
}

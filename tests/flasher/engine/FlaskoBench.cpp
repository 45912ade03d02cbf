// Not a test: a 128 KiB image erased, programmed and verified by the flash
// engine through the port library, against ecsimd's shared EC and against the
// in-process model, in turns within one run. Prints the median time of each,
// their ratio and the port accesses per image byte.
//   flasko_bench [ROUNDS]   default 5; VORN_TIME_SCALE scales the engine's pauses
#include "EcSimDaemon.h"
#include "FlashSequence.h"

#include "ec/EcModel.h"
#include "ec/InProcessPorts.h"
#include "engine/FlashEngine.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle value: 1,
// 2, 3, 4 gives 3. The list must not be empty, which the minimum of one round ensures.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number gives 0 from atoi, which is raised to one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr std::size_t kImageSize = 128 * 1024;

    vorn::ecsim::test::EcSimDaemon daemon;
    if (!daemon.start()) {
        std::fprintf(stderr, "ecsimd did not start\n");
        return 1;
    }
    vorn::ecsim::EcModel model;
    vorn::ecsim::setInProcessModel(&model);
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char folder[] = "/tmp/flasko-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    const std::string image = flasko::test::writeImage(folder, flasko::test::patternImage(kImageSize));
    qputenv("VORN_ECSIM_SOCKET", daemon.socketPath().toLocal8Bit());

    struct Kind {
        const char* name;
        const char* portio;
        std::vector<double> seconds;
    };
    // The order counts: the ratio printed at the end divides entry 0 by entry 1.
    Kind kinds[] = {{"library to ecsimd's shared EC", "sim", {}}, {"library to the in-process model", "inprocess", {}}};
    for (int round = 0; round < rounds; ++round) {
        for (Kind& kind : kinds) {
            // The backend is named before the library is loaded, and the library is unloaded after
            // each run, so both kinds can alternate in one process.
            qputenv("VORN_PORTIO", kind.portio);
            flasko::LoadPortDriverFrom(INPOUT_LIBRARY);
            // Loading the library stays outside the measured time; opening the image file and
            // entering flash mode are inside it.
            const auto start = std::chrono::steady_clock::now();
            const flasko::test::FlashOutcome outcome = flasko::test::flashImage(image);
            kind.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            flasko::UnloadPortDriver();
            // A failed run ends the bench, so no median includes one.
            if (!outcome.entered || outcome.blankFailures + outcome.verifyFailures != 0 || outcome.timedOut) {
                std::fprintf(stderr, "%s: the flash failed\n", kind.name);
                return 1;
            }
        }
    }
    // The model is a local object, so the library's pointer to it is withdrawn before it goes out
    // of scope.
    vorn::ecsim::setInProcessModel(nullptr);
    const vorn::ecsim::PortCounters& c = model.observation().counters;
    // Nothing here resets the counters between rounds, so the total is divided by them. Only the
    // in-process runs reach this model. With 1310720 accesses per run, the 131072-byte image gives
    // 10.0 per byte.
    const double accesses = static_cast<double>(c.command.reads + c.command.writes + c.data.reads + c.data.writes)
        / rounds;

    std::printf("a %zu KiB image erased, programmed and verified, %d rounds (median, range):\n",
                kImageSize / 1024, rounds);
    for (const Kind& kind : kinds)
        std::printf("  %-34s %7.3f s  (%.3f to %.3f)\n", kind.name, median(kind.seconds),
                    *std::min_element(kind.seconds.begin(), kind.seconds.end()),
                    *std::max_element(kind.seconds.begin(), kind.seconds.end()));
    // Above 1 means the shared EC is slower: medians of 3 s and 1.5 s print 2.00.
    std::printf("shared EC / in-process: %.2f\n", median(kinds[0].seconds) / median(kinds[1].seconds));
    std::printf("port accesses per image byte: %.1f (%.0f per run)\n", accesses / kImageSize, accesses);
    ::unlink(image.c_str());
    ::rmdir(folder);
    return 0;
}

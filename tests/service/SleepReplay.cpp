// Not a test: replays the sleeps a program made, and nothing else, so that a
// bench can set a program's CPU time beside what its sleeps alone cost.
//   service_sleep_replay FILE SECONDS
// FILE has one line per sleep, "THREAD NANOSECONDS", in the order each thread
// slept; every thread of the file becomes a thread here that repeats its own
// sleeps until SECONDS have passed. Prints the CPU time per second.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void replay(const std::vector<long>& sleeps, std::chrono::steady_clock::time_point end)
{
    while (std::chrono::steady_clock::now() < end) {
        for (const long nanos : sleeps) {
            const timespec wait{nanos / 1000000000, nanos % 1000000000};
            ::clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, nullptr);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::ifstream file(argv[1]);
    std::map<long, std::vector<long>> threads;
    for (long thread = 0, nanos = 0; file >> thread >> nanos;)
        threads[thread].push_back(nanos);
    const double seconds = std::atof(argv[2]);
    if (threads.empty() || !(seconds > 0))
        return 2;

    const double before = cpuSeconds();
    const auto end = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> running;
    for (const auto& [thread, sleeps] : threads)
        running.emplace_back(replay, std::cref(sleeps), end);
    for (std::thread& thread : running)
        thread.join();
    std::printf("%.2f\n", (cpuSeconds() - before) * 1000 / seconds);
    return 0;
}

#include "OwnTime.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The calling thread's time spent waiting for a processor so far (zero
// where the kernel does not say).
std::chrono::nanoseconds RunDelay()
{
    // "<time on a processor> <time waiting for one> <slices>", in ns.
    const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[128] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    unsigned long long onCpu = 0, waiting = 0;
    if (n <= 0 || std::sscanf(text, "%llu %llu", &onCpu, &waiting) != 2)
        return {};
    return std::chrono::nanoseconds(static_cast<long long>(waiting));
}

}  // namespace

std::chrono::nanoseconds OwnTimeNow()
{
    // The delay first: a wait for a processor between the two readings then
    // counts as the thread's own, never the other way round.
    const auto delay = RunDelay();
    return std::chrono::steady_clock::now().time_since_epoch() - delay;
}

}  // namespace testsupport

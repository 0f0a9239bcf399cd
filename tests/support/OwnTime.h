#pragma once
// The time a thread had for itself: its steady clock less the time it sat
// ready to run while the machine ran other work (the run delay the kernel
// keeps for each thread in /proc/thread-self/schedstat). A bound on the
// program's own pace (a look at Cancel every 50 ms, a job that stops at
// once) is checked against it, so that the stalls of a busy machine count
// against the machine and not against the program; what the program itself
// waits for or computes still counts in full. Where the kernel does not keep
// the figure, the plain steady clock.
#include <chrono>

namespace testsupport {

// The calling thread's own time now. Only differences of readings taken on
// the same thread mean anything.
std::chrono::nanoseconds OwnTimeNow();

}  // namespace testsupport

#pragma once
// The files this process holds open, as the system lists them in
// /proc/self/fd: a test takes them before and after a run of calls to see
// that the calls left nothing open.
#include <string>
#include <vector>

namespace testsupport {

// What each open descriptor names (a path, or "pipe:[...]" and the like).
std::vector<std::string> OpenDescriptors();

// The descriptors of now that were not in before, as a text for a failure
// message: each target once, with how many times it is open ("" when there
// are none).
std::string NewDescriptors(const std::vector<std::string>& before, const std::vector<std::string>& now);

}  // namespace testsupport

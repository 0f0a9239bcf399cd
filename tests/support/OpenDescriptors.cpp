/*
 * Lists what each of this process's open descriptors points to, read from /proc/self/fd, and
 * reports the targets that one sorted snapshot holds and an earlier one does not.
 */
#include "OpenDescriptors.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <iterator>
#include <map>
#include <unistd.h>

namespace testsupport {

std::vector<std::string> OpenDescriptors()
{
    std::vector<std::string> targets;
    DIR* dir = ::opendir("/proc/self/fd");
    // Without /proc the list is empty, so any two snapshots then compare equal.
    if (dir == nullptr)
        return targets;
    // Reading the folder holds a descriptor of its own; it is skipped so it never shows up as new.
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == own)
            continue;
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        char target[4096];
        // readlink adds no terminator, so only n bytes are used; on failure the target is recorded
        // as "?".
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        targets.push_back(n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("?"));
    }
    ::closedir(dir);
    // set_difference in NewDescriptors needs both lists sorted.
    std::sort(targets.begin(), targets.end());
    return targets;
}

std::string NewDescriptors(const std::vector<std::string>& before, const std::vector<std::string>& now)
{
    std::vector<std::string> added;
    // Counts duplicates: a target open once before and three times now is added twice.
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(added));
    std::map<std::string, int> times;
    for (const std::string& target : added)
        ++times[target];
    std::string text;
    for (const auto& [target, count] : times)
        text += (text.empty() ? "" : ", ") + target + (count > 1 ? " (" + std::to_string(count) + " times)" : "");
    return text;
}

}  // namespace testsupport

#include "FuzzInput.h"

#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

namespace {

// The input lives in a memory file that has no name in any folder: a run
// that stops on a finding (a sanitizer's report, a time-out, the kill of a
// memory limit) leaves nothing behind. The library and the loader open it
// by the path the process sees it under.
struct InputFile {
    int fd = memfd_create("fuzz-input.slmdl", MFD_CLOEXEC);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    InputFile() {
        if (fd < 0) throw std::runtime_error("cannot create the fuzz input file");
    }
};

}  // namespace

const std::string& WriteInput(const uint8_t* data, size_t size) {
    static const InputFile file;
    if (ftruncate(file.fd, 0) != 0) throw std::runtime_error("cannot write the fuzz input file");
    for (size_t done = 0; done < size;) {
        const ssize_t n = pwrite(file.fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) throw std::runtime_error("cannot write the fuzz input file");
        done += static_cast<size_t>(n);
    }
    return file.path;
}

}  // namespace fuzz

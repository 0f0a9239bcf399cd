#pragma once
// The writing of the seed corpus and of the crafted findings: each input as
// <folder>/<name>.slmdl.
#include <cstdio>
#include <string>
#include <vector>

namespace fuzz {

struct NamedFile {
    const char* name;
    std::string bytes;
};

// The main of a writer: `<program> <folder>`; 0 when every file is written.
inline int WriteNamedFiles(int argc, char** argv, const char* program, const std::vector<NamedFile>& files) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", program);
        return 2;
    }
    for (const NamedFile& f : files) {
        const std::string path = std::string(argv[1]) + "/" + f.name + ".slmdl";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        const bool written = out != nullptr && std::fwrite(f.bytes.data(), 1, f.bytes.size(), out) == f.bytes.size();
        if (out != nullptr && std::fclose(out) != 0) return 1;
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace fuzz

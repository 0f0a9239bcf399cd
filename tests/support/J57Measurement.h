#pragma once
// A whole measurement as the J57 sends it over the line (without the "@"
// lines the program writes in front of it), built with the download-file
// builder: the header naming its mode, a settings record, a run/stop record,
// filler records that the library passes over, the trailer of setup lines
// (R 1, R 6 and R 106, then further setup lines) and the end record.
#include <cstddef>
#include <string>

namespace fixtures {

// The J57's mode lines by mode number.
constexpr const char* kJ57Modes[] = {"SSA", "ISM", "LOG", "ENV", "RTA", "FFT", "AUD", "TAL", "VIB"};

struct J57Measurement {
    std::string bytes;
    size_t r106At = 0;  // where the R 106 line begins
};

// About bytes in all (never less than the records need).
J57Measurement BuildJ57Measurement(int modeNumber, size_t bytes, const std::string& serial = "A1234");

}  // namespace fixtures

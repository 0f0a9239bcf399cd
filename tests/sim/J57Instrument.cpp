/*
 * Keeps the J57's state for the simulator by registering one handler per command prefix. Each
 * handler locks the simulator's mutex and then reads or changes the instrument's public fields. A
 * query answers the field's current value, a set command stores the text after its prefix, and an
 * empty reply acknowledges. A handler that returns no value makes the simulator send no reply at
 * all. Stored files are walked with a 1-based selection, and the rate switch is applied only after
 * its reply has gone out.
 */
#include "J57Instrument.h"

#include <cstdlib>

namespace sim {

namespace {
// Indexed by the code after "S2283,", so code 3 selects 9600.
constexpr int kRates[] = {300, 1200, 2400, 9600, 19200, 28800, 57600, 115200};
}

std::string J57Instrument::RunState()
{
    // Each call uses up one busy poll. After "&F102" sets two, the first two replies start with
    // 'c' and the third starts with a blank.
    std::string s(1, busyPolls > 0 ? 'c' : ' ');
    if (busyPolls > 0)
        --busyPolls;
    // The states are checked in order: running first, then an active measurement, then whether any
    // file is stored.
    s += running ? 'R' : active ? 'S' : files.empty() ? 'p' : 'O';
    return s;
}

J57Instrument::J57Instrument(J57Sim& sim) : sim_(sim)
{
    using R = std::optional<std::string>;
    // The handler holds a pointer to the member and not its value, so a field a test changes after
    // construction is what gets answered.
    auto field = [this](std::string J57Instrument::*member) {
        return [this, member](const std::string&) -> R {
            std::lock_guard lock(sim_.Mutex());
            return this->*member;
        };
    };
    sim.On("R1", field(&J57Instrument::identification));
    sim.On("R89", field(&J57Instrument::serial));
    sim.On("R90", field(&J57Instrument::revision));
    // The replies that the size estimate comes from may be lost.
    auto losable = [this](std::string J57Instrument::*member, bool J57Instrument::*lost) {
        return [this, member, lost](const std::string&) -> R {
            std::lock_guard lock(sim_.Mutex());
            // Returning nullopt tells the simulator to send no reply, which is how a lost reply is
            // modelled.
            return this->*lost ? std::nullopt : R(this->*member);
        };
    };
    sim.On("R180", losable(&J57Instrument::application, &J57Instrument::applicationLost));
    sim.On("Q204", field(&J57Instrument::activeSetup));
    sim.On("Q5", field(&J57Instrument::q5));
    sim.On("R2", field(&J57Instrument::clock));
    sim.On("Q150", field(&J57Instrument::bandwidth));
    sim.On("Q207", field(&J57Instrument::param207));
    sim.On("R182", losable(&J57Instrument::expectedSize, &J57Instrument::expectedSizeLost));
    // operator[] answers an empty string for a number a test has removed from times.
    for (int n : {6, 175, 8, 176})
        sim.On("R" + std::to_string(n), [this, n](const std::string&) -> R {
            std::lock_guard lock(sim_.Mutex());
            return times[n];
        });
    // substr(4) drops the four characters "S7, ", so "S7, 05Jan03" stores "05Jan03".
    sim.On("S7, ", [this](const std::string& c) -> R { std::lock_guard lock(sim_.Mutex()); date = c.substr(4); return ""; });
    sim.On("S6, ", [this](const std::string& c) -> R { std::lock_guard lock(sim_.Mutex()); time = c.substr(4); return ""; });
    sim.On("S8, ", [this](const std::string& c) -> R {
        std::lock_guard lock(sim_.Mutex());
        // atoi reads the digits after "S8, " and gives 0 when there are none.
        weekday = std::atoi(c.c_str() + 4);
        return "";
    });
    // substr(5) drops "S150,", which has no space after its comma, unlike the S6 to S8 prefixes.
    sim.On("S150,", [this](const std::string& c) -> R { std::lock_guard lock(sim_.Mutex()); bandwidth = c.substr(5); return ""; });
    sim.On("S207,", [this](const std::string& c) -> R { std::lock_guard lock(sim_.Mutex()); param207 = c.substr(5); return ""; });
    sim.On("R3,1", [this](const std::string&) -> R { std::lock_guard lock(sim_.Mutex()); return RunState(); });
    sim.On("M3", [this](const std::string&) -> R { std::lock_guard lock(sim_.Mutex()); running = active = true; return ""; });
    sim.On("M4", [this](const std::string&) -> R { std::lock_guard lock(sim_.Mutex()); running = false; return ""; });
    sim.On("M7,2", [this](const std::string&) -> R {
        std::lock_guard lock(sim_.Mutex());
        files.clear();
        active = running = false;
        selected = recalled = 0;
        return "";
    });
    sim.On("R181", [this](const std::string&) -> R {
        std::lock_guard lock(sim_.Mutex());
        return std::to_string(static_cast<long>(files.size()) + countExtra);
    });
    // The simulator chooses the longest matching prefix, so this handler only gets commands
    // starting with "F" that no longer prefix claims. atoi stops at the comma, so "F3,6" selects
    // file 3.
    sim.On("F", [this](const std::string& c) -> R {  // "F%d,6": select file n of the walk
        std::lock_guard lock(sim_.Mutex());
        int n = std::atoi(c.c_str() + 1);
        if (n < 1 || n > static_cast<int>(files.size()))
            return "\x07No such file";
        selected = n;
        return "";
    });
    sim.On("A", [this](const std::string&) -> R {
        std::lock_guard lock(sim_.Mutex());
        // From no selection, "A" selects file 1. It refuses once the last file is selected.
        if (selected >= static_cast<int>(files.size()))
            return "\x07No more files";
        ++selected;
        return "";
    });
    sim.On("&F101", [this](const std::string&) -> R {
        std::lock_guard lock(sim_.Mutex());
        if (selected < 1 || selected > static_cast<int>(files.size()))
            return "\x07No file selected";
        return files[static_cast<size_t>(selected - 1)].info;
    });
    sim.On("&F102", [this](const std::string&) -> R {
        std::lock_guard lock(sim_.Mutex());
        // A stopped measurement that is not yet stored blocks recall until it is stored or
        // discarded.
        if (active && !running)
            return "WARNING - OVERALL RESET Required";
        if (selected < 1)
            return "\x07No file selected";
        // The next two run-state polls report busy, as a recall in progress would.
        busyPolls = 2;
        recalled = selected;
        return "Recalled";
    });
    sim.On("&F103", [this](const std::string&) -> R {  // store the active measurement
        std::lock_guard lock(sim_.Mutex());
        if (keepsActive)
            return "";
        // The stored measurement becomes the last file, so a walk reaches it last.
        files.push_back({storedActiveInfo, "active measurement"});
        active = false;
        recalled = 0;
        return "";
    });
    sim.On("S1,1", [this](const std::string&) -> R {  // discard it
        std::lock_guard lock(sim_.Mutex());
        if (keepsActive)
            return "";
        active = false;
        recalled = 0;
        return "";
    });
    // The rate switch: answered at the old rate, then the instrument moves.
    sim.On("S2283,", [this](const std::string& c) -> R {
        int code = std::atoi(c.c_str() + 6);
        // A code outside 0 to 7 is still acknowledged but leaves the rate unchanged.
        if (code >= 0 && code < 8)
            sim_.AfterReply([this, code] { sim_.SetInstrumentRate(kRates[code]); });
        return "";
    });
    sim.Reply("S9,", "");
    sim.Reply("S11,1", "");
}

}  // namespace sim

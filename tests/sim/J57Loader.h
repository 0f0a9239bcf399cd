#pragma once
// The J57's boot loader behind "S2633": the prompt, loader records, the
// checksum, the copy to flash and the reboot; and the calibration block
// behind "&Q1" and "&S1". Faults per step.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "J57Setups.h"
#include "J57Sim.h"

namespace sim {

struct LoaderRecordSeen {
    char letter;
    int page, address, half;
};

struct J57Loader {
    std::array<uint8_t, 128> key{};
    std::vector<uint8_t> image = std::vector<uint8_t>(4096 * 128, 0);
    std::vector<LoaderRecordSeen> records;
    int refuseRecord = -1;     // this record (from 0) is answered 'N' once
    bool refuseAlways = false; // every record from refuseRecord on
    bool refuseSilently = false;  // the refused records get no answer at all
    bool badChecksum = false;
    bool refuseErase = false;  // 'P' is answered 'N'
    int failedCopies = 0;      // copies to flash that report an error
    // The cable is pulled in place of the answer to this record (from 0), or
    // in the middle of the copy to flash; when it was.
    int hangupAtRecord = -1;
    bool hangupInCopy = false;
    std::chrono::steady_clock::time_point hangupAt{};
    bool rebooted = false;
    bool aborted = false;  // left by ESC; back to answering commands
    // Leaves only on the whole escape, ESC ESC ESC CR; any other byte is
    // taken as loader input.
    bool wholeEscape = false;
    // Runs as the instrument restarts on its new firmware, on the
    // simulator's thread: a new revision, lost replies.
    std::function<void()> onRestart;
    std::string version;

    std::array<uint8_t, 63> calBlock{};
    bool badInnerCrc = false, badOuterCrc = false;
    PacketReceiver calReceiver;
    std::string calWritten;  // the 65 bytes of the restore

    void Install(J57Sim& sim);

private:
    void Run(J57Sim& sim);
    void SendFlash(J57Sim& sim);
    void Hangup(J57Sim& sim);
};

}  // namespace sim

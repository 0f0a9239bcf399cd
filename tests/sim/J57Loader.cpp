/*
 * Stands in for the J57's boot loader and its calibration block. "S2633, " stores the version,
 * sends no checked reply and starts Run once that frame has been handled. Run then holds the line
 * on the simulator's thread, answering loader bytes until a timeout, an escape, a reboot or a
 * hangup. "&Q1" follows its reply with a CRC-framed calibration block, and "&S1" receives a
 * 65-byte block into calWritten. The public fault fields choose which step answers wrongly.
 */
#include "J57Loader.h"

#include <chrono>
#include <thread>

#include "GFCrc16.h"

namespace sim {

namespace {
constexpr char kEsc = 27;
}

void J57Loader::Install(J57Sim& sim)
{
    sim.On("S2633, ", [this, &sim](const std::string& c) {
        version = c.substr(7);
        sim.AfterReply([this, &sim] { Run(sim); });
        // No reply here: the 'L' that Run writes is the first thing the program sees.
        return std::optional<std::string>();  // the loader answers with single characters
    });
    sim.On("&Q1", [this, &sim](const std::string&) {
        // "CAL" and the 63 block bytes make 66. The inner CRC brings it to 68, and the outer CRC
        // covers all 68 bytes.
        std::string frame = "CAL" + std::string(calBlock.begin(), calBlock.end());
        // The inner CRC skips block byte 0. XOR with 1 flips its low bit when a bad CRC is wanted.
        uint16_t inner = GFCrc16::CalculateBlock(calBlock.data() + 1, 62, 0xCA53) ^ (badInnerCrc ? 1 : 0);
        frame += static_cast<char>(inner >> 8);
        frame += static_cast<char>(inner & 0xFF);
        uint16_t outer = GFCrc16::CalculateBlock(frame.data(), 68, 0) ^ (badOuterCrc ? 1 : 0);
        frame += static_cast<char>(outer >> 8);
        frame += static_cast<char>(outer & 0xFF);
        frame += '\r';
        // The frame is sent right after the "Recv Binary!" reply line.
        sim.FollowReply(frame);
        return std::optional<std::string>("Recv Binary!");
    });
    sim.On("&S1", [this, &sim](const std::string&) {
        calReceiver.Begin(sim, 65, [this](const std::string& data) { calWritten = data; });
        return std::optional<std::string>("Send Binary!");
    });
}

void J57Loader::Hangup(J57Sim& sim)
{
    hangupAt = std::chrono::steady_clock::now();
    sim.Hangup();
}

void J57Loader::SendFlash(J57Sim& sim)
{
    if (hangupInCopy) {
        // The copy has begun when the cable goes: the answers so far are read.
        sim.Write(std::string(10, 'A'));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Hangup(sim);
        return;
    }
    std::string stream(64, 'A');
    if (failedCopies > 0) {
        --failedCopies;
        // A single 'X' among the 64 answers marks the copy as failed. The program's 'R' retry then
        // gets a fresh copy.
        stream[10] = 'X';
    }
    sim.Write(stream + kEsc + kEsc);
}

void J57Loader::Run(J57Sim& sim)
{
    sim.Write("L");
    int promptsP = 0;
    bool flashing = false;
    for (;;) {
        // Five seconds of silence ends the session without a reboot.
        int c = sim.ReadByte(5000);
        if (c < 0)
            return;
        if (c == '\r') {
            sim.Write("R");
        } else if (c == 'R' && flashing) {  // retry of a failed copy
            sim.Write("A");
            SendFlash(sim);
        } else if (c == 'R' || c == 'E') {
            // An 'R' record has a 132-byte body and an 'E' record a 4-byte one. A short read ends
            // the session.
            std::string body = sim.Read(c == 'R' ? 132 : 4, 1000);
            if (body.size() != (c == 'R' ? 132u : 4u))
                return;
            const auto* b = reinterpret_cast<const uint8_t*>(body.data());
            unsigned sum = 0;
            // The body's bytes must add up to zero mod 256.
            for (uint8_t x : body)
                sum += x;
            const int index = static_cast<int>(records.size());
            if (index == hangupAtRecord) {
                Hangup(sim);
                return;
            }
            // A refused record is not stored, so its index comes round again on the resend.
            // Without refuseAlways, only the first attempt is refused.
            if ((sum & 0xFF) != 0 || (refuseRecord >= 0 && index >= refuseRecord)) {
                if (!refuseAlways)
                    refuseRecord = -1;
                if (!refuseSilently)
                    sim.Write("N");
                continue;
            }
            records.push_back({static_cast<char>(c), b[0], b[1], b[2]});
            int half = b[2] ? 1 : 0;
            // Two 128-byte halves make each block. Page 1, address 64, half 0 gives 2*(64+0)+0 =
            // 128. Page 0, address 130, half 1 gives 2*(1920+2)+1 = 3845.
            int block = b[0] == 0 && b[1] >= 128 ? 2 * (1920 + b[1] - 128) + half : 2 * (b[0] * 64 + b[1] - 64) + half;
            for (int i = 0; i < 128; ++i) {
                // An 'E' record writes 0xFF bytes, through the same transform as data.
                uint8_t data = c == 'R' ? b[3 + i] : 0xFF;
                image[static_cast<size_t>(block * 128 + i)] =
                    static_cast<uint8_t>(data ^ ((i + 1) & 0xF0) ^ key[static_cast<size_t>(i)]);
            }
            sim.Write("A");
        } else if (c == 'C') {
            sim.Write(badChecksum ? "CS12" : "CS00");
        } else if (c == 'P') {
            if (refuseErase) {
                sim.Write("N");
            } else if (++promptsP < 5) {
                sim.Write("p");
            } else {
                sim.Write("\xff");
                flashing = true;
                SendFlash(sim);
                if (hangupInCopy)
                    return;
            }
        } else if (c == 'S') {
            sim.Read(4, 1000);
            rebooted = true;
            if (onRestart)
                onRestart();
            // The restarted instrument answers at 9600 whatever rate was in use before.
            sim.SetInstrumentRate(9600);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            sim.Write("J57 ready\r\n");
            return;
        } else if (c == kEsc) {
            // With wholeEscape, the three bytes after the ESC are read, and if they differ they
            // are dropped and the loader carries on.
            if (wholeEscape && sim.Read(3, 1000) != std::string{kEsc, kEsc, '\r'})
                continue;
            aborted = true;
            return;
        }
    }
}

}  // namespace sim

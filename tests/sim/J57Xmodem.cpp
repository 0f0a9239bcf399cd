/*
 * Plays the instrument's side of an XMODEM send for tests. The "X160" handler schedules Run as a
 * session on the simulator's thread. Run waits for the receiver's start byte, builds each block
 * from a header, the padded data and a CRC-16 or checksum, and sends it until it is acknowledged,
 * then calls End for the EOT exchange. The XmodemSender fault fields are checked in a fixed order
 * before and while each block goes out. The result fields (crcUsed, blocksSent, finished and the
 * time stamps) are written as the session runs.
 */
#include "J57Xmodem.h"

#include <chrono>
#include <thread>

#include "GFCrc16.h"

namespace sim {

namespace {
constexpr char kSoh = 1, kStx = 2, kEot = 4, kAck = 6, kNak = 21, kCan = 24;
}

void XmodemSender::Install(J57Sim& sim)
{
    // On a refusal the reply is BEL plus the text and nothing is scheduled; otherwise the empty
    // reply goes out first and the session starts after it.
    sim.On("X160", [this, &sim](const std::string&) {
        if (!refusal.empty())
            return std::optional<std::string>("\x07" + refusal);
        sim.AfterReply([this, &sim] { Run(sim); });
        return std::optional<std::string>("");
    });
}

void XmodemSender::Run(J57Sim& sim)
{
    int start = -1;
    // Up to 100 reads of 100 ms each give the receiver about ten seconds to start; any other byte
    // is skipped, and with ignoreCrc so is 'C'.
    for (int i = 0; i < 100 && start < 0; ++i) {
        int c = sim.ReadByte(100);
        if (c == 'C' && !ignoreCrc)
            start = c;
        else if (c == kNak)
            start = c;
    }
    if (start < 0)
        return;
    crcUsed = start == 'C';
    const size_t size = use1k ? 1024 : 128;
    // Rounds up: a 300-byte payload in 128-byte blocks gives (300 + 127) / 128 = 3 blocks. An
    // empty payload gives none and goes straight to the EOT.
    size_t count = (payload.size() + size - 1) / size;
    if (endAfterBlocks >= 0 && static_cast<size_t>(endAfterBlocks) < count)
        count = static_cast<size_t>(endAfterBlocks);
    std::string lastBlock;
    for (size_t n = 1; n <= count; ++n) {
        const int number = static_cast<int>(n);
        if (blockDelayMs > 0 && n > 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(blockDelayMs));
        // For one block number, a lone EOT goes out before the stray bytes and then the stall; a
        // hang-up or cancel takes the block's place.
        if (number == loneEotBeforeBlock) {
            if (beforeNoise)
                beforeNoise(1);
            sim.Write(std::string(1, kEot));
            if (onStray)
                onStray();
            if (!KeepSilent(sim))
                return;
        }
        if (number == strayBeforeBlock) {
            if (beforeNoise)
                beforeNoise(stray.size());
            sim.Write(stray);
            if (onStray)
                onStray();
            if (!KeepSilent(sim))
                return;
        }
        if (number == stallBeforeBlock) {
            std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
            sim.DrainInput();
        }
        if (number == hangupBeforeBlock) {
            Hangup(sim, false);
            return;
        }
        if (number == cancelBeforeBlock) {
            sim.Write(std::string{kCan, kCan});
            return;
        }
        std::string data = payload.substr((n - 1) * size, size);
        data.resize(size, '\x1A');
        // The block number wraps at 256: block 256 goes out as 0 with complement 255.
        std::string block{use1k ? kStx : kSoh, static_cast<char>(n & 0xFF), static_cast<char>(255 - (n & 0xFF))};
        block += data;
        if (crcUsed) {
            uint16_t crc = GFCrc16::CalculateBlock(data.data(), data.size(), 0);
            block += static_cast<char>(crc >> 8);
            block += static_cast<char>(crc & 0xFF);
        } else {
            // The checksum is the low byte of the plain sum of the 128 or 1024 data bytes.
            unsigned sum = 0;
            for (unsigned char b : data)
                sum += b;
            block += static_cast<char>(sum & 0xFF);
        }
        for (;;) {
            std::string wire = block;
            const bool corrupted = alwaysCorrupt || (number == corruptBlock && corruptTimes > 0);
            if (corrupted) {
                --corruptTimes;
                // Index 5 is the third data byte behind the 3-byte header. The check was computed
                // before the flip, so the receiver's check fails.
                wire[5] = static_cast<char>(wire[5] ^ 0x55);
            }
            if (number == eotForHeader) {
                // Cleared so that only the first send of this block is hit; the resend after the
                // receiver's NAK goes out intact.
                eotForHeader = -1;
                wire[0] = kEot;
                if (beforeNoise)
                    beforeNoise(1);
            }
            // blocksSent is raised in SendBlock, so this stamps only the very first send.
            if (blocksSent == 0)
                firstBlockAt = std::chrono::steady_clock::now();
            if (number == canCanInBlock) {
                sim.Write(wire.substr(0, 40) + std::string{kCan, kCan});
                return;
            }
            if (number == hangupInBlock) {
                sim.Write(wire.substr(0, 40));
                Hangup(sim, true);
                return;
            }
            if (!SendBlock(sim, number, wire))
                return;
            lastBlock = wire;
            if (corrupted && cancelAfterCorrupt) {
                sim.Write(std::string{kCan, kCan});
                return;
            }
            if (corrupted && hangupAfterCorrupt) {
                Hangup(sim, true);
                return;
            }
            // The noisy wait applies only to a corrupted block with noiseMs set; otherwise the
            // sender waits 3 seconds for one byte.
            int answer = corrupted && noiseMs > 0 ? AnswerThroughNoise(sim) : sim.ReadByte(3000);
            // A repeated last block overwrites this stamp with its later ACK.
            if (answer == kAck && n == count)
                lastAckAt = std::chrono::steady_clock::now();
            if (answer == kAck && number == eotAfterAckOf) {
                if (beforeNoise)
                    beforeNoise(1);
                sim.Write(std::string(1, kEot));
            }
            if (answer == kAck && number == repeatBlock) {
                repeatBlock = -1;
                continue;  // the ACK "got lost": the same block again
            }
            if (answer == kAck)
                break;
            // NAK or 'C' sends the same block again. The corrupt flag is worked out anew, so
            // corruptTimes decides how many sends are garbled.
            if (answer == kNak || answer == 'C')
                continue;
            return;  // CAN, silence or noise: the sender gives up
        }
    }
    End(sim, lastBlock);
}

bool XmodemSender::SendBlock(J57Sim& sim, int number, const std::string& wire)
{
    ++blocksSent;
    // When trickling, any byte from the receiver in a gap ends the transfer: Run returns without
    // an EOT.
    if (number != trickleBlock) {
        sim.Write(wire);
        return true;
    }
    for (size_t i = 0; i < wire.size() && !sim.Stopping(); ++i) {
        sim.Write(wire.substr(i, 1));
        if (onTrickle)
            onTrickle(static_cast<int>(i + 1));
        if (sim.ReadByte(trickleMs) >= 0)
            return false;
    }
    return true;
}

bool XmodemSender::KeepSilent(J57Sim& sim)
{
    if (hangupAfterNoise) {
        Hangup(sim, true);
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(noiseSilenceMs);
    while (std::chrono::steady_clock::now() < end && !sim.Stopping()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // At least 1 ms, since the time left can round down to 0. Bytes other than CAN are
        // dropped, as the silence means.
        if (sim.ReadByte(static_cast<int>(std::max<int64_t>(left.count(), 1))) == kCan)
            return false;
    }
    return true;
}

void XmodemSender::Hangup(J57Sim& sim, bool afterBytes)
{
    // What was just written reaches the receiver before the cable goes: a
    // hang-up discards what the line still holds.
    if (afterBytes)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stamped before the hang-up.
    hangupAt = std::chrono::steady_clock::now();
    sim.Hangup();
}

void XmodemSender::End(J57Sim& sim, const std::string& lastBlock)
{
    // At most 10 EOTs. Any answer other than ACK or NAK, a timeout included, ends the session with
    // finished left false.
    for (int i = 0; i < 10; ++i) {
        sim.Write(std::string(1, kEot));
        int answer = sim.ReadByte(3000);
        if (answer == kAck) {
            finished = true;
            return;
        }
        if (answer != kNak)
            return;
        if (singleEot) {
            // It does not send EOT again, but takes a late ACK.
            for (answer = sim.ReadByte(3000); answer == kNak; answer = sim.ReadByte(3000)) {
            }
            finished = answer == kAck;
            return;
        }
        if (lastBlockForEotNak && !lastBlock.empty()) {
            // It takes the NAK for a request to send its last block again.
            sim.Write(lastBlock);
            ++blocksSent;
            if (sim.ReadByte(3000) != kAck)
                return;
        }
        if (eotRepeatDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(eotRepeatDelayMs));
    }
}

int XmodemSender::AnswerThroughNoise(J57Sim& sim)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
    int noise = 0;
    while (std::chrono::steady_clock::now() < end && !sim.Stopping()) {
        const int answer = sim.ReadByte(noiseMs);
        // A lost answer restarts the noise count. The 3-second limit still runs from the start of
        // the wait.
        if (answer >= 0 && answersLost > 0) {
            --answersLost;
            noise = 0;
            continue;
        }
        if (answer >= 0)
            return answer;
        // Each noiseMs of silence puts one SOH on the line.
        sim.Write(std::string(1, kSoh));
        if (onNoise)
            onNoise(++noise);
    }
    return -1;
}

}  // namespace sim

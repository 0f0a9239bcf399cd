#pragma once
// The J57's XMODEM sender behind "X160": waits for the receiver's start
// ('C' for CRC-16, NAK for checksums), sends 128- or 1024-byte blocks with
// the last one padded with 0x1A, and ends with EOT, repeated while it is
// answered with NAK. Faults per block.
#include <chrono>
#include <functional>
#include <string>

#include "J57Sim.h"

namespace sim {

struct XmodemSender {
    std::string payload;
    bool use1k = false;
    bool ignoreCrc = false;    // answers only a NAK start (an old sender)
    int corruptBlock = -1;     // this block (from 1) is sent corrupted
    int corruptTimes = 0;      // that many times
    bool alwaysCorrupt = false;
    int stallBeforeBlock = -1;
    int stallMs = 0;
    int cancelBeforeBlock = -1;  // CAN CAN instead of this block
    int hangupBeforeBlock = -1;  // the cable is pulled instead of this block
    int hangupInBlock = -1;      // the cable is pulled in the middle of this block's data
    bool hangupAfterNoise = false;    // the cable is pulled right behind the lone EOT or stray bytes
    bool hangupAfterCorrupt = false;  // the cable is pulled right behind a corrupted block
    int repeatBlock = -1;        // sent twice, as if our ACK was lost
    int eotForHeader = -1;       // line noise: this block's header arrives as EOT, once
    bool singleEot = false;      // does not repeat its EOT after a NAK
    bool cancelAfterCorrupt = false;  // CAN CAN right behind a corrupted block
    // Line noise while a corrupted block awaits its answer: a stray byte
    // every noiseMs, each reported to onNoise with its number since the
    // block or since the last answer lost (below). It comes on the line's own
    // clock, so one can cross the receiver's request to send again and
    // arrive where the next block's header belongs. The stray byte is SOH:
    // there it makes that block one more bad block, as noise does on a real
    // line.
    int noiseMs = 0;
    std::function<void(int)> onNoise;
    // The noise swallows that many of the receiver's answers to a corrupted
    // block: the sender goes on waiting, and the receiver, waiting for the
    // block again, meets the noise instead.
    int answersLost = 0;
    std::string refusal;  // "X160" is refused with BEL and this text
    // Line noise: an EOT alone where this block's header belongs, then
    // silence for noiseSilenceMs in which the receiver's answers are lost
    // (all but its cancel, which ends the session); then the block goes out
    // as usual.
    int loneEotBeforeBlock = -1;
    int noiseSilenceMs = 0;
    // Line noise between two blocks: an EOT right behind the receiver's ACK
    // of this block.
    int eotAfterAckOf = -1;
    // How long the sender takes to start each block after the answer to the
    // one before (0: at once). It does not clear what came meanwhile.
    int blockDelayMs = 0;
    int endAfterBlocks = -1;     // sends its EOT after this many blocks: a cut file
    int eotRepeatDelayMs = 0;    // waits this long before it repeats its EOT
    bool lastBlockForEotNak = false;  // answers the NAK to its EOT with its last block again
    // These bytes of noise come right before this block, followed by
    // noiseSilenceMs of silence as after the lone EOT.
    int strayBeforeBlock = -1;
    std::string stray;
    std::function<void()> onStray;  // the stray bytes, or the lone EOT, went out
    // Called right before line noise goes out (a header that arrives as EOT,
    // stray bytes, a lone EOT, an EOT between blocks) with the index of the
    // byte right behind the noise, counted from the first byte written next.
    std::function<void(size_t)> beforeNoise;
    int canCanInBlock = -1;      // this block stops in its data with CAN CAN, then silence
    // The bytes of this block go out one at a time, trickleMs apart, each
    // reported to onTrickle with its number; the sender gives up when the
    // receiver sends anything meanwhile.
    int trickleBlock = -1;
    int trickleMs = 0;
    std::function<void(int)> onTrickle;

    bool crcUsed = false;
    bool finished = false;  // EOT acknowledged
    int blocksSent = 0;
    // When the first block began to go out and when the last block's ACK
    // came (the payload's time on the line).
    std::chrono::steady_clock::time_point firstBlockAt{};
    std::chrono::steady_clock::time_point lastAckAt{};
    // When the line was hung up (hangupBeforeBlock).
    std::chrono::steady_clock::time_point hangupAt{};

    void Install(J57Sim& sim);
    void Run(J57Sim& sim);

private:
    int AnswerThroughNoise(J57Sim& sim);
    // False when the sender gave up.
    bool SendBlock(J57Sim& sim, int number, const std::string& wire);
    // Silence on the line for noiseSilenceMs; false when the receiver
    // cancelled meanwhile.
    bool KeepSilent(J57Sim& sim);
    void Hangup(J57Sim& sim, bool afterBytes);
    // The EOT, repeated while it is answered with NAK; lastBlock is the
    // last block as it went out.
    void End(J57Sim& sim, const std::string& lastBlock);
};

}  // namespace sim

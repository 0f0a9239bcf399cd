/*
 * Reads and changes the instrument's setup directory and moves setup and system-settings blocks
 * over the serial port. Commands go through the BinaryTransferLink; replyText_ is refreshed from
 * it after most of them. A read sends its command, expects "Recv Binary!" and then takes raw bytes
 * straight from the port, flushing input afterwards. A write goes through BinarySend: it expects
 * "Send Binary!", SendPackets then answers each instrument reply with a CRC16 packet, and
 * AwaitVerdict counts the closing bytes. The directory is held in entries_, and the cached system
 * settings in system_, guarded by stale_.
 */
#include "SetupDirList.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "BinaryTransferLink.h"
#include "Clock.h"
#include "GFCrc16.h"
#include "GFTiming.h"
#include "Prompter.h"
#include "SerialPort.h"

namespace {

constexpr uint8_t kStx = 2, kAck = 6, kNak = 21, kCan = 24;
constexpr char kRecvBinary[] = "Recv Binary!";
constexpr char kSendBinary[] = "Send Binary!";
// Indexed by the mode byte at offset 39 of a setup block; its nine entries cover modes 0 to 8
// only.
constexpr const char* kExtensions[] = {".SSA", ".ISM", ".LOG", ".ENV", ".RTA", ".FFT", ".AUD", ".TAL", ".VIB"};

bool BeginsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The transfer waits poll the clock without dispatching window messages.
void Pause(double seconds) { platform::WaitMs(comm::ScaledMs(seconds)); }

}  // namespace

SetupDirList::SetupDirList(SerialPort* port) : port_(port), transfer_(std::make_unique<BinaryTransferLink>(port)) {}

SetupDirList::~SetupDirList() = default;

// The name comes from bytes 1 to 8 and is cut at the first NUL. For example, "ABC" followed by
// NULs with mode 4 gives "ABC.RTA"; with mode 9 or above, no extension is added.
std::string SetupDirList::StoreName(const uint8_t* block)
{
    std::string name(reinterpret_cast<const char*>(block + 1), 8);
    size_t end = name.find('\0');
    if (end != std::string::npos)
        name.resize(end);
    if (block[39] < 9)
        name += kExtensions[block[39]];
    return name;
}

// A non-zero result passes through unchanged. A success with no reply text returns 0. A success
// with any text counts as INVALID_NAME, unless settingWrongCode is set and the text is exactly the
// setting warning, which gives SETTING_WRONG.
int SetupDirList::CommandResult(int result, bool settingWrongCode)
{
    replyText_ = transfer_->GetReplyText();
    if (result != 0 || replyText_.empty())
        return result;
    if (settingWrongCode && replyText_ == "WARNING - Setting Wrong")
        return SETTING_WRONG;
    return INVALID_NAME;
}

// The deadline is fixed up front. With steps 50 and step 0.1 it is AnswerMs(5.0). Each sleep is
// capped both at one scaled step and at the time left. Returns false on a lost port or at the
// deadline, even if some bytes have arrived.
bool SetupDirList::WaitForBytes(int count, int steps, double step)
{
    // A wait for the instrument's answer: it ends as soon as the bytes are
    // there, after steps × step seconds at most.
    const int64_t end = platform::Clock::NowMs() + comm::AnswerMs(steps * step);
    while (port_->RXCount() < count) {
        const int64_t left = end - platform::Clock::NowMs();
        if (left <= 0 || port_->IsLost())
            return false;
        platform::WaitMs(std::min(comm::ScaledMs(step), left));
    }
    return true;
}

int SetupDirList::ReadDirectory(const std::string& pattern)
{
    // Cleared before the port check, so an early return leaves an empty list.
    entries_.clear();
    if (!port_)
        return 0;
    transfer_->SendFlagCommand(true);
    std::string reply;
    if (transfer_->SendCommand("&I1," + pattern, &reply, 40, 2) != 0 || !BeginsWith(reply, kRecvBinary))
        return 0;
    entries_.clear();
    Pause(1.0);
    uint8_t record[IDJ46DirRec::kRecordSize];
    // The instrument ends the stream with more bytes after the last record;
    // a record is only taken while more than one record's worth waits.
    while (port_->RXCount() > static_cast<int>(sizeof record)) {
        if (port_->ReadBlock(record, sizeof record) != 0)
            break;
        entries_.push_back(std::make_unique<IDJ46DirRec>(record));
        // When less than a record's worth is left, a half-second pause lets the stream catch up.
        // If no more than one record is then waiting, the loop ends.
        if (port_->RXCount() < static_cast<int>(sizeof record))
            Pause(0.5);
    }
    // Discards the trailing bytes and any partial record.
    port_->FlushInput();
    return static_cast<int>(entries_.size());
}

std::unique_ptr<IDJ46DirRec> SetupDirList::LookUpEntry(const std::string& name)
{
    platform::WaitCursor cursor;
    // A wildcard name returns null without asking, and lookUpResult_ keeps its previous value.
    if (!port_ || name.find('*') != std::string::npos)
        return nullptr;
    std::string reply;
    int result = transfer_->SendCommand("&I1," + name, &reply, 15, 1);
    lookUpResult_ = result;
    replyText_ = transfer_->GetReplyText();
    std::unique_ptr<IDJ46DirRec> entry;
    if (result == 0 && BeginsWith(reply, kRecvBinary)) {
        Pause(0.5);
        uint8_t record[IDJ46DirRec::kRecordSize];
        if (port_->RXCount() > static_cast<int>(sizeof record) && port_->ReadBlock(record, sizeof record) == 0)
            entry = std::make_unique<IDJ46DirRec>(record);
    }
    port_->FlushInput();
    return entry;
}

bool SetupDirList::GetEntryFlags(const std::string& name, bool& isProtected, bool& isLocked, bool& isActive)
{
    platform::WaitCursor cursor;
    // All three flags are reset first, so a failed look-up reports them as false.
    isProtected = isLocked = isActive = false;
    auto entry = LookUpEntry(name);
    if (!entry)
        return false;
    isProtected = entry->IsProtected();
    isLocked = entry->IsLocked();
    isActive = entry->IsActive();
    return true;
}

int SetupDirList::MakeCurrent(const std::string& name, std::string* text)
{
    std::string reply;
    int result = transfer_->SendCommand("&I2," + name, &reply, 70, 5);
    if (text)
        *text = reply;
    return CommandResult(result, true);
}

int SetupDirList::DeleteSetup(const std::string& name)
{
    return CommandResult(transfer_->SendCommand("&I6," + name, nullptr, 70, 3));
}

int SetupDirList::LockSetup(const std::string& name, bool lock)
{
    // '7' locks the entry and '8' unlocks it.
    return CommandResult(transfer_->SendCommand(std::string("&I") + (lock ? '7' : '8') + "," + name, nullptr, 70, 3));
}

int SetupDirList::StoreSetup(const uint8_t* block)
{
    platform::WaitCursor cursor;
    return BinarySend("&I5," + StoreName(block), block, kSetupSize);
}

uint8_t* SetupDirList::ReadSetupBlock(const std::string& name, uint8_t* destination)
{
    if (!port_ || !destination)
        return nullptr;
    transfer_->SendFlagCommand(true);
    port_->FlushInput();
    std::string reply;
    int result = transfer_->SendCommand("&I4," + name, &reply, 15, 1);
    replyText_ = transfer_->GetReplyText();
    if (result != 0 || !BeginsWith(reply, kRecvBinary))
        return nullptr;
    uint8_t head[4];
    // The header is 4 bytes. The first must be 1, and bytes 1 and 2 form a big-endian count of at
    // least 520; for example, 0x02 0x08 is 520 and passes. The block is read into a local copy, so
    // destination is only written once everything succeeded.
    bool ok = WaitForBytes(4, 50, 0.1) && port_->ReadBlock(head, 1) == 0 && head[0] == 1 &&
              port_->ReadBlock(head + 1, 3) == 0 && (head[1] << 8 | head[2]) >= 520;
    std::array<uint8_t, kSetupSize> block{};
    ok = ok && port_->ReadBlock(block.data(), static_cast<int>(block.size())) == 0;
    port_->FlushInput();
    if (!ok)
        return nullptr;
    std::memcpy(destination, block.data(), block.size());
    return destination;
}

const uint8_t* SetupDirList::GetSetupData(size_t index, uint8_t* destination)
{
    IDJ46DirRec* entry = GetAt(index);
    // An entry whose block is already cached yields null, so each entry's block is fetched once.
    if (!entry || entry->HasBlock())
        return nullptr;
    std::array<uint8_t, kSetupSize> block{};
    if (!ReadSetupBlock(entry->GetName(), block.data()))
        return nullptr;
    entry->Block() = block;
    if (destination)
        std::memcpy(destination, block.data(), block.size());
    return entry->Block().data();
}

const uint8_t* SetupDirList::ReadSystemSettings(bool force, uint8_t* destination)
{
    // The instrument is asked only when forced or when the last read failed. A failure sets
    // stale_, so the cached copy is not returned until a later read succeeds.
    if ((force || stale_) && port_) {
        transfer_->SendFlagCommand(true);
        port_->FlushInput();
        std::string reply;
        int result = transfer_->SendCommand("&Q2", &reply, 15, 1);
        std::array<uint8_t, 232> frame{};
        if (result != 0 || !BeginsWith(reply, kRecvBinary) || !WaitForBytes(232, 100, 0.1)) {
            platform::AppPrompter().Message("J57 not responding!", platform::Icon::Warning);
            stale_ = true;
        } else if (port_->ReadBlock(frame.data(), 232) != 0) {
            platform::AppPrompter().Message("Could not read System settings!", platform::Icon::Warning);
            stale_ = true;
        } else {
            // The 226 settings bytes start at offset 3 of the 232-byte frame; the bytes after
            // offset 229 are not kept.
            std::copy_n(frame.begin() + 3, kSystemSize, system_.begin());
            stale_ = false;
        }
        port_->FlushInput();
    }
    if (stale_)
        return nullptr;
    if (destination)
        std::memcpy(destination, system_.data(), kSystemSize);
    return system_.data();
}

// stale_ is left unchanged; WriteSystemSettings sends system_ exactly as set here.
void SetupDirList::SetSystemSettings(const uint8_t* block) { std::memcpy(system_.data(), block, kSystemSize); }

int SetupDirList::WriteSystemSettings()
{
    platform::WaitCursor cursor;
    return BinarySend("&S2", system_.data(), kSystemSize);
}

void SetupDirList::SendCancel()
{
    // Sends three CAN bytes, a quarter second apart.
    for (int i = 0; i < 3; ++i) {
        uint8_t can = kCan;
        port_->WriteBlock(&can, 1);
        Pause(0.25);
    }
}

void SetupDirList::Trace(const char* text)
{
    // The file is reopened in append mode on each call, so notes accumulate across runs.
    std::ofstream trace(TraceFile(), std::ios::app | std::ios::binary);
    trace << text;
}

// One pass of packets. The instrument answers each with 4 bytes: ACK or NAK
// and a packet number. False when the pass was cancelled.
bool SetupDirList::SendPackets(const uint8_t* data, size_t length)
{
    // offset marks the start of the current packet's data and taken is its length. The first
    // reply, the ready reply, arrives as an ACK with taken at 0, so the first packet starts at
    // offset 0. For example, 513 bytes go as nine packets of 56 and one of 9.
    size_t offset = 0, taken = 0;
    int naks = 0;
    uint8_t number = 0;
    std::vector<uint8_t> packet;
    for (;;) {
        uint8_t answer[4];
        if (!WaitForBytes(4, 20, 0.1) || port_->ReadBlock(answer, 4) != 0) {
            SendCancel();
            return false;
        }
        // Packets are numbered from the instrument's reply. After an ACK the next number is one
        // higher, wrapping at 256 through uint8_t.
        number = answer[1];
        if (answer[0] == kAck) {
            offset += taken;
            if (offset >= length)
                return true;
            number = static_cast<uint8_t>(number + 1);
        } else if (answer[0] == kNak) {
            // The NAK limit counts across the whole pass, not per packet.
            if (++naks > 10) {
                SendCancel();
                return false;
            }
            if (answer[1] == 0)
                offset = 0;  // the instrument starts over, numbering from 0
            else if (!packet.empty()) {
                port_->FlushBoth();
                port_->WriteBlock(packet.data(), static_cast<int>(packet.size()));
                continue;
            }
        } else {
            SendCancel();
            return false;
        }
        taken = std::min(kPacketData, length - offset);
        // The length byte is the whole packet's size: 3 header bytes, the data, 2 CRC bytes and
        // CR. For 56 data bytes that is 62.
        packet.assign({kStx, static_cast<uint8_t>(taken + 6), number});
        packet.insert(packet.end(), data + offset, data + offset + taken);
        uint16_t crc = GFCrc16::CalculateBlock(packet.data(), packet.size(), 0);
        packet.push_back(static_cast<uint8_t>(crc >> 8));
        packet.push_back(static_cast<uint8_t>(crc & 0xFF));
        packet.push_back('\r');
        // Clearing both directions first keeps stale input from being read as the answer to this
        // packet.
        port_->FlushBoth();
        port_->WriteBlock(packet.data(), static_cast<int>(packet.size()));
    }
}

int SetupDirList::AwaitVerdict()
{
    // Only waits; nothing is read, so the caller finds the verdict still in the buffer.
    WaitForBytes(4, 20, 0.1);
    Pause(0.1);
    return port_->RXCount();
}

int SetupDirList::BinarySend(const std::string& command, const uint8_t* data, size_t length)
{
    platform::WaitCursor cursor;
    replyText_.clear();
    if (!port_)
        return SEND_NOT_READY;
    port_->FlushBoth();
    std::string reply;
    int result = transfer_->SendCommand(command, &reply, 70, 1);
    if (result != 0 || !BeginsWith(reply, kSendBinary)) {
        replyText_ = transfer_->GetReplyText();
        return result != 0 ? result : SEND_NOT_READY;
    }
    // The packets are built from this copy made before the passes.
    const std::vector<uint8_t> copy(data, data + length);
    Pause(0.5);
    // This result stands when no ready reply arrives before the first pass.
    result = TRANSFER_SILENT;
    for (int rejected = 0;;) {
        // The instrument's ready reply: 4 bytes.
        if (!WaitForBytes(4, 20, 0.1))
            break;
        // Whether the pass succeeds is decided by the verdict bytes below, not by this call's
        // return value.
        SendPackets(copy.data(), copy.size());
        const int waiting = AwaitVerdict();
        // Four bytes are the verdict alone. Eight are a refusal followed by the next ready reply,
        // which the loop's wait then finds immediately.
        if (waiting < 4 || waiting > 8) {
            port_->FlushInput();
            result = SEND_WRONG_COUNT;
            break;
        }
        uint8_t verdict[4];
        port_->ReadBlock(verdict, 4);
        if (verdict[0] == kAck) {
            result = 0;
            break;
        }
        // A NAK must leave exactly the 4 bytes of the next ready reply behind it.
        if (verdict[0] != kNak || port_->RXCount() != 4) {
            port_->FlushInput();
            result = SEND_WRONG_COUNT;
            break;
        }
        Trace("Retry = TRUE\n");
        // On the third rejected pass the transfer is cancelled with SEND_REJECTED.
        if (++rejected >= 3) {
            SendCancel();
            result = SEND_REJECTED;
            break;
        }
    }
    replyText_ = transfer_->GetReplyText();
    // Runs after every outcome that got past "Send Binary!".
    transfer_->SendFlagCommand(true);
    return result;
}

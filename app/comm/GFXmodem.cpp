#include "GFXmodem.h"

#include <algorithm>
#include <cstdarg>

#include "Clock.h"
#include "ControlChars.h"
#include "GFCrc16.h"
#include "GFSerial.h"
#include "GFTiming.h"

namespace comm {

GFXmodem::GFXmodem(GFSerial& serial, GFMonitor& monitor) : serial_(serial), monitor_(monitor) {}

GFXmodem::~GFXmodem()
{
    // The monitor may be gone already: close without reporting.
    if (file_)
        std::fclose(file_);
}

void GFXmodem::SetStatus(int status)
{
    Status().status = status;
    monitor_.ReportStatus(status);
}

void GFXmodem::SetLost()
{
    if (Status().status == XM_OK)
        SetStatus(XM_PORT_LOST);
}

int GFXmodem::Initialize()
{
    std::string name = Status().fileName;
    Status() = GFTransferStatus();
    Status().fileName = name;
    crc_ = true;
    crcTries_ = 0;
    started_ = false;
    repeatedBlock_ = false;
    blockCans_ = 0;
    lastByteMs_ = platform::Clock::NowMs();
    nextLookMs_ = lastByteMs_;
    return 1;
}

int GFXmodem::ReadByteMs(int64_t ms)
{
    int c = serial_.ReadChar(ms);
    if (c >= 0)
        lastByteMs_ = platform::Clock::NowMs();
    else if (c == GF_READ_FAILED)
        SetLost();
    return c;
}

bool GFXmodem::SilenceOver()
{
    return platform::Clock::NowMs() - lastByteMs_ >= ScaledMs(kSilenceSeconds);
}

bool GFXmodem::LookWhenDue()
{
    const int64_t now = platform::Clock::NowMs();
    if (now < nextLookMs_)
        return true;
    nextLookMs_ = now + ScaledMs(kPollSeconds);
    monitor_.Idle();
    if (CheckForAbort())
        return false;
    if (SilenceOver()) {
        SetStatus(XM_TIMEOUT);
        return false;
    }
    return true;
}

int64_t GFXmodem::PurgeLimitMs()
{
    // The line time of a 1024-byte block with its header and check bytes,
    // since noise in place of a header or right in front of it starts the
    // discard with all of that block still to come, and the time a port may
    // hold the last of them.
    const GFDataFormat* format = serial_.GetDataFormat();
    const int baud = format && format->GetBaudRate() > 0 ? format->GetBaudRate() : 9600;
    const double blockSeconds = 1029.0 * 10.0 / baud;
    return ScaledMs(std::clamp(blockSeconds + kLateSeconds, kCharSeconds, kPurgeMaxSeconds));
}

bool GFXmodem::Purge()
{
    // What is left of a bad block: read until the line is quiet, but no
    // longer than a block takes on the line and a port may hold its last
    // bytes, since noise keeps a line from ever being quiet. What is read
    // here is no sign of life from the sender, so it does not hold off the
    // silence limit. The sender's CAN CAN may come meanwhile: two or more
    // CAN followed by a pause are its cancel, where data bytes of the same
    // value would be followed by more data.
    const int64_t start = platform::Clock::NowMs();
    const int64_t end = start + PurgeLimitMs();
    const int64_t quiet = ScaledMs(kCharSeconds);
    int64_t lastByte = start;
    int cans = 0;
    for (;;) {
        const int64_t now = platform::Clock::NowMs();
        if (now >= end || now - lastByte >= quiet)
            break;
        const int c =
            serial_.ReadChar(std::max<int64_t>(0, std::min({nextLookMs_ - now, end - now, lastByte + quiet - now})));
        if (c == GF_READ_FAILED) {
            SetLost();
            return false;
        }
        if (c >= 0) {
            lastByte = platform::Clock::NowMs();
            cans = c == kCan ? cans + 1 : 0;
        }
        if (!LookWhenDue())
            return false;
    }
    if (cans >= 2) {
        SetStatus(XM_REMOTE_CANCEL);
        return false;
    }
    serial_.RXFlush(0);
    return true;
}

bool GFXmodem::CountError()
{
    // A request after the last error would have the sender send once more
    // into the commands that follow the failed transfer.
    return ++Status().errorCount < kMaxErrors;
}

int GFXmodem::Refuse()
{
    if (Status().status != XM_OK)
        return 0;  // the wait for the block's byte ended the transfer
    const bool askAgain = CountError();
    if (Purge() && askAgain)
        SendNAK();
    return 0;
}

int GFXmodem::AwaitByte(double seconds)
{
    const int64_t start = platform::Clock::NowMs();
    const int64_t end = start + AnswerMs(seconds);
    int64_t nextReport = start + ScaledMs(kCharSeconds);
    for (;;) {
        // The look is due by the clock, not when a read comes back empty:
        // bytes that trickle in faster than the poll would otherwise keep
        // the window frozen and Cancel unseen.
        const int64_t wait = std::min(end, nextLookMs_) - platform::Clock::NowMs();
        const int c = ReadByteMs(std::max<int64_t>(wait, 0));
        if (Status().status != XM_OK)
            return -1;  // the port is lost
        if (!LookWhenDue())
            return -1;
        if (c >= 0)
            return c;
        const int64_t now = platform::Clock::NowMs();
        if (now >= end)
            return -1;
        // A status report a second lets the monitor show a stall.
        if (now >= nextReport) {
            monitor_.ReportStatus(XM_OK);
            nextReport = now + ScaledMs(kCharSeconds);
        }
    }
}

int GFXmodem::GetFirstCharacter()
{
    const double wait = started_ || !crc_ ? kBlockSeconds : kStartSeconds;
    const int c = AwaitByte(wait);
    if (c < 0) {
        if (Status().status != XM_OK)
            return 0;
        if (!started_ && crc_ && ++crcTries_ >= kCrcTries)
            crc_ = false;  // the sender does not know CRC: plain checksums
        if (CountError())
            SendNAK();
        return 0;
    }
    return TakeFirstCharacter(c);
}

int GFXmodem::TakeFirstCharacter(int c)
{
    switch (c) {
    case kSoh: Status().firstChar = FIRST_SOH; return 1;
    case kStx: Status().firstChar = FIRST_STX; return 1;
    case kEot: Status().firstChar = FIRST_EOT; return 1;
    case kCan: {
        const int next = AwaitByte(kCharSeconds);
        if (Status().status != XM_OK)
            return 0;  // the port is lost, or the wait ended the transfer
        if (next == kCan) {
            SetStatus(XM_REMOTE_CANCEL);
            return 0;
        }
        [[fallthrough]];
    }
    default: Status().firstChar = FIRST_OTHER; return 1;
    }
}

int GFXmodem::ReadBlockByte()
{
    // A header that was a noise byte starts a block that comes only as fast
    // as the noise: the window is served and Cancel seen while it trickles.
    const int c = AwaitByte(kCharSeconds);
    if (c >= 0) {
        blockCans_ = c == kCan ? blockCans_ + 1 : 0;
    } else if (blockCans_ >= 2 && Status().status == XM_OK) {
        // Data bytes of that value would have been followed by more data:
        // two CAN and then a pause are the sender's cancel.
        SetStatus(XM_REMOTE_CANCEL);
    }
    return c;
}

int GFXmodem::GetBlockNumber()
{
    repeatedBlock_ = false;
    blockCans_ = 0;
    number_ = ReadBlockByte();
    complement_ = number_ < 0 ? -1 : ReadBlockByte();
    return complement_ < 0 ? Refuse() : 1;
}

int GFXmodem::ReadDataForBlock()
{
    const int length = Status().blockLength;
    data_.resize(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        int c = ReadBlockByte();
        if (c < 0)
            return Refuse();
        data_[static_cast<size_t>(i)] = static_cast<uint8_t>(c);
    }
    return 1;
}

int GFXmodem::GetChecksum()
{
    int first = ReadBlockByte();
    if (first < 0)
        return Refuse();
    check_ = static_cast<unsigned>(first);
    if (crc_) {
        int second = ReadBlockByte();
        if (second < 0)
            return Refuse();
        check_ = check_ << 8 | static_cast<unsigned>(second);
    }
    return 1;
}

int GFXmodem::CheckBlockNumber()
{
    if ((number_ + complement_) != 0xFF)
        return Refuse();
    const int expected = Status().blockNumber & 0xFF;
    if (number_ == expected)
        return 1;
    if (number_ == ((expected + 0xFF) & 0xFF)) {
        // The sender missed our ACK and sent the block again: take it as
        // acknowledged, keep the copy we have.
        repeatedBlock_ = true;
        SendACK();
        return 0;
    }
    return Refuse();
}

int GFXmodem::VerifyChecksum()
{
    unsigned computed;
    if (crc_) {
        computed = GFCrc16::CalculateBlock(data_.data(), data_.size(), 0);
    } else {
        computed = 0;
        for (uint8_t b : data_)
            computed += b;
        computed &= 0xFF;
    }
    if (computed != check_)
        return Refuse();
    started_ = true;
    Status().transferKind = crc_ ? 2 : 1;
    return 1;
}

int GFXmodem::SendACK()
{
    if (serial_.WriteChar(kAck) != 0) {
        SetStatus(serial_.IsLost() ? XM_PORT_LOST : XM_ACK_FAILED);
        return 0;
    }
    return 1;
}

int GFXmodem::SendNAK(bool plain)
{
    const int c = !plain && !started_ && crc_ ? 'C' : kNak;
    if (serial_.WriteChar(c) != 0) {
        SetStatus(serial_.IsLost() ? XM_PORT_LOST : XM_NAK_FAILED);
        return 0;
    }
    return 1;
}

int GFXmodem::OpenFile()
{
    Cleanup();
    file_ = std::fopen(Status().fileName.c_str(), "wb");
    if (!file_) {
        SetStatus(XM_FILE_OPEN);
        return 0;
    }
    return 1;
}

void GFXmodem::Cleanup()
{
    if (file_) {
        if (std::fclose(file_) != 0 && Status().status == XM_OK)
            SetStatus(XM_WRITE_FAILED);
        file_ = nullptr;
    }
}

bool GFXmodem::WriteBlock()
{
    long length = Status().blockLength;
    const auto& s = Status();
    if ((s.transferKind == 2 || s.transferKind == 4) && s.fileLength > 0 && s.bytesReceived + length > s.fileLength)
        length = s.fileLength > s.bytesReceived ? s.fileLength - s.bytesReceived : 0;
    return length == 0 ||
           std::fwrite(data_.data(), 1, static_cast<size_t>(length), file_) == static_cast<size_t>(length);
}

int GFXmodem::CheckForAbort()
{
    if (monitor_.CheckAbort() == XM_USER_ABORT) {
        SetStatus(XM_USER_ABORT);
        return 1;
    }
    return 0;
}

void GFXmodem::Message(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    monitor_.ShowText(text);
}

}  // namespace comm

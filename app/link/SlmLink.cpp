#include "SlmLink.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "CheckCharacter.h"
#include "Clock.h"
#include "GFTiming.h"
#include "LineGate.h"
#include "SerialPort.h"
#include "XmodemReceiver.h"

SlmLink::SlmLink(SerialPort* port) : port_(port) {}

SlmLink::~SlmLink() = default;

void SlmLink::WaitSeconds(double seconds, int64_t startMs)
{
    const int64_t now = platform::Clock::NowMs();
    const int64_t start = startMs ? startMs : now;
    const int64_t left = start + comm::ScaledMs(seconds) - now;
    if (left > 0)
        platform::WaitMsPumping(left);
    else
        platform::Pump();
}

void SlmLink::SetLastErrorReply(const std::string& text)
{
    // The slot holds 51 characters; a longer refusal is cut to it.
    lastErrorReply_ = text.substr(0, kErrorReplyMax);
}

void SlmLink::ForgetFirmwareRevision()
{
    if (LineGate::MayTalk())
        firmwareRevision_.clear();
}

bool SlmLink::TakeActiveMeasurementResolved()
{
    return LineGate::MayTalk() && std::exchange(activeResolved_, false);
}

int SlmLink::SendCommand(const std::string& command, std::string* reply, int replyMax, int timeout, int tries)
{
    // The tries and the waits between them are one exchange. Refused, it
    // changes nothing: the result, the replies and the kept answers stay
    // those of the conversation that has the line.
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    if (!port_)
        return lastResult_ = NOT_CONNECTED;
    if (port_->IsLost())
        return lastResult_ = SerialPort::PORT_LOST;
    port_->FlushBoth();
    lastResult_ = 0;
    if (reply)
        reply->clear();
    reply_.clear();
    command_ = command;
    if (timeout != 0)
        port_->SetTimeout(timeout);
    const int max = reply ? (replyMax > 0 ? replyMax : 1) : 100;
    const char check = slm::CheckCharacter(command);
    const std::string frame = command + check + "\r\n";
    // A refusal is read whole, however short the reply maximum: a cut one
    // would fail its check and be asked for again.
    std::vector<char> line(static_cast<size_t>(std::max(max, SerialPort::kRefusalLineMax)) + 1);
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0)
            WaitSeconds(0.1);
        // Leftovers of an earlier reply would be taken for this one.
        for (int drains = 0; port_->RXCount() > 0 && drains < 20; ++drains) {
            int n = 0;
            port_->ReadLine(line.data(), &n, 0, max);
            port_->FlushBoth();
            WaitSeconds(0.1);
        }
        if (int sent = port_->SendText(frame); sent != 0)
            return lastResult_ = sent;
        int n = 0;
        if (int read = port_->ReadLine(line.data(), &n, 0, max); read != 0)
            return lastResult_ = read;
        if (n == 1 && line[0] == '\n')
            if (int read = port_->ReadLine(line.data(), &n, 0, max); read != 0)
                return lastResult_ = read;
        if (int read = port_->ReadRestOfRefusal(line.data(), &n); read != 0)
            return lastResult_ = read;
        auto parts = slm::SplitReply(std::string_view(line.data(), static_cast<size_t>(n)), check);
        if (!parts || !parts->valid)
            continue;
        reply_ = parts->text;
        if (reply)
            *reply = parts->text.substr(0, static_cast<size_t>(max));
        SetLastErrorReply(reply_.find('\x07') != std::string::npos ? reply_ : std::string());
        return lastResult_ = 0;
    }
    return lastResult_ = CHECKSUM_FAILURE;
}

int SlmLink::Sync()
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    platform::WaitCursor cursor;
    if (!port_)
        return lastResult_ = NOT_CONNECTED;
    port_->SendRaw("@@", false);
    char line[513];
    int n = 0;
    reply_.clear();
    const int read = port_->ReadLine(line, &n, 0, 512);
    if (read == SerialPort::PORT_LOST)
        return lastResult_ = read;
    if (read != 0 || n == 0 || line[0] == '\r' || line[0] == '\n')
        return lastResult_ = NO_RESPONSE;
    reply_.assign(line, static_cast<size_t>(n));
    return lastResult_ = 0;
}

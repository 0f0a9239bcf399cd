/*
 * Sends a command framed with its check character, reads the checked reply and retries a garbled
 * one; the flag command gets one more send after a pause. Every exit stores its result in
 * lastResult_, and a reply that contains a BEL leaves its text in refusal_.
 */
#include "BinaryTransferLink.h"

#include <algorithm>
#include <vector>

#include "CheckCharacter.h"
#include "Clock.h"
#include "GFTiming.h"
#include "SerialPort.h"
#include "SlmLink.h"

int BinaryTransferLink::SendCommand(const std::string& command, std::string* reply, int replyMax, int timeout)
{
    if (reply)
        reply->clear();
    if (!port_ || !port_->IsOpen())
        return lastResult_ = SlmLink::NOT_CONNECTED;
    if (timeout != 0)
        port_->SetTimeout(timeout);
    // A replyMax of 0 or less still lets one character through, and the buffer always holds a full
    // refusal line plus one byte.
    const int max = replyMax > 0 ? replyMax : 1;
    const char check = slm::CheckCharacter(command);
    const std::string frame = command + check;
    std::vector<char> line(static_cast<size_t>(std::max(max, SerialPort::kRefusalLineMax)) + 1);
    lastResult_ = 0;
    // There are up to six tries. A reply whose check character does not match is sent again after
    // both directions are flushed and a scaled wait of 0.1 s times the try number. Any port error
    // ends the loop at once.
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (attempt > 0) {
            port_->FlushBoth();
            platform::WaitMs(comm::ScaledMs(0.1 * attempt));
        }
        // SendRaw discards pending input, paces each character and ends with CR.
        if (int sent = port_->SendRaw(frame, true); sent != 0)
            return lastResult_ = sent;
        int n = 0;
        if (int read = port_->ReadLine(line.data(), &n, 0, max); read != 0)
            return lastResult_ = read;
        if (int read = port_->ReadRestOfRefusal(line.data(), &n); read != 0)
            return lastResult_ = read;
        auto parts = slm::SplitReply(std::string_view(line.data(), static_cast<size_t>(n)), check);
        if (!parts || !parts->valid)
            continue;
        if (reply)
            *reply = parts->text.substr(0, static_cast<size_t>(max));
        size_t bel = parts->text.find('\x07');
        // The instrument puts its BEL first; the message follows it.
        refusal_ = bel == std::string::npos ? std::string() : parts->text.substr(1);
        return lastResult_ = 0;
    }
    return lastResult_ = SlmLink::CHECKSUM_FAILURE;
}

int BinaryTransferLink::SendFlagCommand(bool flag)
{
    const std::string command = flag ? "@" : "S205,0F";
    // A success or a lost port is final. Any other failure gets one more send a scaled second
    // later.
    if (int result = SendCommand(command, nullptr, 8, 3); result == 0 || result == SerialPort::PORT_LOST)
        return result;
    platform::WaitMs(comm::ScaledMs(1.0));
    return SendCommand(command, nullptr, 8, 3);
}

/*
 * Wraps one serial port of the comm library. Open resolves the port number to a device, creates
 * the port and serial objects and applies the stored settings; Close drops them. Every read, write
 * and break first takes an exchange hold from LineGate. SetBaud, SetTimeout and the flushes only
 * ask MayTalk. A device the library reports lost turns failures into PORT_LOST.
 */
#include "SerialPort.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Clock.h"
#include "GFTiming.h"
#include "LineGate.h"
#include "PortResolver.h"
#include "Profile.h"

SerialPort::SerialPort(int portNumber)
{
    // A number below 1 becomes port 1 but leaves INVALID_PORT as the last result, which every
    // return of Open overwrites.
    if (portNumber < 1) {
        lastResult_ = INVALID_PORT;
        portNumber = 1;
    }
    portIndex_ = portNumber - 1;
}

SerialPort::~SerialPort() { Close(); }

int64_t SerialPort::TimeoutMs() const { return comm::AnswerMs(timeout_); }

int SerialPort::Open()
{
    platform::WaitCursor cursor;
    if (open_)
        Close();
    platform::PortResolver resolver(platform::AppProfile());
    // The device is resolved afresh on each Open, so GetDevice names the one last tried even when
    // opening fails.
    device_ = resolver.Resolve(platform::PortResolver::PortName(portIndex_ + 1));
    openError_ = 0;
    port_ = comm::CreateComPort(device_, 32000, 4000);
    if (!port_)
        return lastResult_ = OPEN_FAILED;
    openError_ = port_->SystemError();
    serial_ = std::make_unique<comm::GFSerial>(*port_);
    if (int error = serial_->GetCommError(); error != 0) {
        serial_.reset();
        port_.reset();
        return lastResult_ = error == comm::GF_NO_SUCH_PORT ? INVALID_PORT : OPEN_FAILED;
    }
    line_ = serial_->GetLineStatus();
    format_ = serial_->GetDataFormat();
    // The stored parity, stop bits, data length and rate are applied in that order; the first
    // nonzero status skips the rest and closes the port.
    if (!line_ || !format_ || format_->Parity(parity_) != 0 || format_->StopBits(stopBits_) != 0 ||
        format_->DataLength(dataBits_) != 0 || format_->BaudRate(baud_) != 0) {
        Close();
        return lastResult_ = OPEN_FAILED;
    }
    open_ = true;
    line_->Dtr(dtr_);
    line_->Rts(rts_);
    line_->SetHandShake(handshake_ ? 1 : 0, handshake_ ? 1 : 0);
    return lastResult_ = OK;
}

int SerialPort::Close()
{
    serial_.reset();
    port_.reset();
    line_ = nullptr;
    format_ = nullptr;
    open_ = false;
    return 0;
}

int SerialPort::SetBaud(int rate)
{
    if (!LineGate::MayTalk())
        return LINE_BUSY;
    // The rate is stored even while closed, for Open to apply, and stays stored when the open port
    // refuses it, so GetBaud reports it.
    baud_ = rate;
    if (open_ && format_ && format_->BaudRate(rate) != 0)
        return BAUD_REFUSED;
    return OK;
}

int SerialPort::SetTimeout(int seconds)
{
    int previous = timeout_;
    if (!LineGate::MayTalk())
        return previous;
    // Zero means the 2-second default: SetTimeout(0) stores 2 and returns the former value.
    timeout_ = seconds == 0 ? 2 : seconds;
    return previous;
}

void SerialPort::SendBreak(int ms)
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return;
    if (open_ && line_)
        line_->SendBreak(static_cast<int>(comm::ScaledMs(ms / 1000.0)));
}

int SerialPort::ReadLine(char* buffer, int* count, int, int max)
{
    if (count)
        *count = 0;
    // Cleared before the hold is asked for, so even a refused caller finds an empty string.
    buffer[0] = 0;
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    if (!serial_ || max <= 0)
        return NO_RESPONSE;
    serial_->Drain();
    // Reads up to byte 10 (LF) or max bytes within the scaled time-out; buffer[n] uses the extra
    // byte the caller must provide.
    int n = serial_->GetString(buffer, max, 10, TimeoutMs());
    buffer[n] = 0;
    if (count)
        *count = n;
    // A line cut short by the loss is no reply either; the loss is what
    // the caller must learn.
    if (serial_->IsLost() && (n == 0 || buffer[n - 1] != '\n'))
        return lastResult_ = PORT_LOST;
    return n > 0 ? OK : NO_RESPONSE;
}

int SerialPort::ReadRestOfRefusal(char* buffer, int* count)
{
    int& n = *count;
    if (n <= 0 || buffer[0] != '\x07')
        return OK;
    // Appends reads until the line ends in LF or fills kRefusalLineMax: 80 bytes already read
    // leave room for 432 more.
    while (n < kRefusalLineMax && buffer[n - 1] != '\n') {
        int more = 0;
        const int read = ReadLine(buffer + n, &more, 0, kRefusalLineMax - n);
        if (read == PORT_LOST)
            return read;
        // A time-out or refused hold ends the loop with what was collected, still returning OK.
        if (read != OK)
            break;
        n += more;
    }
    return OK;
}

int SerialPort::ReadBlock(void* buffer, int count)
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    if (!serial_)
        return BLOCK_TIMEOUT;
    serial_->Drain();
    auto* out = static_cast<uint8_t*>(buffer);
    int done = 0;
    // Takes whatever is buffered and waits only when nothing is, so bytes arriving within each
    // time-out keep the read alive.
    while (done < count) {
        int n = serial_->GetBuffer(out + done, count - done);
        if (n > 0) {
            done += n;
            continue;
        }
        // Inactivity time-out: it starts again whenever bytes arrive.
        if (!serial_->WaitForInput(TimeoutMs()))
            return lastResult_ = serial_->IsLost() ? PORT_LOST : BLOCK_TIMEOUT;
    }
    return OK;
}

int SerialPort::ReadChar(int* wait)
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    // A refused hold looks to the caller like a time-out: 0 with wait set to 1.
    if (!hold) {
        if (wait)
            *wait = 1;
        return 0;
    }
    if (!serial_) {
        lastResult_ = NOT_OPEN;
        if (wait)
            *wait = NOT_OPEN;
        return 0;
    }
    // A wait of 5 reads within 5 seconds; a null wait or one below 1 uses the port time-out.
    int seconds = wait && *wait >= 1 ? *wait : timeout_;
    int c = serial_->ReadChar(comm::AnswerMs(seconds));
    if (c < 0) {
        // Only the library's read failure counts as a lost port; any other negative result is a
        // time-out.
        lastResult_ = c == comm::GF_READ_FAILED ? PORT_LOST : CHAR_TIMEOUT;
        if (wait)
            *wait = 1;
        return 0;
    }
    if (wait)
        *wait = 0;
    return c;
}

int SerialPort::WriteBlock(const void* buffer, int count)
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    if (!serial_ || serial_->PutBuffer(buffer, count) != 0)
        return serial_ && serial_->IsLost() ? PORT_LOST : WRITE_FAILED;
    return OK;
}

void SerialPort::DrainOutput(int count)
{
    if (!serial_)
        return;
    serial_->Drain();
    // A USB adapter reports its queue empty while its own buffer still holds
    // the bytes: give them their time on the line (10 bits a character) and
    // a margin for the adapter.
    if (count > 0 && baud_ > 0)
        platform::WaitMs((static_cast<int64_t>(count) * 10000 + baud_ - 1) / baud_ + kDrainMarginMs);
}

int SerialPort::SendRaw(const std::string& text, bool pace)
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    if (!serial_)
        return lastResult_ = WRITE_FAILED;
    inputFound_ = serial_->RXCount();
    serial_->RXFlush(0);
    std::string line = text + '\r';
    for (char c : line) {
        lastCharResult_ = serial_->WriteChar(static_cast<unsigned char>(c));
        if (lastCharResult_ != 0)
            return lastResult_ = serial_->IsLost() ? PORT_LOST : WRITE_FAILED;
        if (pace)
            platform::WaitMsPumping(comm::ScaledMs(0.01));
    }
    return OK;
}

int SerialPort::SendFormatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A va_list can be walked only once, so the measuring pass uses a copy.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0 || !serial_) {
        va_end(args);
        return WRITE_FAILED;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    return SendText(std::string(text.data(), static_cast<size_t>(length)));
}

int SerialPort::SendText(const std::string& text)
{
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return LINE_BUSY;
    if (!serial_)
        return WRITE_FAILED;
    // Pending input would be taken for the reply: discard it and wait (a
    // bounded time) until nothing more comes in.
    const int64_t end = platform::Clock::NowMs() + TimeoutMs();
    do {
        serial_->RXFlush(0);
    } while (serial_->RXCount() > 0 && !serial_->IsLost() && platform::Clock::NowMs() < end);
    if (serial_->PutString(text.c_str()) <= 0 && !text.empty())
        return serial_->IsLost() ? PORT_LOST : WRITE_FAILED;
    return OK;
}

void SerialPort::FlushInput()
{
    if (serial_ && LineGate::MayTalk())
        serial_->RXFlush(0);
}

void SerialPort::FlushOutput()
{
    if (serial_ && LineGate::MayTalk())
        serial_->TXFlush();
}

void SerialPort::WaitSeconds(float seconds) { platform::WaitMsPumping(comm::ScaledMs(seconds)); }

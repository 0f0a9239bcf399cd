#pragma once
// The program's one handle on a PC serial port: the line settings, and the
// reads, writes and waits on which the instrument protocol is built.
// Port numbers are the instrument world's "COMn"; PortResolver maps them to
// devices. Every read and write takes the instrument's line (LineGate): a
// caller the line refuses gets LINE_BUSY and changes nothing of the port,
// whose result, input, rate and time-out stay as the holder left them.
#include <cstdint>
#include <memory>
#include <string>

#include "GFSerial.h"
#include "LinkResult.h"

class SerialPort {
public:
    using enum linkresult::LinkResult;

    explicit SerialPort(int portNumber = 1);
    virtual ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    int Open();
    int Close();
    // A caller that the line refuses changes neither the rate nor the
    // time-out of the conversation that holds it (LINE_BUSY; the time-out
    // as it was).
    int SetBaud(int rate);
    int GetBaud() const { return baud_; }
    // Seconds; 0 sets 2. Returns the previous value.
    int SetTimeout(int seconds);
    int GetTimeout() const { return timeout_; }
    void SendBreak(int ms);
    void SetHandshake(bool on) { handshake_ = on; }

    // Up to LF (kept), at most max bytes, within the time-out; buffer must
    // hold max + 1 bytes and is always terminated. 0, NO_RESPONSE or PORT_LOST.
    int ReadLine(char* buffer, int* count, int unused, int max);
    // A reply line whose first byte is BEL is the instrument's refusal, which
    // may be longer than the reply maximum: after the count bytes already in
    // buffer, the rest of such a line up to its LF or kRefusalLineMax bytes
    // (buffer must hold kRefusalLineMax + 1). Any other line is left as it
    // is. 0, or PORT_LOST; a line that never ends is left to its check.
    int ReadRestOfRefusal(char* buffer, int* count);
    static constexpr int kRefusalLineMax = 512;
    // Exactly count bytes; the time-out restarts whenever bytes arrive.
    // 0, BLOCK_TIMEOUT or PORT_LOST.
    int ReadBlock(void* buffer, int count);
    // One character within wait seconds (below 1: the port time-out); wait
    // becomes 1 on a time-out or a lost port (last result PORT_LOST), -12
    // without a port, else 0.
    int ReadChar(int* wait = nullptr);
    int WriteBlock(const void* buffer, int count);
    // Waits until the last count bytes written have left the line: a flush
    // of the output or a rate change before then would cut them off.
    void DrainOutput(int count);
    static constexpr int64_t kDrainMarginMs = 50;
    // Discards waiting input, then writes the text (0.01 s after each
    // character when paced) and CR.
    int SendRaw(const std::string& text, bool pace);
    // Discards pending input and waits (within the time-out) until none
    // comes in, then writes the text in one piece: 0, WRITE_FAILED or
    // PORT_LOST.
    int SendText(const std::string& text);
    // SendText of the printf-style formatted text.
    virtual int SendFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Waits keeping the window alive.
    void WaitSeconds(float seconds);

    bool IsOpen() const { return open_; }
    // The result of the last read or write that had the line: a refused
    // caller learns of its refusal from what it called, not from here.
    int GetLastResult() const { return lastResult_; }
    int GetPortIndex() const { return portIndex_; }
    // The device of the last Open, and the system's reason (an errno value)
    // when that Open failed, else 0.
    const std::string& GetDevice() const { return device_; }
    int GetOpenError() const { return openError_; }
    // The open device went away; the system's reason (an errno value, 0
    // for a hang-up that gave none).
    bool IsLost() const { return serial_ && serial_->IsLost(); }
    int GetLostError() const { return serial_ ? serial_->LostError() : 0; }
    // Looks at the line now: true when the device has gone away, which a
    // wait that reads nothing would not learn.
    bool LooksLost()
    {
        if (serial_ && !serial_->IsLost())
            serial_->RXCount();
        return IsLost();
    }
    int GetInputFound() const { return inputFound_; }
    // The library's serial object (null while closed).
    comm::GFSerial* Serial() { return serial_.get(); }
    int RXCount() { return serial_ ? serial_->RXCount() : 0; }
    // What another conversation has on the line is not a refused caller's
    // to discard: both do nothing for it.
    void FlushInput();
    void FlushOutput();
    void FlushBoth()
    {
        FlushInput();
        FlushOutput();
    }
    // Milliseconds of the port time-out, scaled.
    int64_t TimeoutMs() const;

private:
    int baud_ = 9600;
    int dataBits_ = 8;
    comm::GFDataFormat* format_ = nullptr;
    int dtr_ = 1;
    int lastCharResult_ = 0;
    int lastResult_ = 0;
    comm::GFLineStatus* line_ = nullptr;
    bool open_ = false;
    char parity_ = 'N';
    std::unique_ptr<comm::GFSerial> serial_;
    int portIndex_ = 0;
    std::string device_;
    int openError_ = 0;
    std::unique_ptr<comm::GFComPort> port_;
    int inputFound_ = 0;
    int rts_ = 1;
    int stopBits_ = 1;
    int timeout_ = 2;
    bool handshake_ = false;
};

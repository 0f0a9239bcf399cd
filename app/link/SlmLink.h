#pragma once
// The instrument's command object: one per connection. It sends the
// instrument's checksummed commands over the port, reads their replies,
// caches the identification texts, runs the connect handshake and owns the
// XMODEM receiver of a download.
//
// Every exchange takes the instrument's line (LineGate), and so does every
// call that asks more than once or pauses after its question: a timer that
// asks inside it is refused. A refused call sends and reads nothing and
// changes nothing of the link: the last result, the replies, the kept
// answers (serial number, identification, revision, application, active
// setup, bandwidth), the download's receiver and the recall's flag stay as
// the conversation that has the line left them. The refused caller learns
// of it from what the call returns: LINE_BUSY, or no answer (an empty text,
// false, 0, APP_UNKNOWN).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "LinkResult.h"

class SerialPort;
class XmodemReceiver;
class DownloadMonitor;

class SlmLink {
public:
    using enum linkresult::LinkResult;
    // The instrument's applications as GetApplicationCode gives them.
    enum AppCode { APP_UNKNOWN = -1, APP_SSA = 0, APP_ISM = 1, APP_LOG = 2, APP_ENV = 3, APP_RTA = 4,
                   APP_FFT = 5, APP_AUD = 6, APP_TAL = 7, APP_VIB = 8 };

    explicit SlmLink(SerialPort* port);
    ~SlmLink();
    SlmLink(const SlmLink&) = delete;
    SlmLink& operator=(const SlmLink&) = delete;

    // One checksummed exchange: up to six tries; the reply text (check
    // character cut off, XON/XOFF removed) into reply when given. A non-zero
    // time-out (seconds) becomes the port's time-out. A command that moves
    // the instrument on is sent once (tries 1): a reply that fails its check
    // may still have come from an instrument that did what it was told.
    int SendCommand(const std::string& command, std::string* reply = nullptr, int replyMax = 100, int timeout = 0,
                    int tries = kCommandTries);
    // "@@" CR and one reply line.
    int Sync();
    // Waits from startMs (0: now), keeping the window alive.
    void WaitSeconds(double seconds, int64_t startMs = 0);

    // Identification and state of the instrument.
    const std::string& GetSerialNumber();
    const std::string& GetIdentification();
    // Sends "R90" and keeps the reply as the firmware revision (emptied when
    // the command fails). The document reads it once, at connect.
    const std::string& GetFirmwareRevision();
    // The last answers of GetSerialNumber and GetIdentification, without
    // asking the instrument again.
    const std::string& SerialNumberText() const { return serialNumber_; }
    const std::string& IdentificationText() const { return identification_; }
    // The kept revision, as the last GetFirmwareRevision left it; nothing is
    // sent. A lost reply must not pass for firmware 0.0, which means the
    // oldest block layout.
    const std::string& GetCachedFirmwareRevision() const { return firmwareRevision_; }
    // The instrument's firmware is being replaced: the kept revision is
    // unknown until GetFirmwareRevision reads it again.
    void ForgetFirmwareRevision();
    // The kept revision as a decimal number; 0.0 while it is unknown.
    double GetFirmwareVersion() const;
    // The kept revision reads as a number.
    bool IsFirmwareVersionKnown() const;
    int GetApplicationCode();
    // "Q204", the instrument's active setup, and "Q5", its title: empty with
    // a non-zero last result when the question failed, NOT_AVAILABLE for a
    // refusal, which is no name or title. Bytes from 0x80 up are letters.
    const std::string& GetActiveSetupName();
    std::string GetQ5Text();
    std::string GetR6Time() { return GetTimeText(6); }
    std::string GetR175Time() { return GetTimeText(175); }
    std::string GetR8Time() { return GetTimeText(8); }
    std::string GetR176Time() { return GetTimeText(176); }
    int GetClock(int& year, int& month, int& day, int& hour, int& minute, int& second);
    int SetDate(const std::string& text);
    int SetTime(const std::string& text);
    int SetWeekday(int weekday);
    int SetClockFromPC();
    // "R3,1", the run state: two characters, a blank (idle) or 'c' (busy),
    // then a letter ('R' running, 'S' stopped with an active measurement,
    // 'O' none active, 'p' nothing stored). 0 with the reply in state, or
    // the failure: the exchange's, NOT_AVAILABLE for a refusal,
    // CHECKSUM_FAILURE for a reply of any other form. Every reader of the
    // run state asks through it.
    int AskRunState(std::string& state, int replyMax, int timeout);
    // The run-state readers: false when the question failed (a refusal
    // too); the last result tells a failure from the answer.
    bool IsRunning();
    // False when there is none.
    bool HasActiveMeasurement();
    bool HasStoredData();
    // "R181": the number of stored files. 0 with a non-zero last result when
    // the reply is no count: NOT_AVAILABLE for a refusal, CHECKSUM_FAILURE
    // for anything but blanks and decimal digits.
    int GetStoredCount();
    long GetExpectedBytes();
    // "F<number>,6": selects stored file number (from 1) for the directory
    // walk; NOT_AVAILABLE when the instrument refuses it.
    int SelectFile(int number);
    // SelectFile, a refusal asked once more after WaitIdle: NOT_AVAILABLE
    // only when the instrument refused it twice (there is no such file).
    int ConfirmFile(int number);
    int SelectFirstFile();
    int ReadFileInfo(std::string& info);
    // "A", sent once: steps to the next stored file. NOT_AVAILABLE when the
    // instrument refuses (there is none); any other failure leaves it
    // unknown whether the instrument stepped.
    int NextFile();
    // Makes stored file index (from 0) the instrument's current data, asking
    // to store or discard an active measurement first. 0 only when the
    // instrument's replies say the recall was carried out: a refusal gives
    // NOT_AVAILABLE with the instrument's text as the last error reply, a
    // reply with a byte of line noise CHECKSUM_FAILURE.
    int RecallItem(int index);
    // True once after a recall stored ("&F103") or discarded ("S1,1") the
    // instrument's active measurement: its directory has changed.
    bool TakeActiveMeasurementResolved();
    const std::string& GetSsaBandwidth();
    int SetSsaBandwidth(int value);
    int Run();
    int Stop();
    int PurgeAllData();
    double GetParam207();
    int SetParam207(double value);

    // Repeats the run-state query until the instrument is idle, at most
    // kIdleLimitSeconds; NOT_IDLE when it never is.
    int WaitIdle();
    int WaitReady();
    // Breaks, sync and "R1" until the maker answers, then the rate change.
    void Connect(int baud);

    // Downloads (XMODEM).
    int StartDownload(DownloadMonitor* monitor);
    int RunDownload(const std::string& fileName);
    void CancelDownload();
    void SendCancel();

    // The result of the last exchange that had the line: a refused caller
    // learns of its refusal from what it called, not from here.
    int GetLastResult() const { return lastResult_; }
    const std::string& GetLastErrorReply() const { return lastErrorReply_; }
    const std::string& GetReply() const { return reply_; }
    SerialPort* GetPort() const { return port_; }

    static constexpr int kCommandTries = 6;
    static constexpr int kIdleLimitSeconds = 60;
    static constexpr size_t kErrorReplyMax = 51;

private:
    std::string GetTimeText(int number);
    int Query(const std::string& command, std::string& reply, int max, int timeout);
    // Query for a text the instrument answers with: a refusal is a failure
    // (NOT_AVAILABLE) and leaves reply empty.
    int QueryText(const std::string& command, std::string& reply, int max, int timeout);
    void SetLastErrorReply(const std::string& text);

    std::string lastErrorReply_;
    std::string command_;
    int lastResult_ = 0;
    std::string reply_;
    std::string serialNumber_;
    std::string firmwareRevision_;
    std::string identification_;
    std::string applicationName_;
    std::string activeSetupName_;
    SerialPort* port_ = nullptr;
    std::unique_ptr<XmodemReceiver> receiver_;
    std::string ssaBandwidth_;
    bool activeResolved_ = false;
};

// The instrument's command set: one checksummed exchange each, with the
// reply read the way the instrument writes it.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "Clock.h"
#include "ControlChars.h"
#include "LineGate.h"
#include "Prompter.h"
#include "SerialPort.h"
#include "SlmLink.h"

#include "DownloadMonitor.h"
#include "XmodemReceiver.h"

namespace {

// Decimal number at the start of a reply (blanks first, optional sign with
// blanks after it, digits, a point and digits). False when no digit came.
bool ParseDecimal(const std::string& text, double& value)
{
    size_t i = 0;
    auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    blanks();
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
        blanks();
    }
    double v = 0;
    bool digit = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digit = true)
        v = v * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digit = true) {
            scale /= 10;
            v += (text[i] - '0') * scale;
        }
    }
    if (digit)
        value = sign * v;
    return digit;
}

long ParseLong(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    long v = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), v);
    return v;
}

// A byte count the instrument gives: blanks, then decimal digits from 0 to
// 2,147,483,647, then nothing but blanks. False for anything else.
bool ParseByteCount(const std::string& text, long& value)
{
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return false;
    int32_t parsed = 0;
    const char* end = text.data() + last + 1;
    const auto [at, ec] = std::from_chars(text.data() + first, end, parsed);
    if (ec != std::errc() || at != end || parsed < 0 || text[first] == '-')
        return false;
    value = parsed;
    return true;
}

bool EqualNoCase(const std::string& a, const char* b)
{
    std::string bs(b);
    return a.size() == bs.size() &&
           std::equal(a.begin(), a.end(), bs.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The recall's answer while the instrument holds an active measurement.
bool IsRecallWarning(const std::string& reply)
{
    return reply.find("WARNING - OVERALL RESET Required") != std::string::npos;
}

// The instrument's refusal: BEL, then its message.
bool IsRefusal(const std::string& reply) { return reply.find('\x07') != std::string::npos; }

// The check character skips bytes outside 0x20..0x7F: a byte of line noise
// passes it and stays in the reply, moving the characters after it. Where
// the instrument answers in printable characters only, such a reply cannot
// be read.
bool IsPrintable(const std::string& reply)
{
    return std::all_of(reply.begin(), reply.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

const struct {
    const char* name;
    int code;
} kApplications[] = {{"iSLM", 2}, {"sSLM", 1}, {"sSA ", 0}, {"SSA", 0}, {"ISM", 1}, {"LOG", 2}, {"ENV", 3},
                     {"RTA", 4},  {"FFT", 5},  {"AUD", 6},  {"TAL", 7}, {"VIB", 8}};

// Bytes the instrument adds to the "R182" size for its file's header and
// trailer, by application.
long ExtraBytes(int application)
{
    switch (application) {
    case SlmLink::APP_SSA: case SlmLink::APP_ISM: return 2304;
    case SlmLink::APP_LOG: return 3328;
    case SlmLink::APP_RTA: return 3968;
    case SlmLink::APP_FFT: return 7168;
    case SlmLink::APP_TAL: return 3584;
    default: return -1;
    }
}

const struct {
    int rate;
    int code;
} kBaudCodes[] = {{300, 0}, {1200, 1}, {2400, 2}, {9600, 3}, {19200, 4}, {28800, 5}, {57600, 6}, {115200, 7}};

// What a refused caller gets for a text it asked: no answer, while the
// answer kept for the conversation that has the line stays as it is.
const std::string kNoAnswer;

}  // namespace

int SlmLink::Query(const std::string& command, std::string& reply, int max, int timeout)
{
    return SendCommand(command, &reply, max, timeout);
}

const std::string& SlmLink::GetSerialNumber()
{
    // The question and the pause after it are one exchange: a refused one
    // leaves the kept answer and the result as they are.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return kNoAnswer;
    if (Query("R89", serialNumber_, 10, 2) != 0)
        serialNumber_.clear();
    WaitSeconds(0.1);
    return serialNumber_;
}

const std::string& SlmLink::GetIdentification()
{
    // The question and the pause after it are one exchange: a refused one
    // leaves the kept answer and the result as they are.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return kNoAnswer;
    if (Query("R1", identification_, 25, 2) != 0)
        identification_.clear();
    WaitSeconds(0.1);
    return identification_;
}

const std::string& SlmLink::GetFirmwareRevision()
{
    // The question and the pause after it are one exchange: a refused one
    // leaves the kept answer and the result as they are.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return kNoAnswer;
    if (Query("R90", firmwareRevision_, 25, 2) != 0)
        firmwareRevision_.clear();
    WaitSeconds(0.1);
    return firmwareRevision_;
}

double SlmLink::GetFirmwareVersion() const
{
    double version = 0.0;
    return ParseDecimal(firmwareRevision_.substr(0, 40), version) ? version : 0.0;
}

bool SlmLink::IsFirmwareVersionKnown() const
{
    double version = 0.0;
    return ParseDecimal(firmwareRevision_.substr(0, 40), version);
}

int SlmLink::GetApplicationCode()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return APP_UNKNOWN;
    if (Query("R180", applicationName_, 10, 2) != 0) {
        applicationName_.clear();
        return APP_UNKNOWN;
    }
    for (const auto& app : kApplications)
        if (EqualNoCase(applicationName_, app.name))
            return app.code;
    return APP_UNKNOWN;
}

int SlmLink::QueryText(const std::string& command, std::string& reply, int max, int timeout)
{
    if (int r = Query(command, reply, max, timeout); r != 0)
        return r;
    // A refusal ("Busy") is the instrument's message, not its answer.
    if (IsRefusal(reply)) {
        reply.clear();
        return lastResult_ = NOT_AVAILABLE;
    }
    return 0;
}

const std::string& SlmLink::GetActiveSetupName()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return kNoAnswer;
    if (QueryText("Q204", activeSetupName_, 10, 2) != 0)
        activeSetupName_.clear();
    return activeSetupName_;
}

std::string SlmLink::GetQ5Text()
{
    std::string reply;
    if (QueryText("Q5", reply, 40, 2) != 0)
        return {};
    return reply.substr(0, 30);
}

std::string SlmLink::GetTimeText(int number)
{
    std::string reply;
    if (QueryText("R" + std::to_string(number), reply, 40, 1) != 0)
        return "01Jan00 00:00:00";
    return reply;
}

int SlmLink::GetClock(int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    year = 1980;
    month = day = 1;
    hour = minute = second = 0;
    std::string reply;
    int result = Query("R2", reply, 40, 1);
    if (result != 0 || reply.size() < 22)
        return result;
    auto number = [&](size_t at, size_t length) { return static_cast<int>(ParseLong(reply.substr(at, length))); };
    const std::string name = reply.substr(6, 3);
    switch (name[0]) {  // the instrument writes the month's first letter in upper case
    case 'A': month = EqualNoCase(name, "Aug") ? 8 : 4; break;
    case 'D': month = 12; break;
    case 'F': month = 2; break;
    case 'J': month = EqualNoCase(name, "Jan") ? 1 : EqualNoCase(name, "Jul") ? 7 : 6; break;
    case 'M': month = EqualNoCase(name, "May") ? 5 : 3; break;
    case 'N': month = 11; break;
    case 'O': month = 10; break;
    case 'S': month = 9; break;
    default: month = 1; break;
    }
    day = number(4, 2);
    year = number(9, 4);
    hour = number(14, 2);
    minute = number(17, 2);
    second = number(20, 2);
    return result;
}

int SlmLink::SetDate(const std::string& text)
{
    std::string reply;
    return Query("S7, " + text, reply, 40, 1);
}

int SlmLink::SetTime(const std::string& text)
{
    std::string reply;
    return Query("S6, " + text, reply, 40, 1);
}

int SlmLink::SetWeekday(int weekday)
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    if (weekday < 0 || weekday > 7)
        return lastResult_ = NOT_AVAILABLE;
    std::string reply;
    return Query("S8, " + std::to_string(weekday), reply, 10, 1);
}

int SlmLink::SetClockFromPC()
{
    // Date, time and weekday: one exchange.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char date[40], time[40];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, t.tm_year > 99 ? t.tm_year - 100 : t.tm_year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    if (int r = SetDate(date); r != 0)
        return r;
    if (int r = SetTime(time); r != 0)
        return r;
    return SetWeekday(t.tm_wday + 1);
}

int SlmLink::AskRunState(std::string& state, int replyMax, int timeout)
{
    state.clear();
    if (int r = Query("R3,1", state, replyMax, timeout); r != 0)
        return r;
    // A refusal says nothing of the state.
    if (IsRefusal(state))
        return lastResult_ = NOT_AVAILABLE;
    // " O" with a noise byte before it would read as an active measurement.
    // The instrument writes its state in printable characters only, a
    // letter second.
    if (!IsPrintable(state) || state.size() < 2 || !std::isalpha(static_cast<unsigned char>(state[1])))
        return lastResult_ = CHECKSUM_FAILURE;
    return 0;
}

bool SlmLink::IsRunning()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return false;
    std::string state;
    const int result = AskRunState(state, 10, 2);
    WaitSeconds(0.2);
    // The pause lets window messages run: the result stays the question's.
    lastResult_ = result;
    return result == 0 && state[1] == 'R';
}

bool SlmLink::HasActiveMeasurement()
{
    std::string state;
    if (AskRunState(state, 10, 2) != 0)
        return false;
    return state[1] != 'O' && state[1] != 'p';
}

bool SlmLink::HasStoredData()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return false;
    std::string reply;
    Query("M4", reply, 10, 1);
    if (AskRunState(reply, 10, 1) != 0)
        return false;
    return reply[1] != 'p';
}

int SlmLink::GetStoredCount()
{
    // The question and the pause after it are one exchange: the result is
    // the question's, whatever a timer asks in the pause.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return 0;
    std::string reply;
    int result = Query("R181", reply, 10, 2);
    WaitSeconds(0.25);
    if (result != 0)
        return 0;
    // Only a number counts: a refusal ("Busy") or a reply with anything
    // else in it is no word on the files, and 0 would read as none.
    if (IsRefusal(reply)) {
        lastResult_ = NOT_AVAILABLE;
        return 0;
    }
    long count = 0;
    if (!ParseByteCount(reply, count)) {
        lastResult_ = CHECKSUM_FAILURE;
        return 0;
    }
    return static_cast<int>(count);
}

long SlmLink::GetExpectedBytes()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return 0;
    std::string reply;
    long bytes = 0;
    if (Query("R182", reply, 20, 2) == 0 && !ParseByteCount(reply, bytes))
        bytes = 0;  // not a size: as if the reply had failed
    long extra = ExtraBytes(GetApplicationCode());
    return extra < 0 ? 0 : bytes + extra;
}

int SlmLink::SelectFile(int number)
{
    std::string reply;
    if (int r = Query("F" + std::to_string(number) + ",6", reply, 10, 2); r != 0)
        return r;
    // Refused: the file is not there, and the selection is where it was.
    return IsRefusal(reply) ? lastResult_ = NOT_AVAILABLE : 0;
}

int SlmLink::ConfirmFile(int number)
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    const int first = SelectFile(number);
    if (first != NOT_AVAILABLE)
        return first;
    // A busy instrument refuses what it would take a moment later: only a
    // refusal that stays once it is idle says the file is not there.
    if (int idle = WaitIdle(); idle != 0)
        return idle;
    return SelectFile(number);
}

int SlmLink::SelectFirstFile()
{
    return SelectFile(1);
}

int SlmLink::ReadFileInfo(std::string& info)
{
    return Query("&F101", info, 256, 2);
}

int SlmLink::NextFile()
{
    std::string reply;
    // Each "A" the instrument takes moves it on: sent again after a reply
    // that failed its check, it could step past a file unseen.
    if (int r = SendCommand("A", &reply, 10, 2, 1); r != 0)
        return r;
    // Refused: there is no next file, whatever the count said.
    return IsRefusal(reply) ? lastResult_ = NOT_AVAILABLE : 0;
}

int SlmLink::RecallItem(int index)
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    platform::WaitCursor cursor;
    int count = GetStoredCount();
    if (lastResult_ != 0)
        return lastResult_;
    // No stored file is nothing to recall, not a success.
    if (count == 0 || index < 0 || index + 1 > count)
        return lastResult_ = NOT_AVAILABLE;
    std::string reply;
    if (int r = Query("F" + std::to_string(index + 1) + ",6", reply, 50, 2); r != 0)
        return r;
    // A file the instrument cannot select is not recalled: the recall would
    // give whatever file was current before.
    if (IsRefusal(reply))
        return lastResult_ = NOT_AVAILABLE;
    if (int r = Query("&F102", reply, 50, 2); r != 0)
        return r;
    // A reply with a noise byte in it is read for nothing below: not for the
    // warning, which the byte may hide, nor as "done".
    if (IsPrintable(reply) && IsRecallWarning(reply)) {
        cursor.Restore();
        platform::Answer answer = platform::AppPrompter().Message(
            "Active measurement found on the J57.  Would you like to save the data?\n"
            "Press Yes to store the measurement to an J57 memory file or\n"
            "Press No to discard the measurement.",
            platform::Icon::Question, platform::Buttons::YesNo);
        // Stored or discarded, the active measurement is no longer what the
        // list shows, whatever the reply.
        activeResolved_ = true;
        if (int r = Query(answer == platform::IDYES ? "&F103" : "S1,1", reply, 50, 2); r != 0)
            return r;
        if (reply.empty() && Query("&F102", reply, 50, 2) != 0)
            return lastResult_;
    }
    // The refusal to look for is the recall's, not the idle wait's.
    const std::string recallReply = reply;
    if (int r = WaitIdle(); r != 0)
        return r;
    if (!recallReply.empty() && recallReply[0] == '\x07') {
        SetLastErrorReply(recallReply);
        return lastResult_ = NOT_AVAILABLE;
    }
    // Whether the instrument recalled the file, stored or discarded its
    // active measurement cannot be read from it: the data it would send
    // next may be another measurement's.
    if (!IsPrintable(recallReply)) {
        SetLastErrorReply({});
        return lastResult_ = CHECKSUM_FAILURE;
    }
    // The warning once more: the instrument still holds its active
    // measurement, and that is what it would send, not the file.
    if (IsRecallWarning(recallReply)) {
        SetLastErrorReply(recallReply);
        return lastResult_ = NOT_AVAILABLE;
    }
    return lastResult_ = 0;
}

int SlmLink::WaitIdle()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    for (int seconds = 0; seconds <= kIdleLimitSeconds; ++seconds) {
        std::string reply;
        int64_t tick = platform::Clock::NowMs();
        if (AskRunState(reply, 40, 1) == 0 && reply[0] == ' ' && reply[1] != 'c')
            return 0;
        if (lastResult_ == SerialPort::PORT_LOST)
            return lastResult_;
        WaitSeconds(1.0, tick);
    }
    return lastResult_ = NOT_IDLE;
}

int SlmLink::WaitReady()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    platform::WaitCursor cursor;
    if (!port_)
        return lastResult_;
    int result = Sync();
    for (int retry = 0; retry < 2 && result != 0 && result != SerialPort::PORT_LOST; ++retry) {
        WaitSeconds(1.0);
        result = Sync();
    }
    return result;
}

void SlmLink::Connect(int baud)
{
    platform::WaitCursor cursor;
    if (!port_)
        return;
    // The breaks, the handshake and the change of rate are one exchange:
    // nothing else may talk between them.
    LineGate::Hold hold(LineGate::Kind::kExchange);
    if (!hold)
        return;
    port_->SetBaud(9600);
    bool connected = false;
    for (int attempt = 0; attempt < 3 && !connected && !port_->IsLost(); ++attempt) {
        for (int i = 0; i < 3; ++i) {
            port_->SendBreak(300);
            WaitSeconds(0.25);
        }
        Sync();
        std::string reply;
        connected = Query("R1", reply, 200, 1) == 0 && reply.compare(0, 6, "Morvek") == 0;
    }
    if (!connected)
        return;
    int rate = 9600, code = 3;
    for (const auto& b : kBaudCodes)
        if (b.rate == baud) {
            rate = b.rate;
            code = b.code;
        }
    std::string reply;
    Query("S2283," + std::to_string(code), reply, 40, 1);
    port_->SetBaud(rate);
    Query("S9," + std::to_string(code), reply, 40, 1);
    Query("S11,1", reply, 40, 1);
    port_->FlushBoth();
}

const std::string& SlmLink::GetSsaBandwidth()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return kNoAnswer;
    if (Query("Q150", ssaBandwidth_, 10, 2) != 0)
        ssaBandwidth_.clear();
    ssaBandwidth_ = ssaBandwidth_.substr(0, 3);
    return ssaBandwidth_;
}

int SlmLink::SetSsaBandwidth(int value)
{
    std::string reply;
    return Query("S150," + std::to_string(value), reply, 100, 1);
}

int SlmLink::Run()
{
    std::string reply;
    return Query("M3", reply, 100, 1);
}

int SlmLink::Stop()
{
    std::string reply;
    return Query("M4", reply, 100, 1);
}

int SlmLink::PurgeAllData()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    Sync();
    std::string reply;
    Query("M4", reply, 100, 1);
    return Query("M7,2", reply, 100, 1);
}

double SlmLink::GetParam207()
{
    std::string reply;
    double value = 0.0;
    if (Query("Q207", reply, 20, 1) != 0 || !ParseDecimal(reply, value))
        return 0.0;
    return value;
}

int SlmLink::SetParam207(double value)
{
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string reply;
    return Query("S207," + std::string(text, ec == std::errc() ? end : text), reply, 100, 1);
}

int SlmLink::StartDownload(DownloadMonitor* monitor)
{
    // Refused, it leaves the receiver of the download that has the line.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return LINE_BUSY;
    receiver_.reset();
    if (!port_ || !port_->Serial() || !monitor)
        return lastResult_ = NOT_CONNECTED;
    receiver_ = std::make_unique<XmodemReceiver>(*port_->Serial(), *monitor);
    std::string reply;
    int result = Query("X160", reply, 10, 2);
    if (result == 0 && IsRefusal(reply)) {
        // Refused ("No data", ...): nothing will come, and the instrument's
        // text stays as the last error reply for the caller to show.
        receiver_.reset();
        return lastResult_ = NOT_AVAILABLE;
    }
    WaitSeconds(1.0);
    return result;
}

int SlmLink::RunDownload(const std::string& fileName)
{
    if (!receiver_)
        return NO_RECEIVER;
    // The receiver reaches the serial object directly: the whole transfer
    // holds the line here, its Cancel keeping its input.
    LineGate::Hold line(LineGate::Kind::kCommand);
    if (!line)
        return LINE_BUSY;
    return receiver_->Receive(fileName);
}

void SlmLink::SendCancel()
{
    // Past the port's checks: a refused caller cancels no one's transfer.
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (line && port_ && port_->Serial())
        for (int i = 0; i < 3; ++i)
            port_->Serial()->WriteChar(comm::kCan);
}

void SlmLink::CancelDownload()
{
    LineGate::Hold line(LineGate::Kind::kExchange);
    if (!line)
        return;
    SendCancel();
    receiver_.reset();
    Sync();
}

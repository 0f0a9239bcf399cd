#include "J57Sim.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "GFTermios.h"

namespace sim {

char Check(const std::string& text, int seed)
{
    int sum = seed;
    for (unsigned char c : text)
        if (c >= 0x20 && c <= 0x7F)
            sum += c;
    sum %= 128;
    return static_cast<char>(sum < 0x20 ? sum + 0x40 : sum);
}

J57Sim::J57Sim()
{
    char name[256] = {};
    int master = -1;
    if (::openpty(&master, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    master_ = master;
    slavePath_ = name;
    comm::termios2::MakeRaw(slave_);
    comm::termios2::SetSpeed(slave_, 9600);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Packet mode: the program's flushes of its output reach the simulator
    // as status reads, so a paced line can lose what had not left the port.
    int packet = 1;
    ::ioctl(master_, TIOCPKT, &packet);
    // "@" is the sync and the flag command: an empty, checked reply.
    Reply("@", "");
    thread_ = std::thread([this] { Run(); });
}

J57Sim::~J57Sim()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (master_ >= 0)
        ::close(master_);
    ::close(slave_);
}

void J57Sim::Hangup()
{
    if (std::this_thread::get_id() == thread_.get_id()) {
        CloseMaster();
        return;
    }
    // The simulator's thread may be polling the master: it closes it itself.
    hangup_ = true;
    while (master_ >= 0 && thread_.joinable())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void J57Sim::CloseMaster()
{
    // Closing the master hangs up every open copy of the slave.
    const int master = master_.exchange(-1);
    if (master >= 0)
        ::close(master);
}

void J57Sim::Bind(platform::Profile& profile, int portNumber) const
{
    profile.WriteProfileString("Ports", "COM" + std::to_string(portNumber), slavePath_);
}

void J57Sim::On(const std::string& prefix, Handler handler)
{
    std::lock_guard lock(mu_);
    handlers_[prefix] = std::move(handler);
}

void J57Sim::CorruptNext(int count) { std::lock_guard lock(mu_); corrupt_ = count; }
void J57Sim::SilenceNext(int count) { std::lock_guard lock(mu_); silent_ = count; }
void J57Sim::DelayNext(int ms) { std::lock_guard lock(mu_); delayMs_ = ms; }
void J57Sim::RefuseNext(const std::string& message) { std::lock_guard lock(mu_); refuse_ = message; }
void J57Sim::RawNext(const std::string& bytes) { std::lock_guard lock(mu_); raw_ = bytes; }

void J57Sim::SilenceReplyTo(const std::string& command, int occurrence)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Silence});
}

void J57Sim::CorruptReplyTo(const std::string& command, int occurrence)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Corrupt});
}

void J57Sim::DelayReplyTo(const std::string& command, int occurrence, int ms)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Delay, ms});
}

void J57Sim::NoiseBeforeReplyTo(const std::string& command, int occurrence, const std::string& bytes)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Noise, 0, bytes});
}

void J57Sim::NoiseAfterCheckOfReplyTo(const std::string& command, int occurrence, const std::string& bytes)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Trailing, 0, bytes});
}

void J57Sim::RefuseCommand(const std::string& command, int occurrence, const std::string& message)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Refuse, 0, message});
}

void J57Sim::ReplaceReplyTo(const std::string& command, int occurrence, const std::string& text)
{
    std::lock_guard lock(mu_);
    commandFaults_.push_back({command, occurrence, FaultKind::Replace, 0, text});
}

std::vector<Frame> J57Sim::Transcript() const
{
    std::lock_guard lock(mu_);
    return transcript_;
}

std::vector<std::string> J57Sim::Commands() const
{
    std::lock_guard lock(mu_);
    std::vector<std::string> out;
    for (const auto& f : transcript_)
        if (f.checkOk && !f.ignored)
            out.push_back(f.command);
    return out;
}

std::string J57Sim::Received() const
{
    std::lock_guard lock(mu_);
    return received_;
}

void J57Sim::ClearTranscript()
{
    std::lock_guard lock(mu_);
    transcript_.clear();
    received_.clear();
}

int J57Sim::LineSpeed() const { return comm::termios2::GetSpeed(master_); }

namespace {
// Waits until t to within a few microseconds: a sleep wakes late by tens of
// microseconds or more on a busy machine, which on a paced line would count
// against the program, so the last stretch is spun.
void WaitUntil(std::chrono::steady_clock::time_point t)
{
    const auto spin = std::chrono::microseconds(300);
    if (std::chrono::steady_clock::now() + spin < t)
        std::this_thread::sleep_until(t - spin);
    while (std::chrono::steady_clock::now() < t)
        std::this_thread::yield();
}
}  // namespace

void J57Sim::PaceAt(int baud)
{
    pacedBaud_ = baud > 0 ? baud : 0;
}

bool J57Sim::WriteAll(const char* data, size_t count)
{
    size_t done = 0;
    while (done < count && !stop_) {
        ssize_t n = ::write(master_, data + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 10);
        }
    }
    return done == count;
}

void J57Sim::DeliverOnGrid(std::chrono::nanoseconds period)
{
    std::lock_guard lock(writeMu_);
    gridPeriod_ = period.count() > 0 ? period : std::chrono::nanoseconds::zero();
    gridAnchor_ = Clock::now();
    anchorByte_.reset();
}

void J57Sim::AnchorGridAtByte(size_t index)
{
    std::lock_guard lock(writeMu_);
    anchorByte_ = lineBytes_ + index;
}

J57Sim::Clock::time_point J57Sim::HandedOver(Clock::time_point carried) const
{
    if (gridPeriod_.count() == 0)
        return carried;
    // The first tick at or after the time the line carried the byte.
    const auto since = carried - gridAnchor_;
    auto ticks = since / gridPeriod_;
    if (gridAnchor_ + ticks * gridPeriod_ < carried)
        ++ticks;
    return gridAnchor_ + ticks * gridPeriod_;
}

void J57Sim::WritePaced(const std::string& bytes)
{
    // The line keeps its own clock, as a port's transmitter does: each byte
    // is carried when the line has sent its last bit, counted from when the
    // line was free, and is handed to the program then (or at the next tick
    // of the delivery grid), never earlier: a port has nothing to hand on
    // before the line brought it. A writer woken late writes what is due in
    // one burst and goes on at the line's pace, as a port that delivers late
    // does. It sleeps rather than spins between bytes: a thread that spins is
    // the one a busy machine keeps waiting longest.
    std::lock_guard lock(writeMu_);
    const auto perByte = std::chrono::duration<double>(10.0 / pacedBaud_);
    const Clock::time_point start = std::max(Clock::now(), outputLineFree_);
    const auto carriedOf = [&](size_t index) {
        return start + std::chrono::duration_cast<Clock::duration>(perByte * static_cast<double>(index + 1));
    };
    if (anchorByte_ && *anchorByte_ >= lineBytes_ && *anchorByte_ < lineBytes_ + bytes.size()) {
        gridAnchor_ = carriedOf(static_cast<size_t>(*anchorByte_ - lineBytes_));
        anchorByte_.reset();
    }
    for (size_t done = 0; done < bytes.size() && !stop_;) {
        const Clock::time_point now = Clock::now();
        size_t due = done;
        while (due < bytes.size() && HandedOver(carriedOf(due)) <= now)
            ++due;
        if (due == done) {
            std::this_thread::sleep_until(HandedOver(carriedOf(done)));
            continue;
        }
        if (!WriteAll(bytes.data() + done, due - done))
            break;
        done = due;
    }
    lineBytes_ += bytes.size();
    outputLineFree_ = start + std::chrono::duration_cast<Clock::duration>(perByte * static_cast<double>(bytes.size()));
}

void J57Sim::Write(const std::string& bytes)
{
    if (pacedBaud_ > 0)
        WritePaced(bytes);
    else
        WriteAll(bytes.data(), bytes.size());
}

void J57Sim::AfterReply(std::function<void()> session) { sessions_.push_back(std::move(session)); }

void J57Sim::Pump(int timeoutMs)
{
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return;
    char packet[4097];
    ssize_t got = ::read(master_, packet, sizeof packet);
    if (got <= 0)
        return;
    std::lock_guard lock(mu_);
    if (packet[0] != TIOCPKT_DATA) {
        // The program flushed its output: on a paced line the bytes that
        // have not arrived yet were still in its port, and are gone.
        if ((packet[0] & TIOCPKT_FLUSHWRITE) && pacedBaud_ > 0 && flushLosesOutput_) {
            const Clock::time_point now = Clock::now();
            lastOutputFlush_ = now;
            while (!input_.empty() && input_.back().due > now)
                input_.pop_back();
            inputLineFree_ = std::min(inputLineFree_, now);
        }
        return;
    }
    const char* buffer = packet + 1;
    const ssize_t n = got - 1;
    received_.append(buffer, static_cast<size_t>(n));
    // On a paced line each byte comes one character time after the one
    // before it, or after it was sent when the line was idle.
    const int baud = pacedBaud_;
    const Clock::time_point now = Clock::now();
    const auto perByte = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(baud > 0 ? 10.0 / baud : 0.0));
    for (ssize_t i = 0; i < n; ++i) {
        Clock::time_point due = now;
        if (baud > 0) {
            due = std::max(now, inputLineFree_) + perByte;
            inputLineFree_ = due;
        }
        input_.push_back({static_cast<uint8_t>(buffer[i]), due});
    }
}

int J57Sim::ReadByte(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Incoming next{};
        bool have = false;
        {
            std::lock_guard lock(mu_);
            if (!input_.empty()) {
                next = input_.front();
                input_.pop_front();
                have = true;
            }
        }
        if (have) {
            if (pacedBaud_ > 0 && !AwaitArrival(next.due))
                continue;  // lost to a flush of the program's output
            return next.byte;
        }
        if (stop_ || std::chrono::steady_clock::now() >= end)
            return -1;
        Pump(5);
    }
}

bool J57Sim::AwaitArrival(Clock::time_point due)
{
    // Until the byte has arrived, a flush of the program's output loses it.
    const Clock::time_point taken = Clock::now();
    for (;;) {
        Pump(0);
        {
            std::lock_guard lock(mu_);
            if (lastOutputFlush_ >= taken && lastOutputFlush_ < due)
                return false;
        }
        const Clock::time_point now = Clock::now();
        if (now >= due)
            return true;
        WaitUntil(std::min(due, now + std::chrono::microseconds(200)));
    }
}

std::string J57Sim::Read(size_t count, int timeoutMs)
{
    std::string out;
    while (out.size() < count) {
        int c = ReadByte(timeoutMs);
        if (c < 0)
            break;
        out += static_cast<char>(c);
    }
    return out;
}

void J57Sim::DrainInput()
{
    Pump(0);
    std::lock_guard lock(mu_);
    input_.clear();
}

void J57Sim::Run()
{
    while (!stop_) {
        if (hangup_)
            CloseMaster();
        Pump(5);
        for (;;) {
            int c;
            {
                std::lock_guard lock(mu_);
                if (input_.empty())
                    break;
                c = input_.front().byte;
                input_.pop_front();
            }
            if (c == '\r') {
                std::string bytes;
                bytes.swap(frame_);
                if (!bytes.empty())
                    OnFrame(bytes);
                auto sessions = std::move(sessions_);
                sessions_.clear();
                inSession_ = !sessions.empty();
                for (auto& session : sessions)
                    session();
                inSession_ = false;
            } else if (c >= 0x20) {
                frame_ += static_cast<char>(c);
            }
        }
    }
}

void J57Sim::OnFrame(const std::string& bytes)
{
    Frame frame;
    frame.bytes = bytes;
    frame.command = bytes.substr(0, bytes.size() - 1);
    frame.checkOk = Check(frame.command) == bytes.back();
    frame.speed = LineSpeed();
    frame.ignored = strict_ && frame.speed != rate_;
    Handler handler;
    std::optional<std::string> refusal;
    std::optional<std::string> replacement;
    {
        std::lock_guard lock(mu_);
        transcript_.push_back(frame);
        if (!frame.checkOk || frame.ignored)
            return;
        for (auto it = commandFaults_.begin(); it != commandFaults_.end();) {
            if (it->command == frame.command && --it->left == 0) {
                switch (it->kind) {
                case FaultKind::Silence: ++silent_; break;
                case FaultKind::Corrupt: ++corrupt_; break;
                case FaultKind::Delay: delayMs_ = it->ms; break;
                case FaultKind::Noise: noise_ = it->text; break;
                case FaultKind::Trailing: trailing_ = it->text; break;
                case FaultKind::Refuse: refusal = "\x07" + it->text; break;
                case FaultKind::Replace: replacement = it->text; break;
                }
                it = commandFaults_.erase(it);
            } else {
                ++it;
            }
        }

        size_t best = 0;
        bool found = false;
        for (const auto& [prefix, h] : handlers_) {
            if (frame.command.compare(0, prefix.size(), prefix) == 0 && (!found || prefix.size() >= best)) {
                best = prefix.size();
                handler = h;
                found = true;
            }
        }
    }
    // A refused command is not carried out: its handler does not run.
    std::optional<std::string> text = refusal ? refusal
                                      : handler ? handler(frame.command)
                                                : std::string("\x07Invalid command");
    if (replacement)
        text = replacement;
    if (text)
        SendReply(frame.command, *text);
    else if (!follow_.empty())
        Write(follow_);
    follow_.clear();
}

void J57Sim::SendReply(const std::string& command, const std::string& text)
{
    std::string line;
    int delay = 0;
    {
        std::lock_guard lock(mu_);
        if (silent_ > 0) {
            // The reply is lost, not what follows it.
            --silent_;
        } else {
            delay = delayMs_;
            delayMs_ = 0;
            std::string body = refuse_ ? "\x07" + *refuse_ : text;
            refuse_.reset();
            char check = Check(body, static_cast<unsigned char>(Check(command)));
            if (corrupt_ > 0) {
                --corrupt_;
                check = static_cast<char>(check == 0x7E ? 0x21 : check + 1);
            }
            line = noise_ + body + check + trailing_ + "\r\n";
            noise_.clear();
            trailing_.clear();
            if (raw_) {
                line = *raw_;
                raw_.reset();
            }
        }
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    line += follow_;
    if (!line.empty())
        Write(line);
}

}  // namespace sim

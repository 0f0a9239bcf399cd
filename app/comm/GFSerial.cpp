#include "GFSerial.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Clock.h"
#include "GFTermios.h"

namespace comm {

namespace {
int SystemOpen(const char* path, int flags) { return ::open(path, flags); }
OpenFunction g_open = SystemOpen;

constexpr int kRates[] = {300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200};

// The line's state after a poll: hung up, in error or closed.
bool LostLine(short revents) { return (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0; }
int LostReason(short revents) { return revents & POLLNVAL ? EBADF : revents & POLLERR ? EIO : 0; }

// A write that fails for any reason but a full buffer or a signal means the
// device is gone (EIO on a hung-up terminal, ENXIO on an unplugged adapter).
bool IsLostWrite(int error) { return error != EAGAIN && error != EINTR; }
}  // namespace

void SetOpenFunction(OpenFunction function)
{
    g_open = function ? function : SystemOpen;
}

GFComPort::~GFComPort()
{
    if (fd_ >= 0) {
        ReleaseExclusive(fd_);
        ::close(fd_);
    }
}

void GFComPort::ReleaseExclusive(int fd)
{
    // The flag belongs to the terminal, not to our descriptor: it would
    // outlive us while anyone else still holds the device open.
    if (exclusive_)
        ::ioctl(fd, TIOCNXCL);
    exclusive_ = false;
}

std::unique_ptr<GFComPort> CreateComPort(const std::string& device, size_t rxSize, size_t)
{
    std::unique_ptr<GFComPort> port(new GFComPort());
    port->device_ = device;
    port->rxSize_ = rxSize;
    struct stat st {};
    if (device.empty() || ::stat(device.c_str(), &st) != 0) {
        port->error_ = GF_NO_SUCH_PORT;
        port->systemError_ = device.empty() ? ENOENT : errno;
        return port;
    }
    int fd = g_open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        port->systemError_ = errno;
        port->error_ = errno == ENOENT || errno == ENXIO || errno == ENODEV ? GF_NO_SUCH_PORT : GF_OPEN_FAILED;
        return port;
    }
    // The port is ours alone while open: another program on it would read
    // the instrument's replies and blocks meant for us. The lock is what
    // serial programs agree on; TIOCEXCL also stops programs that take no
    // lock (though not root, and not every device supports it). A held port
    // is refused before its settings are touched or anything is sent.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        port->systemError_ = errno == EWOULDBLOCK ? EBUSY : errno;
        port->error_ = GF_OPEN_FAILED;
        ::close(fd);
        return port;
    }
    if (::ioctl(fd, TIOCEXCL) == 0)
        port->exclusive_ = true;
    if (!termios2::MakeRaw(fd)) {
        port->ReleaseExclusive(fd);
        ::close(fd);
        port->error_ = GF_OPEN_FAILED;
        return port;
    }
    termios2::Flush(fd, 2);
    port->fd_ = fd;
    return port;
}

int GFLineStatus::Dtr(int on) { return termios2::SetModemLine(port_.Fd(), true, on != 0) ? 0 : -1; }
int GFLineStatus::Rts(int on) { return termios2::SetModemLine(port_.Fd(), false, on != 0) ? 0 : -1; }

int GFLineStatus::SetHandShake(int rtsCts, int)
{
    return termios2::SetHardwareHandshake(port_.Fd(), rtsCts != 0) ? 0 : -1;
}

int GFLineStatus::SendBreak(int ms)
{
    if (!termios2::SetBreak(port_.Fd(), true))
        return -1;
    platform::WaitMs(ms);
    termios2::SetBreak(port_.Fd(), false);
    return 0;
}

int GFDataFormat::Parity(char parity)
{
    if (!termios2::SetFormat(port_.Fd(), dataBits_, parity, stopBits_))
        return GF_FORMAT_REFUSED;
    parity_ = parity;
    return 0;
}

int GFDataFormat::StopBits(int bits)
{
    if (!termios2::SetFormat(port_.Fd(), dataBits_, parity_, bits))
        return GF_FORMAT_REFUSED;
    stopBits_ = bits;
    return 0;
}

int GFDataFormat::DataLength(int bits)
{
    if (!termios2::SetFormat(port_.Fd(), bits, parity_, stopBits_))
        return GF_FORMAT_REFUSED;
    dataBits_ = bits;
    return 0;
}

int GFDataFormat::BaudRate(int rate)
{
    bool known = false;
    for (int r : kRates)
        known = known || r == rate;
    if (!known || !termios2::SetSpeed(port_.Fd(), rate))
        return GF_BAUD_REFUSED;
    rate_ = rate;
    return 0;
}

GFSerial::GFSerial(GFComPort& port) : port_(port), line_(port), format_(port) {}

int GFSerial::RXFlush(int)
{
    port_.ahead_.clear();
    if (port_.fd_ >= 0)
        termios2::Flush(port_.fd_, 0);
    return 0;
}

int GFSerial::TXFlush()
{
    if (port_.fd_ >= 0)
        termios2::Flush(port_.fd_, 1);
    return 0;
}

int GFSerial::RXCount()
{
    if (port_.fd_ < 0)
        return 0;
    // A count alone cannot tell a quiet line from a hung-up one; a look at
    // the device can, and callers that wait on the count then stop at once.
    if (port_.ahead_.empty())
        Fill(0);
    return static_cast<int>(port_.ahead_.size()) + termios2::InputWaiting(port_.fd_);
}

int GFSerial::TXCount() { return port_.fd_ >= 0 ? termios2::OutputWaiting(port_.fd_) : 0; }

int GFSerial::Drain()
{
    // A hung-up device has nothing left to send, and waiting on it helps no one.
    return port_.fd_ >= 0 && !port_.lost_ && termios2::Drain(port_.fd_) ? 0 : -1;
}

void GFSerial::MarkLost(int error)
{
    if (port_.lost_)
        return;
    port_.lost_ = true;
    port_.lostError_ = error;
}

// Reads what the device has into the read-ahead, waiting at most timeoutMs
// for the first byte. A device that went away is no time-out: it can never
// answer, so the caller learns it at once.
int GFSerial::Fill(int64_t timeoutMs)
{
    if (port_.fd_ < 0 || port_.lost_)
        return GF_READ_FAILED;
    const int64_t end = platform::Clock::NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        uint8_t chunk[512];
        ssize_t n = ::read(port_.fd_, chunk, sizeof chunk);
        if (n > 0) {
            port_.ahead_.insert(port_.ahead_.end(), chunk, chunk + n);
            return 1;
        }
        if (n == 0 || errno == EAGAIN) {
            // In raw mode an empty read also answers 0: only the line's
            // state tells a quiet line from a hung-up one.
            pollfd p{port_.fd_, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0 && LostLine(p.revents)) {
                MarkLost(LostReason(p.revents));
                return GF_READ_FAILED;
            }
        } else if (errno == EINTR) {
            continue;
        } else {
            MarkLost(errno);
            return GF_READ_FAILED;
        }
        int64_t left = end - platform::Clock::NowMs();
        if (left <= 0)
            return 0;
        // Bytes or a hang-up wake the poll; the read above then finds them.
        pollfd p{port_.fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left > 100 ? 100 : left)) < 0 && errno != EINTR) {
            MarkLost(errno);
            return GF_READ_FAILED;
        }
    }
}

bool GFSerial::WaitForInput(int64_t timeoutMs) { return !port_.ahead_.empty() || Fill(timeoutMs) > 0; }

bool GFSerial::WriteAll(const uint8_t* data, size_t count)
{
    if (port_.fd_ < 0 || port_.lost_)
        return false;
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(port_.fd_, data + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && IsLostWrite(errno)) {
            MarkLost(errno);
            return false;
        }
        if (n < 0 && errno == EINTR)
            continue;
        pollfd p{port_.fd_, POLLOUT, 0};
        const int r = ::poll(&p, 1, 1000);
        if (r > 0 && LostLine(p.revents)) {
            MarkLost(LostReason(p.revents));
            return false;
        }
        if (r <= 0)
            return false;  // the line did not take the bytes in time
    }
    return true;
}

int GFSerial::GetString(char* buffer, int max, int terminator, int64_t timeoutMs)
{
    if (max <= 0)
        return 0;
    const int64_t end = platform::Clock::NowMs() + timeoutMs;
    int count = 0;
    for (;;) {
        auto& ahead = port_.ahead_;
        size_t used = 0;
        bool done = false;
        while (used < ahead.size() && count < max) {
            uint8_t c = ahead[used++];
            buffer[count++] = static_cast<char>(c);
            if (c == terminator) {
                done = true;
                break;
            }
        }
        ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(used));
        if (done || count >= max)
            return count;
        int64_t left = end - platform::Clock::NowMs();
        if (left <= 0 || Fill(left) <= 0)
            return count;
    }
}

int GFSerial::GetBuffer(void* buffer, int count, int)
{
    if (count <= 0)
        return 0;
    if (port_.ahead_.size() < static_cast<size_t>(count))
        Fill(0);
    size_t n = std::min(port_.ahead_.size(), static_cast<size_t>(count));
    if (n > 0)
        std::memcpy(buffer, port_.ahead_.data(), n);
    port_.ahead_.erase(port_.ahead_.begin(), port_.ahead_.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
}

int GFSerial::PutBuffer(const void* buffer, int count)
{
    if (count < 0)
        return GF_WRITE_FAILED;
    return WriteAll(static_cast<const uint8_t*>(buffer), static_cast<size_t>(count)) ? 0 : GF_WRITE_FAILED;
}

int GFSerial::PutString(const char* text, int)
{
    size_t n = std::strlen(text);
    if (!WriteAll(reinterpret_cast<const uint8_t*>(text), n))
        return 0;
    return static_cast<int>(n);
}

int GFSerial::ReadChar(int64_t timeoutMs)
{
    if (port_.ahead_.empty()) {
        const int filled = Fill(timeoutMs);
        if (filled <= 0)
            return filled == 0 ? GF_TIMEOUT : GF_READ_FAILED;
    }
    uint8_t c = port_.ahead_.front();
    port_.ahead_.erase(port_.ahead_.begin());
    return c;
}

int GFSerial::WriteChar(int c)
{
    uint8_t b = static_cast<uint8_t>(c);
    return PutBuffer(&b, 1);
}

}  // namespace comm

/*
 * Each open file's stdio stream runs unbuffered and is read through two 64 KiB windows, while
 * stream_ records where the stream stands so that fseek is called only when a read must happen
 * elsewhere. Refill continues the current window from its end. Seek moves within the current
 * window, flips to the other window when the offset lies there, or otherwise keeps the current
 * window as the other one and starts an empty window at the offset. From construction to
 * destruction, every InFile sits in a doubly linked list headed by g_open.
 */
#include "InFile.h"

#include <cstring>
#include <new>
#include <sys/stat.h>
#include <utility>

namespace tessdec {

namespace {
InFile* g_open = nullptr;  // the list of open files
}  // namespace

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.known != 0 && b.known != 0 && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.mtimeSeconds == b.mtimeSeconds && a.mtimeNanoseconds == b.mtimeNanoseconds &&
           a.ctimeSeconds == b.ctimeSeconds && a.ctimeNanoseconds == b.ctimeNanoseconds;
}

// A new file goes to the head of the list, and both windows start empty at offset 0.
InFile::InFile(std::FILE* file) : file_(file), next_(g_open), buf_(windows_[0]), otherBuf_(windows_[1]) {
    if (next_ != nullptr) next_->prev_ = this;
    g_open = this;
}

InFile* InFile::Open(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return nullptr;
    // Unbuffered, so fread copies straight into a window or the caller's memory.
    std::setvbuf(file, nullptr, _IONBF, 0);
    InFile* in = new (std::nothrow) InFile(file);
    // When the object cannot be made, the stream is closed so that null leaves nothing open.
    if (in == nullptr) std::fclose(file);
    return in;
}

InFile::~InFile() {
    if (prev_ != nullptr) prev_->next_ = next_;
    else g_open = next_;
    if (next_ != nullptr) next_->prev_ = prev_;
    std::fclose(file_);
}

bool InFile::Identify(FileIdentity& id) const {
    struct stat info {};
    if (::fstat(fileno(file_), &info) != 0) return false;
    id.device = static_cast<uint64_t>(info.st_dev);
    id.inode = static_cast<uint64_t>(info.st_ino);
    id.size = static_cast<int64_t>(info.st_size);
    // st_mtim and st_ctim are the POSIX time fields that carry nanoseconds.
    id.mtimeSeconds = static_cast<int64_t>(info.st_mtim.tv_sec);
    id.mtimeNanoseconds = static_cast<uint32_t>(info.st_mtim.tv_nsec);
    id.ctimeSeconds = static_cast<int64_t>(info.st_ctim.tv_sec);
    id.ctimeNanoseconds = static_cast<uint32_t>(info.st_ctim.tv_nsec);
    id.known = 1;
    return true;
}

bool InFile::PlaceStream(long offset) {
    if (stream_ == offset) return true;
    if (std::fseek(file_, offset, SEEK_SET) != 0) return false;
    stream_ = offset;
    return true;
}

void InFile::SwapWindows() {
    std::swap(buf_, otherBuf_);
    std::swap(start_, otherStart_);
    std::swap(len_, otherLen_);
}

int InFile::Refill() {
    // The new window starts where the old one ended; after a Seek, len_ is 0, so it starts at the
    // seek offset.
    start_ += static_cast<long>(len_);
    pos_ = len_ = 0;
    if (!PlaceStream(start_)) return EOF;
    len_ = std::fread(buf_, 1, kSize, file_);
    stream_ = start_ + static_cast<long>(len_);
    // This consumes the first byte as Get expects, which is why Read steps pos_ back after calling
    // it.
    return len_ > 0 ? buf_[pos_++] : EOF;
}

size_t InFile::Read(void* dst, size_t n) {
    uint8_t* out = static_cast<uint8_t*>(dst);
    size_t done = 0;
    while (done < n) {
        if (pos_ == len_) {
            // Worked: a request for 200000 bytes with the window used up goes in one fread, while
            // 100 bytes refill the window and are copied from it.
            if (n - done >= kSize) {
                // A large read goes straight into the caller's memory.
                start_ += static_cast<long>(len_);
                pos_ = len_ = 0;
                if (!PlaceStream(start_)) return done;
                const size_t got = std::fread(out + done, 1, n - done, file_);
                start_ += static_cast<long>(got);
                stream_ = start_;
                return done + got;
            }
            if (Refill() == EOF) break;
            --pos_;
        }
        const size_t take = n - done < len_ - pos_ ? n - done : len_ - pos_;
        std::memcpy(out + done, buf_ + pos_, take);
        pos_ += take;
        done += take;
    }
    return done;
}

bool InFile::Seek(long offset) {
    if (offset < 0) return false;
    // The window's end counts as inside: pos_ becomes len_, and the next Get refills from that
    // offset.
    if (offset >= start_ && offset <= start_ + static_cast<long>(len_)) {
        pos_ = static_cast<size_t>(offset - start_);
        return true;
    }
    if (offset >= otherStart_ && offset <= otherStart_ + static_cast<long>(otherLen_)) {
        SwapWindows();
        pos_ = static_cast<size_t>(offset - start_);
        return true;
    }
    if (!PlaceStream(offset)) return false;
    // The window left stays as the other one; the new one fills from offset.
    SwapWindows();
    start_ = offset;
    pos_ = len_ = 0;
    return true;
}

bool InFile::SeekEnd(long& size) {
    if (std::fseek(file_, 0, SEEK_END) != 0) return false;
    size = std::ftell(file_);
    if (size < 0) return false;
    stream_ = size;
    // As in Seek, the window left behind becomes the other one, and the empty window at size gives
    // EOF on the next read.
    SwapWindows();
    start_ = size;
    pos_ = len_ = 0;
    return true;
}

}  // namespace tessdec

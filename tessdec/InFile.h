#pragma once
// The open download file, read through a buffer of our own. A translation
// reads a record at a time in small pieces (a type byte, a length, a body),
// asks for its position after each record and seeks back to where the last
// call ended; through the C library's stream each of those took a lock, and
// a position query after a look-ahead byte or a seek cost a system call. Here
// a read, a position query or a seek within the buffer is a few
// instructions, and the stream underneath is unbuffered so that every byte is
// copied once. Like the C library's streams, every open file is on a list
// until it is closed: a work buffer that a caller drops or clears without
// stopping its translation leaves an open file behind, as a stream would.
// Two windows of the file are kept: a seek outside the current one moves to
// the other, which the seek before left, so the record look-up reading far
// ahead and the translation going back to where it stood each find their
// bytes still in memory, instead of reading a window again at every turn.
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tessdec {

// What an open file is, as the system tells it of the open descriptor: the
// device and file number, the length, and the modification and status-change
// times (to the nanosecond where the file system keeps them). A translation
// that reopens its file by name after a pause compares these with what the
// file it began on was, so that a file renamed over or rewritten meanwhile is
// never read as its own. The modification time can be set back by anyone
// (`touch -d`, `cp -p`); the change time cannot: every write, truncation,
// new file and rename onto the name moves it, as do changes of permissions,
// links and attributes, which then fail the reopen as well (safe: the caller
// starts again). Plain numbers: it lives in the caller's zero-filled work
// buffer.
struct FileIdentity {
    uint64_t device;
    uint64_t inode;
    int64_t size;
    int64_t mtimeSeconds;
    int64_t ctimeSeconds;
    uint32_t mtimeNanoseconds;
    uint32_t ctimeNanoseconds;
    uint32_t known;  // 1 once a file was identified; 0 in a fresh buffer
};

bool SameFile(const FileIdentity& a, const FileIdentity& b);

class InFile {
public:
    // Opens path for reading; null when it cannot be opened.
    static InFile* Open(const char* path);
    ~InFile();
    InFile(const InFile&) = delete;
    InFile& operator=(const InFile&) = delete;

    // The next byte, or EOF at the end of the file.
    int Get() { return pos_ < len_ ? buf_[pos_++] : Refill(); }
    // Puts back the byte that the last Get returned.
    void Unget() {
        if (pos_ > 0) --pos_;
    }
    // Up to n bytes into dst; fewer at the end of the file.
    size_t Read(void* dst, size_t n);
    long Tell() const { return start_ + static_cast<long>(pos_); }
    // To offset from the start (0 or more); false when the stream refuses.
    bool Seek(long offset);
    // To the end; size is the file's length.
    bool SeekEnd(long& size);
    bool Error() const { return std::ferror(file_) != 0; }
    // What the open file is (from its descriptor, never by its name); false
    // when the system cannot say.
    bool Identify(FileIdentity& id) const;

private:
    static constexpr size_t kSize = 64 * 1024;
    explicit InFile(std::FILE* file);
    int Refill();
    // Puts the stream at offset unless it stands there.
    bool PlaceStream(long offset);
    // Makes the other window the current one.
    void SwapWindows();

    std::FILE* file_;
    InFile* prev_ = nullptr;
    InFile* next_ = nullptr;
    long stream_ = 0;  // where the stream stands
    // The current window: buf_[0] is the file's byte at start_.
    uint8_t* buf_;
    long start_ = 0;
    size_t pos_ = 0;
    size_t len_ = 0;
    // The other window, kept as the last seek away from it left it.
    uint8_t* otherBuf_;
    long otherStart_ = 0;
    size_t otherLen_ = 0;
    uint8_t windows_[2][kSize];
};

}  // namespace tessdec

/*
 * Reads the download file through the InFile held in the WorkState: the text header with its
 * optional "@" lines, the setup lines of the trailer, and the record bodies that follow the
 * header. ReadHeader runs first on a file. It resets the model and firmware, copies the header
 * lines into the optional block, and sets resumeOffset to where the records begin. ReadTrailer
 * runs it again and then searches the end of the file, from that offset, for the start time and,
 * when IsJ57 holds, for the level offset. A record body is read as a 2-byte big-endian length
 * followed by that many bytes, and resumeOffset is left after the body so a later call can seek
 * back there. OpenStartFile notes the file's identity, and ReopenFile accepts a reopened file only
 * when that identity still matches.
 */
#include "FileReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Numbers.h"
#include "OutRecord.h"
#include "Text.h"
#include "TimeConv.h"

namespace tessdec {

namespace {

// Line buffers hold this many characters plus the zero; ReadLine returns a longer line in pieces,
// and its rest is read as the next line.
constexpr size_t kHeaderLine = 254;
constexpr size_t kTrailerLine = 80;
// The J57 window covers the bytes after the header up to this count; in a larger file only the
// first part of that length is searched, backwards from its end.
constexpr size_t kJ57TrailerScan = 2100000;
constexpr char kJ57Ident[] = "R  1,Morvek-Audio Model J57";
constexpr size_t kJ57IdentLen = sizeof(kJ57Ident) - 1;

constexpr size_t kModelChars = 3;

// CopyCut fits the serial into the summary's 8-byte slot.
void SetSerial(WorkState& w, std::string_view line2) {
    CopyCut(reinterpret_cast<char*>(w.summary + TESSDEC_SUM_SERIAL), 8, SerialOfLine2(line2));
}

// Copies a header line (up to its carriage return) into a 42-byte slot.
void PutHeaderSlot(uint8_t* block, int index, std::string_view line) {
    // ReadTrailer passes no block, so the lines are then only parsed.
    if (block == nullptr) return;
    CopyCut(reinterpret_cast<char*>(block + index * TESSDEC_HDR_LINE_SLOT), TESSDEC_HDR_LINE_SLOT, CutLineEnd(line));
}

// Reads three lines from the current position; ReadHeader seeks to 0 first, so the "@" line itself
// is the first of them. Each line's first "@" becomes a blank. A text is written to its summary
// slot (location, then two notes) only while that slot is empty, so a text already there is kept,
// and to the block's "@" area when a block is given.
int32_t ReadAtLines(WorkState& w, uint8_t* block) {
    static const int kSummarySlots[3] = {TESSDEC_SUM_LOCATION, TESSDEC_SUM_NOTE1, TESSDEC_SUM_NOTE2};
    char line[kHeaderLine + 1];
    for (int i = 0; i < 3; ++i) {
        if (!ReadLine(w, line, kHeaderLine)) return TESSDEC_ERR_READ;
        std::string text(CutLineEnd(line));
        const size_t at = text.find('@');
        if (at != std::string::npos) text[at] = ' ';
        char* slot = SummaryText(w, kSummarySlots[i]);
        if (slot[0] == '\0') CopyCut(slot, TESSDEC_HDR_AT_SLOT, text);
        if (block != nullptr)
            CopyCut(reinterpret_cast<char*>(block + TESSDEC_HDR_AT_OFFSET + i * TESSDEC_HDR_AT_SLOT),
                    TESSDEC_HDR_AT_SLOT, text);
    }
    w.resumeOffset = static_cast<int32_t>(Tell(w));
    return 0;
}

// A first header line must start with one of these; ReadHeader rejects any other start.
bool IsHeaderStart(char c) { return c == 'L' || c == ' ' || c == '*'; }

// The last place of the identification line within the scan window (its n
// bytes from the first record on) where the line and one more byte fit,
// searched backwards a piece at a time from the window's end, so that only
// the end of a large file is read; n when the line is not there.
int32_t FindJ57Ident(WorkState& w, size_t n, size_t& match) {
    constexpr size_t kPiece = 64 * 1024;
    match = n;
    // A window too short for the line plus one byte holds no candidate: match stays n and the
    // status is 0.
    if (n < kJ57IdentLen + 1) return 0;
    // One piece is at most kPiece candidates, plus kJ57IdentLen bytes so that the last candidate
    // can be compared whole.
    std::unique_ptr<uint8_t[]> piece(new (std::nothrow) uint8_t[kPiece + kJ57IdentLen]);
    if (!piece) return TESSDEC_ERR_NO_MEMORY;
    size_t high = n - (kJ57IdentLen + 1);  // the last candidate of the piece
    for (;;) {
        // Each pass checks up to kPiece candidates, reading high - low + kJ57IdentLen bytes; at
        // most that is kPiece - 1 + kJ57IdentLen, one less than the buffer. The next pass ends at
        // low - 1.
        const size_t low = high >= kPiece ? high - kPiece + 1 : 0;
        const size_t bytes = high - low + kJ57IdentLen;
        if (!Seek(w, w.resumeOffset + static_cast<long>(low))) return TESSDEC_ERR_READ;
        const size_t got = w.file->Read(piece.get(), bytes);
        if (w.file->Error()) return TESSDEC_ERR_READ;
        // Candidates run from high down to low, so the first hit is the last place in the window;
        // the got check skips candidates that a short read left incomplete.
        for (size_t i = high + 1; i-- > low;) {
            if (i - low + kJ57IdentLen <= got && std::memcmp(piece.get() + (i - low), kJ57Ident, kJ57IdentLen) == 0) {
                match = i;
                return 0;
            }
        }
        if (low == 0) return 0;
        high = low - 1;
    }
}

// Needs resumeOffset from ReadHeader. In the text after the last identification line, the first R
// 6 line gives the start time, one second early, and the first R 106 line gives the level offset.
// The status is the end-of-file status when either the identification line or an R 106 line is
// missing, whatever R 6 gave.
int32_t ReadJ57Trailer(WorkState& w) {
    long size = 0;
    if (!SeekEnd(w, size)) return TESSDEC_ERR_READ;
    // Example: a 3000000-byte file whose header ends at byte 500 gives min(2999500, 2100000) =
    // 2100000; a header that reaches the end gives 0.
    const size_t n = size > w.resumeOffset ? std::min<size_t>(static_cast<size_t>(size - w.resumeOffset), kJ57TrailerScan) : 0;
    size_t match = n;
    const int32_t found = FindJ57Ident(w, n, match);
    if (found != 0) return found;
    if (match == n) return TESSDEC_ERR_EOF;
    // The setup lines after it, up to the window's end.
    const size_t tailBytes = n - match;
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[tailBytes]);
    if (!data) return TESSDEC_ERR_NO_MEMORY;
    if (!Seek(w, w.resumeOffset + static_cast<long>(match))) return TESSDEC_ERR_READ;
    const size_t got = w.file->Read(data.get(), tailBytes);
    if (w.file->Error()) return TESSDEC_ERR_READ;
    const std::string_view all(reinterpret_cast<const char*>(data.get()), got);
    bool haveStart = false, haveOffset = false;
    // The scan starts past the identification line so that its own leading R is not taken as a
    // setup line.
    size_t pos = kJ57IdentLen;
    while (!(haveStart && haveOffset)) {
        const size_t r = all.find('R', pos);
        if (r == std::string_view::npos) break;
        const std::string_view rest = all.substr(r + 1, 12);
        const long number = LeadingInt(rest);
        if (number == 6 && !haveStart) {
            // Index r + 5 is column 6 of the line when R is in column 1, and r + 15 is column 16;
            // near the end of the data the part is empty.
            const std::string_view date = r + 5 < got ? all.substr(r + 5, 9) : std::string_view();
            const std::string_view time = r + 15 < got ? all.substr(r + 15, 8) : std::string_view();
            const uint32_t t = DateToSecs(date, time, true, 0);
            // The t > 0 test keeps an unreadable date at 0 instead of wrapping below zero.
            w.trailerStart = t > 0 ? t - 1 : 0;
            haveStart = true;
        } else if (number == 106 && !haveOffset) {
            // A value that is no offset gives none; the line is there all the same.
            const double offset = LeadingDecimal(r + 5 < got ? all.substr(r + 5, 32) : std::string_view());
            w.levelOffset = IsPlausibleLevelOffset(offset) ? static_cast<float>(offset) : 0.0f;
            haveOffset = true;
        }
        pos = r + 1;
    }
    return haveOffset ? 0 : TESSDEC_ERR_EOF;
}

// Reads lines from the last 1000 bytes (IsJ46) or 2500 bytes of the file and takes the first R 6
// line's time, one second early. Lines that do not start with R are skipped, such as the line the
// start position cuts. When no R 6 line is found, trailerStart keeps its value and the status is
// still 0.
int32_t ReadLineTrailer(WorkState& w) {
    long size = 0;
    if (!SeekEnd(w, size)) return TESSDEC_ERR_SEEK;
    const long back = IsJ46(w) ? 1000 : 2500;
    long pos = size > back ? size - back : 0;  // a shorter file is searched whole
    if (!Seek(w, pos)) return TESSDEC_ERR_SEEK;
    // J46 lines keep the R 6 date in column 6, other models in column 7.
    const size_t dateAt = IsJ46(w) ? 5 : 6;
    long lowestSeek = pos;
    char line[kTrailerLine + 1];
    while (ReadLine(w, line, kTrailerLine)) {
        if (line[0] != 'R') continue;
        const long number = LeadingInt(line + 1);
        const std::string_view text(line);
        if (number == 6) {
            const std::string_view date = text.size() > dateAt ? text.substr(dateAt, 9) : std::string_view();
            // The time sits at column 17 for every model; CutLineEnd drops the line feed that the
            // line still holds.
            const std::string_view time = text.size() > 16 ? CutLineEnd(text.substr(16, 8)) : std::string_view();
            const uint32_t t = DateToSecs(date, time, true, 0);
            w.trailerStart = t > 0 ? t - 1 : 0;
            return 0;
        }
        if (number > 6) {
            // The search began too late: go back a little and try again,
            // unless that would not move further back than before.
            const long here = Tell(w);
            // Worked: a 40-character R 7 line that ends at here = 7540 gives target 7540 - 40 - 50
            // = 7450, 50 bytes before the start of that line. In a 10000-byte file searched from
            // 7500, that is below lowestSeek and only 2550 bytes from the end, so the search
            // restarts there. Every retry must lower lowestSeek, so the loop ends.
            long target = here - static_cast<long>(text.size()) - 50;
            if (target < 0) target = 0;
            if (target >= lowestSeek || size - target > 4999) return 0;
            lowestSeek = target;
            if (!Seek(w, target)) return TESSDEC_ERR_SEEK;
        }
    }
    return 0;
}

}  // namespace

bool ReadLine(WorkState& w, char* buf, size_t maxChars) {
    size_t n = 0;
    while (n < maxChars) {
        const int c = w.file->Get();
        if (c == EOF) break;
        buf[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    // n is at most maxChars, which is why buffers hold maxChars + 1 bytes.
    buf[n] = '\0';
    return n > 0;
}

bool SeekEnd(WorkState& w, long& size) { return w.file->SeekEnd(size); }

bool ReadLength16(WorkState& w, uint32_t& length) {
    const int hi = ReadByte(w);
    const int lo = ReadByte(w);
    if (hi == EOF || lo == EOF) {
        length = 0xFFFF;  // what the end of the file reads as: above any body
        return false;
    }
    // Example: bytes 0x01 and 0x2C give 256 + 44 = 300.
    length = static_cast<uint32_t>(hi) * 256 + static_cast<uint32_t>(lo);
    return true;
}

int32_t ReadBody(WorkState& w, uint32_t length) {
    if (length > kBodyMax) return TESSDEC_ERR_BODY_LENGTH;
    const size_t got = w.file->Read(w.body, length);
    w.bodyLen = static_cast<uint32_t>(got);
    // bodyPos restarts at the first byte of the body for the decoders.
    w.bodyComplete = got == length ? 1 : 0;
    w.bodyPos = 0;
    return 0;
}

int32_t ReadFramedBody(WorkState& w) {
    uint32_t length = 0;
    // The result is unused: at the end of the file the length reads as 0xFFFF, which is above the
    // 6200-byte limit, so ReadBody returns its length status.
    ReadLength16(w, length);
    const int32_t st = ReadBody(w, length);
    if (st != 0) return st;
    w.resumeOffset = static_cast<int32_t>(Tell(w));
    return 0;
}

bool OpenFile(WorkState& w) {
    if (w.path[0] == '\0') return false;
    w.file = InFile::Open(w.path);
    return w.file != nullptr;
}

void CloseFile(WorkState& w) {
    // Deleting the InFile closes its stream and unlinks it from the list of open files; the
    // pointer is then cleared for later calls.
    delete w.file;
    w.file = nullptr;
}

bool OpenStartFile(WorkState& w) {
    // Cleared first, so a failed open or identification leaves known at 0, and SameFile then
    // refuses every reopen.
    w.opened = FileIdentity{};
    if (!OpenFile(w)) return false;
    // When the system cannot say what the file is, the translation still
    // runs while it holds the file; only a reopen then fails.
    if (!w.file->Identify(w.opened)) w.opened = FileIdentity{};
    return true;
}

int32_t ReopenFile(WorkState& w) {
    if (!OpenFile(w)) return TESSDEC_ERR_OPEN;
    // Both sides come from open descriptors: a look-up by name between the
    // check and the open could meet another file than the one then opened.
    FileIdentity now{};
    // On a mismatch the new file is closed, so w.file is null again.
    if (!w.file->Identify(now) || !SameFile(now, w.opened)) {
        CloseFile(w);
        return TESSDEC_ERR_READ;
    }
    return 0;
}

uint16_t ModelOfLine2(std::string_view line2) {
    // Example: "05710427" gives "057", read as 57.
    return static_cast<uint16_t>(LeadingInt(CutLineEnd(line2).substr(0, kModelChars)));
}

std::string_view SerialOfLine2(std::string_view line2) {
    const std::string_view text = CutLineEnd(line2);
    // For "05710427" the serial is "10427"; a line of three characters or fewer gives an empty
    // view.
    return text.size() > kModelChars ? text.substr(kModelChars) : std::string_view();
}

// J57 names are compared on three characters and J46 names on four, trailing blank included. An
// unmatched line, or any other model, gives 0, the same index as the first mode.
uint16_t ModeIndexOf(uint16_t model, std::string_view line) {
    static const char* const kJ57Modes[] = {"SSA", "ISM", "LOG", "ENV", "RTA", "FFT", "AUD", "TAL", "VIB"};
    static const char* const kJ46Modes[] = {"OBA ", "sSLM", "iSLM", "ENV "};
    if (model == kModelJ57) {
        for (uint16_t i = 0; i < 9; ++i)
            if (line.substr(0, 3) == kJ57Modes[i]) return i;
    } else if (model == kModelJ46) {
        for (uint16_t i = 0; i < 4; ++i)
            if (line.substr(0, 4) == kJ46Modes[i]) return i;
    }
    return 0;
}

int32_t ReadHeader(WorkState& w, uint8_t* block) {
    w.firmware = 0.0f;
    w.model = kModelJ61;
    w.versionFlag = 0;
    if (block != nullptr) std::memset(block, 0, TESSDEC_HEADER_BLOCK_SIZE);
    char line[kHeaderLine + 1];
    if (!ReadLine(w, line, kHeaderLine)) return TESSDEC_ERR_READ;
    const char first = line[0];
    // A first line that starts with Q passes here but fails the check after it, so such a file
    // gets the not-in-file status instead of a read error.
    if (first != '@' && first != 'Q' && !IsHeaderStart(first)) return TESSDEC_ERR_READ;
    if (first == '@') {
        // Back to 0 so that ReadAtLines reads the "@" line itself.
        if (!Seek(w, 0)) return TESSDEC_ERR_READ;
        const int32_t st = ReadAtLines(w, block);
        if (st != 0) return st;
        if (!ReadLine(w, line, kHeaderLine)) line[0] = '\0';
    }
    if (!IsHeaderStart(line[0])) return TESSDEC_ERR_NOT_IN_FILE;
    PutHeaderSlot(block, 0, line);
    if (ReadLine(w, line, kHeaderLine)) {
        PutHeaderSlot(block, 1, line);
        w.model = ModelOfLine2(line);
        SetSerial(w, line);
    }
    if (ReadLine(w, line, kHeaderLine)) {
        PutHeaderSlot(block, 2, line);
        w.firmware = static_cast<float>(LeadingDecimal(line));
        w.versionFlag = w.firmware > 0.9f ? 1 : 0;
    }
    if (ReadLine(w, line, kHeaderLine)) PutHeaderSlot(block, 3, line);
    if (ReadLine(w, line, kHeaderLine)) {
        PutHeaderSlot(block, 4, line);
        const std::string_view text = CutLineEnd(line);
        // The date is 9 characters from column 11 and the time 8 from column 21; a shorter line
        // gives empty parts.
        const std::string_view date = text.size() > 10 ? text.substr(10, 9) : std::string_view();
        const std::string_view time = text.size() > 20 ? text.substr(20, 8) : std::string_view();
        w.startTime = DateToSecs(date, time, true, 0);
        w.startTimeD = w.startTime;
        // A trailer start already above 0 is kept; otherwise it becomes one second before the
        // start time, and a start time of 0 leaves it alone.
        if (w.trailerStart < 1 && w.startTime > 0) w.trailerStart = w.startTime - 1;
    }
    if (IsJ46OrJ57(w)) {
        if (ReadLine(w, line, kHeaderLine)) {
            PutHeaderSlot(block, 5, line);
            w.modeIndex = ModeIndexOf(w.model, line);
        }
        // These lines are read only to be skipped, so resumeOffset lands just past the header.
        ReadLine(w, line, kHeaderLine);
        ReadLine(w, line, kHeaderLine);
    } else {
        ReadLine(w, line, kHeaderLine);
    }
    w.resumeOffset = static_cast<int32_t>(Tell(w));
    return 0;
}

int32_t ReadTrailer(WorkState& w) {
    const int32_t st = ReadHeader(w, nullptr);
    if (st != 0) return st;
    // The header pass supplies the model that chooses the search, and the resumeOffset where the
    // J57 window begins.
    return IsJ57(w) ? ReadJ57Trailer(w) : ReadLineTrailer(w);
}

}  // namespace tessdec

/*
 * Encodes test download files byte by byte. BodyBuilder appends big-endian integers, packed BCD
 * dates and times, 8.8 fixed-point levels and zero-padded text to a record body.
 * DownloadFileBuilder frames such bodies as typed records, streams and runs between CRLF text
 * lines. Both only append to their own byte string, so the file's layout is the order of the
 * calls. TempFolder makes a unique folder, writes the files into it and removes it, with
 * everything in it, when destroyed.
 */
#include "DownloadFileBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Files.h"

namespace fixtures {

namespace {
// The text zero-padded or cut to width.
std::string Padded(const std::string& s, size_t width) {
    // substr cuts longer text to width, and resize pads shorter text with zero bytes, so "ab" at
    // width 4 becomes "ab\0\0".
    std::string t = s.substr(0, width);
    t.resize(width, '\0');
    return t;
}
}  // namespace

BodyBuilder& BodyBuilder::U8(unsigned v) {
    bytes_ += static_cast<char>(v & 0xFF);
    return *this;
}
// High byte first; U8 keeps only the low 8 bits, so bits above 16 are dropped: 0x12345 is written
// as 0x23 0x45.
BodyBuilder& BodyBuilder::U16(unsigned v) { return U8(v >> 8).U8(v); }
BodyBuilder& BodyBuilder::U24(unsigned long v) { return U8(static_cast<unsigned>(v >> 16)).U8(static_cast<unsigned>(v >> 8)).U8(static_cast<unsigned>(v)); }
// Tens in the high nibble and units in the low one: 35 gives 0x35. Only the last two digits
// survive, so 123 gives 0x23.
BodyBuilder& BodyBuilder::Bcd(unsigned v) { return U8(((v / 10) % 10) << 4 | (v % 10)); }
BodyBuilder& BodyBuilder::BcdDate(int day, int month, int yy) { return Bcd(day).Bcd(month).Bcd(yy); }
BodyBuilder& BodyBuilder::BcdTime(int hour, int minute, int second) { return Bcd(hour).Bcd(minute).Bcd(second); }
BodyBuilder& BodyBuilder::Fix88(double v) {
    // Rounds half away from zero: 55.5 scales to 14208 (0x3780, whole byte 55 and fraction 0x80).
    // A negative value keeps its two's complement in 16 bits, so -1.25 gives 0xFEC0.
    const long scaled = static_cast<long>(v * 256.0 + (v < 0 ? -0.5 : 0.5));
    return U16(static_cast<unsigned>(scaled) & 0xFFFF);
}
BodyBuilder& BodyBuilder::Text(const std::string& s, size_t width) {
    bytes_ += Padded(s, width);
    return *this;
}
BodyBuilder& BodyBuilder::Zeros(size_t n) {
    bytes_.append(n, '\0');
    return *this;
}
BodyBuilder& BodyBuilder::Raw(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
}
BodyBuilder& BodyBuilder::Set(size_t pos, unsigned v) {
    // Overwrites one byte without shifting later bytes, so fields may be set in any order.
    PadTo(pos + 1);
    bytes_[pos] = static_cast<char>(v & 0xFF);
    return *this;
}
BodyBuilder& BodyBuilder::SetText(size_t pos, const std::string& s, size_t width) {
    // After PadTo, replace swaps exactly width bytes for width bytes, so the body's size stays the
    // same.
    PadTo(pos + width);
    bytes_.replace(pos, width, Padded(s, width));
    return *this;
}
BodyBuilder& BodyBuilder::PadTo(size_t n) {
    if (bytes_.size() < n) bytes_.resize(n, '\0');
    return *this;
}

std::string ModelDigits(int model) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", model);
    return buf;
}

DownloadFileBuilder& DownloadFileBuilder::Line(const std::string& text) {
    bytes_ += text + "\r\n";
    return *this;
}

DownloadFileBuilder& DownloadFileBuilder::AtLines(const std::string& location, const std::string& note1,
                                                  const std::string& note2) {
    return Line("@" + location).Line("@" + note1).Line("@" + note2);
}

DownloadFileBuilder& DownloadFileBuilder::Header(const HeaderSpec& h) {
    // The start date begins at character 11 of line 5, the time at 21.
    constexpr size_t kStartDateColumn = 10;
    std::string line5 = "Start:";
    // Pads "Start:" with spaces to 10 characters, so the date begins at character 11. With the
    // 9-character date and a space, the time then begins at 21.
    line5.resize(kStartDateColumn, ' ');
    line5 += h.date + " " + h.time;
    const std::string line2 = h.line2.empty() ? ModelDigits(h.model) + h.serial : h.line2;
    Line(h.line1).Line(line2).Line(h.firmware).Line(h.line4).Line(line5);
    // Only models 46 and 57 get the mode, "Setup" and "Data" lines; any other model goes straight
    // to "Data".
    if (h.model == 46 || h.model == 57) return Line(h.modeLine).Line("Setup").Line("Data");
    return Line("Data");
}

DownloadFileBuilder& DownloadFileBuilder::Record(unsigned type, const std::string& body) {
    // The length is two bytes, high first, so a body must stay under 65536 bytes for it to match.
    Byte(type).Byte(static_cast<unsigned>(body.size() >> 8)).Byte(static_cast<unsigned>(body.size()));
    bytes_ += body;
    return *this;
}

DownloadFileBuilder& DownloadFileBuilder::Stream(unsigned type, const std::string& entries) {
    Byte(type);
    bytes_ += entries;
    return *this;
}

DownloadFileBuilder& DownloadFileBuilder::Run(unsigned type, unsigned blockLength, const std::vector<std::string>& blocks) {
    Byte(type).Byte(blockLength);
    for (const std::string& b : blocks) {
        // A zero byte ends the run, so every block must be exactly blockLength bytes and must not
        // start with zero; otherwise this throws before the block is added.
        if (b.size() != blockLength || b.empty() || b[0] == '\0') throw std::invalid_argument("run block");
        bytes_ += b;
    }
    return Byte(0);
}

namespace {
std::string NumberedLine(char letter, int number, const std::string& value) {
    char head[16];
    // The number is right-aligned in three places: 'R' and 1 give "R  1,", and 106 gives "R106,".
    std::snprintf(head, sizeof head, "%c%3d,", letter, number);
    return head + value;
}
}  // namespace

DownloadFileBuilder& DownloadFileBuilder::Q(int number, const std::string& value) { return Line(NumberedLine('Q', number, value)); }
DownloadFileBuilder& DownloadFileBuilder::R(int number, const std::string& value) { return Line(NumberedLine('R', number, value)); }
DownloadFileBuilder& DownloadFileBuilder::E(const std::string& text, const std::string& next) { return Line("E" + text).Line(next); }

DownloadFileBuilder& DownloadFileBuilder::J57Trailer(const std::string& date, const std::string& time,
                                                     const std::string& levelOffset) {
    // The setup lines of the model, the start and the level offset.
    constexpr int kModelLine = 1, kStartLine = 6, kLevelOffsetLine = 106;
    R(kModelLine, "Morvek-Audio Model J57");
    // The model line is always written; the start line only with a date, and the offset line only
    // when the offset is given.
    if (!date.empty()) R(kStartLine, date + " " + time);
    if (!levelOffset.empty()) R(kLevelOffsetLine, levelOffset);
    return *this;
}

DownloadFileBuilder& DownloadFileBuilder::Raw(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
}

DownloadFileBuilder& DownloadFileBuilder::Byte(unsigned v) {
    bytes_ += static_cast<char>(v & 0xFF);
    return *this;
}

TempFolder::TempFolder() {
    std::string pattern = platform::TempDir() + "/tessavo-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so it needs the string's writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = path_ + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so a failure to open or to write throws
    // runtime_error.
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace fixtures

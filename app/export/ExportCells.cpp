/*
 * Turns a cell's item into text in its own buffer and writes it padded for the text layout or
 * quoted for CSV. WritePadded and WriteField build the finished cell in a stack buffer when it
 * fits, so it reaches the stream buffer in one sputn, and otherwise write it in several pieces.
 * Put is the only path to the stream.
 */
#include "ExportCells.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

#include "ReportNumbers.h"

namespace exportcells {

namespace {

// Straight to the stream's buffer: a cell is written whole or the stream
// is marked bad.
void Put(std::ostream& out, const char* data, size_t size)
{
    // Once the stream has failed, later cells are dropped rather than written after a gap.
    if (!out.good())
        return;
    if (static_cast<size_t>(out.rdbuf()->sputn(data, static_cast<std::streamsize>(size))) != size)
        out.setstate(std::ios::badbit);
}

}  // namespace

void CellText::SetFloating(std::ostream& out, double value)
{
    char* end = m_room;
    // Only a stream set to fixed notation uses the in-place formatter, with the stream's precision
    // as its number of decimals.
    if ((out.flags() & std::ios::floatfield) == std::ios::fixed) {
        end = WriteFixed(m_room, m_room + sizeof m_room, value, static_cast<int>(out.precision()));
    } else {
        // Rare: the general notation, left to the stream's own rules.
        std::ostringstream text;
        text.imbue(out.getloc());
        text.flags(out.flags());
        text.precision(out.precision());
        text << value;
        const std::string digits = text.str();
        // A longer text is cut at the buffer's size so it cannot run past it.
        end = std::copy_n(digits.data(), std::min(digits.size(), sizeof m_room), m_room);
    }
    m_text = std::string_view(m_room, static_cast<size_t>(end - m_room));
}

void CellText::SetReportNumber(ReportNumber number)
{
    char* end = WriteReportNumber(m_room, m_room + sizeof m_room, number.value, number.decimals);
    m_text = std::string_view(m_room, static_cast<size_t>(end - m_room));
}

void CellText::SetMeasuredLevel(std::ostream& out, float level)
{
    // Only an exact match with kNoValue becomes the report's mark; every other level keeps the
    // stream's notation.
    if (level == kNoValue)
        SetReportNumber(ReportNumber{level});
    else
        SetFloating(out, static_cast<double>(level));
}

void WritePadded(std::ostream& out, int width, std::string_view text)
{
    // There is no padding when the width is 0 or less or the text already fills it, and a longer
    // text is written whole, not cut. Example: width 8 with "12.3" gives a pad of 4.
    const size_t pad = width > 0 && static_cast<size_t>(width) > text.size() ? static_cast<size_t>(width) - text.size() : 0;
    if (pad == 0) {
        Put(out, text.data(), text.size());
        return;
    }
    // Most cells fit a small piece: padding and text go out in one write.
    char cell[256];
    const char fill = out.fill();
    const bool left = (out.flags() & std::ios::adjustfield) == std::ios::left;
    if (pad + text.size() <= sizeof cell) {
        char* textAt = left ? cell : cell + pad;
        std::memcpy(textAt, text.data(), text.size());
        std::memset(left ? cell + text.size() : cell, fill, pad);
        Put(out, cell, pad + text.size());
        return;
    }
    const std::string padding(pad, fill);
    if (!left)
        Put(out, padding.data(), pad);
    Put(out, text.data(), text.size());
    if (left)
        Put(out, padding.data(), pad);
}

void WriteField(std::ostream& out, std::string_view text, std::string_view close)
{
    // Most fields are short: quoted and closed in one pass, one write.
    char field[256];
    // In the worst case every character is a quote and doubles, so 2 * size, plus the opening
    // quote and the closer, must fit.
    if (2 * text.size() + close.size() + 1 <= sizeof field) {
        char* end = field;
        *end++ = '"';
        for (const char c : text) {
            *end++ = c;
            if (c == '"')
                *end++ = '"';
        }
        std::memcpy(end, close.data(), close.size());
        Put(out, field, static_cast<size_t>(end - field) + close.size());
        return;
    }
    Put(out, kFieldOpen, 1);
    while (!text.empty()) {
        const void* quote = std::memchr(text.data(), '"', text.size());
        if (quote == nullptr) {
            Put(out, text.data(), text.size());
            break;
        }
        // Writes up to and including the quote, then one more quote to double it: 6" pipe goes out
        // as 6"" pipe.
        const size_t through = static_cast<size_t>(static_cast<const char*>(quote) - text.data()) + 1;
        Put(out, text.data(), through);
        Put(out, "\"", 1);
        text.remove_prefix(through);
    }
    Put(out, close.data(), close.size());
}

}  // namespace exportcells

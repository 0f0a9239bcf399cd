// Day, run/stop, calibration-check and histogram records (kinds 3, 4, 5, 9).
#include <cmath>
#include <cstring>

#include "BodyReader.h"
#include "OutRecord.h"
#include "RecordTools.h"
#include "Translators.h"

namespace tessdec {

namespace {

// Kind 3 field offsets.
enum DayField : size_t {
    // Byte offsets into the output day record. All kDaySize bytes are cleared first, so any block
    // the file lacks stays zero.
    kDayLevel3 = 12, kDayFlags = 16, kDayLevel1 = 20, kDayLevel2 = 24, kDayLevel5 = 28, kDayLevel4 = 32,
    kDayLnLevels = 36, kDayModel = 60, kDayLnPercent = 64, kDayLevel6 = 88, kDayOptionValues = 92,
    kDayDuration = 100, kDayLevel7 = 104, kDayWind1 = 108, kDayWind2 = 112, kDayWindCounts = 114,
    kDayWindByte1 = 130, kDayWind3 = 132, kDayWindTime = 136, kDayWindByte2 = 140, kDayHourly = 144,
    kDayHourly2 = 240, kDayHourly1 = 336, kDayOption1 = 432, kDayOption2 = 480, kDayOption3 = 528,
    kDayHistPresent = 576, kDaySize = 1020
};

// Size of a day histogram that is copied as it stands rather than rebuilt.
constexpr size_t kDayHistBytes = 440;

// Models numbered below the J61 whose firmware knows the newer day layout.
bool NewerLowModel(const WorkState& w) { return w.model < kModelJ61 && FwAbove(w, 1.099); }

// Older firmware keeps a fine histogram of 1023 counts, 1/8 dB apart; the
// day record carries it as 1 dB bins from the level offset on.
void RebuildDailyHistogram(BodyReader& r, OutRecord& out, float levelOffset) {
    // One-dB bins for levels 0 to 150. The reader is positioned at the histogram, and its first
    // three bytes are skipped.
    uint32_t bins[151] = {};
    r.Skip(3);
    for (int i = 0; i < 1023; ++i) {
        const uint32_t count = r.U24();
        // Fine count i lies at offset + (i+1)/8 dB and falls in the bin of its whole part: with
        // offset 20, i = 7 gives 21.0 and bin 21. Levels outside 0 to 150 are dropped.
        const double level = levelOffset + 0.125 * (i + 1);
        if (level >= 0 && level < 151) bins[static_cast<int>(level)] += count;
    }
    // Output bin k (1 to 127) takes bins[w0 + k], where w0 is the truncated offset: offset 20.5
    // maps k = 1 to bin 21.
    const int w0 = SaturatingCast<int>(std::trunc(levelOffset));
    for (int k = 1; k <= 127; ++k) {
        const int bin = w0 + k;
        const uint32_t count = bin >= 0 && bin <= 150 ? bins[bin] : 0;
        // Each bin takes three bytes, high byte first; k = 127 lands at 576+4+378 = 958 to 960.
        const size_t at = kDayHistPresent + 4 + 3 * static_cast<size_t>(k - 1);
        out.U8(at, count >> 16);
        out.U8(at + 1, count >> 8);
        out.U8(at + 2, count);
    }
    uint8_t tail[40];
    r.Bytes(tail, sizeof tail);
    out.Bytes(kDayHistPresent + 386, tail, sizeof tail);
    out.Clear(kDayHistPresent + 426, 16);
}

// Decodes n values through the given reader method, in file order, and stores them 4 bytes apart;
// unsign stores absolute values.
void ReadFloats(BodyReader& r, OutRecord& out, size_t at, int n, float (BodyReader::*decode)(), bool unsign = false) {
    for (int i = 0; i < n; ++i) {
        const float v = (r.*decode)();
        out.F32(at + 4 * static_cast<size_t>(i), unsign ? std::fabs(v) : v);
    }
}

}  // namespace

// Reads the day body in file order while writing to scattered output offsets, so the order of the
// reads must follow the file. Each optional block is read only when its work-state flag says the
// file holds it, and it sets its bit in flags (3 wind, 7 and 6 options, 9 Ln, 8 histogram).
int32_t TranslateDay(WorkState& w) {
    OutRecord out(w.out);
    out.Clear(kDaySize);
    BodyReader r(w);
    // The first body byte is read and dropped.
    r.Byte();
    const std::tm day = r.BcdDate();
    out.F32(kDayLevel1, r.LevelFracNone());
    out.F32(kDayLevel2, r.LevelFracNone());
    out.F32(kDayLevel3, r.LevelFracNone());
    ReadFloats(r, out, kDayHourly, 24, &BodyReader::FlaggedLevel);
    out.F32(kDayLevel4, r.LevelFracNone());
    out.F32(kDayLevel5, r.LevelFracNone());
    out.F32(kDayLevel6, r.LevelFracNone());
    out.F32(kDayLevel7, r.LevelFracNone());
    out.F32(kDayDuration, r.Duration5());
    const bool version = w.versionFlag != 0;
    // The two extra hourly tables exist only for a J61 with the version flag, or for a lower model
    // whose firmware is above 1.099.
    if ((w.model == kModelJ61 && version) || NewerLowModel(w)) {
        ReadFloats(r, out, kDayHourly1, 24, &BodyReader::FlaggedLevel, true);
        ReadFloats(r, out, kDayHourly2, 24, &BodyReader::FlaggedLevel, true);
    }
    unsigned flags = 0;
    if (w.windFlag != 0) {
        flags |= 1u << 3;
        out.F32(kDayWind1, r.Scaled16());
        out.F32(kDayWind3, r.Scaled16());
        out.U16(kDayWindByte1, r.Byte());
        std::tm t{};
        r.BcdTime(t);
        // Time of day in seconds from the BCD time, never negative.
        const long secs = t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec;
        out.U32(kDayWindTime, static_cast<uint32_t>(secs > 0 ? secs : 0));
        out.U16(kDayWind2, r.U16());
        out.U16(kDayWindByte2, r.Byte());
        // Eight one-byte counts, each widened to a 16-bit field at 114, 116 and so on up to 128.
        for (size_t i = 0; i < 8; ++i) out.U16(kDayWindCounts + 2 * i, r.Byte());
    }
    const bool optionA = version && w.dayOptionA != 0;
    const bool optionB = version && w.dayOptionB != 0;
    if (optionA || optionB) {
        if (optionA) flags |= 1u << 7;
        if (optionB) flags |= 1u << 6;
        out.U16(kDayOptionValues, r.U16());
        out.U16(kDayOptionValues + 2, r.U16());
        for (size_t i = 0; i < 24; ++i) out.U16(kDayOption1 + 2 * i, r.U16());
        // With option B, each hour is a plain byte plus a BCD byte, written into two tables;
        // otherwise each hour is one 16-bit value written into kDayOption2.
        for (size_t i = 0; i < 24; ++i) {
            if (!optionB) {
                out.U16(kDayOption2 + 2 * i, r.U16());
            } else {
                out.U16(kDayOption2 + 2 * i, r.Byte());
                out.U16(kDayOption3 + 2 * i, static_cast<unsigned>(FromBcd(r.Byte())));
            }
        }
    }
    if (version && w.dailyLnFlag != 0) {
        flags |= 1u << 9;
        ReadFloats(r, out, kDayLnLevels, 6, &BodyReader::LevelFracNone);
        // Percentages are signed 8.8 fixed point on J46, and on J57 with firmware above 3.116;
        // otherwise each is one unsigned byte.
        const bool signedPercent = IsJ46(w) || (IsJ57(w) && FwAbove(w, 3.116));
        for (size_t i = 0; i < 6; ++i)
            out.F32(kDayLnPercent + 4 * i, signedPercent ? r.SignedFix88() : static_cast<float>(r.Byte()));
    }
    const bool histModel = IsJ46OrJ57(w) || w.model == kModelJ61 || NewerLowModel(w);
    if (histModel && w.dailyHistFlag != 0) {
        flags |= 1u << 8;
        out.U8(kDayHistPresent, 1);
        // J57, J46 and versioned files carry the 440 histogram bytes ready-made; others carry the
        // fine histogram, which is rebuilt using w.levelOffset.
        if (IsJ57(w) || version || IsJ46(w)) {
            uint8_t hist[kDayHistBytes];
            r.Bytes(hist, sizeof hist);
            out.Bytes(kDayHistPresent + 1, hist, sizeof hist);
        } else {
            RebuildDailyHistogram(r, out, w.levelOffset);
        }
        // Called after the histogram is written, at the same start position, so the copy does not
        // overwrite what this call writes.
        if (!IsJ57(w)) PutOffsetBytes(out, kDayHistPresent + 1, w.levelOffset);
    }
    // The frame and fixed fields are written after the body is read, so flags holds every bit set
    // above.
    PutFrame(out, w, 3);
    out.U16(kDayFlags, flags);
    out.U16(kDayModel, w.model);
    // The stamp is converted last, through RecordStamp with the day's own previous-stamp slot.
    out.U32(4, RecordStamp(w, day, kPrevDay));
    return r.Status();
}

int32_t TranslateRunStop(WorkState& w) {
    OutRecord out(w.out);
    out.Clear(28);
    BodyReader r(w);
    r.Byte();
    const std::tm tm = r.BcdDateTime();
    uint16_t event = 0, cause = 0;
    r.EventByte(event, cause);
    const uint16_t number = r.U16();
    // J52 records have no 24-bit time-history record number; it is written as 0 and no bytes are
    // read for it.
    const uint32_t thRecord = w.model == kModelJ52 ? 0 : r.U24();
    const uint32_t t = RecordStamp(w, tm, kPrevRunStop);
    PutFrame(out, w, 4);
    out.U32(4, t);
    out.U16(10, cause);
    out.U32(12, thRecord);
    out.U16(16, w.model);
    out.U16(18, number);
    out.U16(24, event);
    // The tables from which the time-history stream and runs rebuild times.
    if (event == 0x40 || event == 0x50) {
        // Run events 0x40 and 0x50 go to runTimes and all others to otherTimes. Each table stops
        // growing at kTimeTableMax, and later stamps are dropped.
        if (w.runTimeCount < kTimeTableMax) w.runTimes[w.runTimeCount++] = t;
    } else if (w.otherTimeCount < kTimeTableMax) {
        w.otherTimes[w.otherTimeCount++] = t;
    }
    // The first run/stop stamp translated becomes the start time in both fields.
    if (w.startTime == 0) {
        w.startTime = t;
        w.startTimeD = t;
    }
    return r.Status();
}

int32_t TranslateCalCheck(WorkState& w) {
    OutRecord out(w.out);
    out.Clear(32);
    BodyReader r(w);
    r.Byte();
    const std::tm tm = r.BcdDateTime();
    const float level = r.LevelFracNone();
    uint16_t mode = 0, state = 0;
    r.StateByte(mode, state);
    PutFrame(out, w, 5);
    out.U32(4, RecordStamp(w, tm, kPrevCalCheck));
    // The offset written is the work state's, not a value read from this record.
    out.F32(12, w.levelOffset);
    out.F32(16, level);
    out.U16(20, mode);
    out.U16(22, w.model);
    out.U16(28, state);
    return r.Status();
}

int32_t TranslateHistogram(WorkState& w) {
    OutRecord out(w.out);
    // The record is the whole output: each byte is written once, a histogram
    // copied where the file has it and everything else cleared, each stretch
    // between two copies at once. Files hold histogram records by the hundred
    // thousand, and clearing 6 KB before copying over it was most of their
    // cost.
    BodyReader r(w);
    // On J46 and J57, bits 64, 32 and 16 of modeFlags say which of the three histograms follow;
    // other models always carry all three.
    const unsigned present = IsJ46OrJ57(w) ? (w.modeFlags & (64 | 32 | 16)) : (64 | 32 | 16);
    struct Part { unsigned bit; size_t at; size_t size; };
    // Output placement: the 64 histogram goes at 20 (5120 bytes on J57, else 4096), the 32
    // histogram at 5140 and the 16 histogram at 5652. With only bit 32 set, bytes 0 to 5139 are
    // cleared, 512 are copied, then the rest is cleared.
    const Part parts[3] = {{64, 20, IsJ57(w) ? 5120u : 4096u}, {32, 5140, 512}, {16, 5652, 512}};
    size_t cleared = 0;  // the record is written up to here
    for (const Part& p : parts) {
        // An absent part, or one that does not fit the output, is neither read from the body nor
        // written; its range is cleared together with the next gap.
        if ((present & p.bit) == 0 || !out.Fits(p.at, p.size)) continue;
        out.Clear(cleared, p.at - cleared);
        r.Bytes(out.Data() + p.at, p.size);
        cleared = p.at + p.size;
    }
    // Clears everything after the last copied part, or the whole record when no part was copied.
    out.Clear(cleared, TESSDEC_RECORD_SIZE - cleared);
    PutFrame(out, w, 9);
    out.U32(4, w.trailerStart);
    out.U16(10, present);
    out.U16(12, w.model);
    out.F32(16, IsJ57(w) ? w.setupLevelOffset : w.levelOffset);
    // The trailer start that stamps this record is also passed on to RaiseLatest.
    RaiseLatest(w, w.trailerStart);
    return r.Status();
}

}  // namespace tessdec

/*
 * Reads the RTA summary record and the RTA setup record through two record views. It gives times,
 * store switches, bandwidth and spectrum levels. A value taken from the setup is `nullopt` when
 * the setup view is empty.
 */
#include "RtaSummaryValues.h"

#include "SummaryTableSupport.h"

namespace S = SummaryFields;

RtaSummaryValues::RtaSummaryValues(const RecordView& summary, const RecordView& setup)
    : m_summary(summary), m_setup(setup)
{
}

// A damaged file may hold a negative or no number as elapsed time; EndTime
// keeps the start then.
uint32_t RtaSummaryValues::OverallStart() const { return m_summary.U32(kOverallSet.start); }
uint32_t RtaSummaryValues::OverallEnd() const { return EndTime(OverallStart(), m_summary.F32(kOverallSet.elapsed)); }
uint32_t RtaSummaryValues::CurrentStart() const { return m_summary.U32(kCurrentSet.start); }
// The end of the current set is its start plus its own elapsed time, not the overall one.
uint32_t RtaSummaryValues::CurrentEnd() const { return EndTime(CurrentStart(), Elapsed()); }
float RtaSummaryValues::Elapsed() const { return m_summary.F32(kCurrentSet.elapsed); }

std::optional<bool> RtaSummaryValues::StoreBit(int mask) const
{
    if (m_setup.IsEmpty())
        return std::nullopt;
    // Mask 0x20 is the AutoStore bit and 0x80 the ByTime bit of the same flags byte.
    return (m_setup.U8(RtaSetupFields::kStoreFlags) & mask) != 0;
}
std::optional<bool> RtaSummaryValues::AutoStoreOn() const { return StoreBit(0x20); }
std::optional<bool> RtaSummaryValues::ByTimeOn() const { return StoreBit(0x80); }

std::optional<bool> RtaSummaryValues::ThirdOctave() const
{
    if (m_setup.IsEmpty())
        return std::nullopt;
    // A set 0x80 bit means one-third octaves; a clear bit means octaves.
    return (m_setup.U8(RtaSetupFields::kBandwidthFlags) & 0x80) != 0;
}

float RtaSummaryValues::SpectraDuration() const { return m_summary.F32(S::kSpectraDuration); }
bool RtaSummaryValues::SpectraOverloaded() const
{
    // Anything but four blanks in the mark counts as an overload.
    return m_summary.Text(S::kOverloadMark, S::kOverloadMarkLength) != "    ";
}

float RtaSummaryValues::Level(Spectrum spectrum, int band) const
{
    static constexpr size_t kTables[] = {S::kLeqThirds, S::kMaxThirds, S::kMinThirds, S::kSpatialThirds};
    // Levels are 4-byte floats laid out band after band, so `kMax` band 2 reads at `kMaxThirds +
    // 8`. The table order must follow the `Spectrum` enum order.
    return m_summary.F32(kTables[static_cast<size_t>(spectrum)] + 4 * static_cast<size_t>(band));
}

float RtaSummaryValues::AveragedSpectra() const { return m_summary.F32(S::kSpatialCount); }

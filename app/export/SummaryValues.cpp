/*
 * Reads each summary value from a fixed offset in the summary record, or from a setup offset
 * supplied by the SummarySetupFields passed in. Setup values go through SetupI16, SetupBit or the
 * HasSetup check, so an empty setup record gives no value instead of a read. Summary record values
 * are read with no check. PercentFree and Overloads derive their results from other reads.
 */
#include "SummaryValues.h"

#include "AnyDataValues.h"

// Shared by the 16-bit setup values, so each of them returns no value when HasSetup is false.
std::optional<int> SummaryValues::SetupI16(size_t field) const
{
    if (!HasSetup())
        return std::nullopt;
    return m_setup.I16(field);
}

std::optional<bool> SummaryValues::SetupBit(size_t field, int mask) const
{
    if (!HasSetup())
        return std::nullopt;
    // Any set bit of the mask counts: a flags byte of 0x81 with mask 0x80 gives true, and 0x7F
    // gives false.
    return (m_setup.U8(field) & mask) != 0;
}

// Entries are 4-byte floats back to back, so Ln 2 sits at kLnPercentiles + 8; callers keep n below
// kLnCount.
float SummaryValues::LnPercentile(size_t n) const { return m_summary.F32(SummaryFields::kLnPercentiles + 4 * n); }
float SummaryValues::LnLevel(size_t n) const { return m_summary.F32(SummaryFields::kLnLevels + 4 * n); }
std::optional<int> SummaryValues::LnStartLevel() const { return SetupI16(m_fields.lnStartLevel); }

std::optional<float> SummaryValues::SplExceedanceLevel1() const
{
    if (!HasSetup())
        return std::nullopt;
    // The first SPL level is the only setup level read as a float; the others go through SetupI16.
    return m_setup.F32(m_fields.splExceedance1);
}
std::optional<int> SummaryValues::SplExceedanceLevel2() const { return SetupI16(m_fields.splExceedance2); }
std::optional<int> SummaryValues::Peak1ExceedanceLevel() const { return SetupI16(m_fields.peak1Exceedance); }
std::optional<int> SummaryValues::Peak2ExceedanceLevel() const { return SetupI16(m_fields.peak2Exceedance); }
std::optional<int> SummaryValues::Hysteresis() const { return SetupI16(m_fields.hysteresis); }
int32_t SummaryValues::SplExceedances1() const { return m_summary.I32(SummaryFields::kSplExceedances1); }
int32_t SummaryValues::SplExceedances2() const { return m_summary.I32(SummaryFields::kSplExceedances2); }
int32_t SummaryValues::Peak1Exceedances() const { return m_summary.I32(SummaryFields::kPeak1Exceedances); }
int32_t SummaryValues::Peak2Exceedances() const { return m_summary.I32(SummaryFields::kPeak2Exceedances); }

// The count the overall "Any Data" block's title tells.
int32_t SummaryValues::Overloads() const { return AnyDataValues(m_summary, kOverallSet).Overloads(); }
int32_t SummaryValues::Pauses() const { return m_summary.I32(SummaryFields::kPauses); }
float SummaryValues::PausedTime() const { return m_summary.F32(SummaryFields::kPausedTime); }

std::optional<bool> SummaryValues::IntervalRecordsOn() const { return SetupBit(m_fields.intervalFlags, 0x80); }
std::optional<bool> SummaryValues::HistoryRecordsOn() const { return SetupBit(m_fields.historyFlags, 0x08); }
int32_t SummaryValues::IntervalRecords() const { return m_summary.I32(SummaryFields::kIntervalRecords); }
int32_t SummaryValues::HistoryRecords() const { return m_summary.I32(SummaryFields::kHistoryRecords); }
int32_t SummaryValues::ExceedanceRecords() const { return m_summary.I32(SummaryFields::kExceedanceRecords); }
int32_t SummaryValues::DailyRecords() const { return m_summary.I32(SummaryFields::kDailyRecords); }
int32_t SummaryValues::RunStopRecords() const { return m_summary.I32(SummaryFields::kRunStopRecords); }

int32_t SummaryValues::MemorySize() const { return m_summary.I32(SummaryFields::kMemorySize); }
int32_t SummaryValues::FreeMemory() const { return m_summary.I32(SummaryFields::kFreeMemory); }
std::optional<double> SummaryValues::PercentFree() const
{
    // Without a memory size there is no share to show.
    if (MemorySize() <= 0)
        return std::nullopt;
    // Dividing in double keeps the fraction: 256 free of 1024 gives 25.0, where int division would
    // give 0.
    return static_cast<double>(FreeMemory()) / MemorySize() * 100.0;
}
std::string SummaryValues::Battery() const
{
    // A text of fixed length at a fixed offset; PowerSource reads its field the same way.
    return m_summary.Text(SummaryFields::kBattery, SummaryFields::kBatteryLength);
}
std::string SummaryValues::PowerSource() const
{
    return m_summary.Text(SummaryFields::kPowerSource, SummaryFields::kPowerSourceLength);
}

#include "LogSummaryValues.h"

#include "LOGSetup.h"
#include "SummaryCodes.h"

namespace {
namespace logsetup {
using namespace LogSetupFields;
}  // namespace logsetup

bool IsOverall(const MeasurementSet& set) { return set.start == kOverallSet.start; }
}  // namespace

LogSummaryValues::LogSummaryValues(const RecordView& summary, const RecordView& setup)
    : m_summary(summary), m_setup(setup), m_weighting(WeightingIndex(WeightingCode())),
      m_peak1(WeightingIndex(Peak1WeightingCode())),
      m_level(LOGSetup::WeightingDetectorIndex(WeightingCode(), DetectorCode()))
{
}

int LogSummaryValues::WeightingCode() const { return m_setup.I16(logsetup::kFreqWeighting); }
int LogSummaryValues::Peak1WeightingCode() const { return m_setup.I16(logsetup::kPeak1Weighting); }
int LogSummaryValues::DetectorCode() const { return m_setup.I16(logsetup::kDetector); }
bool LogSummaryValues::WeightingKnown() const { return WeightingIndex(WeightingCode()) == WeightingCode(); }

float LogSummaryValues::At(size_t offset, int index) const
{
    return m_summary.F32(offset + 4 * static_cast<size_t>(index));
}

LevelAt LogSummaryValues::Occurred(size_t levels, size_t times, int index) const
{
    return {At(levels, index), m_summary.U32(times + 4 * static_cast<size_t>(index))};
}

std::optional<int> LogSummaryValues::SetupI16(size_t field) const
{
    if (!HasSetup())
        return std::nullopt;
    return m_setup.I16(field);
}

std::optional<bool> LogSummaryValues::SetupBit(size_t field, int mask) const
{
    if (!HasSetup())
        return std::nullopt;
    return (m_setup.U8(field) & mask) != 0;
}

uint32_t LogSummaryValues::Start(const MeasurementSet& set) const { return m_summary.U32(set.start); }
float LogSummaryValues::Elapsed(const MeasurementSet& set) const { return m_summary.F32(set.elapsed); }
std::string LogSummaryValues::AverageLabel(const MeasurementSet& set, size_t length) const
{
    return m_summary.Text(set.averageLabel, length);
}
float LogSummaryValues::Average(const MeasurementSet& set) const { return At(set.average, m_weighting); }
float LogSummaryValues::Sel(const MeasurementSet& set) const { return At(set.sel, m_weighting); }
float LogSummaryValues::Dose(const MeasurementSet& set) const { return m_summary.F32(set.dose); }
float LogSummaryValues::ProjectedDose(const MeasurementSet& set) const { return m_summary.F32(set.projectedDose); }
int LogSummaryValues::Threshold(const MeasurementSet& set) const { return m_summary.I16(set.threshold); }
int LogSummaryValues::Criterion(const MeasurementSet& set) const { return m_summary.I16(set.criterion); }

std::optional<int> LogSummaryValues::ExchangeRate(const MeasurementSet& set) const
{
    // The setup keeps the rate of each set as an index from 3 dB.
    const std::optional<int> index =
        SetupI16(IsOverall(set) ? logsetup::kOverallExchangeRate : logsetup::kCurrentExchangeRate);
    if (!index)
        return std::nullopt;
    return *index + 3;
}

LevelAt LogSummaryValues::Min(const MeasurementSet& set) const { return Occurred(set.lmin, set.lminTimes, m_level); }
LevelAt LogSummaryValues::Max(const MeasurementSet& set) const { return Occurred(set.lmax, set.lmaxTimes, m_level); }
LevelAt LogSummaryValues::Peak1(const MeasurementSet& set) const
{
    return Occurred(set.peak1, set.peak1Times, m_peak1);
}
LevelAt LogSummaryValues::Peak2(const MeasurementSet& set) const
{
    return Occurred(set.peak, set.peakTimes, m_weighting);
}

float LogSummaryValues::LnPercentile(size_t n) const { return m_summary.F32(SummaryFields::kLnPercentiles + 4 * n); }
float LogSummaryValues::LnLevel(size_t n) const { return m_summary.F32(SummaryFields::kLnLevels + 4 * n); }
float LogSummaryValues::Ldn() const { return m_summary.F32(SummaryFields::kLdn); }
float LogSummaryValues::Cnel() const { return m_summary.F32(SummaryFields::kCnel); }
float LogSummaryValues::OverallLeq() const { return m_summary.F32(SummaryFields::kOverallLeq); }
std::optional<int> LogSummaryValues::LnStartLevel() const { return SetupI16(logsetup::kLnStartLevel); }

std::optional<float> LogSummaryValues::SplExceedanceLevel1() const
{
    if (!HasSetup())
        return std::nullopt;
    return m_setup.F32(logsetup::kSplExceedance1);
}
std::optional<int> LogSummaryValues::SplExceedanceLevel2() const { return SetupI16(logsetup::kSplExceedance2); }
std::optional<int> LogSummaryValues::Peak1ExceedanceLevel() const { return SetupI16(logsetup::kPeak1Exceedance); }
std::optional<int> LogSummaryValues::Peak2ExceedanceLevel() const { return SetupI16(logsetup::kPeak2Exceedance); }
std::optional<int> LogSummaryValues::Hysteresis() const { return SetupI16(logsetup::kHysteresis); }
int32_t LogSummaryValues::SplExceedances1() const { return m_summary.I32(SummaryFields::kSplExceedances1); }
int32_t LogSummaryValues::SplExceedances2() const { return m_summary.I32(SummaryFields::kSplExceedances2); }
int32_t LogSummaryValues::Peak1Exceedances() const { return m_summary.I32(SummaryFields::kPeak1Exceedances); }
int32_t LogSummaryValues::Peak2Exceedances() const { return m_summary.I32(SummaryFields::kPeak2Exceedances); }

int32_t LogSummaryValues::Overloads() const { return m_summary.I32(SummaryFields::kOverloads); }
int32_t LogSummaryValues::Pauses() const { return m_summary.I32(SummaryFields::kPauses); }
float LogSummaryValues::PausedTime() const { return m_summary.F32(SummaryFields::kPausedTime); }

std::optional<bool> LogSummaryValues::IntervalRecordsOn() const { return SetupBit(logsetup::kIntervalFlags, 0x80); }
std::optional<bool> LogSummaryValues::HistoryRecordsOn() const { return SetupBit(logsetup::kHistoryFlags, 0x08); }
std::optional<bool> LogSummaryValues::ExceedanceRecordsOn() const
{
    return SetupBit(logsetup::kExceedanceFlags, 0x80);
}
std::optional<bool> LogSummaryValues::DailyRecordsOn() const { return SetupBit(logsetup::kHistoryFlags, 0x40); }
int32_t LogSummaryValues::IntervalRecords() const { return m_summary.I32(SummaryFields::kIntervalRecords); }
int32_t LogSummaryValues::HistoryRecords() const { return m_summary.I32(SummaryFields::kHistoryRecords); }
int32_t LogSummaryValues::ExceedanceRecords() const { return m_summary.I32(SummaryFields::kExceedanceRecords); }
int32_t LogSummaryValues::DailyRecords() const { return m_summary.I32(SummaryFields::kDailyRecords); }
int32_t LogSummaryValues::RunStopRecords() const { return m_summary.I32(SummaryFields::kRunStopRecords); }

int32_t LogSummaryValues::MemorySize() const { return m_summary.I32(SummaryFields::kMemorySize); }
int32_t LogSummaryValues::FreeMemory() const { return m_summary.I32(SummaryFields::kFreeMemory); }
std::optional<double> LogSummaryValues::PercentFree() const
{
    // Without a memory size there is no share to show.
    if (MemorySize() <= 0)
        return std::nullopt;
    return static_cast<double>(FreeMemory()) / MemorySize() * 100.0;
}
std::string LogSummaryValues::Battery() const
{
    return m_summary.Text(SummaryFields::kBattery, SummaryFields::kBatteryLength);
}
std::string LogSummaryValues::PowerSource() const
{
    return m_summary.Text(SummaryFields::kPowerSource, SummaryFields::kPowerSourceLength);
}

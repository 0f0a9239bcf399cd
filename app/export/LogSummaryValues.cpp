#include "LogSummaryValues.h"

#include "LOGSetup.h"
#include "SummaryCodes.h"

namespace {
namespace logsetup {
using namespace LogSetupFields;
}  // namespace logsetup

bool IsOverall(const MeasurementSet& set) { return set.start == kOverallSet.start; }

constexpr SummarySetupFields kLogSummarySetup = {
    .lnStartLevel = logsetup::kLnStartLevel,
    .splExceedance1 = logsetup::kSplExceedance1,
    .splExceedance2 = logsetup::kSplExceedance2,
    .peak1Exceedance = logsetup::kPeak1Exceedance,
    .peak2Exceedance = logsetup::kPeak2Exceedance,
    .hysteresis = logsetup::kHysteresis,
    .intervalFlags = logsetup::kIntervalFlags,
    .historyFlags = logsetup::kHistoryFlags,
};
}  // namespace

LogSummaryValues::LogSummaryValues(const RecordView& summary, const RecordView& setup)
    : SummaryValues(summary, setup, kLogSummarySetup), m_weighting(WeightingIndex(WeightingCode())),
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

float LogSummaryValues::Ldn() const { return m_summary.F32(SummaryFields::kLdn); }
float LogSummaryValues::Cnel() const { return m_summary.F32(SummaryFields::kCnel); }
float LogSummaryValues::OverallLeq() const { return m_summary.F32(SummaryFields::kOverallLeq); }

std::optional<bool> LogSummaryValues::ExceedanceRecordsOn() const
{
    return SetupBit(logsetup::kExceedanceFlags, 0x80);
}
std::optional<bool> LogSummaryValues::DailyRecordsOn() const { return SetupBit(logsetup::kHistoryFlags, 0x40); }

/*
 * Reads the LOG summary's values for the report view and the export. The constructor hands the LOG
 * setup's field offsets to SummaryValues and derives three indexes once, from the weighting,
 * Peak-1 weighting and detector codes. Each per-set reader then builds an AnyDataValues for the
 * given MeasurementSet or reads that set's own field offsets. Reads that must tell a missing setup
 * apart return optionals.
 */
#include "LogSummaryValues.h"

#include "AnyDataValues.h"
#include "LOGSetup.h"
#include "SummaryCodes.h"

namespace {
namespace logsetup {
using namespace LogSetupFields;
}  // namespace logsetup

// Sets are told apart by their start offset, so any set with the overall start field counts as
// overall.
bool IsOverall(const MeasurementSet& set) { return set.start == kOverallSet.start; }

// Offsets of the LOG setup's fields, so the readers SummaryValues shares find the Ln start level,
// exceedance levels, hysteresis and record flags in this record.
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

// The indexes are computed from setup codes during construction; the base holding m_setup is built
// first because bases are initialised before members.
LogSummaryValues::LogSummaryValues(const RecordView& summary, const RecordView& setup)
    : SummaryValues(summary, setup, kLogSummarySetup), m_weighting(WeightingIndex(WeightingCode())),
      m_peak1(WeightingIndex(Peak1WeightingCode())),
      m_level(LOGSetup::WeightingDetectorIndex(WeightingCode(), DetectorCode()))
{
}

int LogSummaryValues::WeightingCode() const { return m_setup.I16(logsetup::kFreqWeighting); }
int LogSummaryValues::Peak1WeightingCode() const { return m_setup.I16(logsetup::kPeak1Weighting); }
int LogSummaryValues::DetectorCode() const { return m_setup.I16(logsetup::kDetector); }
// A code is known only when WeightingIndex maps it to itself; any code it remaps counts as
// unknown.
bool LogSummaryValues::WeightingKnown() const { return WeightingIndex(WeightingCode()) == WeightingCode(); }

uint32_t LogSummaryValues::Start(const MeasurementSet& set) const { return AnyDataValues(m_summary, set).Start(); }
float LogSummaryValues::Elapsed(const MeasurementSet& set) const { return AnyDataValues(m_summary, set).Elapsed(); }
std::string LogSummaryValues::AverageLabel(const MeasurementSet& set, size_t length) const
{
    return AnyDataValues(m_summary, set).AverageLabel(length);
}
float LogSummaryValues::Average(const MeasurementSet& set) const
{
    return AnyDataValues(m_summary, set).Average(m_weighting);
}
float LogSummaryValues::Sel(const MeasurementSet& set) const { return AnyDataValues(m_summary, set).Sel(m_weighting); }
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
    // A stored index of 0 gives 3 dB, and 2 gives 5 dB.
    return *index + 3;
}

// Min and Max are one element of the weighting-major table of weighting
// and detector.
LevelAt LogSummaryValues::Min(const MeasurementSet& set) const
{
    // m_level splits into detector m_level % kDetectors and weighting m_level / kDetectors: with
    // three detectors, index 4 is weighting 1, detector 1.
    return AnyDataValues(m_summary, set).Lmin(m_level % AnyDataValues::kDetectors, m_level / AnyDataValues::kDetectors);
}
LevelAt LogSummaryValues::Max(const MeasurementSet& set) const
{
    return AnyDataValues(m_summary, set).Lmax(m_level % AnyDataValues::kDetectors, m_level / AnyDataValues::kDetectors);
}
LevelAt LogSummaryValues::Peak1(const MeasurementSet& set) const
{
    // Peak-1 levels and their times are parallel tables of 4-byte values; index 2 reads both at
    // offset 8.
    const size_t at = 4 * static_cast<size_t>(m_peak1);
    return {m_summary.F32(set.peak1 + at), m_summary.U32(set.peak1Times + at)};
}
LevelAt LogSummaryValues::Peak2(const MeasurementSet& set) const
{
    return AnyDataValues(m_summary, set).Peak(m_weighting);
}

float LogSummaryValues::Ldn() const { return m_summary.F32(SummaryFields::kLdn); }
float LogSummaryValues::Cnel() const { return m_summary.F32(SummaryFields::kCnel); }
float LogSummaryValues::OverallLeq() const { return m_summary.F32(SummaryFields::kOverallLeq); }

std::optional<bool> LogSummaryValues::ExceedanceRecordsOn() const
{
    return SetupBit(logsetup::kExceedanceFlags, 0x80);
}
std::optional<bool> LogSummaryValues::DailyRecordsOn() const { return SetupBit(logsetup::kHistoryFlags, 0x40); }

/*
 * Reads each summary figure by field offset from the ZU-Reru summary record, and the switches, Ln
 * start level and weighting code from the setup record. Figures of the current measurement set go
 * through an AnyDataValues built on the summary with kCurrentSet; the overall start uses
 * kOverallSet. Setup values are std::nullopt when the setup record is empty, so callers pick their
 * own defaults.
 */
#include "TalSummaryValues.h"

#include "AnyDataValues.h"

namespace S = SummaryFields;
namespace T = TalSetupFields;

TalSummaryValues::TalSummaryValues(const RecordView& summary, const RecordView& setup)
    : m_summary(summary), m_setup(setup)
{
}

AnyDataValues TalSummaryValues::Current() const { return AnyDataValues(m_summary, kCurrentSet); }

// The overall start comes through the overall set's layout, while the overall end is a plain field
// of the summary.
uint32_t TalSummaryValues::OverallStart() const { return AnyDataValues(m_summary, kOverallSet).Start(); }
uint32_t TalSummaryValues::OverallEnd() const { return m_summary.U32(S::kOverallEnd); }
uint32_t TalSummaryValues::SlmStart() const { return Current().Start(); }
float TalSummaryValues::SlmElapsed() const { return Current().Elapsed(); }
float TalSummaryValues::RtaRunTime() const { return m_summary.F32(S::kRtaRunTime); }
float TalSummaryValues::TonalityElapsed() const { return m_summary.F32(S::kTonalityElapsed); }

int32_t TalSummaryValues::SnapshotRecords() const { return m_summary.I32(S::kIntervalRecords); }
int32_t TalSummaryValues::HistoryRecords() const { return m_summary.I32(S::kHistoryRecords); }

std::optional<bool> TalSummaryValues::LnTableOn() const
{
    // An empty setup record gives no value rather than a reading of its bytes.
    if (!HasSetup())
        return std::nullopt;
    // The Ln table needs both Ln switches.
    return (m_setup.U8(T::kLnEnableFlags) & 0x40) != 0 && (m_setup.U8(T::kHistoryFlags) & 0x02) != 0;
}

std::optional<bool> TalSummaryValues::TimeHistoryOn() const
{
    if (!HasSetup())
        return std::nullopt;
    // Time history is on when bit 0x08 of the history flags is set.
    return (m_setup.U8(T::kHistoryFlags) & 0x08) != 0;
}

std::string TalSummaryValues::AverageLabel(size_t length) const { return Current().AverageLabel(length); }
float TalSummaryValues::Average(int weighting) const { return Current().Average(weighting); }
float TalSummaryValues::Laftm5() const { return m_summary.F32(S::kLaftm5); }
float TalSummaryValues::Laieq() const { return m_summary.F32(S::kLaieq); }

float TalSummaryValues::Spl(int detector, int weighting) const
{
    // The SPL floats are 4 bytes each and weighting-major: detector 1 (fast) with weighting 2
    // (Flat) is entry 3 x 2 + 1 = 7, at byte kSpl + 28.
    return m_summary.F32(S::kSpl + 4 * static_cast<size_t>(3 * weighting + detector));
}

LevelAt TalSummaryValues::Lmax(int detector, int weighting) const { return Current().Lmax(detector, weighting); }

std::optional<int> TalSummaryValues::LnStartLevel() const
{
    if (!HasSetup())
        return std::nullopt;
    return m_setup.I16(T::kLnStartLevel);
}

std::optional<int> TalSummaryValues::SlmWeightingCode() const
{
    if (!HasSetup())
        return std::nullopt;
    return m_setup.U8(T::kSlmWeighting);
}

// Both Ln tables are arrays of 4-byte floats, and n is expected to stay below kLnCount.
float TalSummaryValues::LnPercentile(size_t n) const { return m_summary.F32(S::kLnPercentiles + 4 * n); }
float TalSummaryValues::LnLevel(size_t n) const { return m_summary.F32(S::kLnLevels + 4 * n); }
float TalSummaryValues::Spectrum(int band) const
{
    // Band b is the b-th 4-byte float from kLeqThirds, for b from 0 to kBands - 1.
    return m_summary.F32(S::kLeqThirds + 4 * static_cast<size_t>(band));
}

int32_t TalSummaryValues::ToneFrequency() const { return m_summary.I32(S::kToneFrequency); }
int32_t TalSummaryValues::BarqBandwidth() const { return m_summary.I32(S::kBarqBandwidth); }
float TalSummaryValues::ToneLevel() const { return m_summary.F32(S::kToneLevel); }
float TalSummaryValues::GroupLevel() const { return m_summary.F32(S::kGroupLevel); }

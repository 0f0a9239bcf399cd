#pragma once
// The values of the ZU-Reru summary, read in one place for the report
// view's lines and the export's: the times and record counts, LAFTM5, LCeq
// and LAIeq against LAeq, the levels by weighting and detector, the Ln
// table, the RTA Leq spectrum and the tonality figures.
#include <cstdint>
#include <optional>
#include <string>

#include "KeptRecordFields.h"
#include "RecordView.h"
#include "SummaryValues.h"

class AnyDataValues;

class TalSummaryValues {
public:
    // The setup is the measurement's ZU-Reru setup record, empty when it has
    // none: then each value of the setup has none.
    TalSummaryValues(const RecordView& summary, const RecordView& setup);

    bool HasSetup() const { return !m_setup.IsEmpty(); }

    uint32_t OverallStart() const;
    uint32_t OverallEnd() const;
    // The sound level meter part: the current measurement's start and
    // elapsed time.
    uint32_t SlmStart() const;
    float SlmElapsed() const;
    float RtaRunTime() const;
    float TonalityElapsed() const;

    // The snapshot and time-history record counts, and whether the setup
    // enabled the Ln table and the time history.
    int32_t SnapshotRecords() const;
    int32_t HistoryRecords() const;
    std::optional<bool> LnTableOn() const;
    std::optional<bool> TimeHistoryOn() const;

    // The current measurement's average level by weighting (0 A, 1 C,
    // 2 Flat) under its label; LAeq and LCeq are its A and C values.
    std::string AverageLabel(size_t length) const;
    float Average(int weighting) const;
    float Laeq() const { return Average(0); }
    float Lceq() const { return Average(1); }
    float Laftm5() const;
    float Laieq() const;
    // SPL and Lmax with its time by detector (0 slow, 1 fast, 2 impulse) and
    // weighting.
    float Spl(int detector, int weighting) const;
    LevelAt Lmax(int detector, int weighting) const;

    // The Ln table in the setup's sound level meter weighting.
    std::optional<int> LnStartLevel() const;
    std::optional<int> SlmWeightingCode() const;
    static constexpr size_t kLnCount = SummaryValues::kLnCount;
    float LnPercentile(size_t n) const;
    float LnLevel(size_t n) const;

    // The RTA Leq spectrum: one-third octave bands 0 to 32 from 8 Hz.
    static constexpr int kBands = 33;
    float Spectrum(int band) const;

    int32_t ToneFrequency() const;
    int32_t BarqBandwidth() const;
    float ToneLevel() const;
    float GroupLevel() const;

private:
    // The sound level meter part is the current measurement set.
    AnyDataValues Current() const;

    RecordView m_summary;
    RecordView m_setup;
};

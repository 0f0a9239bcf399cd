#pragma once
// The values of the RTA summary, read in one place for the report view's
// lines and the export's: the times, the store switches, the spectra of
// the last recorded event and the spatial average.
#include <cstdint>
#include <optional>

#include "KeptRecordFields.h"
#include "RecordView.h"

class RtaSummaryValues {
public:
    // The setup is the measurement's RTA setup record, empty when it has
    // none: then each value of the setup has none.
    RtaSummaryValues(const RecordView& summary, const RecordView& setup);

    uint32_t OverallStart() const;
    uint32_t OverallEnd() const;
    uint32_t CurrentStart() const;
    uint32_t CurrentEnd() const;
    float Elapsed() const;  // of the current measurement

    // The setup's AutoStore and ByTime switches.
    std::optional<bool> AutoStoreOn() const;
    std::optional<bool> ByTimeOn() const;
    // The setup's bandwidth: one-third octaves, or octaves.
    std::optional<bool> ThirdOctave() const;

    float SpectraDuration() const;
    bool SpectraOverloaded() const;

    // The spectra: band 0 on (33 one-third octaves or 11 octaves), the flat
    // value after the last band. The spatial average is shown when it
    // averaged any spectra.
    enum class Spectrum { kLeq, kMax, kMin, kSpatialAverage };
    static constexpr int kLevels = 34;
    float Level(Spectrum spectrum, int band) const;
    float AveragedSpectra() const;
    bool HasSpatialAverage() const { return AveragedSpectra() > 0.0f; }

private:
    std::optional<bool> StoreBit(int mask) const;

    RecordView m_summary;
    RecordView m_setup;
};

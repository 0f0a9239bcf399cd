#pragma once
// The values of the FFT summary, read in one place for the report view's
// lines and the export's: the times, the analyser settings and the
// spectrum.
#include <cstdint>
#include <optional>

#include "FftBandwidth.h"
#include "KeptRecordFields.h"
#include "RecordView.h"

class FftSummaryValues {
public:
    // The setup is the measurement's FFT setup record, empty when it has
    // none: then each value of the setup has none.
    FftSummaryValues(const RecordView& summary, const RecordView& setup);

    int32_t Overloads() const;
    // The start time: the report view shows the current set's, the export
    // the overall set's, as each has done so far.
    uint32_t CurrentStart() const;
    uint32_t OverallStart() const;
    uint32_t End() const;
    float RunTime() const;

    // The analyser settings: the bandwidth (null without a setup or with an
    // index outside the table), the average count, the window code and
    // whether overloaded spectra are skipped.
    const FftBandwidth* Bandwidth() const;
    std::optional<int> AverageCount() const;
    std::optional<int> Window() const;
    std::optional<bool> OverloadSkipping() const;

    // The level of spectrum line 0 (0 Hz) to 400.
    float Level(int line) const;

private:
    std::optional<int> SetupI16(size_t field) const;

    RecordView m_summary;
    RecordView m_setup;
};

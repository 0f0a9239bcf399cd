#pragma once
// The values of one measurement set of the summary record (the overall or
// the current one), read in one place for the report view's "Any Data"
// blocks and the export's: which field each item shows, by weighting and
// detector. The LOG and ZU-Reru readers read their set values through it.
// The labels and the layout around them are each side's own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KeptRecordFields.h"
#include "RecordView.h"
#include "SummaryValues.h"

class AnyDataValues {
public:
    // set is kOverallSet or kCurrentSet.
    AnyDataValues(const RecordView& summary, const MeasurementSet& set);

    // The weightings (0 A, 1 C, 2 Flat) and the detectors (0 slow, 1 fast,
    // 2 impulse) the levels are kept for.
    static constexpr int kWeightings = 3;
    static constexpr int kDetectors = 3;

    // How often the measurement overloaded (the overall block's title tells
    // it on the screen and in the SSA export).
    int32_t Overloads() const;

    uint32_t Start() const;
    float Elapsed() const;
    // The name of the average level ("Leq", "Lavg" ...) as the instrument
    // sent it: the whole field, or at most length characters.
    std::string AverageLabel() const;
    std::string AverageLabel(size_t length) const;
    float Average(int weighting) const;
    float Sel(int weighting) const;
    // The Peak-2 level with the time it occurred.
    LevelAt Peak(int weighting) const;
    // Lmax and Lmin with the times they occurred.
    LevelAt Lmax(int detector, int weighting) const;
    LevelAt Lmin(int detector, int weighting) const;

private:
    float Level(size_t table, int weighting) const;
    LevelAt Occurred(size_t levels, size_t times, size_t element) const;

    RecordView m_summary;
    MeasurementSet m_set;
};

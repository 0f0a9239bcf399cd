#pragma once
// The values of the LOG summary, read in one place for the report view's
// lines and the export's: which field of which set each item shows, in
// which weighting, and when it has no value. The labels and the layout
// around them are each side's own.
#include "SummaryValues.h"

class LogSummaryValues : public SummaryValues {
public:
    // The setup is the measurement's LOG setup record, empty when it has
    // none: then every value of the setup has none, and the levels are read
    // in A weighting and the slow detector.
    LogSummaryValues(const RecordView& summary, const RecordView& setup);

    // The setup's frequency weighting and Peak-1 weighting codes as stored
    // (0 without a setup), for their texts.
    int WeightingCode() const;
    int Peak1WeightingCode() const;
    // The frequency weighting code is A, C or Flat. The levels of another
    // code are read in A weighting; the report view shows 0.0 for its
    // average level and SEL instead, by design.
    bool WeightingKnown() const;

    // The values of one set, kOverallSet or kCurrentSet.
    uint32_t Start(const MeasurementSet& set) const;
    float Elapsed(const MeasurementSet& set) const;
    std::string AverageLabel(const MeasurementSet& set, size_t length) const;
    float Average(const MeasurementSet& set) const;
    float Sel(const MeasurementSet& set) const;
    float Dose(const MeasurementSet& set) const;
    float ProjectedDose(const MeasurementSet& set) const;
    int Threshold(const MeasurementSet& set) const;
    int Criterion(const MeasurementSet& set) const;
    // The set's exchange rate in dB, none without a setup.
    std::optional<int> ExchangeRate(const MeasurementSet& set) const;
    // Min and Max in the weighting and detector of the setup, Peak-1 in its
    // Peak-1 weighting, Peak-2 in its frequency weighting.
    LevelAt Min(const MeasurementSet& set) const;
    LevelAt Max(const MeasurementSet& set) const;
    LevelAt Peak1(const MeasurementSet& set) const;
    LevelAt Peak2(const MeasurementSet& set) const;

    // LDN, CNEL and the overall Leq beside the Ln table.
    float Ldn() const;
    float Cnel() const;
    float OverallLeq() const;

    // The setup's detector code as stored (0 without a setup), for its text.
    int DetectorCode() const;

    // Whether the setup stored exceedance and daily records (none without a
    // setup).
    std::optional<bool> ExceedanceRecordsOn() const;
    std::optional<bool> DailyRecordsOn() const;

private:
    int m_weighting;  // index of the average, SEL and Peak-2 values
    int m_peak1;      // index of the Peak-1 values
    int m_level;      // index of the Min and Max values: 3 x weighting + detector
};

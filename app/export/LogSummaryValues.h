#pragma once
// The values of the LOG summary, read in one place for the report view's
// lines and the export's: which field of which set each item shows, in
// which weighting, and when it has no value. The labels and the layout
// around them are each side's own.
#include <cstdint>
#include <optional>
#include <string>

#include "KeptRecordFields.h"
#include "RecordView.h"

// A level with the time it occurred.
struct LevelAt {
    float level;
    uint32_t time;
};

class LogSummaryValues {
public:
    // The setup is the measurement's LOG setup record, empty when it has
    // none: then every value of the setup has none, and the levels are read
    // in A weighting and the slow detector.
    LogSummaryValues(const RecordView& summary, const RecordView& setup);

    bool HasSetup() const { return !m_setup.IsEmpty(); }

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

    // The Ln table: Ln 0 to 5 with their percentages, LDN, CNEL and the
    // overall Leq; the start level is the setup's.
    static constexpr size_t kLnCount = 6;
    float LnPercentile(size_t n) const;
    float LnLevel(size_t n) const;
    float Ldn() const;
    float Cnel() const;
    float OverallLeq() const;
    std::optional<int> LnStartLevel() const;

    // The setup's detector code as stored (0 without a setup), for its text.
    int DetectorCode() const;

    // The setup's exceedance levels and hysteresis (none without a setup),
    // and how often each level was exceeded.
    std::optional<float> SplExceedanceLevel1() const;
    std::optional<int> SplExceedanceLevel2() const;
    std::optional<int> Peak1ExceedanceLevel() const;
    std::optional<int> Peak2ExceedanceLevel() const;
    std::optional<int> Hysteresis() const;
    int32_t SplExceedances1() const;
    int32_t SplExceedances2() const;
    int32_t Peak1Exceedances() const;
    int32_t Peak2Exceedances() const;

    int32_t Overloads() const;
    int32_t Pauses() const;
    float PausedTime() const;

    // Whether the setup stored each kind of record (none without a setup),
    // and how many the measurement holds.
    std::optional<bool> IntervalRecordsOn() const;
    std::optional<bool> HistoryRecordsOn() const;
    std::optional<bool> ExceedanceRecordsOn() const;
    std::optional<bool> DailyRecordsOn() const;
    int32_t IntervalRecords() const;
    int32_t HistoryRecords() const;
    int32_t ExceedanceRecords() const;
    int32_t DailyRecords() const;
    int32_t RunStopRecords() const;

    // The instrument's memory in bytes, the share of it free in percent
    // (none when it reports no memory size), its battery and power source.
    int32_t MemorySize() const;
    int32_t FreeMemory() const;
    std::optional<double> PercentFree() const;
    std::string Battery() const;
    std::string PowerSource() const;

private:
    float At(size_t offset, int index) const;
    LevelAt Occurred(size_t levels, size_t times, int index) const;
    std::optional<int> SetupI16(size_t field) const;
    std::optional<bool> SetupBit(size_t field, int mask) const;

    RecordView m_summary;
    RecordView m_setup;
    int m_weighting;  // index of the average, SEL and Peak-2 values
    int m_peak1;      // index of the Peak-1 values
    int m_level;      // index of the Min and Max values
};

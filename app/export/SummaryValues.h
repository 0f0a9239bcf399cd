#pragma once
// The values the measurement summaries share, read in one place for the
// report view's lines and the export's: which field each item shows and
// when it has no value. The labels and the layout around them are each
// side's own.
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

// Where a summary's setup record keeps the values the summary shows.
struct SummarySetupFields {
    size_t lnStartLevel;     // signed 16-bit dB
    size_t splExceedance1;   // float dB
    size_t splExceedance2;   // signed 16-bit dB, as the three below
    size_t peak1Exceedance;
    size_t peak2Exceedance;
    size_t hysteresis;
    size_t intervalFlags;    // 0x80: interval records stored
    size_t historyFlags;     // 0x08: time history stored
};

// The values of the summary record and of the setup's fields above. The
// setup is empty when the measurement has none: then each of its values
// has none.
class SummaryValues {
public:
    SummaryValues(const RecordView& summary, const RecordView& setup, const SummarySetupFields& fields)
        : m_summary(summary), m_setup(setup), m_fields(fields)
    {
    }

    bool HasSetup() const { return !m_setup.IsEmpty(); }

    // The Ln table: Ln 0 to 5 with their percentages; the start level is
    // the setup's.
    static constexpr size_t kLnCount = 6;
    float LnPercentile(size_t n) const;
    float LnLevel(size_t n) const;
    std::optional<int> LnStartLevel() const;

    // The setup's exceedance levels and hysteresis, and how often each
    // level was exceeded.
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

    // Whether the setup stored interval records and a time history, and how
    // many records of each kind the measurement holds.
    std::optional<bool> IntervalRecordsOn() const;
    std::optional<bool> HistoryRecordsOn() const;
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

protected:
    std::optional<int> SetupI16(size_t field) const;
    std::optional<bool> SetupBit(size_t field, int mask) const;

    RecordView m_summary;
    RecordView m_setup;

private:
    SummarySetupFields m_fields;
};

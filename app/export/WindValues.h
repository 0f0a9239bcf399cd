#pragma once
// The wind values of the LOG and SSA summaries, read in one place for the
// report view's wind lines and the export's: which field of the summary or
// of the setup each item shows, and in which unit. The labels and the layout
// around them are each side's own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KeptRecordFields.h"
#include "RecordView.h"

// Where the setup record keeps the wind sensor's scale and limits.
struct WindSetup {
    size_t scale;  // float: wind unit per raw count
    size_t unit;   // text
    size_t unitLength;
    size_t threshold;  // signed 16-bit raw count
    size_t exceedanceLevel;
};

// The wind sensor's settings of the LOG and SSA setup records.
constexpr WindSetup kLogWindSetup = {LogSetupFields::kWindScale, LogSetupFields::kWindUnits,
                                     LogSetupFields::kWindUnitsLength, LogSetupFields::kWindThreshold,
                                     LogSetupFields::kWindExceedanceLevel};
constexpr WindSetup kSsaWindSetup = {SsaSetupFields::kWindScale, SsaSetupFields::kWindUnits,
                                     SsaSetupFields::kWindUnitsLength, SsaSetupFields::kWindThreshold,
                                     SsaSetupFields::kWindExceedanceLevel};

// The summaries show the wind lines only when the setup had the wind sensor
// on (LogWindMeasured, SsaWindMeasured), so the setup's values are there
// whenever one of these is shown; an empty setup reads 0 and an empty unit.
class WindValues {
public:
    WindValues(const RecordView& summary, const RecordView& setup, const WindSetup& fields);

    // The setup's wind unit ("m/s", "mph" ...).
    std::string Unit() const;
    // The average and maximum speed, the direction of the maximum as a
    // compass point code and the time it occurred.
    float Average() const;
    float Max() const;
    int MaxDirection() const;
    uint32_t MaxTime() const;
    // The setup's threshold and exceedance level, in the wind unit.
    float Threshold() const;
    float ExceedanceLevel() const;
    // The share of the time above the threshold in percent, and how often
    // the exceedance level was exceeded.
    float AboveThreshold() const;
    int32_t Exceedances() const;

    // The share of the time the wind came from direction 0 to 7 (N, NE, E,
    // SE, S, SW, W, NW), in whole percent.
    static constexpr size_t kDirections = 8;
    int32_t Share(size_t direction) const;

private:
    float Limit(size_t field) const;

    RecordView m_summary;
    RecordView m_setup;
    WindSetup m_fields;
};

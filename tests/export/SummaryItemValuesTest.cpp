// The readers of the summaries' wind lines, calibration lines and "Any Data"
// blocks, which the report view and the export both read their values
// through: which field of which record or set each item reads, and when it
// has no value.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "AnyDataValues.h"
#include "CalibrationValues.h"
#include "KeptRecordFields.h"
#include "SummaryRecordFixture.h"
#include "WindValues.h"
#include "WriterTestSupport.h"

using namespace summaryfixture;
using testsupport::OutputRecordBuilder;
using writertest::View;

namespace {

// A LOG and an SSA setup with the wind sensor's scale, unit and limits; each
// differs from the other, so that reading one with the other's fields shows.
OutputRecordBuilder LogWindSetupRecord()
{
    return OutputRecordBuilder(53)
        .F32(LogSetupFields::kWindScale, 0.5f)
        .Text(LogSetupFields::kWindUnits, "m/s")
        .I16(LogSetupFields::kWindThreshold, 20)
        .I16(LogSetupFields::kWindExceedanceLevel, 30);
}

OutputRecordBuilder SsaWindSetupRecord()
{
    return OutputRecordBuilder(51)
        .F32(SsaSetupFields::kWindScale, 2.0f)
        .Text(SsaSetupFields::kWindUnits, "mph")
        .I16(SsaSetupFields::kWindThreshold, 3)
        .I16(SsaSetupFields::kWindExceedanceLevel, -4);
}

struct WindCase {
    const char* name;
    OutputRecordBuilder (*setup)();  // none: no setup record
    const WindSetup* fields;
    std::string unit;
    float threshold;
    float exceedanceLevel;
};
void PrintTo(const WindCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class WindValuesTable : public ::testing::TestWithParam<WindCase> {};

TEST_P(WindValuesTable, ReadsTheSummaryAndTheSetupsScaledLimits)
{
    const WindCase& c = GetParam();
    const OutputRecordBuilder summary = SoundLevelSummary();
    const OutputRecordBuilder setup = c.setup ? c.setup() : OutputRecordBuilder(0);
    const WindValues wind(View(summary), c.setup ? View(setup) : RecordView(), *c.fields);

    EXPECT_EQ(wind.Unit(), c.unit);
    EXPECT_FLOAT_EQ(wind.Threshold(), c.threshold);
    EXPECT_FLOAT_EQ(wind.ExceedanceLevel(), c.exceedanceLevel);
    // The summary's values are the same whatever the setup.
    EXPECT_FLOAT_EQ(wind.Average(), 3.46f);
    EXPECT_FLOAT_EQ(wind.Max(), 12.0f);
    EXPECT_EQ(wind.MaxDirection(), 2);
    EXPECT_EQ(wind.MaxTime(), kStart + 600);
    EXPECT_FLOAT_EQ(wind.AboveThreshold(), 12.5f);
    EXPECT_EQ(wind.Exceedances(), 9);
    const std::array<int32_t, WindValues::kDirections> shares = {10, 20, 5, 5, 30, 10, 10, 10};
    for (size_t d = 0; d < WindValues::kDirections; ++d)
        EXPECT_EQ(wind.Share(d), shares[d]) << "direction " << d;
}

INSTANTIATE_TEST_SUITE_P(
    Setups, WindValuesTable,
    ::testing::Values(WindCase{"Log", LogWindSetupRecord, &kLogWindSetup, "m/s", 10.0f, 15.0f},
                      WindCase{"Ssa", SsaWindSetupRecord, &kSsaWindSetup, "mph", 6.0f, -8.0f},
                      // Without a setup (the lines are then not shown) the
                      // setup's values read as nothing.
                      WindCase{"NoSetup", nullptr, &kLogWindSetup, "", 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<WindCase>& info) { return std::string(info.param.name); });

namespace {

struct CalibrationCase {
    const char* name;
    bool system;
    int32_t calibrated;  // as stored
    int32_t checked;
    std::optional<uint32_t> calibratedTime;
    std::optional<uint32_t> checkedTime;
    std::optional<std::string> serial;
    std::optional<float> level;
};
void PrintTo(const CalibrationCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class CalibrationValuesTable : public ::testing::TestWithParam<CalibrationCase> {};

TEST_P(CalibrationValuesTable, ReadsTheTimesLevelsAndCalibrator)
{
    const CalibrationCase& c = GetParam();
    OutputRecordBuilder summary = SoundLevelSummary();
    summary.U32(SummaryFields::kCalibrated, static_cast<uint32_t>(c.calibrated))
        .U32(SummaryFields::kChecked, static_cast<uint32_t>(c.checked));
    const OutputRecordBuilder system = CalibratorSystemRecord();
    const CalibrationValues values(View(summary), c.system ? View(system) : RecordView());

    EXPECT_EQ(values.Calibrated(), c.calibratedTime);
    EXPECT_EQ(values.Checked(), c.checkedTime);
    EXPECT_EQ(values.CalibratedAsStored(), static_cast<uint32_t>(c.calibrated));
    EXPECT_EQ(values.CheckedAsStored(), static_cast<uint32_t>(c.checked));
    EXPECT_FLOAT_EQ(values.Offset(), -0.3f);
    EXPECT_FLOAT_EQ(values.CheckLevel(), 93.9f);
    EXPECT_EQ(values.Records(), 2);
    EXPECT_EQ(values.CalibratorSerial(), c.serial);
    EXPECT_EQ(values.CalibratorLevel(), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalibrationValuesTable,
    ::testing::Values(
        CalibrationCase{"Stored", true, static_cast<int32_t>(kStart - 3600), static_cast<int32_t>(kStart + 9000),
                        kStart - 3600, kStart + 9000, "CAL200", 94.0f},
        // A time of 0 or less was never stored; a missing system settings
        // record names no calibrator.
        CalibrationCase{"NeverCheckedNoSystem", false, 1, 0, 1u, std::nullopt, std::nullopt, std::nullopt},
        CalibrationCase{"NegativeTimes", true, -5, -1, std::nullopt, std::nullopt, "CAL200", 94.0f}),
    [](const ::testing::TestParamInfo<CalibrationCase>& info) { return std::string(info.param.name); });

namespace {

struct SetCase {
    const char* name;
    const MeasurementSet* set;
    SetValues values;
};
void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

// The two sets differ in every value.
const SetValues kOverallValues = {.start = kStart - 86400,
                                  .elapsed = 3725.0f,
                                  .averageLabel = "Leq",
                                  .average = {70.0f, 75.5f, 80.0f},
                                  .sel = {100.0f, 105.0f, 110.0f},
                                  .peak = {120.0f, 125.0f, 130.0f},
                                  .lmaxBase = 90.0f,
                                  .lminBase = 30.0f};
const SetValues kCurrentValues = {.averageLabel = "Lavg",
                                  .average = {65.3f, 70.1f, 999.0f},
                                  .sel = {90.0f, 94.26f, 96.0f},
                                  .peak = {110.0f, 112.5f, 115.0f}};

}  // namespace

class AnyDataValuesTable : public ::testing::TestWithParam<SetCase> {};

// FillSet writes both sets apart, Lmax and Lmin element 3 x weighting +
// detector as its base plus the element number, at 1 or 2 hours plus that
// many minutes after the start, and the peaks 1 to 3 minutes after it.
TEST_P(AnyDataValuesTable, ReadsItsOwnSetByWeightingAndDetector)
{
    const SetCase& c = GetParam();
    OutputRecordBuilder summary(55);
    FillSet(summary, kOverallSet, kOverallValues);
    FillSet(summary, kCurrentSet, kCurrentValues);
    summary.U32(SummaryFields::kOverloads, 2);
    const AnyDataValues values(View(summary), *c.set);
    const SetValues& v = c.values;

    EXPECT_EQ(values.Overloads(), 2);
    EXPECT_EQ(values.Start(), v.start);
    EXPECT_FLOAT_EQ(values.Elapsed(), v.elapsed);
    EXPECT_EQ(values.AverageLabel(), v.averageLabel);
    EXPECT_EQ(values.AverageLabel(2), v.averageLabel.substr(0, 2));
    for (int w = 0; w < AnyDataValues::kWeightings; ++w) {
        SCOPED_TRACE("weighting " + std::to_string(w));
        const size_t wi = static_cast<size_t>(w);
        EXPECT_FLOAT_EQ(values.Average(w), v.average[wi]);
        EXPECT_FLOAT_EQ(values.Sel(w), v.sel[wi]);
        EXPECT_FLOAT_EQ(values.Peak(w).level, v.peak[wi]);
        EXPECT_EQ(values.Peak(w).time, v.start + 60 * static_cast<uint32_t>(w + 1));
        for (int d = 0; d < AnyDataValues::kDetectors; ++d) {
            SCOPED_TRACE("detector " + std::to_string(d));
            const int element = 3 * w + d;
            EXPECT_FLOAT_EQ(values.Lmax(d, w).level, v.lmaxBase + static_cast<float>(element));
            EXPECT_EQ(values.Lmax(d, w).time, v.start + 3600 + 60 * static_cast<uint32_t>(element));
            EXPECT_FLOAT_EQ(values.Lmin(d, w).level, v.lminBase + static_cast<float>(element));
            EXPECT_EQ(values.Lmin(d, w).time, v.start + 7200 + 60 * static_cast<uint32_t>(element));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, AnyDataValuesTable,
                         ::testing::Values(SetCase{"Overall", &kOverallSet, kOverallValues},
                                           SetCase{"Current", &kCurrentSet, kCurrentValues}),
                         [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

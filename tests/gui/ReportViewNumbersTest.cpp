// " --- " stands for a level the instrument did not measure, nothing else: a
// dose, a duration, the calibration offset, the calibrator's level, an
// exceedance limit of the setup, a wind speed or share of 999.0 is written
// as a number on screen, on paper and in both exports, each in its own
// format.
#include <functional>
#include <vector>

#include "ReportNumbers.h"
#include "ReportViewTestSupport.h"

using namespace reporttest;

namespace {

// Each case stores kMark in the fields it tests, and its expected texts show that value as 999.0,
// 999.00 or 999.000, whichever format that output uses for the field.
constexpr float kMark = kNoValue;

// One parameter of the test: the records to load, the item to select, the report type that item
// must open, and the substrings each output must contain.
struct NumberCase {
    const char* name;
    // Adds the case's records to the fixture's translation; it runs before the item is selected.
    std::function<void(ScriptedTranslation&)> records;
    // Item text passed to Select, such as "1 .Summary"; it picks the report.
    const char* item;
    // Checked with ASSERT_EQ right after Select, so a case that opens the wrong report stops
    // before any output is read.
    int reportType;
    // What each output shows of the numbers: screen and paper draw the same
    // lines, a text of cells joined by " | ".
    std::vector<const char*> drawn;
    // Substrings of the .txt export, column padding included.
    std::vector<const char*> text;
    // Substrings of the .csv export; raw strings keep the quotes and commas around each cell.
    std::vector<const char*> csv;
};

// Google Test calls this for failure messages and would otherwise dump the struct's bytes,
// std::function included; the case name is enough.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

// The system settings with a calibrator, of level `calibrator`.
OutputRecordBuilder System(float calibrator = 94.0f)
{
    // CAL200 is the serial the calibrator lines expect beside the level, e.g. "Calibrator | CAL200
    // | Level:  999.0 dB".
    return SystemRecord().Text(SystemFields::kCalibratorSerial, "CAL200").F32(SystemFields::kCalibratorLevel,
                                                                               calibrator);
}

// A summary of a measurement that started at noon, calibrated and checked,
// on an instrument with memory: nothing in it reads " --- " by itself.
OutputRecordBuilder Summary()
{
    // Times are seconds of the day: 43200 = 12 × 3600 is noon, calibration at 36000 is 10:00 and
    // the check at 39600 is 11:00.
    return OutputRecordBuilder(55)
        .U32(kOverallSet.start, 43200)
        .U32(kCurrentSet.start, 43200)
        .Text(kOverallSet.averageLabel, "Leq")
        .Text(kCurrentSet.averageLabel, "Leq")
        .U32(SummaryFields::kCalibrated, 36000)
        .U32(SummaryFields::kChecked, 39600)
        .F32(SummaryFields::kCheckLevel, 93.9f)
        .F32(SummaryFields::kCalOffset, 0.5f)
        .U32(SummaryFields::kMemorySize, 1048576)
        .U32(SummaryFields::kFreeMemory, 262144);
}

// The criterion time 8 shows as "(8 hr)" in the dose lines, and the units "m/s" follow each wind
// speed; `wind` sets option bits 0x40, and only the wind case passes true.
OutputRecordBuilder LogSetup(bool wind = false)
{
    return OutputRecordBuilder(53)
        .U16(LogSetupFields::kOptionFlags, wind ? 0x40 : 0)
        .I16(LogSetupFields::kCriterionTime, 8)
        .F32(LogSetupFields::kSplExceedance1, 85.0f)
        .F32(LogSetupFields::kWindScale, 0.5f)
        .Text(LogSetupFields::kWindUnits, "m/s");
}

OutputRecordBuilder SsaSetup()
{
    // The SSA setup carries its own exceedance level, apart from the one in LogSetup.
    return OutputRecordBuilder(51).U8(SsaSetupFields::kModeFlags, 0x08).F32(SsaSetupFields::kSplExceedance1, 85.0f);
}

// Fields chained after System(), LogSetup(), Summary() or SsaSetup() include some those builders
// already set, such as kCalOffset; the expected texts show kMark for them.
const NumberCase kCases[] = {
    {"LogDoseAndProjectedDose",
     [](ScriptedTranslation& t) {
         // All four dose fields, overall and current, take kMark, so each dose line shows 999.0
         // twice, once per set.
         t.Add(System()).Add(LogSetup()).Add(Summary()
                                                .F32(kOverallSet.dose, kMark)
                                                .F32(kCurrentSet.dose, kMark)
                                                .F32(kOverallSet.projectedDose, kMark)
                                                .F32(kCurrentSet.projectedDose, kMark));
     },
     "1 .Summary",
     1,
     {"Dose: (8 hr) | 999.0 % | Dose: (8 hr) | 999.0 %", "Proj. Dose: | 999.0 % | Proj. Dose: | 999.0 %"},
     {"Dose:                           999.00  Dose:                           999.00",
      "Proj. Dose:                     999.00  Proj. Dose:                     999.00"},
     {R"("Dose:","999.0","","Dose:","999.0",)", R"("Proj. Dose:","999.0","","Proj. Dose:","999.0",)"}},
    {"LogCalibrationOffsetAndCalibratorLevel",
     [](ScriptedTranslation& t) {
         // System(kMark) puts the mark in the calibrator level, so both the offset line and the
         // calibrator line must read 999.0.
         t.Add(System(kMark)).Add(LogSetup()).Add(Summary().F32(SummaryFields::kCalOffset, kMark));
     },
     "1 .Summary",
     1,
     {"Offset:  999.0 dB", "Calibrator | CAL200 | Level:  999.0 dB"},
     {"   Offset: 999.0 dB", "\nLevel:            999.0\n"},
     {R"("Offset:","999.0","dB",)", R"("Calibrator:","CAL200","","Level:","999.0",)"}},
    {"LogSplExceedanceLevel1",
     [](ScriptedTranslation& t) {
         t.Add(System()).Add(LogSetup().F32(LogSetupFields::kSplExceedance1, kMark)).Add(Summary());
     },
     "1 .Summary",
     1,
     {"SPL Exceedance Level 1: | 999.0 |"},
     {"SPL Exceedance Level 1:  999.00"},
     {R"("SPL Exceedance Level 1:","999.00",)"}},
    {"LogWindSpeedsAndShares",
     [](ScriptedTranslation& t) {
         // The shares are a whole number, 999, stored with U32 rather than kMark; they show as
         // "999%" with no decimal, while the speeds show "999.0 m/s".
         t.Add(System()).Add(LogSetup(true)).Add(Summary()
                                                    .F32(SummaryFields::kWindAverage, kMark)
                                                    .F32(SummaryFields::kWindMax, kMark)
                                                    .F32(SummaryFields::kWindAboveThreshold, kMark)
                                                    .U32(SummaryFields::kWindShares, 999));
     },
     "1 .Summary",
     1,
     {"Wind Average: | 999.0 m/s | Wind Max: | 999.0 m/s", " 999.0%", "  N:   999%"},
     {"Wind Average:       999.0 m/s", "Wind Max:           999.0 m/s", " 999.0%", "999%"},
     {R"("Wind Average:","999.0 m/s",)", R"(" 999.0%")", R"("999%")"}},
    {"SsaCalibrationOffsetAndCalibratorLevel",
     [](ScriptedTranslation& t) {
         // Same fields as the log case, but the SSA report (type 31) uses its own layouts, e.g.
         // CSV "Offset:  999.0 dB" in one cell.
         t.Add(System(kMark)).Add(SsaSetup()).Add(Summary().F32(SummaryFields::kCalOffset, kMark));
     },
     "1 SSA Summary",
     31,
     {"Offset:  999.0 dB", "Calibrator | CAL200 | Level:  999.0 dB"},
     {"Offset:                     999.0 dB", "CAL200               Level:                      999.0 dB"},
     {R"("Offset:  999.0 dB")", R"("CAL200","Level:  999.0 dB")"}},
    {"SsaSplExceedanceLevel1",
     [](ScriptedTranslation& t) {
         t.Add(System()).Add(SsaSetup().F32(SsaSetupFields::kSplExceedance1, kMark)).Add(Summary());
     },
     "1 SSA Summary",
     31,
     {"SPL Exceedance Level 1: |  999.0 dB |"},
     {"SPL Exceedance Level 1:   999.0 dB"},
     {R"("SPL Exceedance Level 1:"," 999.0 dB",)"}},
    {"RtaSpectraDuration",
     [](ScriptedTranslation& t) {
         // Record 70 and a 36-value ramp of thirds (50.0, 50.5 … 67.5) are loaded with the
         // duration; the CSV writes the duration with three decimals, "999.000".
         t.Add(System())
             .Add(OutputRecordBuilder(70).U8(RtaSetupFields::kBandwidthFlags, 0x80))
             .Add(Summary().FloatRamp(SummaryFields::kLeqThirds, 36, 50.0f, 0.5f).F32(SummaryFields::kSpectraDuration,
                                                                                        kMark));
     },
     "1 .Summary",
     1,
     {"Spectra Duration: | 999.00"},
     {"Spectra Duration:   999.00"},
     {R"("Spectra Duration:","999.000",)"}},
    {"CalibrationSettingsOffset",
     [](ScriptedTranslation& t) {
         // The calibration settings record alone, with real times and check level, so only its
         // offset can be the mark.
         t.Add(System()).Add(OutputRecordBuilder(50)
                                 .F32(CalibrationFields::kOffset, kMark)
                                 .U32(CalibrationFields::kCalibrationTime, 36000)
                                 .U32(CalibrationFields::kCheckTime, 39600)
                                 .F32(CalibrationFields::kCheckLevel, 93.9f));
     },
     "1 .Cal Settings",
     11,
     {"Calibration Offset: | 999.0"},
     {"Calibration Offset: 999.00"},
     {R"("Calibration Offset:","999.00",)"}},
    {"CalibrationCheckLogOffset",
     [](ScriptedTranslation& t) {
         // One calibration-log row with level 94.0 beside the marked offset: the row must read
         // "94.0 | 999.0".
         t.Add(System()).Add(OutputRecordBuilder(5)
                                 .U32(CalRecordFields::kTime, 7200)
                                 .F32(CalRecordFields::kOffset, kMark)
                                 .F32(CalRecordFields::kLevel, 94.0f)
                                 .U32(CalRecordFields::kRecordNumber, 1));
     },
     "1 Calibrations",
     14,
     {"| 94.0 | 999.0 |"},
     {"    94.0   999.0"},
     {R"("94.0","999.0",)"}},
};

// The shared report fixture plus the case as a Google Test parameter.
class ReportNumbers : public ReportFixture, public ::testing::WithParamInterface<NumberCase> {};

}  // namespace

TEST_P(ReportNumbers, WriteTheNumberOnScreenPaperTextAndCsv)
{
    const NumberCase& c = GetParam();
    c.records(translation);
    Select(c.item);
    // ASSERT stops here so that a wrong report's outputs are never searched.
    ASSERT_EQ(report->GetReportType(), c.reportType);
    // `shown` refers into the case, which GetParam keeps alive for the whole test; screen and
    // paper are checked against the same `drawn` list.
    const struct {
        const char* output;
        std::string text;
        const std::vector<const char*>& shown;
    } outputs[] = {
        {"screen", Joined(ScreenLines()), c.drawn},
        {"paper", PaperText(), c.drawn},
        {"text", Exported(".txt"), c.text},
        {"csv", Exported(".csv"), c.csv},
    };
    for (const auto& [output, text, shown] : outputs) {
        // No output may hold " --- " anywhere; on failure the whole output is printed after its
        // name.
        EXPECT_EQ(text.find(" --- "), std::string::npos) << output << "\n" << text;
        // Each expected substring must appear somewhere in that output, in any order.
        for (const char* number : shown)
            EXPECT_NE(text.find(number), std::string::npos) << output << ": " << number << "\n" << text;
    }
}

// Each instance is named after its case, so the names must stay letters and digits only.
INSTANTIATE_TEST_SUITE_P(Reports, ReportNumbers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

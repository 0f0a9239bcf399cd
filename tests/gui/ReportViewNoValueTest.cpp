// A level the instrument did not give reads " --- " in every output of a
// report (screen, paper, text and CSV export), and nothing is computed from
// it.
#include <functional>

#include "ReportNumbers.h"
#include "ReportViewTestSupport.h"

using namespace reporttest;

namespace {

// One parameter of the suite: a test name, a callback that adds the setup and data records after
// the system record, the tree item to select, and the report type it must give.
struct NoValueCase {
    const char* name;
    std::function<void(ScriptedTranslation&)> records;
    const char* item;
    int reportType;
    // False for the reports that only the exports fill: screen and paper
    // hold their title block alone.
    bool levelsOnScreen = true;
};

// Lets googletest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const NoValueCase& c, std::ostream* os)
{
    *os << c.name;
}

// The mark that each case writes into the fields the instrument did not give.
constexpr float kNone = kNoValue;

OutputRecordBuilder LogSetup()
{
    // A setup record of type 53 with both weightings set; the LOG-family cases put it before their
    // data record.
    return OutputRecordBuilder(53).U16(LogSetupFields::kFreqWeighting, 0).U16(LogSetupFields::kPeak1Weighting, 1);
}

// A time-history sample whose level the instrument did not give.
OutputRecordBuilder ThSample()
{
    // Shared by three time-history cases, which differ only in the setup record before it (53, 51
    // or 60) and so in the report they give.
    return OutputRecordBuilder(57)
        .U32(TimeHistoryFields::kTime, 3600)
        .F32(TimeHistoryFields::kFirst, kNone)
        .U32(TimeHistoryFields::kRecordNumber, 1);
}

// A summary of one measurement that started at noon.
OutputRecordBuilder Summary()
{
    // Both sets start at 43200 s, which is 12 × 3600, noon. Each summary case then puts the mark
    // into one slot of an array.
    return OutputRecordBuilder(55)
        .U32(kOverallSet.start, 43200)
        .U32(kCurrentSet.start, 43200)
        .Text(kOverallSet.averageLabel, "Leq")
        .Text(kCurrentSet.averageLabel, "Leq");
}

// Where an array field is marked, "+ 4 * n" addresses its element n, since each F32 value takes
// four bytes. The remaining elements get ramped or listed values, so the report still has real
// numbers next to the mark.
const NoValueCase kCases[] = {
    {"LogIntervalPeak2",
     [](ScriptedTranslation& t) {
         // Leq keeps a real value, so the row is filled and only Peak2 has to read as the mark.
         t.Add(LogSetup()).Add(OutputRecordBuilder(2)
                                   .U32(LogIntervalFields::kRecordNumber, 1)
                                   .F32(LogIntervalFields::kLeq, 61.0f)
                                   .F32(LogIntervalFields::kPeak2, kNone));
     },
     "1 Intervals", 7},
    {"SsaIntervalPeak",
     [](ScriptedTranslation& t) {
         t.Add(OutputRecordBuilder(51)).Add(OutputRecordBuilder(56)
                                                .U32(SsaIntervalFields::kRecordNumber, 1)
                                                .F32(SsaIntervalFields::kLeq, 61.0f)
                                                .F32(SsaIntervalFields::kPeak, kNone));
     },
     "1 SSA Intvs", 18},
    {"DailyPeak",
     [](ScriptedTranslation& t) {
         t.Add(LogSetup()).Add(OutputRecordBuilder(3)
                                   .U32(DailyFields::kRecordNumber, 1)
                                   .F32(DailyFields::kLeq, 60.0f)
                                   .F32(DailyFields::kPeak, kNone));
     },
     "1 Days", 16},
    {"CalibrationCheckLevel",
     [](ScriptedTranslation& t) {
         // Offset 1.0 sits next to a marked check level, so no corrected level may come from the
         // mark.
         t.Add(OutputRecordBuilder(50).F32(CalibrationFields::kOffset, 1.0f).F32(CalibrationFields::kCheckLevel, kNone));
     },
     "1 .Cal Settings", 11},
    {"SpatialAverageFlatLevelAndBand",
     [](ScriptedTranslation& t) {
         // Both the flat level and band 5 of the 33 bands are marked; the ramp 30, 31, … would
         // have put 35 in that band.
         t.Add(OutputRecordBuilder(72)
                   .U32(SnapshotFields::kRecordNumber, 1)
                   .U32(SnapshotFields::kTime, 60)
                   .U16(AveragedSnapshotFields::kAverageCount, 2)
                   .Text(AveragedSnapshotFields::kLabel, "Hall")
                   .F32(AveragedSnapshotFields::kSpl, kNone)
                   .FloatRamp(AveragedSnapshotFields::kBands, 33, 30.0f, 1.0f)
                   .F32(AveragedSnapshotFields::kBands + 4 * 5, kNone));
     },
     "1 Spatially Averaged Samples", 29},
    {"TalSoundLevelSnapshot",
     [](ScriptedTranslation& t) {
         // Laftm5 is marked, and so is Ln level 1 of the ramp 80, 78, 76, …, whose 78 the mark
         // replaces.
         t.Add(OutputRecordBuilder(60)).Add(OutputRecordBuilder(66)
                                                .U32(SnapshotFields::kRecordNumber, 1)
                                                .U32(SnapshotFields::kTime, 7200)
                                                .FloatRamp(TalSlmSnapshotFields::kSplTable, 9, 60.0f, 1.0f)
                                                .FloatRamp(TalSlmSnapshotFields::kLmaxTable, 9, 70.0f, 1.0f)
                                                .Floats(TalSlmSnapshotFields::kLeqTable, {65.0f, 68.5f, 71.0f, 66.3f})
                                                .F32(TalSlmSnapshotFields::kLaftm5, kNone)
                                                .Floats(TalSlmSnapshotFields::kLnPercentiles, {1, 5, 10, 50, 90, 95})
                                                .FloatRamp(TalSlmSnapshotFields::kLnLevels, 6, 80.0f, -2.0f)
                                                .F32(TalSlmSnapshotFields::kLnLevels + 4, kNone));
     },
     "1 TAL Snapshots", 24},
    {"TalToneSnapshot",
     [](ScriptedTranslation& t) {
         // Only the group level is marked; the tone level stays at 60.
         t.Add(OutputRecordBuilder(60)).Add(OutputRecordBuilder(68)
                                                .U32(SnapshotFields::kRecordNumber, 1)
                                                .U32(SnapshotFields::kTime, 7320)
                                                .U16(TalToneSnapshotFields::kToneFrequency, 1250)
                                                .U16(TalToneSnapshotFields::kDeltaFc, 200)
                                                .F32(TalToneSnapshotFields::kToneLevel, 60.0f)
                                                .F32(TalToneSnapshotFields::kGroupLevel, kNone));
     },
     "1 TAL Snapshots", 24},
    {"TalSummaryTone",
     [](ScriptedTranslation& t) {
         // Here the tone level is marked and the group level is real; the next case swaps the two.
         t.Add(OutputRecordBuilder(60)).Add(OutputRecordBuilder(55)
                                                .U32(kOverallSet.start, 43200)
                                                .U32(SummaryFields::kOverallEnd, 50400)
                                                .U32(kCurrentSet.start, 36000)
                                                .F32(kCurrentSet.elapsed, 59.9f)
                                                .Text(kCurrentSet.averageLabel, "LAeq")
                                                .F32(SummaryFields::kTonalityElapsed, 60.0f)
                                                .U32(SummaryFields::kToneFrequency, 1000)
                                                .U32(SummaryFields::kBarqBandwidth, 150)
                                                .F32(SummaryFields::kToneLevel, kNone)
                                                .F32(SummaryFields::kGroupLevel, 64.5f));
     },
     "1 .Summary", 1},
    {"TalSummaryGroupLevel",
     [](ScriptedTranslation& t) {
         t.Add(OutputRecordBuilder(60)).Add(OutputRecordBuilder(55)
                                                .U32(kOverallSet.start, 43200)
                                                .U32(SummaryFields::kOverallEnd, 50400)
                                                .Text(kCurrentSet.averageLabel, "LAeq")
                                                .F32(SummaryFields::kTonalityElapsed, 60.0f)
                                                .U32(SummaryFields::kToneFrequency, 1000)
                                                .F32(SummaryFields::kToneLevel, 60.0f)
                                                .F32(SummaryFields::kGroupLevel, kNone));
     },
     "1 .Summary", 1},
    {"LogSummaryPeak1",
     [](ScriptedTranslation& t) { t.Add(LogSetup()).Add(Summary().Floats(kOverallSet.peak1, {80.0f, kNone, 82.0f})); },
     "1 .Summary", 1},
    {"IsmSummaryAverage",
     [](ScriptedTranslation& t) {
         // The middle value of three current-set averages is marked.
         t.Add(OutputRecordBuilder(52)).Add(Summary().Floats(kCurrentSet.average, {80.1f, kNone, 70.0f}));
     },
     "1 .Summary", 1},
    {"RtaSummaryBand",
     [](ScriptedTranslation& t) {
         // Bandwidth flag 0x80 with 36 third-octave values from 50 in steps of 0.5; element 7,
         // which would be 53.5, is marked.
         t.Add(OutputRecordBuilder(70).U8(RtaSetupFields::kBandwidthFlags, 0x80))
             .Add(Summary().FloatRamp(SummaryFields::kLeqThirds, 36, 50.0f, 0.5f).F32(SummaryFields::kLeqThirds + 4 * 7, kNone));
     },
     "1 .Summary", 1},
    {"SsaSummaryLnLevel",
     [](ScriptedTranslation& t) {
         // Option flag 0x40 with six Ln percentiles; the level for the 10% percentile is marked.
         t.Add(OutputRecordBuilder(51).U16(SsaSetupFields::kOptionFlags, 0x40))
             .Add(Summary()
                      .Floats(SummaryFields::kLnPercentiles, {1, 10, 50, 90, 95, 99})
                      .Floats(SummaryFields::kLnLevels, {70, kNone, 50, 40, 35, 30}));
     },
     "1 SSA Summary", 31},
    {"FftSummarySpectrum",
     [](ScriptedTranslation& t) {
         t.Add(OutputRecordBuilder(63).I16(FftSetupFields::kBandwidthIndex, 1))
             .Add(Summary()
                      .U32(SummaryFields::kFftEndTime, 46800)
                      .FloatRamp(SummaryFields::kFftSpectrum, 401, 0.0f, 0.25f)
                      .F32(SummaryFields::kFftSpectrum + 4 * 81, kNone));
     },
     "1 FFT Summary", 32},
    {"FftSnapshotSplAndLine",
     [](ScriptedTranslation& t) {
         t.Add(OutputRecordBuilder(63).I16(FftSetupFields::kBandwidthIndex, 2))
             .Add(OutputRecordBuilder(69)
                      .U32(SnapshotFields::kRecordNumber, 1)
                      .U32(SnapshotFields::kTime, 7200)
                      .F32(FftSnapshotFields::kSpl, kNone)
                      .FloatRamp(FftSnapshotFields::kSpectrum, 401, 10.0f, 0.25f)
                      .F32(FftSnapshotFields::kSpectrum + 4 * 81, kNone));
     },
     "1 FFT Snapshots", 27},
    {"OctaveBand",
     [](ScriptedTranslation& t) {
         t.Add(OutputRecordBuilder(33).U16(ObaSetupFields::kBandwidth, 4))
             .Add(OutputRecordBuilder(31)
                      .U32(ObaIntervalFields::kTime, 900)
                      .F32(ObaIntervalFields::kDuration, 900.0f)
                      .U32(ObaIntervalFields::kRecordNumber, 1)
                      .FloatRamp(ObaIntervalFields::kBands, 30, 40.0f, 0.5f)
                      .F32(ObaIntervalFields::kBands + 4 * 1, kNone));  // the 31.5 Hz octave
     },
     "1 OBA Intvs", 12},
    {"CalibrationCheck",
     [](ScriptedTranslation& t) {
         // A calibration with an offset of -0.4 and a marked level.
         t.Add(OutputRecordBuilder(5)
                   .U32(CalRecordFields::kTime, 7200)
                   .F32(CalRecordFields::kOffset, -0.4f)
                   .F32(CalRecordFields::kLevel, kNone)
                   .U32(CalRecordFields::kRecordNumber, 1));
     },
     "1 Calibrations", 14},
    {"LogTimeHistory", [](ScriptedTranslation& t) { t.Add(LogSetup()).Add(ThSample()); }, "1 .Time Hist Samples", 8},
    {"SsaTimeHistory", [](ScriptedTranslation& t) { t.Add(OutputRecordBuilder(51)).Add(ThSample()); },
     "1 SSA Time Hist Samples", 19},
    {"TalTimeHistory", [](ScriptedTranslation& t) { t.Add(OutputRecordBuilder(60)).Add(ThSample()); },
     "1 TAL Time Hist Samples", 21},
    {"ExceedanceLeq",
     [](ScriptedTranslation& t) {
         // levelsOnScreen is false, so screen and paper must not show the mark at all, while both
         // exports must.
         t.Add(LogSetup()).Add(OutputRecordBuilder(1)
                                   .U32(ExceedanceFields::kStartTime, 7200)
                                   .F32(ExceedanceFields::kDuration, 5.0f)
                                   .F32(ExceedanceFields::kLeq, kNone)
                                   .F32(ExceedanceFields::kMax, 90.0f)
                                   .U32(ExceedanceFields::kRecordNumber, 1));
     },
     "1 Events", 17, false},
    {"RtaEventLevels",
     [](ScriptedTranslation& t) {
         // Both the overall Leq and band 5 of the Leq bands are marked.
         t.Add(OutputRecordBuilder(70)).Add(OutputRecordBuilder(1)
                                                .U32(RtaEventFields::kStartTime, 7200)
                                                .F32(RtaEventFields::kDuration, 5.0f)
                                                .U32(RtaEventFields::kRecordNumber, 1)
                                                .F32(RtaEventFields::kLeq, kNone)
                                                .F32(RtaEventFields::kMax, 90.0f)
                                                .F32(RtaEventFields::kMin, 40.0f)
                                                .F32(RtaEventFields::kLeqBands + 4 * 5, kNone));
     },
     "1 RTA Events", 30, false},
};

class ReportNoValue : public ReportFixture, public ::testing::WithParamInterface<NoValueCase> {};

}  // namespace

TEST_P(ReportNoValue, ReadsTheMarkOnScreenPaperTextAndCsv)
{
    const NoValueCase& c = GetParam();
    // The system record always comes first, then the case's records.
    translation.Add(SystemRecord());
    c.records(translation);
    Select(c.item);
    ASSERT_EQ(report->GetReportType(), c.reportType);
    // All four outputs are taken from the one selection, so they describe the same report.
    const std::pair<const char*, std::string> outputs[] = {
        {"screen", Joined(ScreenLines())},
        {"paper", PaperText()},
        {"text", Exported(".txt")},
        {"csv", Exported(".csv")},
    };
    for (const auto& [output, text] : outputs) {
        // Screen and paper must hold the mark only when levelsOnScreen is set; text and CSV must
        // always hold it.
        const bool levels = c.levelsOnScreen || output == std::string("text") || output == std::string("csv");
        EXPECT_EQ(text.find(" --- ") != std::string::npos, levels) << output << "\n" << text;
        // Neither the stored mark nor anything computed from it.
        EXPECT_EQ(text.find("999"), std::string::npos) << output << "\n" << text;
        // Each substring is checked separately, so a failure names the output and shows its whole
        // text.
        for (const char* computed : {"934", "939"})
            EXPECT_EQ(text.find(computed), std::string::npos) << output << "\n" << text;
    }
}

// Each test is named after its case, so the names must be unique and made only of letters, digits
// and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Reports, ReportNoValue, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NoValueCase>& info) { return info.param.name; });

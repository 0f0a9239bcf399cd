// The logging sound level meter summary: the overall and the current
// measurement side by side (times, average level, SEL, dose, Min, Max and
// peaks), the Ln table, exceedances, overloads and pauses, the wind summary,
// calibration, record counts, memory and battery; on paper in three
// sections with the overall and current "Any Data" blocks (their page
// plans: ReportPrintPages.cpp).
#include <optional>

#include "ISMSetup.h"
#include "KeptRecordFields.h"
#include "LOGSetup.h"
#include "LogSummaryValues.h"
#include "MeasDataSet.h"
#include "ReportSummaries.h"
#include "ReportText.h"
#include "SetupTypes.h"
#include "SummaryCodes.h"
#include "SummaryWriterSupport.h"

namespace {

namespace logsetup {
using namespace LogSetupFields;
}  // namespace logsetup

// The wind lines are effective indexes 31 to 38; without the wind sensor
// they drop out and the lines after them move up.
constexpr unsigned kFirstWindLine = 31;
// The highest effective index that draws. Anything past it, after the wind shift, draws nothing.
constexpr unsigned kLastLogSummaryLine = 54;

}  // namespace

namespace summary {

// Turns the report line index into an effective index e. When the wind lines are absent, indexes
// from 31 on are shifted by kSummaryWindLines, so the lines after the wind block keep their case
// numbers.
void DrawLogLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const MeasDataSet& data = report.DataSet();
    const RecordView sum = data.SummaryView();
    if (sum.IsEmpty())
        return;
    // Setup values are used only when the loaded setup is a LOG one. Otherwise `has` is false, so
    // labels draw but setup-derived texts and limits stay blank.
    const RecordView setup = data.GetSetupType() == SetupType::kLog ? data.SetupView() : RecordView();
    const bool has = !setup.IsEmpty();
    const unsigned e = LogWindLines(data) || index < kFirstWindLine ? index : index + static_cast<unsigned>(kSummaryWindLines);
    if (e > kLastLogSummaryLine)
        return;
    const int y = report.LineY(dc, line);
    // Effective indexes from 31 up to kWindCalLines past it go to the shared wind/calibration
    // drawer, which receives the offset within that range.
    if (e >= kFirstWindLine && e < kFirstWindLine + summary::kWindCalLines) {
        DrawWindCalLine(report, dc, y, e - kFirstWindLine, setup, kLogWindSetup);
        return;
    }

    // The item values come from the reader the export shares; the weighting
    // short text s, the Peak-1 weighting letter and the texts are the screen's.
    const LogSummaryValues values(sum, setup);
    const int code = values.WeightingCode();
    std::string s;
    if (has)
        LOGSetup::FreqWeightingShortText(code, s);
    std::string peak1Letter;
    if (has)
        LOGSetup::WeightingLetter(values.Peak1WeightingCode(), peak1Letter);

    // Draws the label twice: at the left for the overall side and at column 4 for the current
    // side.
    auto both = [&](const char* label) {
        dc.TextOut(report.LeftEdge(), y, label);
        dc.TextOut(report.Column(4), y, label);
    };
    // Right-aligns the overall value at SummaryPosition(first) and the current value at first + 1.
    // The average/SEL/dose block uses positions 0/1 and the Min/Max/peak block uses 2/3.
    auto sides = [&](int first, const std::string& overall, const std::string& current) {
        DrawRightAligned(dc, report.SummaryPosition(first), y, overall);
        DrawRightAligned(dc, report.SummaryPosition(first + 1), y, current);
    };
    auto level = [&](float value, const std::string& suffix) { return ReportLevel(value, 1, " dB" + suffix); };
    // The screen shows 0.0 for the average level and SEL of a weighting code
    // outside A, C and Flat, where the export shows the A-weighted value.
    auto weighted = [&](float value) { return level(values.WeightingKnown() ? value : 0.0f, s); };
    // The level followed by the gap text and the moment the level occurred.
    auto occurred = [&](LevelAt at, const std::string& suffix, const char* gap) {
        return level(at.level, suffix) + gap + DateTimeText(at.time);
    };
    auto percent = [&](float value) { return FormatFixed(value, 1) + " %"; };
    auto decibels = [&](int value) { return Printf("%d dB", value); };
    // Each row shows percentile n and percentile n + 3 side by side, then a labelled value. For
    // example, n 1 fills Ln columns 0–1 with entry 1, columns 2–3 with entry 4, and columns 4–5
    // with "CNEL:" and its level.
    auto lnRow = [&](size_t n, const char* label, float labelled) {
        for (size_t c = 0; c < 2; ++c) {
            const size_t i = n + 3 * c;
            dc.TextOut(report.LnColumn(2 * c), y, "L" + FormatFixed(values.LnPercentile(i), 2));
            dc.TextOut(report.LnColumn(2 * c + 1), y, level(values.LnLevel(i), s));
        }
        dc.TextOut(report.LnColumn(4), y, label);
        dc.TextOut(report.LnColumn(5), y, level(labelled, s));
    };
    // The limit is drawn only when a LOG setup exists; the exceedance count always draws.
    auto exceedance = [&](const char* label, const std::string& limit, int32_t count) {
        dc.TextOut(report.ExceedanceColumn(0), y, label);
        if (has)
            dc.TextOut(report.ExceedanceColumn(1), y, limit);
        dc.TextOut(report.ExceedanceColumn(2), y, "Exceeded:");
        dc.TextOut(report.ExceedanceColumn(3), y, Printf("%ld %s", static_cast<long>(count), "times"));
    };
    // The count is placed at column 4 plus the width of the sample text, so its position depends
    // on the sample rather than the printed label. A missing `on` value (run/stop) leaves the
    // status column empty.
    auto records = [&](const char* label, const char* countLabel, const char* sample, std::optional<bool> on,
                       int32_t count) {
        dc.TextOut(report.LeftEdge(), y, label);
        if (on)
            dc.TextOut(report.Column(2), y, SwitchStatus(on));
        dc.TextOut(report.Column(4), y, countLabel);
        dc.TextOut(report.Column(4) + dc.TextWidth(sample), y, Printf("%5ld", static_cast<long>(count)));
    };

    // Effective indexes without a case draw nothing and act as blank separator lines between the
    // blocks.
    switch (e) {
    case 0:
        dc.TextOut(report.LeftEdge(), y, "Overall Measurement");
        dc.TextOut(report.Column(4), y, "Current Measurement");
        break;
    case 1:
        both("Start Time:");
        dc.TextOut(report.Column(2), y, DateTimeText(values.Start(kOverallSet)));
        dc.TextOut(report.Column(6), y, DateTimeText(values.Start(kCurrentSet)));
        break;
    case 2:
        both("Elapsed Time:");
        dc.TextOut(report.Column(2), y, DurationText(values.Elapsed(kOverallSet)));
        dc.TextOut(report.Column(6), y, DurationText(values.Elapsed(kCurrentSet)));
        break;
    case 3:
        dc.TextOut(report.LeftEdge(), y, values.AverageLabel(kOverallSet, kLevelLabelLength) + ":");
        dc.TextOut(report.Column(4), y, values.AverageLabel(kCurrentSet, kLevelLabelLength) + ":");
        sides(0, weighted(values.Average(kOverallSet)), weighted(values.Average(kCurrentSet)));
        break;
    case 4:
        both("SEL:");
        sides(0, weighted(values.Sel(kOverallSet)), weighted(values.Sel(kCurrentSet)));
        break;
    case 5:
        // With a setup, the dose label includes the criterion time in hours read from the setup.
        both(has ? Printf("Dose: (%d hr)", setup.I16(logsetup::kCriterionTime)).c_str() : "Dose:");
        sides(0, percent(values.Dose(kOverallSet)), percent(values.Dose(kCurrentSet)));
        break;
    case 6:
        both("Proj. Dose:");
        sides(0, percent(values.ProjectedDose(kOverallSet)), percent(values.ProjectedDose(kCurrentSet)));
        break;
    case 7:
        both("Threshold:");
        sides(0, decibels(values.Threshold(kOverallSet)), decibels(values.Threshold(kCurrentSet)));
        break;
    case 8:
        both("Criterion:");
        sides(0, decibels(values.Criterion(kOverallSet)), decibels(values.Criterion(kCurrentSet)));
        break;
    case 9: {
        both("Exchange Rate:");
        const std::optional<int> overall = values.ExchangeRate(kOverallSet);
        const std::optional<int> current = values.ExchangeRate(kCurrentSet);
        // The exchange rates appear only when both sides have a value; otherwise just the label
        // shows.
        if (overall && current)
            sides(0, Printf("%2d dB", *overall), Printf("%2d dB", *current));
        break;
    }
    case 11:
        both("Min:");
        sides(2, occurred(values.Min(kOverallSet), s, "  "), occurred(values.Min(kCurrentSet), s, "  "));
        break;
    case 12:
        both("Max:");
        sides(2, occurred(values.Max(kOverallSet), s, "  "), occurred(values.Max(kCurrentSet), s, " "));
        break;
    case 13:
        both("Peak-1:");
        sides(2, occurred(values.Peak1(kOverallSet), peak1Letter, "  "),
              occurred(values.Peak1(kCurrentSet), peak1Letter, "  "));
        break;
    case 14:
        both("Peak-2:");
        sides(2, occurred(values.Peak2(kOverallSet), s, "  "), occurred(values.Peak2(kCurrentSet), s, "  "));
        break;
    case 16:
        dc.TextOut(report.LnColumn(0), y, "Ln Start Level:");
        if (const std::optional<int> start = values.LnStartLevel())
            dc.TextOut(report.LnColumn(2), y, Printf("%2d dB", *start));
        break;
    case 17: lnRow(0, "LDN:", values.Ldn()); break;
    case 18: lnRow(1, "CNEL:", values.Cnel()); break;
    case 19: lnRow(2, "Overall Leq:", values.OverallLeq()); break;
    case 21: {
        dc.TextOut(report.LeftEdge(), y, "Detector:");
        std::string text;
        if (has)
            dc.TextOut(report.Column(1), y, ISMSetup::GetDetectorText(values.DetectorCode(), text));
        break;
    }
    case 22: {
        dc.TextOut(report.LeftEdge(), y, "Weighting:");
        std::string text;
        if (has)
            dc.TextOut(report.Column(1), y, LOGSetup::FreqWeightingText(code, text));
        break;
    }
    case 23:
        // A limit the setup chose: a number whatever its value.
        exceedance("SPL Exceedance Level 1:",
                   Printf("%5s", FormatFixed(values.SplExceedanceLevel1().value_or(0.0f), 1).c_str()),
                   values.SplExceedances1());
        break;
    case 24:
        exceedance("SPL Exceedance level 2:", Printf("%5d", values.SplExceedanceLevel2().value_or(0)),
                   values.SplExceedances2());
        break;
    case 25:
        exceedance("Peak-1 Exceedance Level:", Printf("%5d", values.Peak1ExceedanceLevel().value_or(0)),
                   values.Peak1Exceedances());
        break;
    case 26:
        exceedance("Peak-2 Exceedance Level:", Printf("%5d", values.Peak2ExceedanceLevel().value_or(0)),
                   values.Peak2Exceedances());
        break;
    case 27:
        dc.TextOut(report.LeftEdge(), y, "Hysteresis:");
        if (const std::optional<int> hysteresis = values.Hysteresis())
            dc.TextOut(report.Column(2), y, Printf("%d", *hysteresis));
        break;
    case 28:
        DrawLabelAndValue(report, dc, y, "Overloaded:",
                          Printf("%ld %s", static_cast<long>(values.Overloads()), "time(s)"));
        break;
    case 29:
        DrawLabelAndValue(report, dc, y, "Paused:",
                          Printf("%ld %s %s", static_cast<long>(values.Pauses()), "times for",
                                 DurationText(values.PausedTime()).c_str()));
        break;
    case 44:
        records("Interval Records:", "Number Interval Records:", "Number Interval Records:SS",
                values.IntervalRecordsOn(), values.IntervalRecords());
        break;
    case 45:
        records("History Records:", "Number History Records:", "Number Interval Records:SS",
                values.HistoryRecordsOn(), values.HistoryRecords());
        break;
    case 46:
        records("Exceedance Records:", "Number Exceedance Records:", "Number Exceedance Records:SS",
                values.ExceedanceRecordsOn(), values.ExceedanceRecords());
        break;
    case 47:
        records("Daily Records:", "Number Daily Records:", "Number Daily Records:SS", values.DailyRecordsOn(),
                values.DailyRecords());
        break;
    case 48:
        records("Run/Stop Records:", "Number Run/Stop Records:", "Number Run/Stop Records:SS", std::nullopt,
                values.RunStopRecords());
        break;
    case 50:
        DrawLabelAndValue(report, dc, y, "J57 Memory:",
                          Printf("%ld %s", static_cast<long>(values.MemorySize()), "bytes"));
        break;
    case 51: {
        dc.TextOut(report.LeftEdge(), y, "Free Memory:");
        const std::optional<double> share = values.PercentFree();
        // A known share is printed with two decimals in a width of 5; an unknown one prints "
        // ---".
        const std::string shareText = share ? FormatFixed(*share, 2, 5) : "  ---";
        dc.TextOut(report.Column(2), y,
                   Printf("%ld %s %s%% %s", static_cast<long>(values.FreeMemory()), "bytes", shareText.c_str(),
                          "free"));
        break;
    }
    case 53:
        DrawLabelAndValue(report, dc, y, "Battery Level:",
                          Printf("%s %s %s", values.Battery().c_str(), "Source:", values.PowerSource().c_str()));
        break;
    default: break;
    }
}

// Wind lines appear only for a LOG setup whose record reports wind as measured; any other setup
// type counts as having no wind lines.
bool LogWindLines(const MeasDataSet& data)
{
    const RecordView setup = data.GetSetupType() == SetupType::kLog ? data.SetupView() : RecordView();
    return LogWindMeasured(setup);
}

int LogBlockLines(const MeasDataSet& data)
{
    // The block is 54 lines with the wind lines and 46 without them.
    return LogWindLines(data) ? 54 : 46;
}

}  // namespace summary

// The ZU-Reru summary: overall and SLM times, record counts, the Leq rule's
// differences (LAFTM5, LCeq and LAIeq against LAeq), the SPL and Lmax table
// by weighting and detector, the Ln table, the RTA Leq spectrum and the
// tonality figures.
#include <optional>

#include "BandNames.h"
#include "KeptRecordFields.h"
#include "LOGSetup.h"
#include "MeasDataSet.h"
#include "ReportSummaries.h"
#include "ReportText.h"
#include "SetupTypes.h"
#include "SummaryTableSupport.h"
#include "SummaryWriterSupport.h"
#include "TALSetup.h"
#include "TalSnapshotRows.h"
#include "TalSummaryValues.h"

namespace {

using talsnapshot::kBandCount;
using talsnapshot::kLeftColumnBands;  // bands 0 to 16 on the left, 17 to 32 on the right
constexpr unsigned kSpectrumLines = 23;

// ReportLevel formats the value to one decimal place and appends " dB".
std::string Decibels(float value) { return ReportLevel(value, 1, " dB"); }

}  // namespace

namespace summary {

// Draws the summary line chosen by index 0 to 23. Indexes with no case (2, 5, 10, 14, 18) are
// blank spacer lines.
void DrawTalLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const MeasDataSet& data = report.DataSet();
    const RecordView sum = data.SummaryView();
    // Nothing is drawn without a summary record or past the last line, 23.
    if (sum.IsEmpty() || index > 23)
        return;
    // Setup values are read only from a TAL data set; any other type gets an empty view.
    const RecordView setup = data.GetSetupType() == SetupType::kTal ? data.SetupView() : RecordView();
    // Every lambda below draws at this one y, so each call fills a single line.
    const int y = report.LineY(dc, line);
    const TalSummaryValues v(sum, setup);
    const float laeq = v.Laeq();
    const float lceq = v.Lceq();
    const float laftm5 = v.Laftm5();
    const float laieq = v.Laieq();
    auto count = [&](const char* label, int32_t records, const char* stateLabel, const std::string& state) {
        // One offset, the longest label plus padding, places both the record count and the on/off
        // state, so the two pairs line up.
        const int after = dc.TextWidth("Number Snapshot Records:SS");
        dc.TextOut(report.LeftEdge(), y, label);
        // The count is printed in a 5-character field; the cast to long matches %ld.
        dc.TextOut(report.LeftEdge() + after, y, Printf("%5ld", static_cast<long>(records)));
        dc.TextOut(report.Column(4), y, stateLabel);
        dc.TextOut(report.Column(4) + after, y, state);
    };
    // Three label and value pairs at Ln columns 0 and 2, 3 and 4, 5 and 6.
    auto leqRow = [&](const char* const labels[3], const float values[3]) {
        // Each row gives the label column and value column of each pair.
        static const int kAt[3][2] = {{0, 2}, {3, 4}, {5, 6}};
        for (int c = 0; c < 3; ++c) {
            dc.TextOut(report.LnColumn(kAt[c][0]), y, labels[c]);
            dc.TextOut(report.LnColumn(kAt[c][1]), y, Decibels(values[c]));
        }
    };
    std::string suffix;
    if (const std::optional<int> weighting = v.SlmWeightingCode())
        LOGSetup::FreqWeightingShortText(*weighting, suffix);
    auto lnRow = [&](size_t first) {
        for (size_t c = 0; c < 3; ++c) {
            // Percentiles interleave across two rows: lnRow(0) shows entries 0, 2 and 4 as L1, L3
            // and L5, and lnRow(1) shows 1, 3 and 5 as L2, L4 and L6.
            const size_t n = first + 2 * c;
            const std::string percentile = FormatFixed(v.LnPercentile(n), 2);
            dc.TextOut(report.LnColumn(2 * c), y, Printf("L%d %s", static_cast<int>(n + 1), percentile.c_str()));
            dc.TextOut(report.LnColumn(2 * c + 1), y, Decibels(v.LnLevel(n)) + suffix);
        }
    };
    auto tonality = [&](const char* first, const std::string& firstValue, const char* second, float secondValue) {
        // A null first label skips the left pair; the Lt-Lg row uses this.
        if (first) {
            dc.TextOut(report.LnColumn(0), y, first);
            dc.TextOut(report.LnColumn(0) + dc.TextWidth("delta fc (BARQ Bandwidth):SS"), y, firstValue);
        }
        dc.TextOut(report.LnColumn(3), y, second);
        dc.TextOut(report.LnColumn(3) + dc.TextWidth("Lg (LGroup):SS"), y, Decibels(secondValue));
    };

    switch (index) {
    case 0:
        DrawLabelAndValue(report, dc, y, "Overall Start Time:", DateTimeText(v.OverallStart()));
        break;
    case 1:
        DrawLabelAndValue(report, dc, y, "Overall End Time:", DateTimeText(v.OverallEnd()));
        break;
    case 3:
        count("Number Snapshot Records:", v.SnapshotRecords(), "Ln Table:", SwitchStatus(v.LnTableOn()));
        break;
    case 4:
        count("Number History Records:", v.HistoryRecords(), "Time History:", SwitchStatus(v.TimeHistoryOn()));
        break;
    case 6: dc.TextOut(report.LeftEdge(), y, "Current Data:"); break;
    case 7: dc.TextOut(report.LeftEdge(), y, "SLM Mode"); break;
    case 8: {
        const uint32_t start = v.SlmStart();
        DrawLabelAndValue(report, dc, y, "SLM Start Time:", DateTimeText(start));
        dc.TextOut(report.Column(4), y, "SLM End Time:");
        // The end time is derived from the start plus the elapsed time, not read from the record.
        dc.TextOut(report.Column(6), y, DateTimeText(EndTime(start, v.SlmElapsed())));
        break;
    }
    case 9:
        DrawLabelAndValue(report, dc, y, "SLM Elapsed Time:", DurationText(v.SlmElapsed()));
        break;
    case 11: {
        const char* const labels[3] = {"LAFTM5:", "LCeq:", "LAIeq:"};
        const float values[3] = {laftm5, lceq, laieq};
        leqRow(labels, values);
        break;
    }
    case 12: {
        const char* const labels[3] = {"LAeq:", "LAeq:", "LAeq:"};
        // LAeq is repeated under each of the three columns, so the row below reads as the upper
        // row minus this one.
        const float values[3] = {laeq, laeq, laeq};
        leqRow(labels, values);
        break;
    }
    case 13: {
        const char* const labels[3] = {"LAFTM5-LAeq:", "LCeq-LAeq:", "LAIeq-LAeq:"};
        const float values[3] = {LevelDifference(laftm5, laeq), LevelDifference(lceq, laeq),
                                 LevelDifference(laieq, laeq)};
        leqRow(labels, values);
        break;
    }
    case 15:
        dc.TextOut(report.LnColumn(0), y, "Ln Start Level:");
        // The label is always drawn; the level appears only when the record has one.
        if (const std::optional<int> start = v.LnStartLevel())
            dc.TextOut(report.LnColumn(2), y, Printf("%2d dB", *start));
        break;
    case 16: lnRow(0); break;
    case 17: lnRow(1); break;
    case 19: dc.TextOut(report.LeftEdge(), y, "Tonality Mode"); break;
    case 20:
        dc.TextOut(report.LeftEdge(), y, "Tonality Elapsed Time:");
        dc.TextOut(report.Column(3), y, DurationText(v.TonalityElapsed()));
        break;
    case 21:
        tonality("ft (Freq. Tone)", Printf("%d Hz", v.ToneFrequency()), "Lt (Ltone)", v.ToneLevel());
        break;
    case 22:
        tonality("delta fc (BARQ Bandwidth)", Printf("%d Hz", v.BarqBandwidth()), "Lg (LGroup)", v.GroupLevel());
        break;
    case 23: tonality(nullptr, {}, "Lt-Lg", LevelDifference(v.ToneLevel(), v.GroupLevel())); break;
    default: break;
    }
}

void DrawTalLevelLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    if (sum.IsEmpty() || index > 13)
        return;
    const int y = report.LineY(dc, line);
    const TalSummaryValues v(sum, RecordView());
    static const char* const kSpl[3] = {"SPL Slow:", "SPL Fast:", "SPL Impulse"};
    static const char* const kLmax[3] = {"Lmax (slow):", "Lmax (fast):", "Lmax (impulse):"};
    if (index == 0) {
        DrawWeightingHeadings(report, dc, y);
    } else if (index == 1) {
        dc.TextOut(report.LeftEdge(), y, v.AverageLabel(kLevelLabelLength) + ":");
        DrawLevels(report, dc, y, {v.Average(0), v.Average(1), v.Average(2)});
    } else if (index <= 4) {
        // Index 2 maps to slow, 3 to fast and 4 to impulse, matching kSpl.
        const int detector = static_cast<int>(index) - 2;
        dc.TextOut(report.LeftEdge(), y, kSpl[detector]);
        DrawLevels(report, dc, y, {v.Spl(detector, 0), v.Spl(detector, 1), v.Spl(detector, 2)});
    } else if (index % 3 != 2) {
        // Lmax of the slow, fast and impulse detectors from index 6, three
        // lines each: the levels, their times and an empty line.
        const int detector = static_cast<int>(index - 6) / 3;
        // The integer division maps index 6 and 7 to detector 0, 9 and 10 to 1, and 12 and 13 to
        // 2. Indexes 5, 8 and 11 fall to the blank case above.
        const LevelAt lmax[3] = {v.Lmax(detector, 0), v.Lmax(detector, 1), v.Lmax(detector, 2)};
        if (index % 3 == 0) {
            dc.TextOut(report.LeftEdge(), y, kLmax[detector]);
            DrawLevels(report, dc, y, {lmax[0].level, lmax[1].level, lmax[2].level});
        } else {
            DrawTimes(report, dc, y, {lmax[0].time, lmax[1].time, lmax[2].time});
        }
    }
}

void DrawTalSpectrumLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    // Worked example: index 27 gives i = 4, the first band row, with bands 0 and 17.
    const unsigned i = index % kSpectrumLines;
    const int y = report.LineY(dc, line);
    // The title and column headings are drawn before the empty-summary check, so they appear even
    // without data.
    if (i == 0) {
        dc.TextOut(report.LeftEdge(), y, "RTA Mode: Leq Spectrum");
        return;
    }
    if (i == 3) {
        // c takes the values 1 and 3, heading the band pairs at columns 1 and 2 and at columns 3
        // and 4.
        for (int c = 1; c <= 3; c += 2) {
            DrawRightAligned(dc, report.Column(c), y, "Freq. Hz");
            DrawRightAligned(dc, report.Column(c + 1), y, "Leq 1/3dB");
        }
        return;
    }
    if (sum.IsEmpty())
        return;
    if (i == 1) {
        dc.TextOut(report.LeftEdge(), y, "RTA Run Time:");
        DrawRightAligned(dc, report.Column(3), y, DurationText(TalSummaryValues(sum, RecordView()).RtaRunTime()));
        return;
    }
    // Rows outside 4 to 4 + kLeftColumnBands - 1 stay blank.
    if (i < 4 || i >= 4 + kLeftColumnBands)
        return;
    const TalSummaryValues v(sum, RecordView());
    auto band = [&](int k, int column) {
        DrawRightAligned(dc, report.Column(column), y, TalBandLabel(k));
        DrawRightAligned(dc, report.Column(column + 1), y, FormatReportNumber(v.Spectrum(k), 1, 0));
    };
    const int k = static_cast<int>(i) - 4;
    band(k, 1);
    // The right column shows band k + kLeftColumnBands only while it is below kBandCount. With the
    // 33 bands of the note above, row 20 shows band 16 alone.
    if (k + kLeftColumnBands < kBandCount)
        band(k + kLeftColumnBands, 3);
}

}  // namespace summary

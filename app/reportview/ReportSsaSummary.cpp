// The SLM & RTA summary (report type 31): the overall and current any-data
// blocks, the Leq, Max and Min spectra in one-third and whole octaves, the
// overall spectral Ln table, the Ln and exceedance block, and the wind,
// calibration and record counts of a measurement in the SSA mode.
#include <algorithm>
#include <optional>

#include "DataCodes.h"
#include "ReportSsaSummary.h"

#include "BandNames.h"
#include "ISMSetup.h"
#include "LOGSetup.h"
#include "MeasDataSet.h"
#include "ReportSummaries.h"
#include "ReportText.h"
#include "SSASetup.h"
#include "SummaryCodes.h"
#include "SsaSummaryValues.h"
#include "SummaryWriterSupport.h"
#include "TableWriterSupport.h"
#include "TimeTexts.h"

namespace {

// Blocks of the report: first lines on screen, and block lengths.
constexpr int kOverallAnyLine = 14, kSpectraLine = kOverallAnyLine + summary::kAnyDataLines + 1;
constexpr int kAfterSpectraLine = 62;
// DrawLnLine draws indices 0 to 12, and index 13 is the empty line after the block.
constexpr int kLnLines = 14;
// The line count with both the spectral Ln table and the wind lines. LineCount subtracts whichever
// of them the data set lacks.
constexpr int kFullLineCount = 138;

// A third-octave band counts as an octave centre when SSASetup::OctaveBandName gives it a
// non-empty name. DrawSpectrumLine prints the octave values only beside such bands.
bool IsOctaveCentre(int band)
{
    std::string name;
    return !SSASetup::OctaveBandName(band, name).empty();
}

// Spectrum levels are formatted with one decimal.
std::string Level(float level) { return FormatReportNumber(level, 1, 0); }

// The SSA setup record; empty when the data set keeps
// another or none.
RecordView SetupRecord(const MeasDataSet& data)
{
    // A setup record of any other kind is handed on as an empty view. SsaSummaryValues and
    // SsaWindMeasured then behave as if there were no setup.
    const RecordView setup = data.SetupView();
    return setup.Kind() == RecordKind::kSsaSetup ? setup : RecordView();
}

// Without an SSA setup record the report, like its export, leaves out the
// spectral Ln table and the wind lines and shows octave spectra.
bool SpectralLnOverall(const MeasDataSet& data)
{
    return SsaSummaryValues(data.SummaryView(), SetupRecord(data)).SpectralLnOverall();
}

bool WindLines(const MeasDataSet& data)
{
    return SsaWindMeasured(SetupRecord(data));
}

}  // namespace

namespace ssasummary {

// LineCount and DrawLine ask the same two questions of the same data set, so the count matches the
// blocks DrawLine places. With both optional blocks present the report has 138 lines.
int LineCount(const MeasDataSet& data)
{
    return kFullLineCount - (SpectralLnOverall(data) ? 0 : kSummarySpectralLnLines) - (WindLines(data) ? 0 : kSummaryWindLines);
}

// The title and the title block above line 14 are the view's.
void DrawLine(ReportLines& report, ReportDC& dc, int line)
{
    if (line < kOverallAnyLine)
        return;
    auto from = [line](int first) { return static_cast<unsigned>(line - first); };
    if (line < kSpectraLine) {
        summary::DrawOverallAnyDataLine(report, dc, from(kOverallAnyLine), line);
        return;
    }
    if (line < kAfterSpectraLine) {
        // Each block selects its column grid before drawing, because the previous line may have
        // been laid out with a different grid.
        report.RunLayout(dc, ReportLines::Grid::kSpectralLn);
        DrawSpectrumLine(report, dc, from(kSpectraLine), line);
        return;
    }
    // at holds the first screen line of the next block. Adding only the lengths of the blocks that
    // are present keeps the later blocks contiguous when the spectral Ln table is missing.
    int at = kAfterSpectraLine;
    if (SpectralLnOverall(report.DataSet())) {
        if (line < at + kSummarySpectralLnLines) {
            report.RunLayout(dc, ReportLines::Grid::kSpectralLn);
            DrawSpectralLnLine(report, dc, from(at), line);
            return;
        }
        // With the table, the Ln block starts at 62 + kSummarySpectralLnLines + 1. Without it, the
        // Ln block starts at 62.
        at += kSummarySpectralLnLines + 1;  // and a blank line
    }
    // The blocks after the spectra always draw with the summary columns.
    report.RunLayout(dc, ReportLines::Grid::kSummary);
    if (line < at + kLnLines) {
        DrawLnLine(report, dc, from(at), line);
        return;
    }
    at += kLnLines;
    // The current Any Data block has 24 entries plus one empty line, like the overall block.
    if (line < at + summary::kAnyDataLines + 1) {
        summary::DrawCurrentAnyDataLine(report, dc, from(at), line);
        return;
    }
    at += summary::kAnyDataLines + 1;
    // Every remaining line goes to the wind and calibration drawer, which itself ignores indices
    // past its last entry.
    DrawWindCalLine(report, dc, from(at), line);
}

// Indices 3 and 13 stay empty: no case handles 3, and 13 or more returns at once. Nothing is drawn
// without a summary record.
void DrawLnLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    if (sum.IsEmpty() || index >= 13)
        return;
    const int y = report.LineY(dc, line);
    const SsaSummaryValues values(sum, SetupRecord(report.DataSet()));
    const bool hasSetup = values.HasSetup();
    std::string text;
    // Draws Ln percentile k as a label in column column and its level in column + 1. The weighting
    // letter is appended only when there is an SSA setup.
    auto lnPair = [&](int k, int column) {
        const size_t n = static_cast<size_t>(k);
        dc.TextOut(report.LnColumn(column), y, "L" + FormatFixed(values.LnPercentile(n), 2));
        std::string suffix;
        if (hasSetup)
            LOGSetup::FreqWeightingShortText(values.WeightingCode(), suffix);
        dc.TextOut(report.LnColumn(column + 1), y, ReportLevel(values.LnLevel(n), 1, " dB" + suffix));
    };
    // The exceedance level needs the setup, but the label and the count are always drawn.
    auto exceedance = [&](const char* label, const std::string& level, int32_t count) {
        dc.TextOut(report.ExceedanceColumn(0), y, label);
        if (hasSetup)
            dc.TextOut(report.ExceedanceColumn(1), y, level);
        dc.TextOut(report.ExceedanceColumn(2), y, "Exceeded:");
        dc.TextOut(report.ExceedanceColumn(3), y, Printf("%ld %s", static_cast<long>(count), "times"));
    };
    // A missing level prints as 0 dB.
    auto wholeDb = [](std::optional<int> level) { return Printf("%6d dB", level.value_or(0)); };
    auto labelled = [&](const char* label, const std::string& value) {
        dc.TextOut(report.LeftEdge(), y, label);
        if (!value.empty())
            dc.TextOut(report.Column(2), y, value);
    };
    switch (index) {
    case 0:
        dc.TextOut(report.LnColumn(0), y, "Ln Start Level:");
        if (const std::optional<int> start = values.LnStartLevel())
            dc.TextOut(report.LnColumn(2), y, Printf("%2d dB", *start));
        break;
    case 1:
    case 2:
        // Index 1 draws Ln 0, 2 and 4 in columns 0, 2 and 4. Index 2 draws Ln 1, 3 and 5.
        for (int k = 0; k < 3; ++k)
            lnPair(2 * k + static_cast<int>(index) - 1, 2 * k);
        break;
    case 4:
        // Without a setup only the label appears, because labelled skips an empty value.
        labelled("Detector:", hasSetup ? ISMSetup::GetDetectorText(values.DetectorCode(), text) : "");
        break;
    case 5:
        labelled("Weighting:", hasSetup ? LOGSetup::FreqWeightingText(values.WeightingCode(), text) : "");
        break;
    case 6:
        // A limit the setup chose: a number whatever its value.
        exceedance("SPL Exceedance Level 1:",
                   Printf("%6s dB", FormatFixed(values.SplExceedanceLevel1().value_or(0.0f), 1).c_str()),
                   values.SplExceedances1());
        break;
    case 7: exceedance("SPL Exceedance level 2:", wholeDb(values.SplExceedanceLevel2()), values.SplExceedances2()); break;
    case 8:
        exceedance("Peak-1 Exceedance Level:", wholeDb(values.Peak1ExceedanceLevel()), values.Peak1Exceedances());
        break;
    case 9:
        exceedance("Peak-2 Exceedance Level:", wholeDb(values.Peak2ExceedanceLevel()), values.Peak2Exceedances());
        break;
    case 10: {
        const std::optional<int> hysteresis = values.Hysteresis();
        labelled("Hysteresis:", hysteresis ? Printf("%d", *hysteresis) : "");
        break;
    }
    case 11: labelled("Overloaded:", Printf("%ld %s", static_cast<long>(values.Overloads()), "time(s)")); break;
    case 12:
        labelled("Paused:", Printf("%ld %s %s", static_cast<long>(values.Pauses()), "times for",
                                   DurationText(values.PausedTime()).c_str()));
        break;
    default: break;
    }
}

// Draws the wind and calibration lines and then three record-count lines. When the setup has no
// wind lines the indices shift so that index 0 is the first calibration entry.
void DrawWindCalLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    if (sum.IsEmpty())
        return;
    // Without the wind tach the block starts with its calibration lines.
    const bool wind = WindLines(report.DataSet());
    // The limit is 16 entries with wind lines, and kSummaryWindLines fewer without them.
    if (index >= (wind ? 16u : 16u - kSummaryWindLines))
        return;
    // entry is always in the numbering of the full block, so the shared drawer and the switch
    // below see the same entries whether or not the wind lines are present.
    const unsigned entry = wind ? index : index + kSummaryWindLines;
    const int y = report.LineY(dc, line);
    const RecordView setup = SetupRecord(report.DataSet());
    const SsaSummaryValues values(sum, setup);
    // The counts stand right of the widest of their labels.
    auto records = [&](const char* label, const char* countLabel, std::optional<bool> on, int32_t count) {
        dc.TextOut(report.LeftEdge(), y, label);
        if (on)
            dc.TextOut(report.Column(2), y, SwitchStatus(on));
        dc.TextOut(report.Column(4), y, countLabel);
        // The counts start one label width past column 4. The width is that of the longest label
        // plus "SS" as a gap, so all three counts start at the same x.
        const int w = dc.TextWidth("Number Run/Stop Records:SS");
        dc.TextOut(report.Column(4) + w, y, Printf("%5ld", static_cast<long>(count)));
    };
    if (entry < summary::kWindCalLines) {
        summary::DrawWindCalLine(report, dc, y, entry, setup, kSsaWindSetup);
        return;
    }
    // Entries 13 to 15 are the interval, history and run/stop record counts. The run/stop line has
    // no on/off status.
    switch (entry) {
    case 13:
        records("Interval Records:", "Number Interval Records:", values.IntervalRecordsOn(), values.IntervalRecords());
        break;
    case 14:
        records("History Records:", "Number History Records: ", values.HistoryRecordsOn(), values.HistoryRecords());
        break;
    case 15:
        records("Run/Stop Records:", "Number Run/Stop Records:", std::nullopt, values.RunStopRecords());
        break;
    default: break;
    }
}

// Index 0 is the title, 1 the date and time headings, 2 their values and 3 an empty line. Index 4
// holds the column headings, and 5 onward holds the bands, in thirds or in octaves as the summary
// holds them.
void DrawSpectrumLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    if (sum.IsEmpty())
        return;
    const int y = report.LineY(dc, line);
    const SsaSummaryValues values(sum, SetupRecord(report.DataSet()));
    using Spectrum = SsaSummaryValues::Spectrum;
    const bool thirds = values.Thirds();
    auto right = [&](int column, const std::string& text) { DrawRightAligned(dc, report.Column(column), y, text); };
    switch (index) {
    case 0: dc.TextOut(report.LeftEdge(), y, "Spectra"); return;
    case 1:
        dc.TextOut(report.Column(0), y, "Date");
        right(3, "Time");
        right(5, "Run Time");
        return;
    case 2: {
        const uint32_t start = values.SpectraStart();
        dc.TextOut(report.Column(0), y, DateText(start));
        right(3, ClockText(start));
        right(5, DurationText(values.SpectraRunTime()));
        return;
    }
    case 3: return;
    case 4:
        if (thirds) {
            static const char* const kHeads[] = {"Hz", "Leq1/3", "Leq1/1", "Max1/3", "Max1/1", "Min1/3", "Min1/1"};
            for (int c = 0; c < 7; ++c) {
                right(1 + c, kHeads[c]);
                right(8 + c, kHeads[c]);
            }
        } else {
            right(1, "Freq. Hz");
            right(3, "Leq 1/1dB");
            right(5, "Max 1/1dB");
            right(7, "Min 1/1dB");
        }
        return;
    default: break;
    }
    // Octave mode uses indices 5 to 15 for octaves 0 to 10. Each octave is labelled by band 3 ×
    // octave + 1, so octave 2 is labelled with band 7.
    if (!thirds) {
        const int octave = static_cast<int>(index) - 5;
        if (octave > 10)
            return;
        right(1, SsaBandLabel(3 * octave + 1));
        right(3, Level(values.Octave(Spectrum::kLeq, octave)));
        right(5, Level(values.Octave(Spectrum::kMax, octave)));
        right(7, Level(values.Octave(Spectrum::kMin, octave)));
        return;
    }
    // Third-octave mode uses indices 5 to 21, so k runs from 0 to 16.
    const int k = static_cast<int>(index) - 5;
    if (k > 16)
        return;
    // Band k on the left, band k + 17 on the right (columns 1 and 8 on); the
    // octave values stand beside the octave centres.
    for (int band = k, first = 1; band <= 32 && first <= 8; band += 17, first += 7) {
        right(first, SsaBandLabel(band));
        right(first + 1, Level(values.Third(Spectrum::kLeq, band)));
        right(first + 3, Level(values.Third(Spectrum::kMax, band)));
        right(first + 5, Level(values.Third(Spectrum::kMin, band)));
        if (IsOctaveCentre(band)) {
            // This maps a centre band back to its octave: band 7 gives (7 − 1) / 3 = 2, the octave
            // whose label is band 7.
            const int octave = (band - 1) / 3;
            right(first + 2, Level(values.Octave(Spectrum::kLeq, octave)));
            right(first + 4, Level(values.Octave(Spectrum::kMax, octave)));
            right(first + 6, Level(values.Octave(Spectrum::kMin, octave)));
        }
    }
}

// Index 0 is the title, 1 the percentile headings, and indices 2 to 18 are bands 0 to 16 on the
// left with bands 17 to 32 on the right. Indices past 18 draw nothing.
void DrawSpectralLnLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    if (sum.IsEmpty() || index > 18)
        return;
    const int y = report.LineY(dc, line);
    const SsaSummaryValues values(sum, SetupRecord(report.DataSet()));
    auto right = [&](int column, const std::string& text) { DrawRightAligned(dc, report.Column(column), y, text); };
    if (index == 0) {
        dc.TextOut(report.LeftEdge(), y, "Overall Spectral Ln's");
        return;
    }
    if (index == 1) {
        // The headings repeat for both halves, starting at column 1 and column 8, with the six
        // percentiles after each Hz column.
        for (int first = 1; first <= 8; first += 7) {
            right(first, "Hz");
            for (int j = 1; j <= 6; ++j)
                right(first + j, "L" + FormatFixed(values.SpectralLnPercentile(j - 1), 2));
        }
        return;
    }
    const int k = static_cast<int>(index) - 2;
    for (int band = k, first = 1; band <= 32 && first <= 8; band += 17, first += 7) {
        right(first, SsaBandLabel(band));
        for (int j = 1; j <= 6; ++j)
            right(first + j, Level(values.SpectralLn(j - 1, band)));
    }
}

}  // namespace ssasummary

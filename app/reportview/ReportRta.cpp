// The RTA summary (times and the Leq, Max, Min and spatial average spectra
// of the last RTA event) and the RTA spatially averaged history (one block
// per spatially averaged snapshot with its time stamp, average count, note,
// flat level and band spectrum).
#include "ReportRta.h"

#include "BandNames.h"
#include "KeptRecordFields.h"
#include "MeasDataSet.h"
#include "ReportText.h"
#include "RtaSummaryValues.h"
#include "SummaryTableSupport.h"
#include "SummaryWriterSupport.h"
#include "TableWriterSupport.h"
#include "TimeTexts.h"

namespace {

// One line of a spectrum block; spectrum: the offset of its first level in
// the summary record.
void DrawSpectrumLine(const ReportLines& report, ReportDC& dc, unsigned index, int line, const std::string& title,
                      RtaSummaryValues::Spectrum spectrum)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    // Without a summary record the block draws nothing, not even its title line.
    if (sum.IsEmpty())
        return;
    const int y = report.LineY(dc, line);
    const RtaSummaryValues values(sum, report.DataSet().SetupView());
    const bool third = rta::ThirdOctave(report.DataSet());
    // Third octave blocks list 33 bands and octave blocks 11; the bands are split over two column
    // pairs of rows lines each, with the second half beside the first.
    const int bands = third ? 33 : 11;
    const int rows = TwoColumnRows(bands);
    // Levels print with one decimal; spectrum selects which of the summary's spectra the band
    // index k reads.
    auto level = [&values, spectrum](int k) {
        return std::string(FormatReportNumber(values.Level(spectrum, k), 1, 0));
    };
    auto name = [third](int band) { return RtaBandLabel(band, third); };
    // Line index 0 is the title, 1 the column heads, and every later index is the band row index -
    // 2.
    if (index == 0) {
        dc.TextOut(report.LeftEdge(), y, title);
        return;
    }
    if (index == 1) {
        // c takes 1 and 3, so the heads repeat over columns 1-2 and 3-4.
        for (int c = 1; c <= 3; c += 2) {
            DrawRightAligned(dc, report.Column(c), y, "Freq. Hz");
            DrawRightAligned(dc, report.Column(c + 1), y, third ? "1/3 dB" : "1/1dB");
        }
        return;
    }
    const int k = static_cast<int>(index) - 2;
    // Indexes past the last band row draw nothing, so the caller may give the block more lines
    // than it fills.
    if (k >= rows)
        return;
    DrawRightAligned(dc, report.Column(1), y, name(k));
    DrawRightAligned(dc, report.Column(2), y, level(k));
    if (k + rows < bands) {
        DrawRightAligned(dc, report.Column(3), y, name(k + rows));
        DrawRightAligned(dc, report.Column(4), y, level(k + rows));
    } else {
        DrawRightAligned(dc, report.Column(3), y, "Flat:");
        DrawRightAligned(dc, report.Column(4), y, level(bands));
    }
}

}  // namespace

namespace rta {

// The screen shows octaves without a setup record.
bool ThirdOctave(const MeasDataSet& data)
{
    return RtaSummaryValues(data.SummaryView(), data.SetupView()).ThirdOctave().value_or(false);
}

// The count of spatially averaged spectra; DrawSpectrumBlock draws the spatial average block only
// when it is above zero and prints it in that block's title.
float AveragedSpectra(const MeasDataSet& data)
{
    return RtaSummaryValues(data.SummaryView(), data.SetupView()).AveragedSpectra();
}

void DrawSummaryLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sum = report.DataSet().SummaryView();
    if (sum.IsEmpty() || index > 10)
        return;
    const int y = report.LineY(dc, line);
    const RtaSummaryValues values(sum, report.DataSet().SetupView());
    switch (index) {
    case 0:
        dc.TextOut(report.LeftEdge(), y, "Overall Start Time:");
        dc.TextOut(report.Column(2), y, DateTimeText(values.OverallStart()));
        break;
    case 1:
        dc.TextOut(report.LeftEdge(), y, "Overall End Time:");
        dc.TextOut(report.Column(2), y, DateTimeText(values.OverallEnd()));
        break;
    case 3:
        dc.TextOut(report.Column(0), y, "Auto store:");
        dc.TextOut(report.Column(2), y, SwitchStatus(values.AutoStoreOn()));
        break;
    case 4:
        dc.TextOut(report.Column(0), y, "ByTime:");
        dc.TextOut(report.Column(2), y, SwitchStatus(values.ByTimeOn()));
        break;
    case 6:
        dc.TextOut(report.LeftEdge(), y, "Current Start Time:");
        dc.TextOut(report.Column(2), y, DateTimeText(values.CurrentStart()));
        // Current start and end share one line, with the end in columns 4 and 6.
        dc.TextOut(report.Column(4), y, "Current End Time:");
        dc.TextOut(report.Column(6), y, DateTimeText(values.CurrentEnd()));
        break;
    case 7: {
        std::string elapsed;
        SecondsToTime(values.Elapsed(), elapsed, 1, 0);
        dc.TextOut(report.LeftEdge(), y, "Elapsed Time:");
        dc.TextOut(report.Column(2), y, elapsed);
        break;
    }
    case 9: dc.TextOut(report.LeftEdge(), y, "Leq, Lmax, and Lmin spectra are for last recorded RTA Event."); break;
    case 10:
        dc.TextOut(report.LeftEdge(), y, "Spectra Duration:");
        dc.TextOut(report.Column(2), y, FormatFixed(values.SpectraDuration(), 2));
        // The overload note goes beside the duration only when the spectra were overloaded.
        if (values.SpectraOverloaded())
            dc.TextOut(report.Column(4), y, "Spectra Data Overloaded");
        break;
    default: break;
    }
}

// The four spectrum blocks of the RTA summary: their titles and fields.
void DrawSpectrumBlock(const ReportLines& report, ReportDC& dc, int block, unsigned index, int line)
{
    // Blocks 0 to 2 are Leq, Max and Min; any other block number draws the spatial average.
    switch (block) {
    case 0: DrawSpectrumLine(report, dc, index, line, "Leq Spectrum", RtaSummaryValues::Spectrum::kLeq); break;
    case 1: DrawSpectrumLine(report, dc, index, line, "Max Spectrum", RtaSummaryValues::Spectrum::kMax); break;
    case 2: DrawSpectrumLine(report, dc, index, line, "Min Spectrum", RtaSummaryValues::Spectrum::kMin); break;
    default:
        // Without averaged spectra the spatial average block leaves all its lines blank.
        if (AveragedSpectra(report.DataSet()) > 0)
            DrawSpectrumLine(report, dc, index, line,
                             "Spatial Average Spectrum: " + FormatFixed(AveragedSpectra(report.DataSet()), 0) +
                                 " Averaged Spectra",
                             RtaSummaryValues::Spectrum::kSpatialAverage);
        break;
    }
}

// index runs over the lines of every snapshot record in turn: the record is index / perRecord and
// the row within it index % perRecord, so with 24 lines per record index 50 is record 2, row 2,
// the Average Count line.
void DrawSpatialAverageLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const SnapMgr& mgr = report.DataSet().Records().snapshots;
    // No snapshots, or an index at or past the report's line count, draws nothing.
    if (mgr.GetCount() == 0 || index >= static_cast<unsigned>(mgr.GetReportLineCount()))
        return;
    const unsigned perRecord = static_cast<unsigned>(mgr.GetLinesPerRecord());
    const SnapRec* rec = mgr.GetAt(static_cast<int>(index / perRecord));
    if (!rec)
        return;
    // The band count follows the snapshot manager's own third-octave setting, not the setup record
    // the summary reads.
    const bool third = mgr.thirdOctave;
    const int r = static_cast<int>(index % perRecord);
    const int y = report.LineY(dc, line);
    auto level = [rec](int band) { return std::string(FormatReportNumber(rec->GetBand(band), 1, 0)); };
    // Rows 0 to 3 are the record's head lines, row 4 falls through and stays blank, row 5 holds
    // the column heads and rows from 6 on are band rows.
    switch (r) {
    case 0:
        dc.TextOut(report.LeftEdge(), y, Printf("***Record #%d ***", static_cast<int>(rec->GetRecordNumber())));
        return;
    case 1:
        dc.TextOut(report.LeftEdge(), y, "Timestamp:");
        dc.TextOut(report.Column(2), y, DateTimeText(rec->GetStandardTime()));
        return;
    case 2:
        dc.TextOut(report.LeftEdge(), y, "Average Count:");
        // %-5u left-aligns the count in five characters.
        dc.TextOut(report.Column(2), y, Printf("%-5u", rec->GetAverageCount()));
        dc.TextOut(report.Column(4), y, Printf("Note: %s", rec->GetLabel().c_str()));
        return;
    case 3:
        dc.TextOut(report.LeftEdge(), y, "Flat Level:");
        dc.TextOut(report.Column(2), y, ReportLevel(rec->GetSpl(), 1, " dB"));
        return;
    case 5: {
        const char* head = third ? "Avg 1/3dB" : "Avg 1/1dB";
        for (int k = 1; k <= 3; k += 2) {
            DrawRightAligned(dc, report.Column(k), y, "Freq. Hz");
            DrawRightAligned(dc, report.Column(k + 1), y, head);
        }
        return;
    }
    default: break;
    }
    // Band rows: two pairs of band and level, the second half of the bands
    // beside the first.
    const int bands = third ? 33 : 11;
    const int rows = TwoColumnRows(bands);
    // Band row k is the record row minus the six head rows; negative k (row 4) and k past the last
    // band row draw nothing.
    const int k = r - 6;
    if (k < 0 || k >= rows)
        return;
    auto name = [third](int band) { return RtaBandLabel(band, third); };
    DrawRightAligned(dc, report.Column(1), y, name(k));
    DrawRightAligned(dc, report.Column(2), y, level(k));
    // Unlike the summary blocks, an empty right cell stays blank here, since a snapshot's flat
    // level is on row 3.
    if (k + rows < bands) {
        DrawRightAligned(dc, report.Column(3), y, name(k + rows));
        DrawRightAligned(dc, report.Column(4), y, level(k + rows));
    }
}

}  // namespace rta

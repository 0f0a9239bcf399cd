// The screen paint of every report type, and the lines every report shares:
// the title line, the title block of the download file and the notices.
#include <algorithm>
#include <array>

#include "CDataReport.h"
#include "DataCodes.h"
#include "KeptRecordFields.h"
#include "ProgramVersion.h"
#include "ReportCalibration.h"
#include "ReportDaily.h"
#include "ReportFft.h"
#include "ReportHistograms.h"
#include "ReportIntervals.h"
#include "ReportOba.h"
#include "ReportPlanDrawers.h"
#include "ReportRt60.h"
#include "ReportRta.h"
#include "ReportRunStop.h"
#include "ReportSettingsCells.h"
#include "ReportSsaSummary.h"
#include "ReportSummaries.h"
#include "ReportTalSnapshots.h"
#include "ReportText.h"
#include "ReportTimeHistory.h"
#include "SetupTypes.h"
#include "SummaryWriterSupport.h"

namespace {

// The location and the two notes of the title block, in their order.
constexpr size_t kHeaderNotes[] = {FileHeaderFields::kLocation, FileHeaderFields::kNote1, FileHeaderFields::kNote2};

// Lowers only the ASCII letters A to Z and passes every other byte unchanged. The argument is
// taken by value and the changed copy is returned.
std::string LowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The screen's plan of a report type: the layout of its columns, where its
// title block stands (title on line 1, block lines blockFirst .. blockLast;
// no title when blockLast is 0) and the drawers of its line ranges, each
// given the index of the line within its range.
constexpr int kToEnd = 1 << 30;

// Report lines first to last, both included, drawn by draw. A null draw marks an unused slot. With
// last set to kToEnd the range runs to the report's end, since OnDraw never asks for a line past
// lineCount_ - 1.
struct LineRange {
    int first = 0;
    int last = 0;
    Drawer draw = nullptr;
};

struct ScreenPlan {
    int type;
    void (CDataReport::*layout)(ReportDC&);
    int blockFirst;
    int blockLast;
    std::array<LineRange, 3> ranges;
};

void DownloadFilesOnlyNotice(CDataReport& report, ReportDC& dc, unsigned, int line)
{
    report.DrawNoticeLine(dc, "J57 Utility displays and exports J57 download files only.", line);
}

using R = CDataReport;
// The summary (by the measurement's mode) is drawn by code of its own; types not listed draw nothing.
const ScreenPlan kScreenPlans[] = {
    {ReportType::kSystemSettings, &R::LayoutSystemSetupColumns, 3, 13,
     {{{14, kToEnd, RowAt<&settings::DrawSystemSettingsLine>}}}},
    {ReportType::kLogSettings, &R::LayoutSettingsColumns, 3, 13,
     {{{14, kToEnd, RowAt<&settings::DrawLogSettingsLine>}}}},
    {ReportType::kObaSettings, &R::LayoutSettingsColumns, 5, 16, {{{17, kToEnd, RowAt<&oba::DrawSettingsLine>}}}},
    {ReportType::kRunStopLog, &R::LayoutRunStopColumns, 3, 13,
     {{{14, 14, HeadingAt<&runstop::DrawHeadings>}, {15, kToEnd, RowAt<&runstop::DrawRow>}}}},
    {ReportType::kIntervals, &R::LayoutIntervalColumns, 3, 13,
     {{{14, 17, RowAt<&intervals::DrawLogHeadings>}, {18, kToEnd, RowAt<&intervals::DrawLogLine>}}}},
    {ReportType::kTimeHistory, &R::LayoutTimeHistoryColumns, 3, 12,
     {{{13, 13, HeadingAt<&timehistory::DrawLogNote>},
       {14, 14, HeadingAt<&timehistory::DrawLogHeadings>},
       {15, kToEnd, RowAt<&timehistory::DrawLogRow>}}}},
    {ReportType::kHistograms, &R::LayoutHistogramColumns, 3, 13, {{{14, kToEnd, RowAt<&histograms::DrawScreenLine>}}}},
    {ReportType::kSsaHistograms, &R::LayoutHistogramColumns, 3, 13,
     {{{14, kToEnd, RowAt<&histograms::DrawScreenLine>}}}},
    {ReportType::kCalSettings, &R::LayoutCalSettingsColumns, 3, 13,
     {{{14, kToEnd, RowAt<&calibration::DrawSettingsLine>}}}},
    {ReportType::kObaIntervals, &R::LayoutObaIntervalColumns, 5, 16,
     {{{17, 19, RowAt<&intervals::DrawObaHeadings>}, {21, kToEnd, ObaIntervalLine}}}},
    {ReportType::kSsaSettings, &R::LayoutSettingsColumns, 3, 13,
     {{{14, kToEnd, RowAt<&settings::DrawSsaSettingsLine>}}}},
    {ReportType::kCalCheckLog, &R::LayoutCalCheckColumns, 3, 13,
     {{{14, 14, HeadingAt<&calibration::DrawCheckHeadings>}, {15, kToEnd, RowAt<&calibration::DrawCheckRow>}}}},
    {ReportType::kIsmSettings, &R::LayoutIsmSettingsColumns, 3, 13,
     {{{14, kToEnd, RowAt<&calibration::DrawIsmSettingsLine>}}}},
    {ReportType::kDailyHistory, &R::LayoutDailyColumns, 3, 13,
     {{{14, 14, HeadingAt<&daily::DrawHeadings>}, {15, kToEnd, RowAt<&daily::DrawRow>}}}},
    // Reports of a title and the title block (the export-only ones, and
    // those whose lines this view does not draw).
    {ReportType::kExceedanceHistory, nullptr, 3, 13, {}},
    {ReportType::kSsaIntervals, &R::LayoutIntervalColumns, 3, 13,
     {{{14, 19, RowAt<&intervals::DrawSsaHeadings>}, {20, kToEnd, RowAt<&intervals::DrawSsaLine>}}}},
    {ReportType::kSsaTimeHistory, &R::LayoutTimeHistoryColumns, 3, 12,
     {{{13, 13, HeadingAt<&timehistory::DrawSsaNote>},
       {14, 14, HeadingAt<&timehistory::DrawSsaHeadings>},
       {15, kToEnd, RowAt<&timehistory::DrawSsaRow>}}}},
    {ReportType::kSsaRunStopLog, &R::LayoutRunStopColumns, 3, 13,
     {{{14, 14, HeadingAt<&runstop::DrawHeadings>}, {15, kToEnd, RowAt<&runstop::DrawRow>}}}},
    {ReportType::kTalTimeHistory, &R::LayoutTimeHistoryColumns, 3, 12,
     {{{13, 13, HeadingAt<&timehistory::DrawTalNote>},
       {14, 14, HeadingAt<&timehistory::DrawTalHeadings>},
       {15, kToEnd, RowAt<&timehistory::DrawTalRow>}}}},
    {ReportType::kTalRunStopLog, &R::LayoutRunStopColumns, 3, 13,
     {{{14, 14, HeadingAt<&runstop::DrawHeadings>}, {15, kToEnd, RowAt<&runstop::DrawRow>}}}},
    {ReportType::kTalSettings, &R::LayoutSettingsColumns, 3, 13,
     {{{14, kToEnd, RowAt<&settings::DrawTalSettingsLine>}}}},
    {ReportType::kTalSnapshots, &R::LayoutSummaryColumns, 3, 13,
     {{{14, 14, SnapshotRecordsTitle}, {15, kToEnd, RowAt<&talsnapshots::DrawLine>}}}},
    {ReportType::kFftSettings, &R::LayoutSettingsColumns, 3, 13, {{{14, kToEnd, RowAt<&fft::DrawSettingsLine>}}}},
    {ReportType::kFftRunStopLog, &R::LayoutRunStopColumns, 3, 13,
     {{{14, 14, HeadingAt<&runstop::DrawHeadings>}, {15, kToEnd, RowAt<&runstop::DrawRow>}}}},
    {ReportType::kFftSnapshots, &R::LayoutSpectrumColumns, 3, 13,
     {{{14, 14, SnapshotRecordsTitle}, {15, kToEnd, RowAt<&fft::DrawSnapshotLine>}}}},
    {ReportType::kRtaSettings, &R::LayoutSettingsColumns, 3, 13,
     {{{14, kToEnd, RowAt<&settings::DrawRtaSettingsLine>}}}},
    {ReportType::kRtaSpatialHistory, &R::LayoutSpectrumColumns, 3, 13,
     {{{14, kToEnd, RowAt<&rta::DrawSpatialAverageLine>}}}},
    {ReportType::kRtaEvents, nullptr, 3, 13, {}},
    {ReportType::kSsaSummary, &R::LayoutSummaryColumns, 3, 13, {{{14, kToEnd, HeadingAt<&ssasummary::DrawLine>}}}},
    {ReportType::kFftSummary, &R::LayoutSpectrumColumns, 3, 13,
     {{{14, kToEnd, RowAt<&fft::DrawSummaryReportLine>}}}},
    {ReportType::kRt60, &R::LayoutRt60Columns, 3, 13, {{{14, kToEnd, RowAt<&rt60::DrawLine>}}}},
    {ReportType::kOtherModel, nullptr, 0, 0, {{{1, 1, DownloadFilesOnlyNotice}}}},
    {ReportType::kUnsupportedFirmware, nullptr, 0, 0, {{{0, kToEnd, HeadingAt<&R::DrawFirmwareNoticeLine>}}}},
};

// A linear search of kScreenPlans; each type is listed once, so the first match is the only one.
// Returns null for the summary, which DrawReportLine handles before calling this, and for any
// unlisted type, which then draws nothing. It runs once per drawn line and once per paint in
// OnDraw.
const ScreenPlan* ScreenPlanOf(int type)
{
    for (const ScreenPlan& plan : kScreenPlans)
        if (plan.type == type)
            return &plan;
    return nullptr;
}

}  // namespace

// Draws the title at the left edge, the data set's translation time beside it, and a rule one and
// a half line heights below the line's y: with a line height of 16 and y at 32, the rule lies at
// 56. When printing, the date is centred between left_ and right_, and a right-aligned page number
// is added only when page is positive. On screen the date ends at right_. The callers here pass
// -1, so no page number is drawn.
void CDataReport::DrawReportTitle(ReportDC& dc, const std::string& title, int line, int page)
{
    const int y = LineY(dc, line);
    const std::string date = FormatLocalTime(data_.GetTranslationTime(), "%d %b %Y, %H:%M:%S");
    const int width = dc.TextWidth(date);
    dc.TextOut(left_, y, title);
    if (dc.IsPrinting()) {
        // For left_ 0, right_ 800 and a date 200 wide, x = 0 + 400 - 100 = 300, so the date's
        // middle sits at 400.
        dc.TextOut(left_ + (right_ - left_) / 2 - width / 2, y, date);
        if (page > 0)
            DrawRightAligned(dc, right_, y, Printf("Page %d", page));
    } else {
        dc.TextOut(right_ - width, y, date);
    }
    const int rule = y + (3 * lineHeight_) / 2;
    dc.Line(left_, rule, right_, rule);
}

// Draws one of the ten title block lines, index 0 to 9. With no system record, or with an index
// above 9, only the font scope is created and nothing is drawn. Each case fills label and value,
// and the shared code at the end draws them in the two file-info columns, the value only when
// non-empty. Case 0 returns early because it draws the path itself.
void CDataReport::DrawTitleBlockLine(ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const RecordView sys = data_.SystemView();
    if (sys.IsEmpty() || index > 9)
        return;
    const int y = LineY(dc, line);
    const RecordView header = data_.FileHeaderView();
    const RecordView setup = data_.SetupView();
    std::string label;
    std::string value;
    switch (index) {
    case 0:
        // The path is UTF-8: shown as it is named, not read as the
        // instrument's code page.
        dc.TextOut(fileInfoColumns_[0], y, "File Translated:");
        // Without a file path only the label shows.
        if (!filePath_.empty())
            dc.Utf8TextOut(fileInfoColumns_[1], y, filePath_);
        return;
    case 1:
        label = "Model/Serial Number:";
        value = Printf("%d / %s", sys.I16(SystemFields::kModel), sys.Text(SystemFields::kSerial, SystemFields::kSerialLength).c_str());
        break;
    case 2:
        // The shorter label is for the screen.
        label = dc.IsPrinting() ? "Firmware/Software Revs:" : "Firm/Software Revs:";
        // The header's firmware revision, then the program's own version with three decimals.
        value = Printf("%s / %0.3f", FirmwareRevision(header).c_str(), kSoftwareVersion);
        break;
    case 3:
        label = "Name: ";
        value = sys.Text(SystemFields::kName, SystemFields::kNameLength);
        break;
    case 4:
        label = "Descr1:";
        value = sys.Text(SystemFields::kDescription1, SystemFields::kDescription1Length);
        break;
    case 5:
        label = "Descr2:";
        value = sys.Text(SystemFields::kDescription2, SystemFields::kDescription2Length);
        break;
    case 6:
        label = "Setup/Setup Descr:";
        // Without a setup record the value stays empty and only the label is drawn.
        if (!setup.IsEmpty()) {
            std::string extension;
            GetSetupFileExtension(data_.GetSetupType(), extension);
            // The setup name is trimmed of trailing blanks and lowered before the setup type's
            // extension is appended: a name HALL with two trailing blanks becomes hall followed by
            // the extension. The description follows unchanged.
            value = Printf("%s%s / %s",
                           LowerCase(TrimTrailingBlanks(setup.Text(SetupRecordFields::kName, SetupRecordFields::kNameLength))).c_str(),
                           extension.c_str(), setup.Text(SetupRecordFields::kDescription, SetupRecordFields::kDescriptionLength).c_str());
        }
        break;
    default:
        // Only indexes 7, 8 and 9 reach here, because the check above caps the index at 9. index -
        // 7 then picks entry 0, 1 or 2 of kHeaderNotes; for example, 8 gives the first note.
        label = index == 7 ? "Location:" : index == 8 ? "Note1:" : "Note2:";
        if (!header.IsEmpty())
            value = TrimTrailingBlanks(header.Text(kHeaderNotes[index - 7], FileHeaderFields::kNoteLength));
        break;
    }
    dc.TextOut(fileInfoColumns_[0], y, label);
    if (!value.empty())
        dc.TextOut(fileInfoColumns_[1], y, value);
}

// Uses the same rule placement as DrawReportTitle, with the text alone at the left edge.
void CDataReport::DrawNoticeLine(ReportDC& dc, const std::string& text, int line)
{
    const int y = LineY(dc, line);
    dc.TextOut(left_, y, text);
    const int rule = y + (3 * lineHeight_) / 2;
    dc.Line(left_, rule, right_, rule);
}

void CDataReport::DrawFirmwareNoticeLine(ReportDC& dc, int line)
{
    const int y = LineY(dc, line);
    if (line == 1)
        dc.TextOut(left_, y,
                   Printf("%s %.3lf %s", "J57 Utility supports download files from firmware version", 1.0,
                          "or greater"));
    else if (line == 3)
        dc.Line(left_, y, right_, y);
}

namespace {

// The reports whose line count follows from their records: the records'
// report lines and the report's own lines around them.
struct CountedReport {
    // A report type whose line count is computed from the data set on each paint.
    int type;
    int (*lines)(const MeasDataSet& data);
};

// Each entry adds the report's fixed lines to its records' report lines: 40 interval lines + 20
// gives 60, and 3 RT60 events at 10 lines each + 18 gives 48. Each type appears once, so OnDraw
// makes at most one update from this table.
const CountedReport kCountedReports[] = {
    {ReportType::kIntervals, [](const MeasDataSet& d) { return d.Records().intervals.GetReportLineCount() + 20; }},
    {ReportType::kObaIntervals, [](const MeasDataSet& d) { return d.Records().obaIntervals.GetReportLineCount() + 20; }},
    {ReportType::kDailyHistory, [](const MeasDataSet& d) { return d.Records().days.GetReportLineCount() + 15; }},
    {ReportType::kSsaIntervals, [](const MeasDataSet& d) { return d.Records().ssaIntervals.GetReportLineCount() + 28; }},
    {ReportType::kSsaSummary, [](const MeasDataSet& d) { return ssasummary::LineCount(d); }},
    {ReportType::kRt60, [](const MeasDataSet& d) { return d.Records().events.GetCount() * rt60::LinesPerEvent(d) + 18; }},
};

// Draws on the screen's device and notes where the widest text ends.
class WidthMeter : public ReportDC {
public:
    // Every call goes through to the wrapped device; only the two text calls also record how far
    // right the text reaches. The wrapped device is held by reference, so it must outlive the
    // meter, as it does in OnDraw where both live in the same call.
    explicit WidthMeter(ReportDC& dc) : dc_(dc) {}
    int Widest() const { return widest_; }

    bool IsPrinting() const override { return dc_.IsPrinting(); }
    ReportFont SelectFont(ReportFont font) override { return dc_.SelectFont(font); }
    int TextWidth(const std::string& text) const override { return dc_.TextWidth(text); }
    int LineHeight() const override { return dc_.LineHeight(); }
    int PixelsPerInchX() const override { return dc_.PixelsPerInchX(); }
    int PixelsPerInchY() const override { return dc_.PixelsPerInchY(); }
    void TextOut(int x, int y, const std::string& text) override
    {
        // Right-aligned text ends at x, other text at x plus its width. Left-aligned text 60 wide
        // at x 100 records 160; right-aligned text at x 500 records 500.
        widest_ = std::max(widest_, alignRight_ ? x : x + dc_.TextWidth(text));
        dc_.TextOut(x, y, text);
    }
    void Utf8TextOut(int x, int y, const std::string& text) override
    {
        widest_ = std::max(widest_, alignRight_ ? x : x + dc_.Utf8TextWidth(text));
        dc_.Utf8TextOut(x, y, text);
    }
    int Utf8TextWidth(const std::string& text) const override { return dc_.Utf8TextWidth(text); }
    // Kept in step with the wrapped device so that the measure matches what is drawn.
    void SetAlignRight(bool right) override
    {
        alignRight_ = right;
        dc_.SetAlignRight(right);
    }
    void Line(int x1, int y1, int x2, int y2) override { dc_.Line(x1, y1, x2, y2); }
    QRect ClipBox() const override { return dc_.ClipBox(); }

private:
    ReportDC& dc_;
    bool alignRight_ = false;
    int widest_ = 0;
};

}  // namespace

// Picks the font and line height for screen or printer, lays out the columns, and recomputes the
// line counts that depend on records or options. It then draws the report lines the clip box
// covers. On screen the lines go through a WidthMeter so the view can widen to the widest text
// drawn. The font selected before the call is restored at the end.
void CDataReport::OnDraw(ReportDC& dc)
{
    ReportFont previous;
    if (!dc.IsPrinting()) {
        // Nothing of a file is painted unless its load ran to the end; the
        // notice on an unsupported firmware is the view's own, for a file
        // that is not translated at all.
        if (!data_.IsLoaded() && reportType_ != ReportType::kUnsupportedFirmware)
            return;
        previous = dc.SelectFont(ReportFont::Screen);
        // On screen the margins are fixed here; when printing, this method leaves left_ and right_
        // unchanged.
        left_ = 2;
        right_ = pageWidth_;
        lineHeight_ = screenLineHeight_;
    } else {
        previous = dc.SelectFont(ReportFont::Printer);
        // A printer line height of zero or less falls back to the device's line height.
        lineHeight_ = printerLineHeight_ > 0 ? printerLineHeight_ : dc.LineHeight();
    }
    LayoutFileInfoColumns(dc);

    const QRect clip = dc.ClipBox();
    const int clipBottom = clip.top() + clip.height();
    const int first = std::max(0, clip.top() / lineHeight_);
    int last = std::min(lineCount_ - 1, (clipBottom + lineHeight_ - 1) / lineHeight_);

    const int type = reportType_;
    if (type == ReportType::kSummary)
        LayoutSummaryColumns(dc);
    else if (const ScreenPlan* plan = ScreenPlanOf(type); plan != nullptr && plan->layout != nullptr)
        (this->*plan->layout)(dc);
    // The reports whose line count follows from their records and their
    // options; the options may have changed since the load.
    if (type == ReportType::kRt60) {
        // Reloaded and recomputed on each paint before the counting below, which multiplies by the
        // lines per event.
        data_.Records().events.LoadRT60Settings();
        ComputeRt60();
    }
    if (type == ReportType::kHistograms || type == ReportType::kSsaHistograms) {
        // Configure fills the three row counts from which the screen line count follows.
        int rows[3];
        histograms::Configure(data_.Records(), rows);
        UpdateLineCount(histograms::ScreenLineCount(rows));
    }
    for (const CountedReport& counted : kCountedReports) {
        if (counted.type == type)
            UpdateLineCount(counted.lines(data_));
    }
    // Recomputed because the counts above may have changed lineCount_. The division rounds up: a
    // clip bottom of 130 and a line height of 16 give (130 + 15) / 16 = 9, capped at lineCount_ -
    // 1.
    last = std::min(lineCount_ - 1, (clipBottom + lineHeight_ - 1) / lineHeight_);

    if (dc.IsPrinting()) {
        for (int line = first; line <= last; ++line)
            DrawReportLine(dc, line);
    } else {
        WidthMeter meter(dc);
        for (int line = first; line <= last; ++line)
            DrawReportLine(meter, line);
        // Only the lines inside the clip were measured, so this widens to the widest of them.
        WidenTo(meter.Widest());
    }
    // The early return above happens before any font is selected, so in that case there is nothing
    // to restore.
    dc.SelectFont(previous);
}

void CDataReport::DrawReportLine(ReportDC& dc, int line)
{
    const int type = reportType_;
    if (type == ReportType::kSummary) {
        DrawSummaryScreenLine(dc, line);
        return;
    }
    const ScreenPlan* plan = ScreenPlanOf(type);
    if (plan == nullptr)
        return;
    if (plan->blockLast > 0) {
        if (line == 1)
            DrawReportTitle(dc, ReportTitle(type, data_.GetSetupType()), 1, -1);
        if (line >= plan->blockFirst && line <= plan->blockLast)
            DrawTitleBlockLine(dc, static_cast<unsigned>(line - plan->blockFirst), line);
    }
    for (const LineRange& range : plan->ranges)
        if (range.draw != nullptr && line >= range.first && line <= range.last) {
            range.draw(*this, dc, static_cast<unsigned>(line - range.first), line);
            return;
        }
}

void CDataReport::DrawSummaryScreenLine(ReportDC& dc, int line)
{
    // The summary of the measurement's mode: a title only for the modes
    // that have one, the RTA's summary lines and spectrum blocks, or the
    // summary lines of the other modes.
    const int mode = data_.GetSetupType();
    const std::string title = ReportTitle(1, mode);
    if (!title.empty()) {
        if (line == 1)
            DrawReportTitle(dc, title, 1, -1);
        if (line >= 3 && line <= (mode == 7 ? 12 : 13))
            DrawTitleBlockLine(dc, static_cast<unsigned>(line - 3), line);
    }
    if (mode == 10 && line >= 14 && line <= 25) {
        rta::DrawSummaryLine(*this, dc, static_cast<unsigned>(line - 14), line);
    } else if (mode == 10 && line >= 26) {
        // Four blocks of N lines, one empty line between them.
        const int n = rta::ThirdOctave(data_) ? 19 : 8;
        const int block = (line - 26) / (n + 1);
        const int index = (line - 26) % (n + 1);
        if (block < 4 && index < n)
            rta::DrawSpectrumBlock(*this, dc, block, static_cast<unsigned>(index), line);
    } else if (mode != 10) {
        // Other modes get the report line number itself, not an index.
        summary::DrawModeLine(*this, dc, mode, line);
    }
}

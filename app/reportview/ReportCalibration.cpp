// The calibration settings, the ISM settings and the calibration check log.
#include "ReportCalibration.h"

#include "KeptRecordFields.h"
#include "MeasDataSet.h"
#include "ReportText.h"
#include "SetupValueTexts.h"
#include "TimeTexts.h"

namespace calibration {

void DrawSettingsLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    // Made first so that, when printing, every call below (LineY included) runs in the printer
    // font; the previous font comes back when the function returns.
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    const RecordView cal = report.DataSet().CalibrationView();
    // With no calibration record, or an index past the block, the line stays blank; indexes 4 to
    // 10 pass this test but match no case and draw nothing.
    if (cal.IsEmpty() || index >= 11)
        return;
    // Puts a date label, the stamp's date, a time label and the same stamp's clock time at the
    // left edge and columns 1, 2 and 3.
    auto dateAndTime = [&](const char* dateLabel, const char* timeLabel, uint32_t stamp) {
        dc.TextOut(report.LeftEdge(), y, dateLabel);
        dc.TextOut(report.Column(1), y, DateText(stamp));
        dc.TextOut(report.Column(2), y, timeLabel);
        dc.TextOut(report.Column(3), y, ClockText(stamp));
    };
    switch (index) {
    case 0:
        dc.TextOut(report.LeftEdge(), y, "Calibration Offset:");
        // The offset the calibration set is a number whatever its value.
        dc.TextOut(report.Column(1), y, FormatFixed(cal.F32(CalibrationFields::kOffset), 1));
        break;
    case 1: dateAndTime("Calibration Date:", "Calibration Time:", cal.U32(CalibrationFields::kCalibrationTime)); break;
    case 2: dateAndTime("Calib Check Date:", "Calib Check Time:", cal.U32(CalibrationFields::kCheckTime)); break;
    case 3:
        dc.TextOut(report.LeftEdge(), y, "Calib Check Level:");
        dc.TextOut(report.Column(1), y, FormatReportNumber(cal.F32(CalibrationFields::kCheckLevel), 1, 0));
        break;
    default: break;
    }
}

void DrawIsmSettingsLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    const RecordView setup = report.DataSet().SetupView();
    // Only indexes 0 to 7 draw: 0 is the title and 1 to 7 are a label with its value; 8 to 10
    // reach the default and return.
    if (setup.IsEmpty() || index >= 11)
        return;
    if (index == 0) {
        dc.TextOut(report.LeftEdge(), y, "Simple Sound Level Meter");
        return;
    }
    std::string value;
    const char* label = nullptr;
    switch (index) {
    case 1:
        label = "Detector:";
        ISMValueTexts::GetDetectorText(setup.U8(IsmSetupFields::kDetector), value);
        break;
    case 2:
        label = "Weighting:";
        SSAValueTexts::WeightingText(setup.U8(IsmSetupFields::kWeighting), value);
        break;
    case 3:
        label = "Peak-1 Weighting:";
        SSAValueTexts::Peak1WeightingText(setup.U8(IsmSetupFields::kPeak1Weighting), value);
        break;
    case 4:
        label = "Range";
        ISMValueTexts::GetRangeText(setup.U8(IsmSetupFields::kRange), value);
        break;
    case 5:
        label = "AC-Out Filter:";
        ISMValueTexts::GetAcOutputText(setup.U8(IsmSetupFields::kAcOutput), value);
        break;
    case 6:
        label = "Threshold";
        value = Printf("%d", setup.I16(IsmSetupFields::kThreshold));
        break;
    case 7:
        label = "Exchange Rate:";
        // The stored value is shown 3 dB higher: a stored 0 reads "3 dB" and a stored 2 reads "5
        // dB".
        value = Printf("%d dB", setup.I16(IsmSetupFields::kExchangeRate) + 3);
        break;
    default: return;
    }
    // Labels start one "S" width in from the left edge, which indents them under the title of
    // index 0; every value lines up at column 2.
    dc.TextOut(report.LeftEdge() + dc.TextWidth("S"), y, label);
    dc.TextOut(report.Column(2), y, value);
}

void DrawCheckHeadings(const ReportLines& report, ReportDC& dc, int line)
{
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    const char* const heads[] = {"Rec #", "Date", "Time", "Level", "Offset", "Mode", "Status"};
    dc.TextOut(report.LeftEdge(), y, heads[0]);
    // Headings 1 to 6 go at columns 1 to 6, the same columns DrawCheckRow fills with date, time,
    // level, offset, mode and status.
    for (int k = 1; k <= 6; ++k)
        dc.TextOut(report.Column(k), y, heads[k]);
}

void DrawCheckRow(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    const CalRecMgr& mgr = report.DataSet().Records().calibrations;
    // The index is checked against the count before GetAt, so a line past the last record, or a
    // missing record, draws nothing.
    const CalRec* rec = index < static_cast<unsigned>(mgr.GetCount()) ? mgr.GetAt(static_cast<int>(index)) : nullptr;
    if (!rec)
        return;
    std::string mode, status;
    dc.TextOut(report.LeftEdge(), y, Printf("%ld", static_cast<long>(rec->GetRecordNumber())));
    // The date and the clock time both come from the record's single time stamp.
    dc.TextOut(report.Column(1), y, DateText(rec->GetTime()));
    dc.TextOut(report.Column(2), y, ClockText(rec->GetTime()));
    dc.TextOut(report.Column(3), y, FormatReportNumber(rec->GetLevel(), 1, 0));
    dc.TextOut(report.Column(4), y, FormatFixed(rec->GetOffset(), 1));  // a number, 999.0 included
    dc.TextOut(report.Column(5), y, rec->GetModeText(mode));
    dc.TextOut(report.Column(6), y, rec->GetStatusText(status));
}

}  // namespace calibration

// The run/stop log of LOG, SSA, TAL and FFT measurements.
#include "ReportRunStop.h"

#include "KeptRecordFields.h"
#include "MeasDataSet.h"
#include "ReportText.h"
#include "SetupTypes.h"
#include "TimeTexts.h"

namespace {
// A state code whose rows leave the R/S Num column empty; DrawRow compares each record's state
// code with it.
constexpr int kMarkState = 32;

// Only the measurements with a time history number their entries.
bool HasThColumn(int setupType)
{
    // FFT and every other setup type get no Time Hist Num column. DrawHeadings and DrawRow both
    // ask this, so the heading and the values appear or vanish together.
    return setupType == SetupType::kLog || setupType == SetupType::kSsa || setupType == SetupType::kTal;
}
}  // namespace

namespace runstop {

std::string MarkerName(const MeasDataSet& data, int marker)
{
    return MarkName(data.ParameterView(), marker);
}

void DrawHeadings(const ReportLines& report, ReportDC& dc, int line)
{
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    dc.TextOut(report.LeftEdge(), y, "Rec #");
    dc.TextOut(report.Column(1), y, "Date");
    dc.TextOut(report.Column(2), y, "Time");
    dc.TextOut(report.Column(3), y, "R/S Num");
    dc.TextOut(report.Column(4), y, "Type");
    dc.TextOut(report.Column(5), y, "Cause");
    if (HasThColumn(report.DataSet().GetSetupType()))
        dc.TextOut(report.Column(6), y, "Time Hist Num");
}

// Draws the run/stop record at position index of the data set's run/stop manager on screen line
// line. An index past the last record leaves the line blank.
void DrawRow(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    const MeasDataSet& data = report.DataSet();
    const RSMgr& mgr = data.Records().runStops;
    // The bounds test comes before GetAt, so an index at or past GetCount yields null instead of
    // an out-of-range lookup.
    const RSRec* rec = index < static_cast<unsigned>(mgr.GetCount()) ? mgr.GetAt(static_cast<int>(index)) : nullptr;
    if (!rec)
        return;
    dc.TextOut(report.LeftEdge(), y, Printf("%u", rec->GetRecordNumber()));
    dc.TextOut(report.Column(1), y, DateText(rec->GetTime()));
    dc.TextOut(report.Column(2), y, ClockText(rec->GetTime()));
    if (rec->GetStateCode() != kMarkState)
        dc.TextOut(report.Column(3), y, Printf("%d", static_cast<int16_t>(rec->GetRunStopNumber())));
    std::string state;
    rec->GetStateText(state);
    const int cause = rec->GetCauseCode();
    // A Mark entry carries its marker number: cause 0 gives "Mark0" and cause 13 gives "Mark3".
    if (state == "Mark")
        state = Printf("%s%d", state.c_str(), cause == 0 ? 0 : cause - 10);
    dc.TextOut(report.Column(4), y, state);
    std::string causeText;
    // Causes 11 to 16 stand for markers 1 to 6 and take the name the measurement's parameters give
    // that marker, for example cause 12 gives marker 2's name. Any other cause uses the record's
    // own cause text.
    if (cause >= 11 && cause <= 16)
        causeText = MarkerName(data, cause - 10);
    else
        rec->GetCauseText(causeText);
    dc.TextOut(report.Column(5), y, causeText);
    if (HasThColumn(data.GetSetupType()))
        dc.TextOut(report.Column(6), y, Printf("%d", static_cast<int>(rec->GetThRecordNumber())));
}

}  // namespace runstop

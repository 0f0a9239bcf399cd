// The RTA settings report: bandwidth, detector, AutoStore, triggering and
// the logic input and outputs of an RTA setup.
#include "KeptRecordFields.h"
#include "MeasDataSet.h"
#include "ReportSettingsCells.h"
#include "SetupValueTexts.h"

namespace {

using namespace settings;

using namespace RtaSetupFields;

// Marks a cell that the row's mode leaves unused.
const char* const kNoCell = "   -   ";

// The fixed rows of the report as column-and-text cells; an index with no case (9, 13, 18, 23, 25
// and the rows DrawRtaSettingsLine draws itself) gives no cells and a blank line.
Cells RtaSettingsCells(const RecordView& r, unsigned index)
{
    // Bandwidth flag bits: 0x80 picks 1/3 octave, 0x40 the exponential detector and 0x20 a store
    // rate of 1/8.
    const int flags = r.U8(kBandwidthFlags);
    const int store = r.U8(kStoreFlags);
    // Trigger flag bits: 0x80 enables triggering, 0x04 runs on the logic input with 0x08 as its
    // high level; 0x20, 0x40 and 0x10 are the logic levels of the Arm, Trigger and End rows.
    const int trigger = r.U8(kTriggerFlags);
    switch (index) {
    case 0: return {{0, "RTA"}, {4, "AutoStore"}};
    case 1: return Pair("Bandwidth:", (flags & 0x80) ? "1/3" : "1/1", "AutoStore:", Enabled(store & 0x20));
    case 2: return Pair("Detector:", (flags & 0x40) ? "Exp" : "Lin", "Pretrigger #:", Printf("%d", r.I16(kPretrigger)));
    case 3: return Pair("Gain:", Code(SSAValueTexts::GainText, r.U8(kGain)), "Save ByTime:", YesNo(store & 0x80));
    case 4: return Pair("Lin. Detect Time:", RTAValueTexts::LinearDetectorTimeText(r.F32(kLinearDetectorTime)));
    case 5: return Pair("Exp. Detect. Time:", Code(RTAValueTexts::ExpDetectorTimeText, r.U8(kExpDetectorTime)));
    case 6: return Pair("Exp. Store Rate:", (flags & 0x20) ? "1/8" : "1/2");
    case 7:
        return Pair("RT60 dB Down:",
                    Printf("%d dB", RT60DbDownFromIndex(static_cast<float>(r.I16(kVersion)), r.U8(kRt60DbDown))));
    case 8: return Pair("Note:", r.Text(kNote, kNoteLength));
    case 10: return {{0, "Trigger:"}};
    case 11: return Pair("Triggering:", Enabled(trigger & 0x80));
    case 12: return Pair("Trigger Source:", Code(RTAValueTexts::TriggerSourceText, r.U8(kTriggerSource)));
    case 19: return {{1, "Then"}};
    case 20: {
        const int then = r.U8(kEndThen);
        // End action codes 0, 1 and 2 are Stop, Repeat and Average; any other code prints an empty
        // value.
        return Pair("    Action:", then == 0 ? "Stop" : then == 1 ? "Repeat" : then == 2 ? "Average" : "");
    }
    case 21: return Pair("    Repeat Count:", Printf("%d", r.U8(kRepeatCount)));
    case 22: return Pair("    Average Count:", Printf("%d", r.U8(kAverageCount)));
    case 24:
        return {{0, "Run On Logic Input:"}, {3, YesNo(trigger & 0x04)}, {5, "Logic Level:"},
                {6, (trigger & 0x08) ? "High" : "Low"}};
    default: return {};
    }
}

}  // namespace

namespace settings {

// The mode and its cells of a trigger row (Arm, Trigger, End) at y.
static void DrawRtaTriggerRow(const ReportLines& report, ReportDC& dc, int y, const std::string& modeText, int mode,
                       float level, float time, int samples, bool logic)
{
    // A mode outside 0 to 6 leaves the row with only the label the caller drew.
    if (mode < 0 || mode > 6)
        return;
    // Cells are spaced by the width of the padded Time sec text, the same spacing as the heads of
    // row 14, so the mode sits under the Mode head and cell k under head k + 1.
    const int w = dc.TextWidth("  Time sec  ");
    const int x = report.Column(3);
    std::string cells[4] = {kNoCell, kNoCell, kNoCell, kNoCell};
    // Modes 1 to 3 fill level and time, 4 the logic level, 5 the time and 6 the samples; mode 0
    // leaves every cell a dash.
    if (mode >= 1 && mode <= 3) {
        cells[0] = FormatFixed(level, 1);  // a limit the setup chose, never missing
        cells[1] = FormatFixed(time, 4);
    } else if (mode == 4) {
        cells[3] = logic ? "High" : "Low";
    } else if (mode == 5) {
        cells[1] = FormatFixed(time, 4);
    } else if (mode == 6) {
        cells[2] = Printf("%d", static_cast<int16_t>(samples));
    }
    dc.TextOut(x, y, modeText);
    for (int k = 0; k < 4; ++k)
        dc.TextOut(x + (k + 1) * w, y, cells[k]);
}

// The X marks of one logic output in the five state columns at y.
static void DrawRtaLogicOutRow(const ReportLines& report, ReportDC& dc, int y, int output, int map)
{
    const int v = dc.TextWidth("  Ready  ");
    for (int c = 0; c < 5; ++c) {
        // Column c shows state 4 - c, so the columns Ended to Stop read states 4 down to 0; each
        // state holds three bits, one per output, so output 2 in the Ended column reads bit 2 + 3
        // * 4 = 14.
        const int state = 4 - c;
        dc.TextOut(report.Column(2) + c * v, y, (map >> (output + 3 * state)) & 1 ? "X" : " ");
    }
}

void DrawRtaSettingsLine(const ReportLines& report, ReportDC& dc, unsigned index, int line)
{
    const RecordView r = report.DataSet().SetupView();
    if (r.IsEmpty() || index > 29)
        return;
    // Rows 0 to 13 and 18 to 25 come from the cell table; rows 14 to 17 (the trigger table) and 26
    // to 29 (the logic output table) are drawn here.
    if (index < 14 || (index > 17 && index < 26)) {
        DrawCells(report, dc, line, RtaSettingsCells(r, index));
        return;
    }
    PrinterFontScope font(dc);
    const int y = report.LineY(dc, line);
    const int trigger = r.U8(kTriggerFlags);
    auto mode = [](int m) { return Code(RTAValueTexts::TriggerModeText, m); };
    switch (index) {
    case 14: {
        const int w = dc.TextWidth("  Time sec  ");
        const char* const heads[] = {"Mode", "Level dB", "Time sec", "Samples", "Logic"};
        for (int k = 0; k < 5; ++k)
            dc.TextOut(report.Column(3) + k * w, y, heads[k]);
        break;
    }
    case 15:
        dc.TextOut(report.Column(1), y, "Arm");
        DrawRtaTriggerRow(report, dc, y, mode(r.U8(kArmMode)), r.U8(kArmMode), r.F32(kArmLevel),
                          r.F32(kArmTime), r.U16(kArmSamples), trigger & 0x20);
        break;
    case 16:
        dc.TextOut(report.Column(1), y, "Trigger");
        DrawRtaTriggerRow(report, dc, y, mode(r.U8(kTriggerMode)), r.U8(kTriggerMode), r.F32(kTriggerLevel),
                          r.F32(kTriggerTime), r.U16(kTriggerSamples), trigger & 0x40);
        break;
    case 17: {
        // End mode 0 shows Never instead of the mode table's text, and its cells stay dashes.
        const int m = r.U8(kEndMode);
        dc.TextOut(report.Column(1), y, "End");
        DrawRtaTriggerRow(report, dc, y, m == 0 ? "Never" : mode(m), m, r.F32(kEndLevel), r.F32(kEndTime),
                          r.U16(kEndSamples), trigger & 0x10);
        break;
    }
    case 26: {
        const int v = dc.TextWidth("  Ready  ");
        dc.TextOut(report.LeftEdge(), y, "Logic Out:");
        const char* const states[] = {"Ended", "Trigger", "Armed", "Ready", "Stop"};
        for (int c = 0; c < 5; ++c)
            dc.TextOut(report.Column(2) + c * v, y, states[c]);
        break;
    }
    // Only indexes 27 to 29 reach here: labels[index - 27] names the row, and output 29 - index
    // gives Heat output 2, Cal output 1 and Logic Out output 0.
    default: {
        const char* const labels[] = {"    Heat", "    Cal", "    Logic Out"};
        dc.TextOut(report.LeftEdge(), y, labels[index - 27]);
        DrawRtaLogicOutRow(report, dc, y, static_cast<int>(29 - index), r.U16(kLogicOutMap));
        break;
    }
    }
}

}  // namespace settings

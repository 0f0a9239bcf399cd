#pragma once
// What the common header and the measurement summaries share: the level,
// time and duration texts of the summaries, the wind lines and the "Any
// Data" block.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "AnyDataValues.h"
#include "CalibrationValues.h"
#include "ExportCells.h"
#include "KeptRecordFields.h"
#include "RecordTexts.h"
#include "ReportWriter.h"
#include "WindValues.h"

// A label and its value on one line: the label left-aligned in labelWidth
// and the value after it (text), or two fields (CSV).
template <class T>
void LabelledLine(std::ostream& out, bool text, int labelWidth, const char* label, const T& value)
{
    CellLine(out, text).Left(labelWidth, label).Left(0, value).End();
}

// The firmware version of the download file's header block: its firmware
// line reads like "1.05 12-Mar-03", the version is what stands before the
// first blank, a line without a blank names none; "?.???" without the block.
std::string FirmwareRevision(const RecordView& header);

// "Enabled" or "Disabled" for a switch of the setup; empty when the setup
// record is missing and the switch is not known.
inline std::string SwitchStatus(std::optional<bool> enabled)
{
    return !enabled ? "" : *enabled ? "Enabled" : "Disabled";
}
inline std::string SwitchStatus(const RecordView& setup, bool enabled)
{
    return SwitchStatus(setup.IsEmpty() ? std::nullopt : std::optional<bool>(enabled));
}

// A level cell of a weighting column (0 A, 1 C, 2 Flat): "94.3 dBC".
std::string LevelCell(float level, int weighting);

// The wind lines of the summaries, then an empty line: average and maximum
// speed, direction and time of the maximum, threshold and exceedance level
// with the time above and the exceedances, and the share of time per
// direction.
void WriteWindLines(std::ostream& out, bool text, const WindValues& wind);

// The time of the calibration or of its check, or "---" when none was
// stored.
std::string CalibrationTimeText(std::optional<uint32_t> time);
// A value in dB after its label, "%6s %5.1f dB": "Offset:    1.5 dB". For
// the settings and results of a calibration (the offset, the calibrator's
// level): 999.0 is a number like any other.
std::string LabelledDecibels(const char* label, float value);
// The same of a measured level (the check level): " --- " in place of the
// number when the instrument did not measure it.
std::string LabelledLevel(const char* label, float level);

// How a summary lays out its calibration lines: the LOG summary's (the
// times as they are, split into date and clock in CSV; the calibrator's
// level on a line of its own in the text layout, "not set" without a system
// settings record) or the SSA summary's (the times or "---", the levels in
// one column, an empty line after the count).
enum class CalibrationLayout { kLog, kSsa };
// The calibration lines of the summaries: when calibrated with the offset,
// when checked with the level, the calibrator with its level, and the count
// of calibration records.
void WriteCalibrationLines(std::ostream& out, bool text, const CalibrationValues& calibration,
                           CalibrationLayout layout);

// How one summary writes its "Any Data" block of a set.
struct AnyDataStyle {
    bool csvBareTitle;       // the CSV title line is the bare text, no field
    bool csvSplitStartTime;  // the CSV start time is a date and a time field
    bool closingEmptyLine;   // an empty line after the last time row
};

// The levels of a set for all three weightings and detectors with the times
// they occurred: the title line, start and elapsed time, the average, SEL
// and peak rows and the Lmax and Lmin rows of each detector.
void WriteAnyDataBlock(std::ostream& out, bool text, const AnyDataValues& values, const std::string& title,
                       AnyDataStyle style);

/*
 * Writes the calibration, wind and "Any Data" lines of the summaries, in the text layout or in CSV
 * as the text flag chooses per call. Every line is built through CellLine: its Left, Right and
 * Split calls give column widths in text and separate fields in CSV, while TextOnly and CsvOnly
 * cells appear in one layout only. WriteCalibrationLines picks the LOG or SSA arrangement.
 * WriteAnyDataBlock builds its rows through AnyDataRow, LevelRow and OccurredRows, which share the
 * label and cell widths.
 */
#include "SummaryWriterSupport.h"

#include <iomanip>
#include <sstream>

#include "DirectionText.h"
#include "LOGSetup.h"
#include "ReportNumbers.h"
#include "TimeTexts.h"

std::string LevelCell(float level, int weighting)
{
    std::string letter;
    // The weighting's short letter is written into the string passed in and then appended after "
    // dB".
    LOGSetup::FreqWeightingShortText(weighting, letter);
    return LevelText(level) + " dB" + letter;
}

std::string CalibrationTimeText(std::optional<uint32_t> time) { return time ? DateTimeText(*time) : "---"; }

namespace {

// The five-character number of a calibration line: "  1.5", or " --- " for
// a measured level the instrument did not give.
std::string DecibelsNumber(float value) { return FormatFixed(value, 1, 5); }
std::string LevelNumber(float level) { return FormatReportNumber(level, 1, 5); }

// "%6s %s dB" of a label and its five-character number.
std::string Labelled(const char* label, const std::string& number)
{
    std::ostringstream text;
    // This is always built in the text layout, even for CSV callers, so the label, number and unit
    // form one string that CalibrationLevel puts into a single CSV field.
    CellLine(text, true).Right(6, label).Cell(0, " ").Cell(0, number).Cell(0, " dB");
    return text.str();
}

}  // namespace

std::string LabelledDecibels(const char* label, float value) { return Labelled(label, DecibelsNumber(value)); }
std::string LabelledLevel(const char* label, float level) { return Labelled(label, LevelNumber(level)); }

namespace {

void WriteLogCalibrationLines(std::ostream& out, bool text, const CalibrationValues& values)
{
    // The precision stays set on the stream after these lines, for every number written
    // afterwards.
    out << std::setprecision(1);
    // The stored times are shown as they are, with no "---" for a missing time as in the SSA
    // layout.
    const uint32_t calibrated = values.CalibratedAsStored();
    const uint32_t checked = values.CheckedAsStored();
    // Text shows the date and clock in one cell; CSV gets the date here and the clock from the
    // CsvOnly cell, as two fields.
    CellLine(out, text)
        .Left(18, "Calibrated:")
        .Split(std::ios::right, 20, DateTimeText(calibrated), DateText(calibrated))
        .CsvOnly(ClockText(calibrated))
        .Right(10, "Offset:")
        .Right(6, values.Offset())
        .Right(3, "dB")
        .AlignLeft()
        .End();
    CellLine(out, text)
        .Left(18, "Checked:")
        .Split(std::ios::right, 20, DateTimeText(checked), DateText(checked))
        .CsvOnly(ClockText(checked))
        .TextOnly(std::ios::right, 3, "")
        .Left(8, "Level:")
        .Right(5, MeasuredLevel{values.CheckLevel()})
        .Right(3, "dB")
        .AlignLeft()
        .End();

    // Without a system settings record neither the calibrator nor its
    // level is known: the level stays empty.
    const std::string calibrator = values.CalibratorSerial().value_or("not set");
    const std::optional<float> calibratorLevel = values.CalibratorLevel();
    // The level has one decimal when known; an unknown level stays an empty cell instead of a
    // zero.
    const std::string level = calibratorLevel ? FormatFixed(*calibratorLevel, 1) : "";
    CellLine line(out, text);
    line.Left(18, "Calibrator:").Left(0, calibrator);
    // Text puts the calibrator's level on a line of its own; CSV keeps it on the calibrator's line
    // after an empty field.
    if (text) {
        line.End();
        CellLine(out, text).Left(17, "Level:").Right(6, level).AlignLeft().End();
    } else {
        line.CsvEmpty().CsvOnly("Level:").CsvOnly(level).End();
    }
    CellLine(out, text).Left(20, "Cal Record Count:").Left(10, values.Records()).End();
}

// "Offset:" or "Level:" with its five-character number in dB: two cells of
// the text layout, one field "%6s %5.1f dB" in CSV.
void CalibrationLevel(CellLine& line, const char* textLabel, const char* csvLabel, const std::string& number)
{
    // Text gets the label and the number with its unit as two cells; CSV gets both as the one
    // field that Labelled builds.
    line.TextOnly(std::ios::left, 26, textLabel)
        .TextOnly(std::ios::right, 10, number + " dB")
        .CsvOnly(Labelled(csvLabel, number))
        .AlignLeft();
}

void WriteSsaCalibrationLines(std::ostream& out, bool text, const CalibrationValues& values)
{
    CellLine calibrated(out, text);
    calibrated.Left(20, "Calibrated:").Left(21, CalibrationTimeText(values.Calibrated()));
    CalibrationLevel(calibrated, "Offset: ", "Offset: ", DecibelsNumber(values.Offset()));
    calibrated.End();
    CellLine checked(out, text);
    checked.Left(20, "Checked:").Left(21, CalibrationTimeText(values.Checked()));
    CalibrationLevel(checked, "Level:", "Level: ", LevelNumber(values.CheckLevel()));
    checked.End();
    CellLine calibrator(out, text);
    calibrator.Left(20, "Calibrator");
    const std::optional<std::string> serial = values.CalibratorSerial();
    const std::optional<float> level = values.CalibratorLevel();
    // The line gets cells after the label only when both the serial and the level are known;
    // otherwise it ends with the label alone.
    if (serial && level) {
        calibrator.Left(21, *serial);
        CalibrationLevel(calibrator, "Level:", "Level: ", DecibelsNumber(*level));
    }
    calibrator.End();
    CellLine(out, text).Left(20, "Cal Records Count:").Left(21, values.Records()).End();
    out << std::endl;
}

}  // namespace

void WriteCalibrationLines(std::ostream& out, bool text, const CalibrationValues& calibration,
                           CalibrationLayout layout)
{
    if (layout == CalibrationLayout::kLog)
        WriteLogCalibrationLines(out, text, calibration);
    else
        WriteSsaCalibrationLines(out, text, calibration);
}

void WriteWindLines(std::ostream& out, bool text, const WindValues& wind)
{
    const std::string unit = wind.Unit();
    // The lambda captures the unit once by reference; each speed is written with one decimal, a
    // blank and the unit.
    auto speed = [&unit](float value) { return FormatFixed(value, 1) + " " + unit; };

    constexpr int kLabel = 20, kValue = 10, kSecondLabel = 26;
    CellLine(out, text).Left(kLabel, "Wind Average:").Left(kValue, speed(wind.Average())).End();
    CellLine(out, text).Left(kLabel, "Wind Max:").Left(kValue, speed(wind.Max())).End();
    CellLine(out, text).Left(kLabel, "Max Wind Direction:").Left(kValue, CompassText(wind.MaxDirection())).End();
    CellLine(out, text)
        .Left(kLabel, "Time at Wind Max:")
        .Left(kValue, NumericDateTimeText(wind.MaxTime()))
        .End();
    CellLine(out, text)
        .Left(kLabel, "Wind Threshold:")
        .Left(kValue, speed(wind.Threshold()))
        .Left(kSecondLabel, "Exceed Threshold:")
        .Left(kValue, " " + FormatFixed(wind.AboveThreshold(), 1) + "%")
        .End();
    // Text takes the short label and CSV the long one; the direction heading below uses the same
    // Split pattern.
    CellLine(out, text)
        .Split(std::ios::left, kLabel, "Wind Exc. level:", "Wind Exceedance level:")
        .Left(kValue, speed(wind.ExceedanceLevel()))
        .Left(kSecondLabel, "Num Wind Exc:")
        .Left(kValue, wind.Exceedances())
        .End();

    // There is one label per WindValues::kDirections entry, clockwise from north; single letters
    // carry a leading blank so that every label is two characters.
    static const char* const kDirections[WindValues::kDirections] = {" N", "NE", " E", "SE",
                                                                     " S", "SW", " W", "NW"};
    CellLine headings(out, text);
    headings.Split(std::ios::left, kLabel, "Wind Dir. Percent:", "Wind Direction Percentages:");
    for (const char* direction : kDirections)
        headings.Left(kValue, direction);
    headings.End();
    CellLine shares(out, text);
    // A blank label cell keeps the shares under their direction headings, with share i under
    // heading i; CSV gets a field of one blank.
    shares.Split(std::ios::left, kLabel, "", " ");
    for (size_t i = 0; i < WindValues::kDirections; ++i)
        shares.Left(kValue, std::to_string(wind.Share(i)) + "%");
    shares.End();
    out << std::endl;
}

namespace {

// The widths shared across the block: the label column, each level or time cell, and the A, C and
// Flat columns.
constexpr int kLabelWidth = 14;
constexpr int kCellWidth = 20;
constexpr int kWeightings = 3;

// A row of the block: the label, then each cell right-aligned with two
// blanks after it (the heading row has none after its last cell). The time
// rows and the heading row have a blank label, an empty field in CSV.
void AnyDataRow(std::ostream& out, bool text, const std::string& label, const std::string* cells, int count,
                bool gapAfterLast = true)
{
    CellLine line(out, text);
    // An empty or all-blank label becomes an empty CSV field, so " " and "" behave the same.
    const bool blank = label.find_first_not_of(' ') == std::string::npos;
    line.Split(std::ios::left, kLabelWidth, label, blank ? "" : label);
    for (int i = 0; i < count; ++i) {
        line.Right(kCellWidth, cells[i]);
        // Two blanks follow each cell in text only; the heading row passes false to drop the last
        // gap.
        if (i + 1 < count || gapAfterLast)
            line.TextOnly(std::ios::right, 2, " ");
    }
    line.AlignLeft().End();
}

// The level cells of the three weightings, and the cells of the times the
// levels occurred.
void LevelRow(std::ostream& out, bool text, const std::string& label, float (AnyDataValues::*level)(int) const,
              const AnyDataValues& values)
{
    // The member pointer lets the average and SEL rows share this code; w is both the column and
    // the weighting passed to the reader.
    std::string cells[kWeightings];
    for (int w = 0; w < kWeightings; ++w)
        cells[w] = LevelCell((values.*level)(w), w);
    AnyDataRow(out, text, label, cells, kWeightings);
}

template <class Read>
void OccurredRows(std::ostream& out, bool text, const std::string& label, Read read)
{
    std::string levels[kWeightings];
    std::string times[kWeightings];
    for (int w = 0; w < kWeightings; ++w) {
        const LevelAt at = read(w);
        levels[w] = LevelCell(at.level, w);
        times[w] = DateTimeText(at.time);
    }
    AnyDataRow(out, text, label, levels, kWeightings);
    // The time row's " " label is blank, so its CSV line opens with an empty field.
    AnyDataRow(out, text, " ", times, kWeightings);
}

}  // namespace

void WriteAnyDataBlock(std::ostream& out, bool text, const AnyDataValues& values, const std::string& title,
                       AnyDataStyle style)
{
    // The title is a plain line in text, and also in CSV when the style asks for a bare title;
    // otherwise it is written as a CSV field.
    if (text || style.csvBareTitle)
        out << title << std::endl;
    else
        CsvField(out, title) << std::endl;

    const uint32_t start = values.Start();
    CellLine startLine(out, text);
    startLine.Left(kLabelWidth, "Start Time:");
    // In CSV with a split start time, the date and clock become two fields; otherwise the start
    // time is one right-aligned cell with the same gap the other cells have.
    if (!text && style.csvSplitStartTime)
        startLine.CsvOnly(DateText(start)).CsvOnly(ClockText(start));
    else
        startLine.Right(kCellWidth, DateTimeText(start)).TextOnly(std::ios::right, 2, " ");
    startLine.AlignLeft().End();
    const std::string elapsed = DurationText(values.Elapsed());
    AnyDataRow(out, text, "Elapsed Time:", &elapsed, 1);
    out << std::endl;

    const std::string headings[kWeightings] = {"A Weight", "C Weight", "Flat"};
    // The heading row has an empty label and no gap after Flat.
    AnyDataRow(out, text, "", headings, kWeightings, false);
    LevelRow(out, text, values.AverageLabel() + ":", &AnyDataValues::Average, values);
    LevelRow(out, text, "SEL:", &AnyDataValues::Sel, values);
    OccurredRows(out, text, "Peak:", [&](int w) { return values.Peak(w); });

    // There is one label pair per detector: slow, fast and impulse. The loop's d picks both the
    // pair and the detector read from the values.
    static const char* const kDetectors[][2] = {{"Lmax (slow):", "Lmin (slow):"},
                                                {"Lmax (fast):", "Lmin (fast):"},
                                                {"Lmax (impulse):", "Lmin (impulse):"}};
    for (int d = 0; d < AnyDataValues::kDetectors; ++d) {
        // An empty line goes before each detector's Lmax and Lmin rows.
        out << std::endl;
        OccurredRows(out, text, kDetectors[d][0], [&](int w) { return values.Lmax(d, w); });
        OccurredRows(out, text, kDetectors[d][1], [&](int w) { return values.Lmin(d, w); });
    }
    if (style.closingEmptyLine)
        out << std::endl;
}

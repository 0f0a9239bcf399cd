// The wind and calibration lines of the LOG and SSA summaries, one drawer for
// both: the wind lines (entries 0 to 6) when the setup has the wind sensor
// on, an empty line, then the calibration lines (8 to 11).
#include <optional>

#include "CalibrationValues.h"
#include "DirectionText.h"
#include "MeasDataSet.h"
#include "ReportSummaries.h"
#include "ReportText.h"
#include "SummaryWriterSupport.h"
#include "TimeTexts.h"
#include "WindValues.h"

namespace summary {

void DrawWindCalLine(const ReportLines& report, ReportDC& dc, int y, unsigned entry, const RecordView& setup,
                     const WindSetup& fields)
{
    const RecordView sum = report.DataSet().SummaryView();
    const WindValues wind(sum, setup, fields);
    const CalibrationValues calibration(sum, report.DataSet().SystemView());
    const std::string units = wind.Unit();
    auto speed = [&units](float value) { return FormatFixed(value, 1) + " " + units; };
    // An empty value (a direction outside the compass) draws nothing.
    auto pair = [&](const char* left, const std::string& leftValue, const char* right, const std::string& rightValue) {
        dc.TextOut(report.LnColumn(0), y, left);
        if (!leftValue.empty())
            dc.TextOut(report.LnColumn(2), y, leftValue);
        dc.TextOut(report.LnColumn(4), y, right);
        dc.TextOut(report.LnColumn(6), y, rightValue);
    };
    // Four of the eight directions the summary keeps: N, E, S, W (first 0)
    // or NE, SE, SW, NW (first 1).
    auto shares = [&](int first) {
        const int step = (report.LnColumn(1) - report.LnColumn(0)) + (report.LnColumn(2) - report.LnColumn(1)) / 3;
        for (int n = 0; n < 4; ++n) {
            const int direction = first + 2 * n;
            dc.TextOut(report.LnColumn(0) + n * step, y,
                       Printf("%s:   %2d%%", CompassText(2 * direction),
                              wind.Share(static_cast<size_t>(direction))));
        }
    };
    auto calibrationLine = [&](const char* label, std::optional<uint32_t> time, const std::string& value) {
        dc.TextOut(report.LeftEdge(), y, label);
        dc.TextOut(report.Column(2), y, CalibrationTimeText(time));
        dc.TextOut(report.Column(4), y, value);
    };
    switch (entry) {
    case 0:
        pair("Wind Average:", speed(wind.Average()), "Wind Max:", speed(wind.Max()));
        break;
    case 1:
        pair("Wind Direction at Max:", CompassText(wind.MaxDirection()), "Time at Wind Max:",
             NumericDateTimeText(wind.MaxTime()));
        break;
    case 2:
        pair("Wind Threshold:", speed(wind.Threshold()), "Exceed Threshold:",
             " " + FormatFixed(wind.AboveThreshold(), 1) + "%");
        break;
    case 3:
        pair("Wind Exceedance level:", speed(wind.ExceedanceLevel()), "Wind Exceedances:",
             Printf("%d", wind.Exceedances()));
        break;
    case 4: dc.TextOut(report.LnColumn(0), y, "Wind Direction Percentages:"); break;
    case 5: shares(0); break;
    case 6: shares(1); break;
    // The offset and the calibrator's level are numbers whatever their
    // value; the check level is measured and reads " --- " when missing.
    case 8:
        calibrationLine("Calibrated:", calibration.Calibrated(), LabelledDecibels("Offset: ", calibration.Offset()));
        break;
    case 9:
        calibrationLine("Checked:", calibration.Checked(), LabelledLevel("Level: ", calibration.CheckLevel()));
        break;
    case 10: {
        dc.TextOut(report.LeftEdge(), y, "Calibrator");
        const std::optional<std::string> serial = calibration.CalibratorSerial();
        const std::optional<float> level = calibration.CalibratorLevel();
        if (serial && level) {
            dc.TextOut(report.Column(2), y, *serial);
            dc.TextOut(report.Column(4), y, LabelledDecibels("Level: ", *level));
        }
        break;
    }
    case 11:
        DrawLabelAndValue(report, dc, y, "Cal Records Count:",
                          Printf("%ld", static_cast<long>(calibration.Records())));
        break;
    default: break;
    }
}

}  // namespace summary

/*
 * Writes the FFT summary export: the overall start, end and run time, then the analyser settings
 * as texts, then the spectrum. FftSummaryValues reads the records, and FftSettings turns its
 * optional settings into texts that stay empty without a setup. CellLine writes each line either
 * as padded text or as CSV fields, chosen by the format. The text layout uses the shared FFT table
 * helpers; the CSV layout writes one frequency and level per line.
 */
#include <iomanip>
#include <optional>
#include <string>

#include "ExportCells.h"
#include "FftSpectrumTable.h"
#include "FftSummaryValues.h"
#include "KeptRecordFields.h"
#include "ReportNumbers.h"
#include "ReportWriter.h"
#include "SummaryWriterSupport.h"

namespace {

const char* WindowText(int window)
{
    static const char* const kWindows[] = {"Rectangular", "Hanning", "Flat-Top"};
    // Only codes 0 to 2 name a window; any other code, negative included, gives an empty text
    // instead of reading outside the table.
    return window >= 0 && window < 3 ? kWindows[window] : "";
}

// The analyser settings as texts; all empty when the setup is not known.
struct FftSettings {
    const FftBandwidth* bandwidth = nullptr;
    std::string bandwidthText;
    std::string averageCount;
    std::string window;
    std::string overloadSkip;

    explicit FftSettings(const FftSummaryValues& values)
    {
        bandwidth = values.Bandwidth();
        // A bandwidth index outside the table also gives a null bandwidth, so its text is empty
        // just as without a setup.
        bandwidthText = bandwidth ? bandwidth->text : "";
        if (const std::optional<int> count = values.AverageCount())
            averageCount = std::to_string(*count);
        if (const std::optional<int> code = values.Window())
            window = WindowText(*code);
        overloadSkip = SwitchStatus(values.OverloadSkipping());
    }
};

}  // namespace

int ReportWriter::WriteFftSummary(std::ostream& out, ExportFormat format, const RecordView& summary,
                                  const RecordView& setup)
{
    if (!Usable(out) || summary.IsEmpty())
        return 1;
    const bool text = IsText(format);
    const FftSummaryValues values(summary, setup);
    const FftSettings settings(values);
    const std::string start = DateTimeText(values.OverallStart());
    const std::string end = DateTimeText(values.End());
    const std::string runTime = DurationText(values.RunTime());
    auto level = [&values](int line) { return values.Level(line); };

    // Left alignment and fixed notation stay set on the stream after this writer returns.
    out << std::setiosflags(std::ios::left) << std::setiosflags(std::ios::fixed);
    // A label in 14 characters and its value, left-aligned in width.
    auto item = [&](const char* label, const std::string& value, int width = 0) {
        CellLine line(out, text);
        line.Left(14, label).TextOnly(0, " ").Left(width, value);
        // The line is returned unfinished so the caller can add cells before End; the Start Time
        // line adds the End Time this way.
        return line;
    };
    CellLine(out, text).Cell(0, "Overall Measurement").End();
    item("Start Time:", start, 20).TextOnly(0, " ").Left(10, "End Time:").TextOnly(0, " ").Left(20, end).End();
    item("Run Time:", runTime, 20).End();
    out << std::endl;
    item("Bandwidth:", settings.bandwidthText, 20).End();
    item("Average Count:", settings.averageCount).End();
    item("Window:", settings.window).End();
    item("Overload Skip:", settings.overloadSkip).End();
    out << std::endl;
    // Without the setup's bandwidth the line frequencies are unknown: the
    // levels are written beside empty frequency cells.
    const FftBandwidth* bandwidth = settings.bandwidth;
    if (text) {
        WriteFftTableHeading(out);
        CellLine(out, true)
            .Cell(0, FftFrequencyText(bandwidth, 0))
            .Cell(0, "    ")
            .Cell(0, ReportLevel(level(0), 2))
            .End();
        WriteFftTableRows(out, bandwidth,
                          [&](CellLine& row, int line) { row.Right(6, ReportLevel(level(line), 2)); });
        return 1;
    }
    CellLine(out, false).Cell(0, "Freq. Hz").Cell(0, "Level dB").End();
    for (int line = 0; line < kFftSpectrumLines; ++line) {
        CellLine row(out, false);
        if (bandwidth != nullptr)
            row.Cell(0, static_cast<float>(line) * static_cast<float>(bandwidth->lineSpacing));
        else
            row.Cell(0, "");
        row.Cell(0, MeasuredLevel{level(line)}).End();
    }
    return 1;
}

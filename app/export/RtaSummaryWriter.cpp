// The summary of a real-time analyser measurement: times, AutoStore and
// ByTime, and the Leq, Max and Min spectra of the last recorded event, with
// the spatial average beside them when the file holds one.
#include <array>
#include <iomanip>

#include "ExportCells.h"
#include "KeptRecordFields.h"
#include "ReportNumbers.h"
#include "ReportWriter.h"
#include "RtaBandLayout.h"
#include "RtaSummaryValues.h"
#include "SummaryWriterSupport.h"
#include "SummaryTableSupport.h"
#include "TableWriterSupport.h"

namespace {

using Spectrum = std::array<float, RtaSummaryValues::kLevels>;

// Copies all kLevels levels of one spectrum into an array. This lets the table loops index each
// spectrum by band alike.
Spectrum ReadSpectrum(const RtaSummaryValues& values, RtaSummaryValues::Spectrum spectrum)
{
    Spectrum levels{};
    for (int band = 0; band < RtaSummaryValues::kLevels; ++band)
        levels[static_cast<size_t>(band)] = values.Level(spectrum, band);
    return levels;
}

}  // namespace

// Writes the header lines: times, switches, elapsed time, note and duration. Then it writes the
// spectra table. Text lays the bands out in two halves side by side; CSV gives one row per
// spectrum. Returns 1 on every path, including an unusable stream or an empty summary.
int ReportWriter::WriteRtaSummary(std::ostream& out, ExportFormat format, const RecordView& summary,
                                  const RecordView& setup)
{
    using Kind = RtaSummaryValues::Spectrum;
    const RtaBandLayout bands = RtaBandLayout::Of(setup);
    if (!Usable(out) || summary.IsEmpty())
        return 1;
    const RtaSummaryValues values(summary, setup);
    const std::string autoStore = SwitchStatus(values.AutoStoreOn());
    const std::string byTime = SwitchStatus(values.ByTimeOn());
    const std::string overallStartText = DateTimeText(values.OverallStart());
    const std::string overallEndText = DateTimeText(values.OverallEnd());
    const std::string currentStartText = DateTimeText(values.CurrentStart());
    const std::string currentEndText = DateTimeText(values.CurrentEnd());
    const std::string elapsed = DurationText(values.Elapsed());
    const float duration = values.SpectraDuration();
    const char* const kEventNote = "Leq, Min, Max spectra are for the last recorded event.";
    // All four spectra are read, but only the first `shown` are written. The order Leq, Max, Min,
    // spatial average must match kHeads and kNames.
    const std::array<Spectrum, 4> spectra = {ReadSpectrum(values, Kind::kLeq), ReadSpectrum(values, Kind::kMax),
                                             ReadSpectrum(values, Kind::kMin),
                                             ReadSpectrum(values, Kind::kSpatialAverage)};
    const bool spatial = values.HasSpatialAverage();
    const size_t shown = spatial ? 4 : 3;

    const bool text = IsText(format);
    // The left and fixed flags stay on the stream after this call returns.
    if (text)
        out << std::setiosflags(std::ios::left) << std::fixed;
    // A label left-aligned in 19, a blank in text only, then the value.
    auto item = [&](const char* label, const std::string& value) {
        CellLine(out, text).Left(19, label).TextOnly(0, " ").Cell(0, value).End();
    };
    item("Overall Start Time:", overallStartText);
    item("Overall End Time:", overallEndText);
    out << std::endl;
    item("AutoStore:", autoStore);
    item("ByTime:", byTime);
    out << std::endl;
    // Text ends this line with a trailing blank cell.
    CellLine(out, text)
        .Left(19, "Current Start Time:")
        .TextOnly(0, " ")
        .Cell(0, currentStartText)
        .TextOnly(0, " ")
        .Cell(0, "Current End Time:")
        .TextOnly(0, " ")
        .Cell(0, currentEndText)
        .TextOnly(0, " ")
        .End();
    item("Elapsed Time:", elapsed);
    out << std::endl;
    CellLine(out, text).Cell(0, kEventNote).End();
    // CSV: the duration takes the stream's own notation and precision.
    CellLine(out, text)
        .Left(19, "Spectra Duration:")
        .TextOnly(0, " ")
        .Split(std::ios::left, 0, FormatFixed(duration, 2), duration)
        .End();

    // The text layout returns after its table, so the CSV table below is written only for CSV.
    if (text) {
        // Each half: the band column, then a column of each spectrum shown.
        static const char* const kHeads[] = {" Leq ", " Max ", " Min ", " Spat.Avg "};
        CellLine heading(out, text);
        heading.Cell(0, "  ");
        // The heading runs twice, once for each half. The first half has no separator; the second
        // has "|" with the spatial average or four blanks without it.
        for (const char* separator : {"", spatial ? "|" : "    "}) {
            heading.Cell(0, separator).Right(7, "Freq.Hz");
            for (size_t s = 0; s < shown; ++s)
                heading.Cell(0, kHeads[s]).Cell(0, bands.label);
        }
        heading.End();
        // Row i shows band i on the left and band i + rows on the right. Once that index reaches
        // total, the right side is labelled "Flat:" and shows the level stored at index total. For
        // example, with 10 rows and a total of 19, row 9 shows "Flat:" on the right.
        for (int i = 0; i < bands.rows; ++i) {
            const int j = i + bands.rows;
            CellLine row(out, text);
            row.Cell(0, "  ").Right(7, bands.Label(i));
            for (size_t s = 0; s < shown; ++s)
                row.Cell(0, " ").Right(9, ReportNumber{spectra[s][static_cast<size_t>(i)], 2});
            const std::string right = j < bands.total ? bands.Label(j) : "Flat:";
            if (spatial)
                row.Cell(0, "     |").Right(6, right);
            else
                row.Cell(0, "    ").Right(7, right);
            for (size_t s = 0; s < shown; ++s)
                row.Cell(0, " ").Right(9, ReportNumber{spectra[s][static_cast<size_t>(j)], 2});
            row.End();
        }
        return 1;
    }

    // CSV gives one row of band names ending in "Flat". Each shown spectrum then gets a row of
    // total + 1 levels, the last being its flat level.
    out << std::endl;
    CellLine names(out, text);
    names.Cell(0, "Spectra (" + std::string(bands.label) + ")");
    for (int p = 0; p < bands.total; ++p)
        names.Cell(0, bands.Name(p));
    names.Cell(0, "Flat").End();
    static const char* const kNames[] = {"Leq", "Max", "Min", "Spatial Avg. "};
    for (size_t s = 0; s < shown; ++s) {
        CellLine row(out, text);
        row.Cell(0, kNames[s]);
        for (int p = 0; p <= bands.total; ++p)
            row.Cell(0, ReportNumber{spectra[s][static_cast<size_t>(p)], 2});
        row.End();
    }
    return 1;
}

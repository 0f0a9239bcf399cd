/*
 * Writes SSA interval records as a table: a settings block, then heading lines, then one line per
 * record. The heading lines are a group line that labels each run of spectrum columns and a column
 * line under it. SsaIntervalLayout reads the setup record and the choice once, and both the
 * headings and the record lines follow it, so that they produce the same columns in the same
 * order. kLevelColumns and kCountColumns pair each heading with its getter, and the heading loops
 * and the value loops walk the same tables. When the manager's histogram flag is set, the headings
 * repeat before every record and an Ln table histogram follows each record line.
 */
#include "BandNames.h"
#include "DirectionText.h"
#include "HistogramStats.h"
#include "KeptRecordFields.h"
#include "ReportWriter.h"
#include "SSASetup.h"
#include "SettingsWriterSupport.h"
#include "TALSetup.h"
#include "TableWriterSupport.h"

namespace {

// SSA interval histograms count 8 samples a second.
constexpr int kSsaCountsPerSecond = 8;
// The band counts of the two layouts and the Ln count used for the Ln columns and the spectral Ln
// table; kBandWidth is the width of every band cell.
constexpr int kThirdOctaves = 33;
constexpr int kOctaves = 11;
constexpr int kLnCount = 6;
constexpr int kBandWidth = 8;
// The group line's lead: one blank more than the 14 columns "Rec #" to
// "Overloads" take (163), so each group label stands one character right
// of its column.
constexpr int kGroupLead = 164;
// The 14 leading columns are Rec #, Date, Time and Duration (4), the six level columns and the
// four count columns. CSV skips them with this many commas in the group line. Widths: 12+12+10+12
// = 46, plus 6 x 10 = 106, plus 15+16+16+10 = 163.
constexpr int kLeadColumns = 14;

// The band headings, their leading blanks kept in both layouts: the 33
// one-third octaves, or the 11 octaves (octave band k is one-third octave
// band 3k + 1).
void WriteBandHeadings(CellLine& line, bool octaves)
{
    // Octave band k maps to one-third octave band 3k + 1, so octave 0 takes band 1's heading and
    // octave 10 takes band 31's.
    const int count = octaves ? kOctaves : kThirdOctaves;
    for (int band = 0; band < count; ++band)
        line.Cell(kBandWidth, SsaBandShortHeading(octaves ? 3 * band + 1 : band));
}

// One level column: its heading and the SSAIntvRec getter whose value goes under it, called
// through the member pointer.
struct LevelColumn {
    const char* heading;
    float (SSAIntvRec::*level)() const;
};
constexpr LevelColumn kLevelColumns[] = {
    {"Leq", &SSAIntvRec::GetLeq},   {"SEL", &SSAIntvRec::GetSel},       {"LMin", &SSAIntvRec::GetMin},
    {"LMax", &SSAIntvRec::GetMax},  {"UwPk", &SSAIntvRec::GetUwPeak},   {"Peak", &SSAIntvRec::GetPeak},
};
// One count column: its heading, its width (each differs, up to 16), and its getter.
struct CountColumn {
    const char* heading;
    int width;
    unsigned (SSAIntvRec::*count)() const;
};
constexpr CountColumn kCountColumns[] = {
    {"RMS Excd Count", 15, &SSAIntvRec::GetRmsExcdCount},
    {"UwPk Excd Count", 16, &SSAIntvRec::GetUwPkExcdCount},
    {"Peak Excd Count", 16, &SSAIntvRec::GetPeakExcdCount},
    {"Overloads", 10, &SSAIntvRec::GetOverloads},
};

// What the SSA setup record (kind 51) and the choice put on every line.
struct SsaIntervalLayout {
    // True when the interval manager's windLine is set; adds the Wind Avg., Wind Max. and Max Wind
    // Dir columns.
    bool wind;
    // Set by bit 0x40 of the setup's interval flags; adds six Ln level columns.
    bool lnColumns;
    bool spectra;          // interval spectra (choice below 2)
    bool thirdOctave;
    int spectraCode;       // 0 none, 1 at Max, 2 Min of Min
    bool spectralLn;       // the 6 x 33 spectral Ln table (choice 2 with option 2)
    std::string windUnits;
    float windScale;
    int directionUnits;

    // spectra needs choice below 2 and spectralLn needs choice 2 or more, so at most one of them
    // is ever true. spectralLn also needs the setup's spectral Ln code to be 2.
    SsaIntervalLayout(const SSAIntvRecMgr& intervals, const RecordView& setup, int choice)
        : wind(intervals.windLine),
          lnColumns((setup.U8(SsaSetupFields::kIntervalFlags) & 0x40) != 0),
          spectra(choice < 2),
          thirdOctave(SSASetup::IsBit08Set(setup.U8(SsaSetupFields::kModeFlags)) != 0),
          spectraCode(setup.I16(SsaSetupFields::kIntervalSpectra)),
          spectralLn(choice >= 2 && setup.I16(SsaSetupFields::kSpectralLn) == 2),
          windUnits(setup.Text(SsaSetupFields::kWindUnits, SsaSetupFields::kWindUnitsLength)),
          windScale(setup.F32(SsaSetupFields::kWindScale)),
          directionUnits(setup.U8(SsaSetupFields::kDirectionUnits))
    {
    }
    // The second spectrum (maximum or minimum) of each bandwidth. The setup
    // holds codes 0 to 2; any other code is taken as none on every line, so
    // that headings and values keep to the same columns.
    bool SecondSpectrum() const { return spectraCode == 1 || spectraCode == 2; }
    // Returns "Min" for every code other than 1. The callers use it only where SecondSpectrum() is
    // true, which means code 2.
    const char* SecondName() const { return spectraCode == 1 ? "Max" : "Min"; }
};

// Writes the weighting, peak weighting, detector and RTA detector lines, then a blank line. In
// text it first sets left alignment and fixed notation on the stream.
void WriteSsaIntervalSettings(std::ostream& out, bool text, const RecordView& setup)
{
    if (text) {
        SetLeft(out);
        SetFixed(out);
    }
    // The weighting and detector bytes are read as signed, so a stored byte above 127 reaches the
    // text lookup as a negative code.
    const int weighting = static_cast<int8_t>(setup.U8(SsaSetupFields::kWeighting));
    const int detector = static_cast<int8_t>(setup.U8(SsaSetupFields::kDetector));
    const bool fastRta = SSASetup::IsBit04Set(setup.U8(SsaSetupFields::kModeFlags));
    SettingValueLine(out, text, "Weighting:", ValueText(&SSASetup::WeightingText, weighting));
    SettingValueLine(out, text, "Peak Weighting:",
                     ValueText(&SSASetup::Peak1WeightingText, setup.U8(SsaSetupFields::kPeak1Weighting)));
    SettingValueLine(out, text, "Detector:", ValueText(&TALSetup::DetectorText, detector));
    SettingValueLine(out, text, "RTA Detector:", fastRta ? "Fast" : "Slow");
    out << std::endl;
}

// A run of the same cell.
template <class T>
void Repeat(CellLine& line, int count, int width, const T& item)
{
    // A count of zero or less writes nothing.
    for (int i = 0; i < count; ++i)
        line.Cell(width, item);
}

// The record line's spectrum or spectral Ln cells.
void WriteSpectrumCells(CellLine& line, const SsaIntervalLayout& layout, const SSAIntvRec& rec)
{
    // The spectral Ln table replaces the interval spectra. It writes 6 x 33 = 198 cells, with the
    // Ln row in the outer loop and the band in the inner one, matching the six runs of band
    // headings.
    if (layout.spectralLn) {
        for (int ln = 0; ln < kLnCount; ++ln)
            for (int band = 0; band < kThirdOctaves; ++band)
                line.Cell(kBandWidth, LevelText(rec.GetBandLn(ln, band)));
        return;
    }
    // Without spectra (choice 2 or more with a spectral Ln code other than 2) nothing follows the
    // Ln columns.
    if (!layout.spectra)
        return;
    // Order of runs: Leq thirds, second thirds, Leq octaves, second octaves. This order must match
    // the group line and WriteBandHeadings runs in WriteSsaIntervalHeadings, or values land under
    // the wrong headings.
    if (layout.thirdOctave) {
        for (int band = 0; band < kThirdOctaves; ++band)
            line.Cell(kBandWidth, LevelText(rec.GetThirdOctave1(band)));
        if (layout.SecondSpectrum())
            for (int band = 0; band < kThirdOctaves; ++band)
                line.Cell(kBandWidth, LevelText(rec.GetThirdOctave2(band)));
    }
    for (int band = 0; band < kOctaves; ++band)
        line.Cell(kBandWidth, LevelText(rec.GetOctave1(band)));
    if (layout.SecondSpectrum())
        for (int band = 0; band < kOctaves; ++band)
            line.Cell(kBandWidth, LevelText(rec.GetOctave2(band)));
}

// One record's line. The first four cells are left-aligned, and from the level columns on the
// cells are right-aligned. Alignment is returned to left before End.
void WriteSsaIntervalLine(std::ostream& out, bool text, const SsaIntervalLayout& layout, const SSAIntvRec& rec)
{
    CellLine line(out, text);
    line.AlignLeft()
        .Cell(12, RecordNumber(rec.GetRecordNumber()))
        .Cell(12, DateText(rec.GetStartTime()))
        .Cell(10, ClockText(rec.GetStartTime()))
        .Cell(12, DurationText(rec.GetDuration()))
        .AlignRight();
    for (const LevelColumn& column : kLevelColumns)
        line.Cell(10, LevelText((rec.*column.level)()));
    for (const CountColumn& column : kCountColumns)
        line.Cell(column.width, Count16((rec.*column.count)()));
    if (layout.wind) {
        // The stored wind values are multiplied by the setup's wind scale and shown with one
        // decimal. The direction uses the setup's direction units.
        line.Cell(10, FormatFixed(rec.GetWindAverage() * layout.windScale, 1))
            .Cell(10, FormatFixed(rec.GetWindMax() * layout.windScale, 1))
            .Cell(12, FormatDirectionText(rec.GetMaxWindDir(), layout.directionUnits));
    }
    // The Ln levels with two decimals in both layouts: through the stream
    // they would take whatever precision the last Ln table left.
    if (layout.lnColumns)
        for (int i = 0; i < kLnCount; ++i)
            line.Cell(8, ReportLevel(rec.GetLnLevel(i), 2));
    WriteSpectrumCells(line, layout, rec);
    line.AlignLeft().End();
}

}  // namespace

// Writes the group line and the column line. It does nothing on an unusable stream or with no
// intervals. The Ln percentages in the headings come from the first record; when that record is
// null, the Ln column headings and the spectral Ln group labels are left out.
void ReportWriter::WriteSsaIntervalHeadings(std::ostream& out, ExportFormat format, const SSAIntvRecMgr& intervals,
                                            const RecordView& setup, int choice)
{
    if (!Usable(out) || intervals.GetSize() <= 0)
        return;
    const bool text = IsText(format);
    const SsaIntervalLayout layout(intervals, setup, choice);
    const SSAIntvRec* first = intervals.GetAt(0);

    // The group line: what each run of spectrum columns holds.
    CellLine group(out, text);
    if (text) {
        SetFixed(out);
        out.precision(1);
        // Text starts the group line with a 164-wide blank, right-aligned. This puts the first
        // group label one character past the 163 columns of the lead.
        group.AlignRight().Cell(kGroupLead, "");
    } else {
        out << std::string(kLeadColumns, ',');
    }
    if (layout.wind) {
        // The third cell sits over Max Wind Dir. It is a blank in text and an extra comma in CSV.
        group.Cell(10, "Wind Avg.").Cell(10, "Wind Max.").Cell(12, text ? " " : ",");
    }
    if (layout.lnColumns) {
        if (text)
            Repeat(group, kLnCount, 8, " ");
        else
            out << std::string(kLnCount, ',');
    }
    if (layout.spectralLn) {
        // Each spectral Ln row labels all 33 of its band columns " L" plus that row's percentage
        // with two decimals; for example, a percentage of 10 gives " L10.00".
        if (first != nullptr)
            for (int ln = 0; ln < kLnCount; ++ln)
                Repeat(group, kThirdOctaves, kBandWidth, " L" + FormatFixed(first->GetLnPercent(ln), 2));
    } else if (layout.spectra) {
        // Read here whatever the code, but used only when SecondSpectrum() holds.
        const std::string second = layout.SecondName();
        if (layout.thirdOctave) {
            Repeat(group, kThirdOctaves, kBandWidth, "Leq 1/3");
            if (layout.SecondSpectrum())
                Repeat(group, kThirdOctaves, kBandWidth, second + " 1/3");
        }
        Repeat(group, kOctaves, kBandWidth, "Leq 1/1");
        if (layout.SecondSpectrum())
            Repeat(group, kOctaves, kBandWidth, second + " 1/1");
    }
    group.AlignLeft().End();

    // The column line.
    CellLine columns(out, text);
    columns.AlignLeft().Cell(12, "Rec #").Cell(12, "Date").Cell(10, "Time").Cell(12, "Duration").AlignRight();
    for (const LevelColumn& column : kLevelColumns)
        columns.Cell(10, column.heading);
    for (const CountColumn& column : kCountColumns)
        columns.Cell(column.width, column.heading);
    if (layout.wind)
        columns.Cell(10, layout.windUnits).Cell(10, layout.windUnits).Cell(12, "Max Wind Dir");
    // The Ln headings are "L" plus each percentage with two decimals, for example "L90.00".
    if (layout.lnColumns && first != nullptr)
        for (int ln = 0; ln < kLnCount; ++ln)
            columns.Cell(8, "L" + FormatFixed(first->GetLnPercent(ln), 2));
    if (layout.spectralLn) {
        for (int ln = 0; ln < kLnCount; ++ln)
            WriteBandHeadings(columns, false);
    } else if (layout.spectra) {
        // One third-octave run for Leq, a second when a Max or Min spectrum is stored, and none in
        // the octave-only layout. This matches WriteSpectrumCells.
        const int thirdRuns = layout.thirdOctave ? (layout.SecondSpectrum() ? 2 : 1) : 0;
        for (int run = 0; run < thirdRuns; ++run)
            WriteBandHeadings(columns, false);
        for (int run = 0; run < (layout.SecondSpectrum() ? 2 : 1); ++run)
            WriteBandHeadings(columns, true);
    }
    columns.AlignLeft().End();
}

// Returns 1 on every path. An empty setup writes nothing at all.
int ReportWriter::WriteSsaIntervals(std::ostream& out, ExportFormat format, const SSAIntvRecMgr& intervals,
                                    const RecordView& setup, int choice)
{
    if (setup.IsEmpty())
        return 1;
    const bool text = IsText(format);
    // The text layout prints the settings even when there are no intervals.
    if (text)
        WriteSsaIntervalSettings(out, true, setup);
    if (!Usable(out) || intervals.GetSize() <= 0)
        return 1;
    if (!text)
        WriteSsaIntervalSettings(out, false, setup);

    const SsaIntervalLayout layout(intervals, setup, choice);
    for (int i = 0; i < intervals.GetSize(); ++i) {
        const SSAIntvRec* rec = intervals.GetAt(i);
        // Null records are skipped and leave no line.
        if (rec == nullptr)
            continue;
        // Without histograms, the headings are written once, before record 0. With histograms,
        // every record gets its own headings, line and histogram block.
        if (i == 0 || intervals.histogram)
            WriteSsaIntervalHeadings(out, format, intervals, setup, choice);
        WriteSsaIntervalLine(out, text, layout, *rec);
        if (intervals.histogram) {
            const auto bins = HistogramBinsOf(*rec);
            // The histogram uses the manager's Ln table row count and base level, at 8 counts a
            // second, followed by a blank line.
            WriteLnTableHistogram(out, format, intervals.GetLnTableRowCount(), bins.data(), intervals.baseLevel,
                                  kSsaCountsPerSecond);
            out << std::endl;
        }
    }
    return 1;
}

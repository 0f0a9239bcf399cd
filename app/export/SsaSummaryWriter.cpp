/*
 * Writes the SLM & RTA summary report as text or CSV. SsaSummary keeps the stream, the format and
 * the summary, system and setup records, and reads its values through SsaSummaryValues. Write runs
 * the sections in a fixed order: overall any-data, spectra, the overall spectral Ln table when
 * stored, the Ln levels, setup and counts, current any-data, wind when measured, calibration, and
 * record counts. The alignment and fixed notation set at the start stay on the stream, and
 * sections change the precision as they go, so a section depends on the ones before it.
 */
#include <iomanip>
#include <optional>
#include <string>

#include "BandNames.h"
#include "ExportCells.h"
#include "ISMSetup.h"
#include "KeptRecordFields.h"
#include "LOGSetup.h"
#include "ReportNumbers.h"
#include "ReportWriter.h"
#include "SSASetup.h"
#include "SsaSummaryValues.h"
#include "SummaryCodes.h"
#include "SummaryTableSupport.h"
#include "SummaryWriterSupport.h"

namespace {

using Spectrum = SsaSummaryValues::Spectrum;

// 33 one-third octave band rows, six spectral Ln columns, and 12-wide columns in both spectrum
// tables.
constexpr int kBands = 33;
constexpr int kLnColumns = 6;
constexpr int kBandWidth = 12;

// The centres are bands 1, 4, ..., 31; band 31 maps to octave (31 - 1) / 3 = 10.
bool IsOctaveCentre(int band) { return band % 3 == 1; }

class SsaSummary {
public:
    SsaSummary(std::ostream& out, bool text, const RecordView& summary, const RecordView& system,
               const RecordView& setup)
        : m_out(out), m_text(text), m_summary(summary), m_system(system), m_setup(setup), m_values(summary, setup)
    {
    }

    void Write()
    {
        // Both flags stay on the stream for every later section. The one-decimal precision is set
        // only for text.
        m_out << std::setiosflags(std::ios::left) << std::setiosflags(std::ios::fixed);
        if (m_text)
            m_out << std::setprecision(1);
        const AnyDataValues overall(m_summary, kOverallSet);
        const int32_t overloads = overall.Overloads();
        std::string title = "Overall Any Data";
        // The overload warning joins the title only when the overall count is above zero.
        if (overloads > 0)
            title += "\t\t**** " + std::to_string(overloads) + " OVERLOAD(S) DETECTED ****";
        WriteAnyDataBlock(m_out, m_text, overall, title, kStyle);

        Spectra();
        if (m_values.SpectralLnOverall())
            SpectralLns();
        LnLines();
        SetupAndCounts();

        // The Ln lines left the text precision at 2, so the current any-data block is set back to
        // one decimal.
        m_out << std::setprecision(1);
        WriteAnyDataBlock(m_out, m_text, AnyDataValues(m_summary, kCurrentSet), "Current Any Data", kStyle);
        // Wind lines need a setup, and the setup must show wind was measured.
        if (HasSetup() && SsaWindMeasured(m_setup))
            WriteWindLines(m_out, m_text, WindValues(m_summary, m_setup, kSsaWindSetup));
        WriteCalibrationLines(m_out, m_text, CalibrationValues(m_summary, m_system), CalibrationLayout::kSsa);
        Records();
    }

private:
    static constexpr AnyDataStyle kStyle = {
        .csvBareTitle = false, .csvSplitStartTime = true, .closingEmptyLine = true};

    CellLine Line() const { return CellLine(m_out, m_text); }
    bool HasSetup() const { return m_values.HasSetup(); }
    std::string Third(Spectrum spectrum, int band) const { return LevelText(m_values.Third(spectrum, band)); }
    std::string Octave(Spectrum spectrum, int octave) const { return LevelText(m_values.Octave(spectrum, octave)); }

    void Spectra()
    {
        Line().Left(0, "Spectra").End();
        const uint32_t start = m_values.SpectraStart();
        Line()
            .Left(14, "Start Time:")
            .Split(std::ios::left, 20, DateTimeText(start), DateText(start))
            .CsvOnly(ClockText(start))
            .TextOnly(std::ios::right, 2, " ")
            .Left(12, "Run Time:")
            .Left(12, DurationText(m_values.SpectraRunTime()))
            .End();

        // The bandwidth bit of a missing setup reads clear: octaves.
        const bool thirds = m_values.Thirds();
        // Each heading as {text, CSV}. Even indices after Freq are the 1/1 columns.
        static const char* const kThirdHeadings[][2] = {
            {"Freq", "Freq Hz"},         {"Leq 1/3", "Leq 1/3 Oct"}, {"Leq 1/1", "Leq 1/1 Oct"},
            {"Max 1/3", "Max 1/3 Oct"}, {"Max 1/1", "Max 1/1 Oct"}, {"Min 1/3", "Min 1/3 Oct"},
            {"Min 1/1", "Min 1/1 Oct"}};
        // The octave-only heading picks Freq and the three 1/1 headings.
        static const int kOctaveColumns[] = {0, 2, 4, 6};
        CellLine heading = Line();
        if (thirds) {
            for (const auto& h : kThirdHeadings)
                heading.Split(std::ios::right, kBandWidth, h[0], h[1]);
        } else {
            for (int column : kOctaveColumns)
                heading.Split(std::ios::right, kBandWidth, kThirdHeadings[column][0], kThirdHeadings[column][1]);
        }
        heading.AlignLeft().End();

        // Octave centres always get a row. Other bands get one only with thirds, so the
        // octave-only table has 11 rows.
        for (int band = 0; band < kBands; ++band) {
            std::string name;
            SSASetup::BandName(band, name);
            const std::string csvName = SsaBandLabel(band);
            const int octave = (band - 1) / 3;
            CellLine line = Line();
            if (IsOctaveCentre(band)) {
                line.Split(std::ios::right, kBandWidth, name, csvName);
                if (thirds)
                    line.Right(kBandWidth, Third(Spectrum::kLeq, band))
                        .Right(kBandWidth, Octave(Spectrum::kLeq, octave))
                        .Right(kBandWidth, Third(Spectrum::kMax, band))
                        .Right(kBandWidth, Octave(Spectrum::kMax, octave))
                        .Right(kBandWidth, Third(Spectrum::kMin, band))
                        .Right(kBandWidth, Octave(Spectrum::kMin, octave));
                else
                    line.Right(kBandWidth, Octave(Spectrum::kLeq, octave))
                        .Right(kBandWidth, Octave(Spectrum::kMax, octave))
                        .Right(kBandWidth, Octave(Spectrum::kMin, octave));
                line.End();
            } else if (thirds) {
                // The wider fields keep the levels under their own headings;
                // in CSV the octave columns stay bare.
                line.Split(std::ios::right, kBandWidth, name, csvName)
                    .Right(kBandWidth, Third(Spectrum::kLeq, band));
                if (!m_text)
                    m_out << ',';
                line.Right(2 * kBandWidth, Third(Spectrum::kMax, band));
                if (!m_text)
                    m_out << ',';
                line.Right(2 * kBandWidth, Third(Spectrum::kMin, band)).End();
            }
        }
        m_out << std::endl;
    }

    // The overall spectral Ln table: one row per one-third octave band, with a column for each of
    // the six percentiles.
    void SpectralLns()
    {
        Line().Left(0, "Overall Spectral Ln's").End();
        CellLine heading = Line();
        heading.Right(kBandWidth, "Freq");
        for (int column = 0; column < kLnColumns; ++column)
            heading.Right(kBandWidth, "L" + FormatFixed(m_values.SpectralLnPercentile(column), 2));
        heading.AlignLeft().End();
        for (int band = 0; band < kBands; ++band) {
            std::string name;
            SSASetup::BandName(band, name);
            CellLine line = Line();
            line.Right(kBandWidth, name);
            for (int column = 0; column < kLnColumns; ++column) {
                const float level = m_values.SpectralLn(column, band);
                // The spreadsheet gets the stored number, in the stream's precision.
                line.Split(std::ios::right, kBandWidth, LevelText(level), MeasuredLevel{level});
            }
            line.End();
        }
        m_out << std::endl;
    }

    void LnLines()
    {
        // Without a setup record the start level and the weighting are unknown.
        const std::optional<int> startLevel = m_values.LnStartLevel();
        // Without a setup the start level text is empty.
        const std::string start = startLevel ? LnStartLevelText(*startLevel) : "";
        Line().Right(18, "Ln Start Level:").Right(20, start).End();
        if (m_text)
            m_out << std::endl;
        std::string letter;
        // Without a setup the weighting letter stays empty, and the CSV unit reads plain "dB".
        if (HasSetup())
            LOGSetup::FreqWeightingShortText(m_values.WeightingCode(), letter);
        for (size_t i = 0; i < SummaryValues::kLnCount; ++i) {
            const std::string percentile = FormatFixed(m_values.LnPercentile(i), 2);
            // Text shows the Ln lines with two decimals. The precision stays at 2 until Write sets
            // it back.
            if (m_text)
                m_out << std::setprecision(2);
            Line()
                .Split(std::ios::right, 3, "L", "L " + percentile)
                .TextOnly(std::ios::right, 8, "(" + percentile + ")")
                .Right(6, LevelText(m_values.LnLevel(i)))
                .CsvOnly("dB" + letter)
                .End();
        }
        m_out << std::endl;
    }

    // A level right-aligned in 6 and its unit: "  85.0 dB".
    static std::string Decibels(const std::string& level) { return RightCell(level, 6) + " dB"; }

    // One exceedance level of the setup with how often it was exceeded.
    // Without a setup record the level is not known. The levels are limits
    // the setup chose, numbers whatever their value.
    void Exceedance(const char* label, const char* csvLabel, std::optional<int> wholeDb, int32_t count)
    {
        CellLine line = Line();
        line.Split(std::ios::left, 25, label, csvLabel);
        // Three cases. Without a setup the text shows "Level Not Set" and CSV leaves the cell out.
        // A whole-decibel level shows with one decimal in text and as an integer in CSV. The float
        // level 1 shows with one decimal in both.
        if (!HasSetup()) {
            line.TextOnly(std::ios::left, 20, "Level Not Set");
        } else if (wholeDb) {
            line.Split(std::ios::left, 20, Decibels(FormatFixed(*wholeDb, 1)),
                       Decibels(std::to_string(*wholeDb)));
        } else {
            // Reached only with a setup. If level 1 is still absent, 0.0 is shown.
            line.Left(20, Decibels(FormatFixed(m_values.SplExceedanceLevel1().value_or(0.0f), 1)));
        }
        line.Left(15, "Exceeded:").Left(20, std::to_string(count) + " times");
        line.End();
    }

    void SetupAndCounts()
    {
        std::string detector;
        std::string weighting;
        ISMSetup::GetDetectorText(m_values.DetectorCode(), detector);
        LOGSetup::FreqWeightingText(m_values.WeightingCode(), weighting);
        // Without a setup record the text layout leaves the values empty and
        // CSV leaves them out.
        const std::ios::fmtflags left = std::ios::left;
        CellLine detectorLine = Line();
        detectorLine.Left(15, "Detector:");
        // The conditional is used only to pick which cell to write.
        HasSetup() ? detectorLine.Left(10, detector) : detectorLine.TextOnly(left, 10, "");
        detectorLine.End();
        CellLine weightingLine = Line();
        weightingLine.Left(15, "Weighting:");
        HasSetup() ? weightingLine.Left(10, weighting) : weightingLine.TextOnly(left, 10, "");
        weightingLine.End();
        // Level 1 is a float level, the others whole decibels.
        Exceedance("SPL Exceedance Level 1:", "SPL Exceedance Level 1:", std::nullopt, m_values.SplExceedances1());
        Exceedance("SPL Exceedance Level 2:", "SPL Exceedance level 2:", m_values.SplExceedanceLevel2(),
                   m_values.SplExceedances2());
        Exceedance("Peak-1 Exceedance Level:", "Peak-1 Exceedance Level:", m_values.Peak1ExceedanceLevel(),
                   m_values.Peak1Exceedances());
        Exceedance("Peak-2 Exceedance Level:", "Peak-2 Exceedance Level:", m_values.Peak2ExceedanceLevel(),
                   m_values.Peak2Exceedances());
        CellLine hysteresis = Line();
        hysteresis.Left(15, "Hysteresis:");
        // An absent hysteresis shows "Not Set" in text and leaves the cell out in CSV.
        if (const std::optional<int> value = m_values.Hysteresis())
            hysteresis.Left(10, *value);
        else
            hysteresis.TextOnly(std::ios::left, 10, "Not Set");
        hysteresis.End();
        Line()
            .Left(15, "Overloaded:")
            .Left(25, std::to_string(m_values.Overloads()) + " time(s)")
            .End();
        Line()
            .Left(15, "Paused:")
            .Left(25, std::to_string(m_values.Pauses()) + " times for " + DurationText(m_values.PausedTime()))
            .End();
        m_out << std::endl;
    }

    void Records()
    {
        Line()
            .Left(20, "Interval Records:")
            .Left(21, SwitchStatus(m_values.IntervalRecordsOn()))
            .Left(26, "Number Interval Records:")
            .Right(10, m_values.IntervalRecords())
            .AlignLeft()
            .End();
        Line()
            .Split(std::ios::left, 20, "Time History:", "History Records:")
            .Left(21, SwitchStatus(m_values.HistoryRecordsOn()))
            .Left(26, "Number History Records:")
            .Right(10, m_values.HistoryRecords())
            .AlignLeft()
            .End();
        const int32_t runStops = m_values.RunStopRecords();
        // The run/stop row has an empty middle cell so its count falls under the other two counts.
        // CSV gets the count right-aligned in 5 as text.
        Line()
            .Left(20, "Run/Stop Records:")
            .Left(21, "")
            .Left(26, "Number Run/Stop Records:")
            .Split(std::ios::right, 10, runStops, RightCell(std::to_string(runStops), 5))
            .AlignLeft()
            .End();
    }

    std::ostream& m_out;
    const bool m_text;
    const RecordView& m_summary;
    const RecordView& m_system;
    const RecordView& m_setup;
    const SsaSummaryValues m_values;
};

}  // namespace

// Returns 1 on every path. It writes nothing when the stream is unusable or the summary is empty.
int ReportWriter::WriteSsaSummary(std::ostream& out, ExportFormat format, const RecordView& summary,
                                  const RecordView& systemRecord, const RecordView& setup)
{
    if (!Usable(out) || summary.IsEmpty())
        return 1;
    SsaSummary(out, IsText(format), summary, systemRecord, setup).Write();
    return 1;
}

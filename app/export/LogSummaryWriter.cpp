/*
 * Writes the LOG summary export through LogSummary, which holds the stream, the layout choice and
 * the three records and reads every value through one LogSummaryValues. Write fixes the order of
 * the blocks, and that order differs between the two layouts. Each block sets the precision it
 * needs on the shared stream before writing, because earlier blocks leave theirs behind. CellLine
 * writes each line as padded text or as CSV fields, so most helpers describe both layouts at once.
 */
#include <iomanip>
#include <optional>
#include <string>

#include "ExportCells.h"
#include "ISMSetup.h"
#include "KeptRecordFields.h"
#include "LOGSetup.h"
#include "LogSummaryValues.h"
#include "ReportNumbers.h"
#include "ReportWriter.h"
#include "SetupValueTexts.h"
#include "SummaryCodes.h"
#include "SummaryTableSupport.h"
#include "SummaryWriterSupport.h"

namespace {

class LogSummary {
public:
    LogSummary(std::ostream& out, bool text, const RecordView& summary, const RecordView& setup,
               const RecordView& system)
        : m_out(out), m_text(text), m_summary(summary), m_setup(setup), m_system(system), m_values(summary, setup)
    {
    }

    void Write()
    {
        // Left alignment and fixed notation hold for every block; only the precision changes along
        // the way.
        m_out << std::setiosflags(std::ios::left) << std::setiosflags(std::ios::fixed) << std::setprecision(1);
        Headings();
        Pairs();
        // In text the occurrences follow the pairs directly, then the Ln and day-night lines; CSV
        // puts an empty line first and writes the Ln lines only after the wind lines.
        if (m_text) {
            Occurrences();
            m_out << std::endl;
            LnLines();
            DayNight();
        } else {
            m_out << std::endl;
            Occurrences();
            DayNight();
        }
        m_out << std::endl;
        // Wind lines appear only when the LOG setup measured wind.
        if (LogWindMeasured(m_setup))
            WriteWindLines(m_out, m_text, WindValues(m_summary, m_setup, kLogWindSetup));
        if (!m_text) {
            LnLines();
            m_out << std::endl;
        }
        SetupAndCounts();
        m_out << std::endl;
        WriteCalibrationLines(m_out, m_text, CalibrationValues(m_summary, m_system), CalibrationLayout::kLog);
        m_out << std::endl;
        Records();
        m_out << std::endl;
        Memory();
        m_out << std::endl;

        // Precision goes back to 1 before each any-data block, because Memory left it at 2.
        m_out << std::setprecision(1);
        WriteAnyDataBlock(m_out, m_text, AnyDataValues(m_summary, kOverallSet), "Overall Any Data",
                          {.csvBareTitle = true, .csvSplitStartTime = false, .closingEmptyLine = true});
        m_out << std::setprecision(1);
        WriteAnyDataBlock(m_out, m_text, AnyDataValues(m_summary, kCurrentSet), "Current Any Data",
                          {.csvBareTitle = false, .csvSplitStartTime = false, .closingEmptyLine = false});
    }

private:
    CellLine Line() const { return CellLine(m_out, m_text); }
    bool HasSetup() const { return m_values.HasSetup(); }

    void Headings()
    {
        // The first heading is padded to 40 characters in text; CSV puts two empty fields between
        // the headings instead.
        Line().Left(40, "Overall Measurement").CsvEmpty().CsvEmpty().Left(0, "Current Measurement").End();
        // Text: a rule of minus signs under each heading.
        if (m_text) {
            // 39 minus signs under each heading, joined by one blank, so that each rule sits under
            // its own column.
            const std::string rule(39, '-');
            Line().Cell(0, rule).Cell(0, " ").Cell(0, rule).End();
        }
    }

    // The Overall value and the Current value of one line.
    template <class T>
    void Pair(const std::string& overallLabel, const T& overall, const std::string& currentLabel, const T& current)
    {
        // In text each set takes an 18-character label and a value right-aligned in 20, with a
        // 2-character gap between sets; CSV puts an empty field there instead.
        Line()
            .Left(18, overallLabel)
            .Right(20, overall)
            .TextOnly(std::ios::right, 2, " ")
            .CsvEmpty()
            .Left(18, currentLabel)
            .Right(20, current)
            .AlignLeft()
            .End();
    }
    // "85 dB" in the text layout, "85" in CSV.
    std::string Decibels(int value) const { return std::to_string(value) + (m_text ? " dB" : ""); }
    template <class Read>
    void PairOfSets(const char* label, Read read)
    {
        // The same label and reader serve both sets, overall first.
        Pair(label, read(kOverallSet), label, read(kCurrentSet));
    }

    void Pairs()
    {
        const uint32_t overallStart = m_values.Start(kOverallSet);
        const uint32_t currentStart = m_values.Start(kCurrentSet);
        // CSV splits each start time into a date field and a clock field; the text layout keeps
        // one date-and-time text per set.
        if (m_text) {
            Pair("Start Time:", DateTimeText(overallStart), "Start Time", DateTimeText(currentStart));
        } else {
            Line()
                .CsvOnly("Start Time:")
                .CsvOnly(DateText(overallStart))
                .CsvOnly(ClockText(overallStart))
                .CsvOnly("Start Time")
                .CsvOnly(DateText(currentStart))
                .CsvOnly(ClockText(currentStart))
                .End();
        }
        Pair("Elapsed Time:", DurationText(m_values.Elapsed(kOverallSet)), "Elapsed Time",
             DurationText(m_values.Elapsed(kCurrentSet)));
        Pair(AverageLabel(kOverallSet) + ":", MeasuredLevel{m_values.Average(kOverallSet)},
             AverageLabel(kCurrentSet) + ":", MeasuredLevel{m_values.Average(kCurrentSet)});
        PairOfSets("SEL:", [&](const MeasurementSet& set) { return MeasuredLevel{m_values.Sel(set)}; });
        // Dose and projected dose get two decimals in text only, and the stream keeps precision 2
        // until Occurrences sets 1.
        if (m_text)
            m_out << std::setprecision(2);
        PairOfSets("Dose:", [&](const MeasurementSet& set) { return m_values.Dose(set); });
        PairOfSets("Proj. Dose:", [&](const MeasurementSet& set) { return m_values.ProjectedDose(set); });
        PairOfSets("Threshold:", [&](const MeasurementSet& set) { return Decibels(m_values.Threshold(set)); });
        PairOfSets("Criterion:", [&](const MeasurementSet& set) { return Decibels(m_values.Criterion(set)); });
        // Without a setup the rate is an empty text on both sides.
        PairOfSets("Exchange Rate:", [&](const MeasurementSet& set) {
            const std::optional<int> rate = m_values.ExchangeRate(set);
            return rate ? Decibels(*rate) : std::string();
        });
    }

    std::string AverageLabel(const MeasurementSet& set) const
    {
        // Each set's label is cut to that set's own averageLabelLength.
        return m_values.AverageLabel(set, set.averageLabelLength);
    }

    // A level with the time it occurred, of both sets: one line in the text
    // layout, a level line and a date-and-time line in CSV.
    void Occurrence(const char* label, const char* occurredLabel,
                    LevelAt (LogSummaryValues::*read)(const MeasurementSet&) const)
    {
        // read points to one of the LevelAt readers, so Min, Max, Peak-1 and Peak-2 share this
        // layout.
        const LevelAt overallAt = (m_values.*read)(kOverallSet);
        const LevelAt currentAt = (m_values.*read)(kCurrentSet);
        const MeasuredLevel overall{overallAt.level};
        const MeasuredLevel current{currentAt.level};
        const uint32_t overallTime = overallAt.time;
        const uint32_t currentTime = currentAt.time;
        if (m_text) {
            Line()
                .Left(8, label)
                .Right(5, overall)
                .Right(25, DateTimeText(overallTime))
                .Right(2, "")
                .Left(8, label)
                .Right(5, current)
                .Right(25, DateTimeText(currentTime))
                .AlignLeft()
                .End();
            return;
        }
        // CSV writes two lines: the levels with an empty field between the sets, then the label,
        // date and clock of each set with no empty field between them.
        Line().CsvOnly(label).CsvOnly(overall).CsvEmpty().CsvOnly(label).CsvOnly(current).End();
        Line()
            .CsvOnly(occurredLabel)
            .CsvOnly(DateText(overallTime))
            .CsvOnly(ClockText(overallTime))
            .CsvOnly(occurredLabel)
            .CsvOnly(DateText(currentTime))
            .CsvOnly(ClockText(currentTime))
            .End();
    }

    void Occurrences()
    {
        // Precision 1 again, because Pairs left 2 in the text layout.
        m_out << std::setprecision(1);
        Occurrence("Min:", "Min Occurred:", &LogSummaryValues::Min);
        Occurrence("Max:", "Max Occurred:", &LogSummaryValues::Max);
        Occurrence("Peak-1:", "Peak-1 Occurred:", &LogSummaryValues::Peak1);
        Occurrence("Peak-2:", "Peak-2 Occurred:", &LogSummaryValues::Peak2);
    }

    // The Ln start level and the six Ln's of the measurement.
    void LnLines()
    {
        // Without a setup record the start level is unknown: the value stays empty.
        const std::optional<int> startLevel = m_values.LnStartLevel();
        // With a setup the start level is written through LnStartLevelText, right-aligned in 20
        // after an 18-character label.
        const std::string start = startLevel ? LnStartLevelText(*startLevel) : "";
        Line().Left(18, "Ln Start Level:").Right(20, start).End();
        // Each Ln line shows its percentile to two decimals through FormatFixed: a percentile of
        // 10 gives "(10.00)" in text and "L10.00" in CSV; the level is already text from
        // LevelText.
        for (size_t i = 0; i < LogSummaryValues::kLnCount; ++i) {
            const float percentile = m_values.LnPercentile(i);
            const std::string level = LevelText(m_values.LnLevel(i));
            m_out << std::setprecision(2);
            if (m_text) {
                Line().Right(3, "L").Right(8, "(" + FormatFixed(percentile, 2) + ")").Right(6, level).End();
            } else {
                CellLine line = Line();
                line.CsvOnly("L" + FormatFixed(percentile, 2));
                m_out << std::setprecision(1);
                line.CsvOnly(level).End();
            }
        }
    }

    void DayNight()
    {
        // Precision 1 again, because the Ln lines leave 2 in text and 1 in CSV.
        m_out << std::setprecision(1);
        const struct {
            const char* label;
            float level;
        } lines[] = {{"LDN:", m_values.Ldn()}, {"CNEL:", m_values.Cnel()}, {"Overall Leq:", m_values.OverallLeq()}};
        for (const auto& line : lines)
            Line().Left(12, line.label).Right(6, LevelText(line.level)).End();
    }

    // One exceedance level of the setup with how often it was exceeded.
    void Exceedance(const char* label, double level, int32_t count)
    {
        // The level is right-aligned in 6 at the stream's current precision, so callers set the
        // precision first.
        Line()
            .Left(25, label)
            .Right(6, level)
            .Right(10, "")
            .Left(10, "Exceeded:")
            .Left(0, count)
            .Right(6, "times")
            .End();
    }

    void SetupAndCounts()
    {
        std::string detector;
        // The detector and weighting texts come from setup codes only when a setup exists;
        // otherwise both lines carry only their labels.
        if (HasSetup())
            ISMSetup::GetDetectorText(m_values.DetectorCode(), detector);
        Line().Left(12, "Detector:").Left(0, detector).End();
        if (HasSetup()) {
            std::string weighting;
            LOGSetup::FreqWeightingText(m_values.WeightingCode(), weighting);
            Line().Left(12, "Weighting:").Left(0, weighting).End();
        } else {
            Line().Left(12, "Weighting:").End();
        }

        // Without a setup the export writes the levels and the hysteresis as 0.
        m_out << std::setprecision(2);
        // Level 1 is written with two decimals and the other three levels with none: a level 1 of
        // 85 appears as 85.00 and a level 2 of 85 as 85.
        Exceedance("SPL Exceedance Level 1:", m_values.SplExceedanceLevel1().value_or(0.0f),
                   m_values.SplExceedances1());
        m_out << std::setprecision(0);
        Exceedance("SPL Exceedance Level 2:", m_values.SplExceedanceLevel2().value_or(0), m_values.SplExceedances2());
        Exceedance("Peak-1 Exceedance Level:", m_values.Peak1ExceedanceLevel().value_or(0),
                   m_values.Peak1Exceedances());
        Exceedance("Peak-2 Exceedance Level:", m_values.Peak2ExceedanceLevel().value_or(0),
                   m_values.Peak2Exceedances());
        // Hysteresis, overloads and the pause count share an 18-character label and a value
        // right-aligned in 10, and the stream still holds precision 0 from the exceedance lines.
        Line().Left(18, "Hysteresis:").Right(10, m_values.Hysteresis().value_or(0)).AlignLeft().End();
        Line().Left(18, "Overloaded:").Right(10, m_values.Overloads()).AlignLeft().End();
        Line()
            .Left(18, "Pause Count:")
            .Right(10, m_values.Pauses())
            .Right(13, "")
            .Left(12, "Pause Time:")
            .Right(10, DurationText(m_values.PausedTime()))
            .AlignLeft()
            .End();
    }

    void Records()
    {
        // Each line pairs a record kind's on/off status with the number of such records; CSV puts
        // an empty field between the two halves.
        Line()
            .Left(20, "Interval Records:")
            .Left(21, SwitchStatus(m_values.IntervalRecordsOn()))
            .CsvEmpty()
            .Left(26, "Number Interval Records:")
            .Right(10, m_values.IntervalRecords())
            .AlignLeft()
            .End();
        Line()
            .Left(20, "Time History:")
            .Left(21, SwitchStatus(m_values.HistoryRecordsOn()))
            .CsvEmpty()
            .Left(26, "Number History Records:")
            .Right(10, m_values.HistoryRecords())
            .AlignLeft()
            .End();
    }

    void Memory()
    {
        // The export writes the counts unsigned.
        const uint32_t size = static_cast<uint32_t>(m_values.MemorySize());
        const uint32_t free = static_cast<uint32_t>(m_values.FreeMemory());
        const std::optional<double> share = m_values.PercentFree();
        Line().Left(18, "J57 Memory:").Right(10, size).AlignLeft().End();
        // Precision 2 sets the percentage's decimals in the text layout.
        m_out << std::setprecision(2);
        CellLine line = Line();
        line.Left(18, "Free Memory:").Right(10, free).Right(13, "").Left(14, "Percent Free:");
        if (!share) {
            // An instrument that reports no memory has no share of it free.
            line.TextOnly(std::ios::right, 6, " --- ").TextOnly(std::ios::left, 0, "  ").CsvOnly(" --- ");
        } else {
            // With a share, text writes the number at the stream's two decimals followed by "% ",
            // and CSV writes a FormatFixed text: 12.5 becomes "12.50%".
            line.TextOnly(std::ios::right, 6, *share)
                .TextOnly(std::ios::left, 0, "% ")
                .CsvOnly(FormatFixed(*share, 2) + "%");
        }
        line.AlignLeft().End();
        Line()
            .Left(18, "Battery Level:")
            .Right(10, m_values.Battery())
            .Right(13, "")
            .Left(8, "Source:")
            .Left(6, m_values.PowerSource())
            .End();
    }

    // The stream and the records are held by reference, so a LogSummary must not outlive the
    // objects it was built from.
    std::ostream& m_out;
    const bool m_text;
    const RecordView& m_summary;
    const RecordView& m_setup;
    const RecordView& m_system;
    // Built once from the summary and setup; every block reads its values through it.
    const LogSummaryValues m_values;
};

}  // namespace

int ReportWriter::WriteLogSummary(std::ostream& out, ExportFormat format, const RecordView& summary,
                                  const RecordView& setup, const RecordView& systemRecord)
{
    // An unusable stream or an empty summary writes nothing but still returns 1, like the other
    // writers shown.
    if (!Usable(out) || summary.IsEmpty())
        return 1;
    // The LogSummary is a temporary that lives only for this statement, which its reference
    // members require.
    LogSummary(out, IsText(format), summary, setup, systemRecord).Write();
    return 1;
}

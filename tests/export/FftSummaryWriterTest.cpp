// The FFT analyser's summary.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "KeptRecordFields.h"
#include "ReportWriter.h"
#include "SummaryRecordFixture.h"
#include "WriterTestSupport.h"

using summaryfixture::kStart;
using testsupport::OutputRecordBuilder;
using writertest::Lines;
using writertest::Written;

namespace {

// An hour's measurement whose spectrum rises 0.25 dB a line from 10 dB;
// line 5 was not measured.
OutputRecordBuilder FftSummaryRecord()
{
    OutputRecordBuilder record(55);
    // The elapsed 3600 s and an end time 3600 s after the start give the run time 01:00:00 and the
    // end time 15:05:09 that the layouts expect.
    record.F32(kCurrentSet.elapsed, 3600.0f).U32(kOverallSet.start, kStart)
        .U32(SummaryFields::kFftEndTime, kStart + 3600);
    record.FloatRamp(SummaryFields::kFftSpectrum, 401, 10.0f, 0.25f).F32(SummaryFields::kFftSpectrum + 4 * 5, 999.0f);
    return record;
}

// 0 - 200 Hz, Hanning, overload skip on, an average count stored as 0xFFFE.
OutputRecordBuilder FftSetupRecord(int bandwidth = 0, int window = 1)
{
    // Bandwidth index 0 reads as 0 - 200 Hz, window 1 as Hanning and overload skipping 1 as
    // Enabled. The average count 0xFFFE is printed as -2, read as a signed 16-bit value.
    return OutputRecordBuilder(63).I16(FftSetupFields::kBandwidthIndex, bandwidth).I16(FftSetupFields::kWindow, window)
        .I16(FftSetupFields::kOverloadSkipping, 1).U16(FftSetupFields::kAverageCount, 0xFFFE);
}

// Writes the summary built by FftSummaryRecord against the given setup view and returns the text
// written.
std::string Summary(ExportFormat format, const RecordView& setup)
{
    return Written([&](ReportWriter& writer, std::ostream& out) {
        // Set before the call so the writer meets the stream as it would after the header. The
        // expected CSV cells show three decimals.
        out << std::setprecision(3);  // as the common header leaves it
        writer.WriteFftSummary(out, format, writertest::View(FftSummaryRecord()), setup);
    });
}

// getline drops each newline, so text ending in a newline gives no empty last element, while blank
// lines inside stay as empty strings. Indices into the result are output line numbers.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(FftSummaryWriter, TextLayout)
{
    const auto setup = FftSetupRecord();
    const std::string text = Summary(kTextFormat, writertest::View(setup));
    const std::string head = Lines({
        "Overall Measurement",
        "Start Time:    09-Jun-2003 14:05:09 End Time:  09-Jun-2003 15:05:09",
        "Run Time:      01:00:00            ",
        "",
        "Bandwidth:     0 - 200 Hz          ",
        "Average Count: -2",
        "Window:        Hanning",
        "Overload Skip: Enabled",
        "",
        "Freq. Hz  Level dB  Freq. Hz  Level dB Freq. Hz Level dB Freq. Hz Level dB Freq. Hz Level dB",
        "  0.0    10.00",
        "  0.5    10.25     40.5    30.25     80.5    50.25    120.5    70.25    160.5    90.25    ",
    });
    EXPECT_EQ(text.substr(0, head.size()), head);
    const auto lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 91u);
    EXPECT_EQ(lines[15], "  2.5     ---      42.5    31.25     82.5    51.25    122.5    71.25    162.5    91.25    ");
    EXPECT_EQ(lines[90], " 40.0    30.00     80.0    50.00    120.0    70.00    160.0    90.00    200.0   110.00    ");
}

// CSV writes one spectrum line per row with three decimals. The 10 lines before the spectrum plus
// 401 rows give 411, so output line k + 10 is spectrum line k.
TEST(FftSummaryWriter, CsvLayout)
{
    const auto setup = FftSetupRecord();
    const std::string csv = Summary(kCsvFormat, writertest::View(setup));
    const std::string head = Lines({
        "\"Overall Measurement\",",
        "\"Start Time:\",\"09-Jun-2003 14:05:09\",\"End Time:\",\"09-Jun-2003 15:05:09\",",
        "\"Run Time:\",\"01:00:00\",",
        "",
        "\"Bandwidth:\",\"0 - 200 Hz\",",
        "\"Average Count:\",\"-2\",",
        "\"Window:\",\"Hanning\",",
        "\"Overload Skip:\",\"Enabled\",",
        "",
        "\"Freq. Hz\",\"Level dB\",",
        "\"0.000\",\"10.000\",",
        "\"0.500\",\"10.250\",",
    });
    EXPECT_EQ(csv.substr(0, head.size()), head);
    const auto lines = SplitLines(csv);
    ASSERT_EQ(lines.size(), 411u);
    EXPECT_EQ(lines[15], "\"2.500\",\" --- \",");  // the stored mark reads as no value
    EXPECT_EQ(lines[410], "\"200.000\",\"110.000\",");
}

TEST(FftSummaryWriter, WidestBandwidthAndAWindowOutsideTheTable)
{
    const auto setup = FftSetupRecord(6, 3);
    const auto lines = SplitLines(Summary(kTextFormat, writertest::View(setup)));
    ASSERT_EQ(lines.size(), 91u);
    EXPECT_EQ(lines[4], "Bandwidth:     0 - 20K Hz          ");
    EXPECT_EQ(lines[6], "Window:        ");
    EXPECT_EQ(lines[90].substr(lines[90].size() - 22), "    20000   110.00    ");
    EXPECT_EQ(lines[90].substr(0, 5), " 4000");
}

TEST(FftSummaryWriter, WithoutTheBandwidthTheFrequenciesAreEmpty)
{
    // The line frequencies depend on the bandwidth; the levels are still
    // written, beside empty frequency cells.
    const auto unknownBandwidth = FftSetupRecord(7);
    // Both an empty setup view and bandwidth index 7 leave the bandwidth value and every frequency
    // cell blank, while the levels keep their columns.
    for (const auto& setup : {RecordView(), writertest::View(unknownBandwidth)}) {
        const auto lines = SplitLines(Summary(kTextFormat, setup));
        ASSERT_EQ(lines.size(), 91u);
        EXPECT_EQ(lines[4], "Bandwidth:                         ");
        EXPECT_EQ(lines[10], "         10.00");
        EXPECT_EQ(lines[90].substr(lines[90].size() - 22), std::string(12, ' ') + "110.00    ");
    }
    // Without a setup, CSV keeps each label with an empty value cell, and each spectrum row starts
    // with an empty frequency field.
    const auto empty = Summary(kCsvFormat, RecordView());
    EXPECT_NE(empty.find("\"Window:\",\"\",\n\"Overload Skip:\",\"\",\n\n"), std::string::npos);
    EXPECT_NE(empty.find("\"Freq. Hz\",\"Level dB\",\n\"\",\"10"), std::string::npos);
    EXPECT_NE(empty.find("\n\"\",\"110"), std::string::npos);
}

TEST(FftSummaryWriter, NothingForAFailedStreamOrAMissingSummary)
{
    const auto setup = FftSetupRecord();
    // An empty summary view writes nothing even with a setup. With Written's flag set to true, the
    // full records give no text either.
    EXPECT_EQ(Written([&](ReportWriter& writer, std::ostream& out) {
                  writer.WriteFftSummary(out, kTextFormat, RecordView(), writertest::View(setup));
              }),
              "");
    EXPECT_EQ(Written(
                  [&](ReportWriter& writer, std::ostream& out) {
                      writer.WriteFftSummary(out, kCsvFormat, writertest::View(FftSummaryRecord()),
                                             writertest::View(setup));
                  },
                  true),
              "");
}

// The histogram tables, the Ln table under interval rows and the
// statistics behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "HistogramStats.h"
#include "TableWriterFixtures.h"

using namespace tablefixture;

namespace {

// A peak histogram from 60 dB with 240 samples at 32 a second: 32 below
// 70 dB, 64 at 70, 16 at 71, 48 at 72 and 80 above 72 (at 80 dB).
void FillPeak(PkHistMgr& peak, int low, int high)
{
    // Bins are 1 dB apart from the base level 60, so bins 5, 10, 11, 12 and 20 are 65, 70, 71, 72
    // and 80 dB. Their counts add to the 240 total set below.
    std::array<uint32_t, 128> counts{};
    counts[5] = 32;
    counts[10] = 64;
    counts[11] = 16;
    counts[12] = 48;
    counts[20] = 80;
    for (int i = 0; i < 128; ++i)
        peak.AddBin(HistogramRec(60.0f + i, counts[static_cast<size_t>(i)], counts[static_cast<size_t>(i)] / 2.4f, 0));
    peak.SetBaseLevel(60);
    peak.SetTotalCount(240);
    // The level range picks the rows. With 70 to 72 there is one row each for 70, 71 and 72 dB;
    // lower bins are summed into the < row and higher ones into the > row.
    peak.SetLevelRange(low, high);
}

// An SPL histogram of 1280 bins of 0.1 dB from 0 dB, one sample at 50 dB.
void FillSpl(SplHistMgr& spl)
{
    // Bin 500 is 50 dB and holds the only sample, 100 percent of a total of one.
    for (int i = 0; i < SplHistMgr::kBins; ++i)
        spl.AddBin(HistogramRec(0.1f * i, i == 500 ? 1 : 0, i == 500 ? 100.0f : 0.0f, 1));
    spl.SetTotalCount(1);
    spl.SetLevelRange(45, 95);
}

// Holds the three histograms the writer takes together. One left without bins is left out of the
// output, as the peak-only test shows.
struct Histograms {
    SplHistMgr spl;
    PkHistMgr peak;
    PkHistMgr uwPeak;
    std::string Write(ExportFormat format)
    {
        return Written([&](std::ostream& out) { ReportWriter().WriteHistograms(out, format, spl, peak, uwPeak); });
    }
};

// Counts newline characters, so the result is the number of complete lines.
size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// Used with base level 15, bin i is 15 + i dB. The four counts add to 144, so 32 is 22.22 percent,
// 64 is 44.44 and 16 is 11.11.
std::array<uint32_t, 128> LnBins()
{
    std::array<uint32_t, 128> bins{};
    bins[20] = 32;  // 35 dB, below the 45 dB low limit
    bins[30] = 64;  // 45 dB
    bins[89] = 32;  // 104 dB: still in the 95 dB row
    bins[90] = 16;  // 105 dB: above
    return bins;
}

// Writes the Ln table of LnBins at base level 15 with the given row count and samples per second.
// A row's duration is its count over that rate.
std::string LnTable(ExportFormat format, int rowCount, int countsPerSecond)
{
    const auto bins = LnBins();
    return Written([&](std::ostream& out) {
        out << std::fixed;  // as the interval heading leaves it
        ReportWriter().WriteLnTableHistogram(out, format, rowCount, bins.data(), 15, countsPerSecond);
    });
}

}  // namespace

TEST(HistogramTablesWriter, OnlyThePeakHistogramInBothLayouts)
{
    ScopedProfile profile;
    Histograms h;
    FillPeak(h.peak, 70, 72);
    // Durations are counts over 32 samples a second: 64 gives 2.0 s and 80 gives 2.5 s. The peak
    // section opens with an empty line even when it is the first written. In CSV the < and >
    // labels carry no space after the sign.
    EXPECT_EQ(h.Write(kTextFormat),
              "\n"
              "Peak Histogram\n"
              " Level       Count   Percent    Duration\n"
              "< 70.0          32    13.33%  00:00:01.0\n"
              "  70.0          64    26.67%  00:00:02.0\n"
              "  71.0          16     6.67%  00:00:00.5\n"
              "  72.0          48    20.00%  00:00:01.5\n"
              "> 72.0          80    33.33%  00:00:02.5\n");
    EXPECT_EQ(h.Write(kCsvFormat),
              "\n"
              "\"Peak Histogram\",\n"
              "\"Level\",\"Count\",\"Percent\",\"Duration\",\n"
              "\"<70.0\",\"32\",\"13.33%\",\"00:00:01.0\",\n"
              "\"70.0\",\"64\",\"26.67%\",\"00:00:02.0\",\n"
              "\"71.0\",\"16\",\"6.67%\",\"00:00:00.5\",\n"
              "\"72.0\",\"48\",\"20.00%\",\"00:00:01.5\",\n"
              "\">72.0\",\"80\",\"33.33%\",\"00:00:02.5\",\n");
}

TEST(HistogramTablesWriter, SplStepsFromTheProfileAndAllThreeSections)
{
    ScopedProfile profile;
    Histograms h;
    FillSpl(h.spl);
    FillPeak(h.peak, 100, 101);
    FillPeak(h.uwPeak, 70, 72);
    // No profile values: 1 dB steps, 51 range rows.
    std::string text = h.Write(kTextFormat);
    // SPL comes first with no blank line before it. Its title and column heading are followed by
    // the < row at index 2, range rows 45 to 95 at indices 3 to 53 and the > row at 54.
    EXPECT_EQ(Lines(text, 0, 3), "SPL Histogram\n Level       Count   Percent    Duration\n< 45.0           0     0.00%"
                                 "  00:00:00.0\n  45.0           0     0.00%  00:00:00.0\n");
    // The peak section takes a blank line, a title and a heading before its rows start at index
    // 58. With the range 100 to 101, all 240 samples lie below 100 dB and fall in the < row: 240
    // over 32 a second is 7.5 s.
    EXPECT_EQ(Lines(text, 53, 61),
              "  95.0           0     0.00%  00:00:00.0\n"
              "> 95.0           0     0.00%  00:00:00.0\n"
              "\n"
              "Peak Histogram\n"
              " Level       Count   Percent    Duration\n"
              "<100.0         240   100.00%  00:00:07.5\n"
              " 100.0           0     0.00%  00:00:00.0\n"
              " 101.0           0     0.00%  00:00:00.0\n"
              ">101.0           0     0.00%  00:00:00.0\n");
    EXPECT_EQ(Lines(text, 62, 64), "\nUnweighted Peak Histogram\n Level       Count   Percent    Duration\n");
    EXPECT_EQ(Lines(h.Write(kCsvFormat), 55, 57),
              "\n\"Peak Histogram\",\n\"Level\",\"Count\",\"Percent\",\"Duration\",\n");

    const struct {
        int splRes;
        size_t rangeRows;
        const char* lastRange;
    } steps[] = {{5, 101, "  95.0"}, {1, 501, "  95.0"}, {20, 26, "  95.0"}};
    // SPLRes is in tenths of a dB. A value of 5 gives 0.5 dB steps and (95 - 45) / 0.5 + 1 = 101
    // range rows; 1 gives 501 and 20 gives 26. Each table adds four lines (title, heading, < and
    // >), and its last range row, at index rows + 2, starts at 95.0.
    for (const auto& step : steps) {
        profile.Set("SPLRes", step.splRes);
        PkHistMgr none;
        // Empty peak histograms write nothing, so the output is the SPL section alone.
        const std::string spl =
            Written([&](std::ostream& out) { ReportWriter().WriteHistograms(out, kTextFormat, h.spl, none, none); });
        EXPECT_EQ(LineCount(spl), step.rangeRows + 4) << step.splRes;
        EXPECT_EQ(Lines(spl, step.rangeRows + 2, step.rangeRows + 2).substr(0, 6), step.lastRange) << step.splRes;
        EXPECT_FLOAT_EQ(h.spl.GetResolution(), step.splRes / 10.0f);
    }
}

TEST(HistogramTablesWriter, NothingToWriteButTheResolutionsAreSet)
{
    ScopedProfile profile;
    // The peak resolutions are whole dB, so 2 and 5 give 2.0 and 5.0, while SPLRes 50 gives 5.0
    // dB. The checks at the end show all three are applied even though nothing is written.
    profile.Set("SPLRes", 50).Set("PeakRes", 2).Set("UwPkRes", 5);
    Histograms h;
    // All three histograms are empty here, so nothing is written.
    EXPECT_EQ(h.Write(kTextFormat), "");
    FillPeak(h.peak, 70, 72);
    ExportStream failed;
    failed.setstate(std::ios::failbit);
    // The failed stream gets nothing, even with a filled peak histogram.
    ReportWriter().WriteHistograms(failed, kCsvFormat, h.spl, h.peak, h.uwPeak);
    EXPECT_EQ(writertest::Plain(failed), "");
    EXPECT_FLOAT_EQ(h.spl.GetResolution(), 5.0f);
    EXPECT_FLOAT_EQ(h.peak.GetResolution(), 2.0f);
    EXPECT_FLOAT_EQ(h.uwPeak.GetResolution(), 5.0f);
}

TEST(LnTableHistogramWriter, DefaultLimitsInBothLayouts)
{
    ScopedProfile profile;
    // With no profile limits the table runs from 45 to 95 dB in 10 dB rows: 35 dB falls below, 104
    // dB in the 95 row and 105 dB above. The row count 10 is two heading lines, the < row, six
    // range rows and the > row.
    EXPECT_EQ(LnTable(kTextFormat, 10, 32),
              "Ln Table Histogram\n"
              " Level       Count   Percent    Duration\n"
              "< 45.0          32    22.22%  00:00:01.0\n"
              "  45.0          64    44.44%  00:00:02.0\n"
              "  55.0           0     0.00%  00:00:00.0\n"
              "  65.0           0     0.00%  00:00:00.0\n"
              "  75.0           0     0.00%  00:00:00.0\n"
              "  85.0           0     0.00%  00:00:00.0\n"
              "  95.0          32    22.22%  00:00:01.0\n"
              "> 95.0          16    11.11%  00:00:00.5\n");
    // At 8 samples a second each duration is four times the one at 32.
    EXPECT_EQ(LnTable(kCsvFormat, 10, 8),
              "\"Ln Table Histogram\",\n"
              "\"Level\",\"Count\",\"Percent\",\"Duration\",\n"
              "\"<45.0\",\"32\",\"22.22%\",\"00:00:04.0\",\n"
              "\"45.0\",\"64\",\"44.44%\",\"00:00:08.0\",\n"
              "\"55.0\",\"0\",\"0.00%\",\"00:00:00.0\",\n"
              "\"65.0\",\"0\",\"0.00%\",\"00:00:00.0\",\n"
              "\"75.0\",\"0\",\"0.00%\",\"00:00:00.0\",\n"
              "\"85.0\",\"0\",\"0.00%\",\"00:00:00.0\",\n"
              "\"95.0\",\"32\",\"22.22%\",\"00:00:04.0\",\n"
              "\">95.0\",\"16\",\"11.11%\",\"00:00:02.0\",\n");
}

TEST(LnTableHistogramWriter, ShortRowCounts)
{
    ScopedProfile profile;
    const std::string head = "Ln Table Histogram\n Level       Count   Percent    Duration\n";
    // A count of zero or less writes nothing. A count of 2 gives the headings, 3 adds the < row
    // and 4 the > row as well; range rows take whatever remains past those four.
    EXPECT_EQ(LnTable(kTextFormat, 0, 32), "");
    EXPECT_EQ(LnTable(kTextFormat, -3, 32), "");
    EXPECT_EQ(LnTable(kTextFormat, 2, 32), head);
    EXPECT_EQ(LnTable(kTextFormat, 3, 32), head + "< 45.0          32    22.22%  00:00:01.0\n");
    EXPECT_EQ(LnTable(kTextFormat, 4, 32),
              head + "< 45.0          32    22.22%  00:00:01.0\n> 95.0          16    11.11%  00:00:00.5\n");
}

// The interval and day reports count the Ln-table lines from the profile
// before any table is written, and the statistics correct the profile when
// they are built: counted before or after, the lines are the table's rows,
// and its range rows end at the high limit.
TEST(LnTableHistogramWriter, TheCountedLinesAreTheRowsOfTheTable)
{
    struct Case {
        int low, high, resolution, baseLevel;
    };
    const Case cases[] = {
        {45, 95, 10, 15},  {45, 98, 10, 15}, {40, 50, 3, 20},   // within the histogram
        {10, 500, 10, 20}, {45, 200, 7, 20}, {45, 200, 10, 20}, // limits outside it
        {10, 60, 4, 20},   {45, 95, 0, 15},  {30, 150, 25, 10}, // resolutions outside 1 to 10
    };
    const auto bins = LnBins();
    for (const Case& c : cases) {
        ScopedProfile profile;
        profile.Set("LnTblLowLimit", c.low).Set("LnTblHighLimit", c.high).Set("LnTblRes", c.resolution);
        // Counts before writing, then checks that the written lines match and that counting again
        // gives the same, even though building the statistics may rewrite the limits in the
        // profile.
        const int counted = LnTableRowCount(true, c.baseLevel);
        const std::string table = Written([&](std::ostream& out) {
            ReportWriter().WriteLnTableHistogram(out, kTextFormat, counted, bins.data(), c.baseLevel, 32);
        });
        EXPECT_EQ(LineCount(table), static_cast<size_t>(counted)) << c.low << " " << c.high << " " << c.resolution;
        EXPECT_EQ(LnTableRowCount(true, c.baseLevel), counted) << c.low << " " << c.high << " " << c.resolution;

        const HistogramStats stats(bins.data(), c.baseLevel, 32);
        EXPECT_EQ(stats.GetTableRowCount(), counted);
        float lastRange = 0, above = 0, unused = 0;
        int count = 0;
        // Range rows number the count less four, so counted - 5 is the last one's index. The > row
        // stands at that row's level or above it, by less than one resolution step.
        stats.GetRangeRow(counted - 5, &lastRange, &count, &unused, &unused);
        stats.GetAboveRow(&above, &count, &unused, &unused);
        EXPECT_LE(lastRange, above) << c.low << " " << c.high << " " << c.resolution;
        EXPECT_LT(above, lastRange + static_cast<float>(stats.GetResolution()))
            << c.low << " " << c.high << " " << c.resolution;
    }
}

TEST(HistogramStats, LimitsOutsideTheHistogramAreCorrectedInTheProfile)
{
    ScopedProfile profile;
    std::array<uint32_t, 128> bins{};
    bins[127] = 5;
    profile.Set("LnTblLowLimit", 10).Set("LnTblHighLimit", 500);
    // Bin 0 is 20 dB and bin 127 is 147 dB. A low limit under the base is raised to it, index 0.
    // The high index is the last 10-bin step from the low index that lies inside the bins, 120,
    // stored back as 140 dB.
    HistogramStats low(bins.data(), 20, 32);
    EXPECT_EQ(low.GetLowIndex(), 0);
    EXPECT_EQ(profile.Get("LnTblLowLimit"), 20);
    EXPECT_EQ(low.GetHighIndex(), 128 - 128 % 10);
    EXPECT_EQ(profile.Get("LnTblHighLimit"), 140);

    profile.Set("LnTblLowLimit", 45).Set("LnTblHighLimit", 200);
    // From low index 25 the steps run 25, 35 and on up to 125, since 135 passes bin 127, so the
    // high limit becomes 145 dB.
    HistogramStats high(bins.data(), 20, 32);
    EXPECT_EQ(high.GetHighIndex(), 125);
    EXPECT_EQ(profile.Get("LnTblHighLimit"), 145);
    // The last range row reaches the top bin: nothing is left above it, and
    // the row still stands at the high limit.
    float level = -1, percent = -1, time = -1;
    int count = -1;
    high.GetAboveRow(&level, &count, &percent, &time);
    EXPECT_EQ(count, 0);
    EXPECT_FLOAT_EQ(level, 145.0f);
    EXPECT_FLOAT_EQ(percent, 0.0f);
    EXPECT_FLOAT_EQ(time, 0.0f);

    // A stored resolution is brought into the range 1 to 10: 0 gives 1, 15 gives 10 and 5 stays.
    for (auto [stored, used] : {std::pair{0, 1}, {15, 10}, {5, 5}}) {
        profile.Set("LnTblRes", stored);
        EXPECT_EQ(HistogramStats(bins.data(), 20, 32).GetResolution(), used);
    }
}

// Every bin full (0xFFFFFFFF counts): the sums of the rows pass 32 bits.
// Counts stop at the largest int; percentages and times come from the whole
// sums. Bin 0 is 20 dB, rows of 10 dB from 45 dB to 95 dB.
TEST(HistogramStats, FullBinsAreSummedWhole)
{
    ScopedProfile profile;
    profile.Set("LnTblLowLimit", 45).Set("LnTblHighLimit", 95).Set("LnTblRes", 10);
    std::array<uint32_t, 128> bins;
    bins.fill(0xFFFFFFFFu);
    // Low 45 dB is index 25 and high 95 dB is index 75. The 95 row spans bins 75 to 84, leaving
    // bins 85 to 127, 43 of them, for the > row.
    const HistogramStats stats(bins.data(), 20, 32);
    struct Row {
        const char* name;
        int range;  // the range row, or -1 below and -2 above
        float level;
        float percent;  // bins of the row of 128
        double seconds;  // bins x 4294967295 / 32
    };
    const Row rows[] = {
        {"below", -1, 45.0f, 19.53125f, 3355443199.21875},    // 25 bins
        {"first range", 0, 45.0f, 7.8125f, 1342177279.6875},  // 10 bins
        {"last range", 4, 85.0f, 7.8125f, 1342177279.6875},
        {"above", -2, 95.0f, 33.59375f, 5771362302.65625},  // 43 bins
    };
    for (const Row& r : rows) {
        float level = 0, percent = 0, time = 0;
        int count = 0;
        if (r.range == -1)
            stats.GetBelowRow(&level, &count, &percent, &time);
        else if (r.range == -2)
            stats.GetAboveRow(&level, &count, &percent, &time);
        else
            stats.GetRangeRow(r.range, &level, &count, &percent, &time);
        EXPECT_FLOAT_EQ(level, r.level) << r.name;
        // Each row's sum passes the int range, so the count is held at 2147483647 while percent
        // and time use the full sum: 25 bins give 25 / 128 = 19.53125 percent.
        EXPECT_EQ(count, 2147483647) << r.name;
        EXPECT_FLOAT_EQ(percent, r.percent) << r.name;
        EXPECT_FLOAT_EQ(time, static_cast<float>(r.seconds)) << r.name;
    }
}

TEST(HistogramStats, RowsOfAnEmptyHistogramAndNoSampleRate)
{
    ScopedProfile profile;
    std::array<uint32_t, 128> bins{};
    const HistogramStats empty(bins.data(), 15, 32);
    float level = 1, percent = 1, time = 1;
    int count = 1;
    // With base 15, range row 2 stands at 45 + 2 × 10 = 65 dB. With no samples, percent and time
    // come out as zero.
    empty.GetRangeRow(2, &level, &count, &percent, &time);
    EXPECT_EQ(count, 0);
    EXPECT_FLOAT_EQ(level, 65.0f);
    EXPECT_FLOAT_EQ(percent, 0.0f);
    EXPECT_FLOAT_EQ(time, 0.0f);

    bins[40] = 10;
    // Bin 40 is 55 dB, in range row 1. With no sample rate the count and percent are kept and the
    // time is zero.
    const HistogramStats noRate(bins.data(), 15, 0);
    noRate.GetRangeRow(1, &level, &count, &percent, &time);
    EXPECT_EQ(count, 10);
    EXPECT_FLOAT_EQ(percent, 100.0f);
    EXPECT_FLOAT_EQ(time, 0.0f);
}

TEST(HistogramStats, TheAboveRowStandsAtTheHighLimitNearTheTopBin)
{
    ScopedProfile profile;
    std::array<uint32_t, 128> bins{};
    bins[127] = 8;
    bins[0] = 8;
    struct Case {
        int highLimit;
        int count;  // of the bins above the last range row
    };
    // Bin 0 is 20 dB, bin 127 147 dB; rows of 10 dB from the high limit.
    for (Case c : {Case{137, 8}, Case{138, 0}, Case{140, 0}, Case{147, 0}}) {
        profile.Set("LnTblLowLimit", 45).Set("LnTblHighLimit", c.highLimit).Set("LnTblRes", 10);
        float level = -1, percent = -1, time = -1;
        int count = -1;
        // At 137 the last range row spans bins 117 to 126, so bin 127 is above: 8 of 16 samples,
        // 50 percent, one second at 8 a second. From 138 up the last row reaches bin 127 and
        // nothing is left above. High limits inside the histogram keep their level as given.
        HistogramStats(bins.data(), 20, 8).GetAboveRow(&level, &count, &percent, &time);
        EXPECT_FLOAT_EQ(level, static_cast<float>(c.highLimit)) << c.highLimit;
        EXPECT_EQ(count, c.count) << c.highLimit;
        EXPECT_FLOAT_EQ(percent, c.count ? 50.0f : 0.0f) << c.highLimit;
        EXPECT_FLOAT_EQ(time, c.count / 8.0f) << c.highLimit;
    }
}

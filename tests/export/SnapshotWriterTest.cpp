// The ZU-Reru and FFT snapshot records.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <memory>

#include "KeptRecordFields.h"
#include "StreamedRecordFields.h"
#include "WriterTestSupport.h"

using namespace writertest;
using testsupport::OutputRecordBuilder;

namespace {

// Epoch seconds, one stamp outside summer time and one inside it. The tests can then see the
// summer stamp printed an hour earlier and the winter stamp printed unchanged.
constexpr uint32_t kJan2nd2004 = 1073041200;   // 02-Jan-2004 12:00:00 in Berlin (winter time)
constexpr uint32_t kJune9th2003 = 1055160309;  // 09-Jun-2003 14:05:09 in Berlin (summer time)

std::unique_ptr<SnapRec> Snapshot(const OutputRecordBuilder& r, int subKind)
{
    // Each record is tagged with subKind. The FFT record given to the TAL writer further down gets
    // the tonality layout, so in these tests the layout follows the tag.
    return std::make_unique<SnapRec>(RecordView(r.Bytes().data(), r.Bytes().size()), subKind);
}

// Output records of the snapshot kinds, fields by their names.
OutputRecordBuilder SnapshotHeader(int kind, uint32_t number, uint32_t time)
{
    OutputRecordBuilder r(kind);
    // Only the number and time shared by every snapshot kind are set here; each kind's builder
    // adds its own fields afterwards.
    r.U32(SnapshotFields::kRecordNumber, number).U32(SnapshotFields::kTime, time);
    return r;
}

std::unique_ptr<SnapRec> SlmSnapshot(uint32_t number, uint32_t time)
{
    auto r = SnapshotHeader(66, number, time);
    r.FloatRamp(TalSlmSnapshotFields::kSplTable, 9, 60, 1);  // SPL, weighting x 3 + detector
    // Lmax uses the same index as SPL. Lmax (fast) with C weighting is index 1 × 3 + 1 = 4, so it
    // reads 70 + 4 = 74; SPL (slow) A, C and flat are indices 0, 3 and 6, giving 60, 63 and 66.
    r.FloatRamp(TalSlmSnapshotFields::kLmaxTable, 9, 70, 1);
    r.Floats(TalSlmSnapshotFields::kLeqTable, {55.5f, 58.25f, 59.0f, 57.125f});  // LAeq, LCeq, flat Leq, LAIeq
    // LAFTM5 and several Leq values have a 5 in the third decimal, and the expected text rounds
    // them up. So 61.375 becomes 61.38, 57.125 becomes 57.13, and the difference 61.375 - 55.5 =
    // 5.875 becomes 5.88.
    r.F32(TalSlmSnapshotFields::kLaftm5, 61.375f);
    r.Floats(TalSlmSnapshotFields::kLnPercentiles, {1, 5, 10, 50, 90, 95});
    // The last level, 999, is shown as --- in both layouts. 65.25 rounds to 65.3 at one decimal.
    r.Floats(TalSlmSnapshotFields::kLnLevels, {70, 65.25f, 60, 55, 50, 999});
    return Snapshot(r, SnapRec::kTalSlm);
}

std::unique_ptr<SnapRec> RtaSnapshot(uint32_t number, uint32_t time)
{
    auto r = SnapshotHeader(67, number, time);
    r.FloatRamp(TalRtaSnapshotFields::kLeqBands, 33, 30, 1);  // Leq of 8 Hz to 12.5 kHz
    // Live levels start at 40.5, so each band's live cell is its Leq plus 10.5. In text the 33
    // bands split into 17 rows on the left, 8 to 315 Hz, and 16 rows on the right, 400 Hz to 12.5
    // kHz.
    r.FloatRamp(TalRtaSnapshotFields::kLiveBands, 33, 40.5f, 1);
    return Snapshot(r, SnapRec::kTalRta);
}

std::unique_ptr<SnapRec> ToneSnapshot(int subKind, uint32_t number, uint32_t time)
{
    auto r = SnapshotHeader(68, number, time);
    // The delta is printed as -125, so this field is read signed, unlike the FFT counts. Lt-Lg
    // comes out as 62.5 - 58.25 = 4.25.
    r.I16(TalToneSnapshotFields::kToneFrequency, 1000).I16(TalToneSnapshotFields::kDeltaFc, -125)
        .F32(TalToneSnapshotFields::kToneLevel, 62.5f).F32(TalToneSnapshotFields::kGroupLevel, 58.25f);
    return Snapshot(r, subKind);
}

std::unique_ptr<SnapRec> FftSnapshot(uint32_t number, uint32_t time)
{
    auto r = SnapshotHeader(69, number, time);
    // An overload count of -1 stores all ones in 16 bits, which the expected output prints as
    // 65535. An SPL of 999 prints as ---. The 401 spectrum lines ramp 0, 0.25, 0.5 and so on.
    r.I16(FftSnapshotFields::kAverageCount, 32).I16(FftSnapshotFields::kOverloads, -1)
        .F32(FftSnapshotFields::kSpl, 999.0f).FloatRamp(FftSnapshotFields::kSpectrum, 401, 0, 0.25f);
    r.F32(FftSnapshotFields::kSpectrum + 4 * 400, 999.0f);  // the last line without value
    return Snapshot(r, SnapRec::kFft);
}

OutputRecordBuilder FftSetupRecord(int bandwidthIndex)
{
    OutputRecordBuilder r(63);
    r.I16(FftSetupFields::kBandwidthIndex, bandwidthIndex);
    return r;
}

std::string Tal(const SnapMgr& snapshots, ExportFormat format)
{
    return Written([&](ReportWriter& w, std::ostream& out) { w.WriteTalSnapshots(out, format, snapshots); });
}

std::string Fft(const SnapMgr& snapshots, ExportFormat format, const RecordView& setup)
{
    return Written([&](ReportWriter& w, std::ostream& out) { w.WriteFftSnapshots(out, format, snapshots, setup); });
}

}  // namespace

// Text prints the Snapshot Records heading once, then each record in the order added, each record
// ending with a blank line.
TEST(TalSnapshotWriter, TextLayoutOfTheThreeKinds)
{
    SnapMgr snapshots;
    snapshots.Add(SlmSnapshot(12, kJan2nd2004));
    snapshots.Add(RtaSnapshot(13, kJan2nd2004 + 1));
    snapshots.Add(ToneSnapshot(SnapRec::kTalTone, 14, kJune9th2003));  // summer time: shown an hour earlier
    // The Leq row reads the first three Leq table entries as A, C and flat. The LAeq row repeats
    // 55.50 under each quantity it is subtracted from.
    EXPECT_EQ(Tal(snapshots, kTextFormat), Lines({
        "Snapshot Records",
        "***Record #12***",
        "Timestamp:     02-Jan-2004 12:00:00      ",
        "",
        "LAFTM5:        61.38 dB     LCeq:          58.25 dB     LAIeq:         57.13 dB     ",
        "LAeq:          55.50 dB     LAeq:          55.50 dB     LAeq:          55.50 dB     ",
        "LAFTM5-LAeq:    5.88 dB     LCeq-LAeq:      2.75 dB     LAIeq-LAeq:     1.63 dB     ",
        "",
        "                   A Weight    C Weight        Flat",
        "Leq:              55.50 dBA   58.25 dBC   59.00 dBF",
        "SPL (slow):       60.00 dBA   63.00 dBC   66.00 dBF",
        "Lmax (slow):      70.00 dBA   73.00 dBC   76.00 dBF",
        "SPL (fast):       61.00 dBA   64.00 dBC   67.00 dBF",
        "Lmax (fast):      71.00 dBA   74.00 dBC   77.00 dBF",
        "SPL (impulse):    62.00 dBA   65.00 dBC   68.00 dBF",
        "Lmax (impulse):   72.00 dBA   75.00 dBC   78.00 dBF",
        "",
        "L( 1.00)  70.0",
        "L( 5.00)  65.3",
        "L(10.00)  60.0",
        "L(50.00)  55.0",
        "L(90.00)  50.0",
        "L(95.00)   --- ",
        "",
        "***Record #13***",
        "       Date      Time",
        "02-Jan-2004  12:00:01",
        "",
        "   Freq.Hz Leq 1/3dB Live 1/3dB   Freq.Hz Leq 1/3dB Live 1/3dB",
        "       8.0     30.00      40.50       400     47.00      57.50",
        "      10.0     31.00      41.50       500     48.00      58.50",
        "      12.5     32.00      42.50       630     49.00      59.50",
        "      16.0     33.00      43.50       800     50.00      60.50",
        "      20.0     34.00      44.50      1000     51.00      61.50",
        "      25.0     35.00      45.50      1250     52.00      62.50",
        "      31.5     36.00      46.50      1600     53.00      63.50",
        "      40.0     37.00      47.50      2000     54.00      64.50",
        "      50.0     38.00      48.50      2500     55.00      65.50",
        "      63.0     39.00      49.50      3150     56.00      66.50",
        "      80.0     40.00      50.50      4000     57.00      67.50",
        "       100     41.00      51.50      5000     58.00      68.50",
        "       125     42.00      52.50      6300     59.00      69.50",
        "       160     43.00      53.50      8000     60.00      70.50",
        "       200     44.00      54.50     10000     61.00      71.50",
        "       250     45.00      55.50     12500     62.00      72.50",
        "       315     46.00      56.50",
        "",
        "***Record #14***",
        "Timestamp:     09-Jun-2003 13:05:09      ",
        "",
        "ft (Freq. tone)             1000 Hz     Lt (Ltone)    62.50 dB",
        "delta fc (BARQ Bandwidth)   -125 Hz     Lg (LGroup)   58.25 dB",
        "                                        Lt-Lg          4.25 dB",
        "",
    }));
}

TEST(TalSnapshotWriter, CsvLayoutRepeatsTheHeadingAndKeepsTheStreamPrecision)
{
    SnapMgr snapshots;
    snapshots.Add(ToneSnapshot(SnapRec::kTalTone, 14, kJune9th2003));
    snapshots.Add(SlmSnapshot(12, kJan2nd2004));
    snapshots.Add(RtaSnapshot(13, kJan2nd2004 + 1));
    const std::string csv = Written([&](ReportWriter& w, std::ostream& out) {
        out << std::fixed << std::setprecision(3);  // as the common header leaves the stream
        w.WriteTalSnapshots(out, kCsvFormat, snapshots);
    });
    // Records come out in the order added: tone, SLM, then RTA. The RTA part starts at its record
    // line, and everything before it is the tone and SLM parts.
    const std::string rta = csv.substr(csv.find("\"***Record #13***\""));
    // In CSV each record is preceded by its own Snapshot Records line. The tone values take three
    // decimals from the stream, while the SLM block keeps its own two decimals, and one decimal
    // for the Ln levels.
    EXPECT_EQ(csv.substr(0, csv.size() - rta.size()), Lines({
        R"("Snapshot Records",)",
        R"("RecordNum #14",)",
        R"("Timestamp:","09-Jun-2003 13:05:09",)",
        "",
        R"x("ft (Freq. tone)","1000","Hz","Lt (Ltone)","62.500","dB",)x",
        R"x("delta fc (BARQ Bandwidth)","-125","Hz","Lg (LGroup)","58.250","dB",)x",
        R"(" "," "," ","Lt-Lg","4.250","dB",)",
        "",
        R"("Snapshot Records",)",
        R"("***Record #12***",)",
        R"("Timestamp:","02-Jan-2004 12:00:00",)",
        "",
        R"("LAFTM5","61.38 dB","LCeq","58.25 dB","LAIeq","57.13 dB",)",
        R"("LAeq","55.50 dB","LAeq","55.50 dB","LAeq","55.50 dB",)",
        R"("LAFTM5-LAeq","5.88 dB","LCeq-LAeq","2.75 dB","LAIeq-LAeq","1.63 dB",)",
        "",
        R"("","A Weight","C Weight","Flat",)",
        R"("Leq:","55.50 dBA","58.25 dBC","59.00 dBF",)",
        R"("SPL (slow):","60.00 dBA","63.00 dBC","66.00 dBF",)",
        R"("Lmax (slow):","70.00 dBA","73.00 dBC","76.00 dBF",)",
        R"("SPL (fast):","61.00 dBA","64.00 dBC","67.00 dBF",)",
        R"("Lmax (fast):","71.00 dBA","74.00 dBC","77.00 dBF",)",
        R"("SPL (impulse):","62.00 dBA","65.00 dBC","68.00 dBF",)",
        R"("Lmax (impulse):","72.00 dBA","75.00 dBC","78.00 dBF",)",
        "",
        R"("L1.00","70.0",)",
        R"("L5.00","65.3",)",
        R"("L10.00","60.0",)",
        R"("L50.00","55.0",)",
        R"("L90.00","50.0",)",
        R"("L95.00"," --- ",)",
        "",
        R"("Snapshot Records",)",
    }));
    // One band a row; the SLM block's single decimal stays.
    EXPECT_EQ(rta.substr(0, rta.find("\"10.0\"")), Lines({
        R"("***Record #13***",)",
        R"("Date","Time",)",
        R"("02-Jan-2004","12:00:01",)",
        "",
        R"("Freq.Hz","Leq 1/3dB","Live 1/3dB",)",
        R"("8.0","30.0","40.5",)",
    }));
    // Band 32 is 12.5 kHz: Leq 30 + 32 = 62 and live 40.5 + 32 = 72.5. Both are shown with one
    // decimal despite the stream's three.
    EXPECT_EQ(rta.substr(rta.find("\"12500\"")), Lines({R"("12500","62.0","72.5",)", ""}));
    // Five lines come before the bands, then one row for each of the 33 bands, then the closing
    // blank line.
    EXPECT_EQ(std::count(rta.begin(), rta.end(), '\n'), 5 + 33 + 1);
}

TEST(TalSnapshotWriter, CsvNumbersStayFixedWithoutTheCommonHeader)
{
    SnapMgr snapshots;
    snapshots.Add(ToneSnapshot(SnapRec::kTalTone, 14, kJune9th2003));
    snapshots.Add(FftSnapshot(15, kJune9th2003));  // any kind but 1 and 2 is written as a tonality snapshot
    const std::string csv = Tal(snapshots, kCsvFormat);
    // Nothing was set on the stream here, yet the tone level has six decimals. Six is the stream's
    // default precision under fixed notation, so the level comes out fixed without the test
    // setting it.
    EXPECT_NE(csv.find(R"x("Lt (Ltone)","62.500000","dB",)x"), std::string::npos);
    // The FFT record is written in the tonality form, with its RecordNum #15 line.
    EXPECT_NE(csv.find(R"("RecordNum #15",)"), std::string::npos);
}

TEST(FftSnapshotWriter, TextLayout)
{
    SnapMgr snapshots;
    snapshots.Add(FftSnapshot(3, kJan2nd2004));
    const auto setup = FftSetupRecord(0);
    const std::string text = Fft(snapshots, kTextFormat, View(setup));
    const std::string row1 =
        "  0.5      0.3     40.5     20.3     80.5     40.3    120.5     60.3    160.5     80.3    \n";
    EXPECT_EQ(text.substr(0, text.find(row1) + row1.size()), Lines({
        "Snapshot Records",
        "***Record #3 ***",
        "    Timestamp:  02-Jan-2004 12:00:00",
        "Average Count:     32                  Overload Count:  65535",
        "          SPL:    ---  dB",
        "",
        "Freq. Hz  Level dB  Freq. Hz  Level dB Freq. Hz Level dB Freq. Hz Level dB Freq. Hz Level dB",
        "  0.0      0.0    ",
        row1.substr(0, row1.size() - 1),
    }));
    // Row 80 ends at the full bandwidth; a line without value is one character shorter.
    const std::string row80 =
        " 40.0     20.0     80.0     40.0    120.0     60.0    160.0     80.0    200.0    ---     \n\n";
    EXPECT_EQ(text.substr(text.size() - row80.size()), row80);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 88);
}

TEST(FftSnapshotWriter, WithoutTheBandwidthTheFrequenciesAreEmpty)
{
    SnapMgr snapshots;
    snapshots.Add(FftSnapshot(3, kJan2nd2004));
    const auto unknownBandwidth = FftSetupRecord(7);
    for (const RecordView& setup : {RecordView(), View(unknownBandwidth)}) {
        const std::string text = Fft(snapshots, kTextFormat, setup);
        EXPECT_NE(text.find("\n" + std::string(5, ' ') + "      0.0    \n"), std::string::npos);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 88);
        const std::string csv = Fft(snapshots, kCsvFormat, setup);
        // In CSV the frequency cells are empty quoted strings.
        EXPECT_NE(csv.find("\"Freq. Hz\",\"Level dB\",\n\"\",\"0.0\",\n\"\",\"0.3\",\n"), std::string::npos);
    }
}

TEST(FftSnapshotWriter, CsvLayout)
{
    SnapMgr snapshots;
    snapshots.Add(FftSnapshot(3, kJan2nd2004));
    const auto setup = FftSetupRecord(0);
    const std::string csv = Fft(snapshots, kCsvFormat, View(setup));
    EXPECT_EQ(csv.substr(0, csv.find(R"("  1.0")")), Lines({
        R"("Snapshot Records",)",
        R"("***Record #3 ***",)",
        R"("Timestamp:","02-Jan-2004 12:00:00",)",
        R"("Average Count:","32"," ","Overload Count:","65535",)",
        R"("SPL:"," --- ","dB",)",
        "",
        R"("Freq. Hz","Level dB",)",
        R"("  0.0","0.0",)",
        R"("  0.5","0.3",)",
    }));
    EXPECT_EQ(csv.substr(csv.find(R"("199.5")")), Lines({R"("199.5","99.8",)", R"("200.0"," --- ",)", ""}));
    // Seven heading lines, 401 spectrum rows and the closing blank line.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 408);
}

TEST(FftSnapshotWriter, LineFrequenciesFollowTheBandwidth)
{
    SnapMgr snapshots;
    snapshots.Add(FftSnapshot(3, kJan2nd2004));
    struct Case {
        int bandwidth;
        const char* row1Start;
        const char* lastCell;
    } cases[] = {
        {1, "  1.25      0.3    101.25     20.3", "500.00    ---     \n"},
        {6, "   50      0.3     4050     20.3", "20000    ---     \n"},
    };
    for (const Case& c : cases) {
        const auto setup = FftSetupRecord(c.bandwidth);
        const std::string text = Fft(snapshots, kTextFormat, View(setup));
        // The bandwidth is streamed into the failure message so the cases can be told apart.
        EXPECT_NE(text.find(std::string("\n") + c.row1Start), std::string::npos) << c.bandwidth;
        EXPECT_NE(text.find(std::string(c.lastCell) + "\n"), std::string::npos) << c.bandwidth;
    }
}

TEST(SnapshotWriters, NothingWithoutRecordsOrStream)
{
    // An empty manager gives no output from either writer. A failed stream gives none even with a
    // record present; the TAL writer is handed the FFT record here too.
    SnapMgr empty;
    SnapMgr snapshots;
    snapshots.Add(FftSnapshot(3, kJan2nd2004));
    const auto setup = FftSetupRecord(0);
    for (ExportFormat format : {kTextFormat, kCsvFormat}) {
        EXPECT_EQ(Tal(empty, format), "");
        EXPECT_EQ(Fft(empty, format, View(setup)), "");
        EXPECT_EQ(Written([&](ReportWriter& w, std::ostream& out) {
                      w.WriteTalSnapshots(out, format, snapshots);
                      w.WriteFftSnapshots(out, format, snapshots, View(setup));
                  }, true),
                  "");
    }
}

namespace {

// Average and overload counts are unsigned 16-bit counts of the instrument.
class FftSnapshotCounts : public ::testing::TestWithParam<int> {};

TEST_P(FftSnapshotCounts, PrintUnsigned)
{
    // This is the same FFT record shape as above, but both counts carry the parameter.
    auto r = SnapshotHeader(69, 1, kJune9th2003);
    r.I16(FftSnapshotFields::kAverageCount, GetParam()).I16(FftSnapshotFields::kOverloads, GetParam())
        .F32(FftSnapshotFields::kSpl, 70.0f).FloatRamp(FftSnapshotFields::kSpectrum, 401, 0, 0.25f);
    SnapMgr snapshots;
    snapshots.Add(Snapshot(r, SnapRec::kFft));
    const OutputRecordBuilder setup = FftSetupRecord(0);
    const std::string count = std::to_string(GetParam());
    // Text right-aligns the counts in five characters, so 7 becomes four spaces and then 7, while
    // CSV prints the counts bare. No parameter has more than five digits, so the subtraction
    // cannot wrap.
    const std::string padded = std::string(5 - count.size(), ' ') + count;
    EXPECT_NE(Fft(snapshots, kTextFormat, View(setup))
                  .find("Average Count:  " + padded + "                  Overload Count:  " + padded),
              std::string::npos);
    EXPECT_NE(Fft(snapshots, kCsvFormat, View(setup))
                  .find("\"Average Count:\",\"" + count + "\",\" \",\"Overload Count:\",\"" + count + "\","),
              std::string::npos);
}

// 65535 and 40000 have the top bit set, and 7 exercises the padding.
INSTANTIATE_TEST_SUITE_P(Counts, FftSnapshotCounts, ::testing::Values(65535, 40000, 7));

}  // namespace

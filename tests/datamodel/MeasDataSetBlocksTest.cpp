// The blocks the loader keeps whole, the setup type and the settings reports,
// through the real translation library, and the data reports of the TAL and
// RTA modes and of a J46 file.
#include <gtest/gtest.h>

#include "MeasDataSet.h"
#include "RecordTestSupport.h"
#include "SetupTypes.h"
#include "tessdec/J57Fixture.h"

namespace {

using fixtures::BodyBuilder;
using fixtures::DownloadFileBuilder;

// The measurement settings record: the mode's index at byte 39 chooses
// which settings follow.
BodyBuilder SettingsBody(unsigned modeIndex)
{
    // Text pads "MODE" to a 39-byte field so the mode index lands at offset 39, and PadTo(400)
    // gives the record its full length; mode index 7, for example, yields a 400-byte body whose
    // byte 39 is 7.
    return BodyBuilder().Text("MODE", 39).U8(modeIndex).PadTo(400);
}

// Builds a J57 download file up to, but not including, its trailer. It writes the header with the
// given mode line, two Q records, one M record per entry of settingsModes in that order, then an S
// and a C record. Callers must pass it through EndJ57 before taking Bytes. Because the last M
// record is the one that holds, the order of settingsModes matters.
DownloadFileBuilder J57File(const std::string& modeLine, const std::vector<unsigned>& settingsModes)
{
    fixtures::HeaderSpec h;
    h.modeLine = modeLine;
    DownloadFileBuilder f;
    f.AtLines("Site north gate", "Note one", "Note two").Header(h);
    f.Q(5, "Quarry").Q(157, "12");
    for (unsigned mode : settingsModes)
        f.Record('M', SettingsBody(mode));
    f.Record('S', BodyBuilder().PadTo(226));
    f.Record('C', BodyBuilder().PadTo(65));
    return f;
}

// Appends the J57 trailer, whose date and time the loaded file is stamped with, then closes the
// file and returns the builder so a call can chain straight into Bytes.
DownloadFileBuilder& EndJ57(DownloadFileBuilder& f)
{
    f.J57Trailer("09Mar2003", "14:05:30", "0.0");
    return f.End();
}

// Reads a block's first two bytes as a little-endian signed 16-bit kind, so bytes 0x33 0x00 give
// 51; a null block gives -1, which fails any kind comparison without a dereference.
int KindOf(const uint8_t* block)
{
    return block ? static_cast<int16_t>(block[0] | block[1] << 8) : -1;
}

// Runs one LoadFile in its constructor with no version pointer; reportType and lines go in as the
// wished report and starting count and come back as the loader rewrote them.
struct Load {
    MeasDataSet set;
    int result = 0;
    int reportType = 0;
    int lines = 0;

    // The members are set before the body runs, so the addresses handed to LoadFile already hold
    // the wanted report and the starting line count.
    Load(const std::string& path, int wanted, int expectedDataKind, int firstLines = 20)
        : reportType(wanted), lines(firstLines)
    {
        result = set.LoadFile(path, nullptr, &reportType, expectedDataKind, &lines);
    }
};

class MeasDataSetBlocks : public ::testing::Test {
protected:
    ScopedProfile profile;
    fixtures::TempFolder folder;
};

}  // namespace

TEST_F(MeasDataSetBlocks, SettingsRecordOfEachModeGivesSetupTypeAndSettingsReport)
{
    struct Case {
        const char* modeLine;
        unsigned modeIndex;
        int settingsKind;
        int setupType;
        int expectedDataKind;
        int reportType;  // after the load; 7 when the load leaves it
        int lines;       // from 20
    };
    // Two rows show the expected data kind steering the result for the same file: SSA expecting 73
    // leaves report 7 and takes 20 - 19 - 8 = -7 lines, so the count may go below zero, while LOG
    // expecting 0 leaves both report and lines untouched.
    const Case cases[] = {
        {"SSA", 0, 51, 5, 51, 13, 20},
        // The SSA summary without spectral Ln and wind lines.
        {"SSA", 0, 51, 5, 73, 7, 20 - 19 - 8},
        {"ISM", 1, 52, 6, 52, 15, 20},
        {"LOG", 2, 53, 7, 53, 3, 20 - 8},
        {"LOG", 2, 53, 7, 35, 3, 20 - 8},
        {"LOG", 2, 53, 7, 0, 7, 20},
        {"RTA", 4, 70, 10, 70, 28, 20},
        {"FFT", 5, 63, 9, 63, 25, 20},
        {"TAL", 7, 60, 8, 60, 23, 20},
    };
    for (const Case& c : cases) {
        // The trace names both mode and expected kind because SSA and LOG each appear in more than
        // one row.
        SCOPED_TRACE(std::string(c.modeLine) + " expecting data kind " + std::to_string(c.expectedDataKind));
        DownloadFileBuilder f = J57File(c.modeLine, {c.modeIndex});
        // Every row overwrites the same file name.
        const std::string path = folder.Write("settings.slmdl", EndJ57(f).Bytes());
        Load load(path, 7, c.expectedDataKind);
        // An ASSERT inside the loop returns from the whole test, so a bad result here also skips
        // the remaining rows.
        ASSERT_EQ(load.result, -318);
        EXPECT_EQ(load.set.GetSetupType(), c.setupType);
        EXPECT_EQ(load.reportType, c.reportType);
        EXPECT_EQ(load.lines, c.lines);
        EXPECT_EQ(load.set.GetModel(), 57);
        // Only the setup block's kind follows the mode; the system, calibration, parameter and
        // summary blocks carry the same kinds in every row.
        EXPECT_EQ(KindOf(load.set.GetSetupBlock()), c.settingsKind);
        EXPECT_EQ(KindOf(load.set.GetSystemBlock()), 54);
        EXPECT_EQ(KindOf(load.set.GetCalibrationBlock()), 50);
        EXPECT_EQ(KindOf(load.set.GetParameterBlock()), 7);
        EXPECT_EQ(KindOf(load.set.GetSummaryBlock()), 55);
        ASSERT_NE(load.set.GetFileHeaderBlock(), nullptr);
    }
}

// Modes 2 and 0 give a LOG and then an SSA settings record; the second one decides both the setup
// type and the kept setup block.
TEST_F(MeasDataSetBlocks, TheLastOfTwoSettingsRecordsHolds)
{
    DownloadFileBuilder f = J57File("SSA", {2, 0});
    const std::string path = folder.Write("two.slmdl", EndJ57(f).Bytes());
    Load load(path, 7, 0);
    ASSERT_EQ(load.result, -318);
    EXPECT_EQ(load.set.GetSetupType(), SetupType::kSsa);
    EXPECT_EQ(KindOf(load.set.GetSetupBlock()), 51);
}

TEST_F(MeasDataSetBlocks, IntervalReportOfALogFileKeepsEveryBlockButBuildsOnlyIntervals)
{
    DownloadFileBuilder f = J57File("LOG", {2});
    // Records appends the shared fixture records, which include an M record, after this file's own
    // S and C records.
    f = tessdec_test::Records(f);
    const std::string path = folder.Write("log.slmdl", EndJ57(f).Bytes());
    Load load(path, 7, 0);
    ASSERT_EQ(load.result, -318);
    const RecordManagers& r = load.set.Records();
    // Report 7 builds only the interval manager even though the file holds other record kinds.
    EXPECT_EQ(r.intervals.GetCount(), 1);
    EXPECT_EQ(r.runStops.GetCount() + r.calibrations.GetCount() + r.timeHistory.GetCount() + r.days.GetCount(), 0);
    // The file's own M record (from the shared records) comes last: SSA.
    EXPECT_EQ(load.set.GetSetupType(), SetupType::kSsa);
    for (const uint8_t* block : {load.set.GetSummaryBlock(), load.set.GetSystemBlock(), load.set.GetSetupBlock(),
                                 load.set.GetCalibrationBlock(), load.set.GetParameterBlock()})
        EXPECT_NE(block, nullptr);
}

TEST_F(MeasDataSetBlocks, TalSnapshotsAndRtaSpectra)
{
    // TAL: broadband levels, spectra and counts, each a snapshot record.
    BodyBuilder stamp;
    // stamp is copied into each body below, so every body starts with the same date and time
    // bytes; the three bodies differ only in the last byte written before padding (0, 1 or 5) and
    // in their padded length.
    stamp.BcdDate(9, 3, 3).BcdTime(14, 10, 0);
    BodyBuilder broadband = stamp;
    broadband.U16(0).U8(0).U8(10).U8(0).U8(9).U8(0).PadTo(83);
    BodyBuilder spectra = stamp;
    spectra.U16(0).U8(0).U8(10).U8(0).U8(9).U8(1).PadTo(6 + 7 + 132);
    BodyBuilder counts = stamp;
    counts.U16(0).U8(0).U8(10).U8(0).U8(9).U8(5).PadTo(23);
    DownloadFileBuilder tal = J57File("TAL", {7});
    tal.Record(2, broadband).Record(2, spectra).Record(2, counts);
    const std::string talPath = folder.Write("tal.slmdl", EndJ57(tal).Bytes());
    // Reports 24, 27 and 29 each build all three snapshot records, while report 7 on the same file
    // builds none.
    for (int wanted : {24, 27, 29}) {
        Load load(talPath, wanted, 0);
        ASSERT_EQ(load.result, -318) << wanted;
        EXPECT_EQ(load.set.Records().snapshots.GetCount(), 3) << wanted;
        EXPECT_EQ(load.set.GetSetupType(), SetupType::kTal);
    }
    EXPECT_EQ(Load(talPath, 7, 0).set.Records().snapshots.GetCount(), 0);

    // RTA: a run of two octave-band samples and one stored spectrum.
    BodyBuilder sample;
    // Each sample is padded to 28 bytes, and Run receives that size along with the two sample
    // bodies.
    sample.U8(5).U8(0).U8(0x80).U8(0).Fix88(80.5).PadTo(28);
    BodyBuilder spot = stamp;
    spot.U16(512).Text("Spot 12", 8).Fix88(77.25).PadTo(40);
    DownloadFileBuilder rta = J57File("RTA", {4});
    rta.Run(21, static_cast<unsigned>(sample.Size()), {sample.Bytes(), sample.Bytes()}).Record(2, spot);
    const std::string rtaPath = folder.Write("rta.slmdl", EndJ57(rta).Bytes());
    // Reports 30 and 33 build the two samples as time-history entries and skip the stored
    // spectrum; report 29 does the opposite, building the spot as the one snapshot and no time
    // history.
    for (int wanted : {30, 33}) {
        Load load(rtaPath, wanted, 0);
        ASSERT_EQ(load.result, -318) << wanted;
        EXPECT_EQ(load.set.Records().timeHistory.GetCount(), 2) << wanted;
        EXPECT_EQ(load.set.Records().snapshots.GetCount(), 0) << wanted;
        EXPECT_EQ(load.set.GetSetupType(), SetupType::kRta);
    }
    Load snapshots(rtaPath, 29, 0);
    EXPECT_EQ(snapshots.set.Records().snapshots.GetCount(), 1);
    EXPECT_EQ(snapshots.set.Records().timeHistory.GetCount(), 0);
}

// Unlike J57File, this J46 file has no site lines, no Q records, a 200-byte C record and no J57
// trailer; its end comes from R(6, ...) and End.
TEST_F(MeasDataSetBlocks, J46FileKeepsItsSystemAndCalibrationBlocksAndShowsAsAnotherModel)
{
    fixtures::HeaderSpec h;
    h.model = 46;
    h.modeLine = "OBA ";
    DownloadFileBuilder f;
    f.Header(h);
    f.Record('M', BodyBuilder().Text("MODE", 39).U8(0).PadTo(400));
    f.Record('S', BodyBuilder().PadTo(226));
    f.Record('C', BodyBuilder().PadTo(200));
    f.Record(5, tessdec_test::SmallBody(40));
    const std::string path = folder.Write("j46.slmdl", f.R(6, "09Mar2003 14:05:30").End().Bytes());
    Load load(path, 14, 0);
    ASSERT_EQ(load.result, -318);
    EXPECT_EQ(load.set.GetModel(), 46);
    EXPECT_EQ(load.set.Records().calibrations.GetCount(), 1);
    // The system and calibration blocks carry kinds 36 and 30 here instead of the J57's 54 and 50.
    EXPECT_EQ(KindOf(load.set.GetSystemBlock()), 36);
    EXPECT_EQ(KindOf(load.set.GetCalibrationBlock()), 30);
    // The J46's own settings kinds are not mode setups of this program.
    EXPECT_EQ(load.set.GetSetupBlock(), nullptr);
    EXPECT_EQ(load.set.GetSetupType(), SetupType::kNone);
    // The report comes back as 34 and the lines as 10, although 14 and 20 went in; the J61 files
    // in the other loader tests get the same pair.
    EXPECT_EQ(load.reportType, 34);
    EXPECT_EQ(load.lines, 10);
}

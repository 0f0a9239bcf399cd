/*
 * Drives MeasDataSet::LoadFile with a FakeTranslator that replays scripted output records, so the
 * loader's choices can be checked without the real library. The tests cover which record managers
 * the loader fills for a report type, which blocks it keeps, and how it rewrites reportType and
 * lines. They also cover how a failure, a missing file, old J57 firmware or another model ends a
 * load. The fake counts StartTranslate and StopTranslate calls so each test can check that a
 * started translation is stopped. The set is handed the fake by pointer, and the fixture's fake
 * lives for the whole test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DownloadFileBuilder.h"
#include "KeptRecordFields.h"
#include "MeasDataSet.h"
#include "RecordTestSupport.h"
#include "SetupTypes.h"
#include "StreamedRecordFields.h"

using testsupport::OutputRecordBuilder;

namespace {
// Plays a scripted translation: the file's identity, then one output record
// per call with its result.
class FakeTranslator : public Translator {
public:
    // One scripted output: the result TranslateNextRec returns and the record bytes it copies into
    // the caller's buffer.
    struct Step {
        int32_t result;
        std::vector<uint8_t> record;
    };
    // ReadFileSN reports this identity; tests lower version to reach the J57 firmware floor or
    // change model to stand for another instrument.
    uint16_t model = 57;
    float version = 3.2f;
    int32_t startResult = 0;
    std::vector<Step> steps;

    // starts and stops count StartTranslate and StopTranslate calls. next is the index of the next
    // step, which tests reset to replay a script.
    int starts = 0;
    int stops = 0;
    size_t next = 0;

    // Steps default to result 0, which lets the load go on to the next record.
    void Add(const OutputRecordBuilder& record, int32_t result = 0) { steps.push_back({result, record.Bytes()}); }

    int32_t GetBufferSize() override { return 9984; }
    int32_t ReadFileSN(const char*, void*, uint16_t* m, char* serial, float* v) override
    {
        *m = model;
        *v = version;
        std::strcpy(serial, "A1234");
        return 0;
    }
    // Writes only the four bytes of "Site" at the location field; the loader's header view later
    // reads them back at offset 253.
    int32_t ReadFileHeader(const char*, void*, void* block) override
    {
        std::memcpy(static_cast<char*>(block) + FileHeaderFields::kLocation, "Site", 4);
        return 0;
    }
    int32_t StartTranslate(const char*, void* work) override
    {
        ++starts;
        EXPECT_NE(work, nullptr);
        return startResult;
    }
    // Once the script runs out, the fake returns -318, the same result the last LogFile step gives
    // with its record, so a script needs no explicit end step.
    int32_t TranslateNextRec(void* record, void*) override
    {
        if (next >= steps.size())
            return -318;
        const Step& s = steps[next++];
        std::memcpy(record, s.record.data(), s.record.size());
        return s.result;
    }
    void StopTranslate() override { ++stops; }
};

// A LOG measurement: its setup, system, calibration and parameter records,
// two intervals, a run/stop and a calibration check, then the end.
void LogFile(FakeTranslator& t)
{
    t.Add(OutputRecordBuilder(53)
              .U16(LogSetupFields::kIntervalFlags, 0x40)
              .U16(LogSetupFields::kOptionFlags, 0x40)
              .I16(LogSetupFields::kLnStartLevel, 15));
    t.Add(OutputRecordBuilder(54).Text(SystemFields::kName, "Meter"));
    t.Add(OutputRecordBuilder(50));
    t.Add(OutputRecordBuilder(7));
    t.Add(OutputRecordBuilder(55));
    t.Add(OutputRecordBuilder(2).U32(LogIntervalFields::kRecordNumber, 1));
    t.Add(OutputRecordBuilder(2).U32(LogIntervalFields::kRecordNumber, 2));
    t.Add(OutputRecordBuilder(4));
    t.Add(OutputRecordBuilder(5));
    t.Add(OutputRecordBuilder(57).F32(TimeHistoryFields::kFirst, 50));
    // This step hands over a record and ends the load in one go.
    t.Add(OutputRecordBuilder(15), -318);  // the library's closing summary
}

class MeasDataSetLoad : public ::testing::Test {
protected:
    ScopedProfile profile;
    fixtures::TempFolder folder;
    // The file must exist, since a missing path makes LoadFile return 1001, but the fake never
    // reads its bytes.
    std::string path = folder.Write("05Feb14l.slmdl", "any bytes: the fake reads nothing");
    FakeTranslator fake;
};
}  // namespace

TEST_F(MeasDataSetLoad, BuildsOnlyWhatTheReportNeedsAndKeepsTheBlocks)
{
    LogFile(fake);
    MeasDataSet set(&fake);
    float version = 0;
    int reportType = 7;
    int lines = 20;
    EXPECT_EQ(set.LoadFile(path, &version, &reportType, 2, &lines), -318);
    EXPECT_TRUE(set.IsLoaded());
    EXPECT_FLOAT_EQ(version, 3.2f);
    EXPECT_EQ(reportType, 7);
    EXPECT_EQ(lines, 20 + 2 * 8);  // Ln lines and wind, no histogram
    const RecordManagers& r = set.Records();
    EXPECT_EQ(r.intervals.GetCount(), 2);
    // Report 7 skips the run/stop, calibration and time-history records the script also delivers.
    EXPECT_EQ(r.runStops.GetCount() + r.calibrations.GetCount() + r.timeHistory.GetCount(), 0);
    for (const uint8_t* block : {set.GetSummaryBlock(), set.GetSystemBlock(), set.GetSetupBlock(),
                                 set.GetCalibrationBlock(), set.GetParameterBlock(), set.GetFileHeaderBlock()})
        EXPECT_NE(block, nullptr);
    // SystemView reads the 30-byte name field at offset 38, and the header view spans 498 bytes.
    EXPECT_EQ(set.SystemView().Text(38, 30), "Meter");
    EXPECT_EQ(set.FileHeaderView().Text(253, 81), "Site");
    EXPECT_EQ(set.FileHeaderView().Size(), 498u);
    EXPECT_EQ(set.GetSetupType(), SetupType::kLog);
    EXPECT_EQ(set.GetModel(), 57);
    EXPECT_NE(set.GetTranslationTime(), 0);
    // The fake sees exactly one StopTranslate after a load that ran to its end.
    EXPECT_EQ(fake.stops, 1);

    // A missing file leaves the loaded set as it was.
    reportType = 14;
    // The missing file returns 1001 and leaves records, blocks, model and even the requested
    // report 14 as they were.
    EXPECT_EQ(set.LoadFile(folder.Path() + "/gone.slmdl", &version, &reportType, 5, &lines), 1001);
    EXPECT_EQ(set.Records().intervals.GetCount(), 2);
    EXPECT_NE(set.GetSetupBlock(), nullptr);
    EXPECT_EQ(set.GetModel(), 57);
    EXPECT_EQ(reportType, 14);

    set.Clear();
    EXPECT_EQ(set.GetSetupBlock(), nullptr);
    EXPECT_EQ(set.Records().intervals.GetCount(), 0);
    EXPECT_EQ(set.GetSetupType(), SetupType::kNone) << "the mode goes with the setup record";
}

TEST_F(MeasDataSetLoad, SettingsReportsSetTheirReportType)
{
    struct Case {
        int kind;
        int expectedDataKind;
        int reportType;
        int setupType;
        int lineChange;
    };
    // Each row feeds a single settings record, and lines start at 100 so any change shows; kind 51
    // expecting 73, for example, ends at 100 - 27 = 73.
    const Case cases[] = {
        {53, 53, 3, 7, -8},   // LOG settings without wind lines
        {53, 2, 7, 7, 0},     // another wish leaves them alone
        {51, 51, 13, 5, 0},
        {51, 73, 7, 5, -27},  // SSA summary: no spectral Ln, no wind
        {52, 52, 15, 6, 0},
        {60, 60, 23, 8, 0},
        {63, 63, 25, 9, 0},
        {70, 70, 28, 10, 0},
    };
    for (const auto& c : cases) {
        FakeTranslator t;
        t.Add(OutputRecordBuilder(c.kind));
        MeasDataSet set(&t);
        int reportType = 7;
        int lines = 100;
        EXPECT_EQ(set.LoadFile(path, nullptr, &reportType, c.expectedDataKind, &lines), -318);
        EXPECT_EQ(reportType, c.reportType) << c.kind << ' ' << c.expectedDataKind;
        EXPECT_EQ(set.GetSetupType(), c.setupType);
        EXPECT_EQ(lines, 100 + c.lineChange) << c.kind << ' ' << c.expectedDataKind;
    }
}

// At version 0.99 a J57 file is refused with 1000 before StartTranslate, so no header block or
// interval is built, yet the version still comes back to the caller.
TEST_F(MeasDataSetLoad, OldJ57FirmwareMissingFileAndOtherModels)
{
    fake.version = 0.99f;
    LogFile(fake);
    MeasDataSet set(&fake);
    int reportType = 7, lines = 20;
    float version = 0;
    EXPECT_EQ(set.LoadFile(path, &version, &reportType, 2, &lines), 1000);
    EXPECT_FLOAT_EQ(version, 0.99f);
    EXPECT_EQ(fake.starts, 0);
    EXPECT_EQ(fake.stops, 0);
    EXPECT_EQ(set.GetFileHeaderBlock(), nullptr);
    EXPECT_EQ(set.Records().intervals.GetCount(), 0);

    EXPECT_EQ(set.LoadFile(folder.Path() + "/missing.slmdl", &version, &reportType, 2, &lines), 1001);
    // A folder path gets the same 1001 as a missing file.
    EXPECT_EQ(set.LoadFile(folder.Path(), &version, &reportType, 2, &lines), 1001);

    FakeTranslator j61;
    j61.model = 61;
    j61.version = 0.5f;  // only the J57 has a firmware floor
    LogFile(j61);
    MeasDataSet other(&j61);
    // The J61 loads fully at version 0.5 and builds its two intervals; the loader then rewrites
    // report and lines to 34 and 10.
    EXPECT_EQ(other.LoadFile(path, &version, &reportType, 2, &lines), -318);
    EXPECT_EQ(reportType, 34);
    EXPECT_EQ(lines, 10);
    EXPECT_EQ(other.GetModel(), 61);
    EXPECT_EQ(other.Records().intervals.GetCount(), 2);
}

TEST_F(MeasDataSetLoad, FailuresStopTheTranslation)
{
    fake.Add(OutputRecordBuilder(53));
    fake.Add(OutputRecordBuilder(2));
    // The third step fails with -312: the one interval before it stays, the failed record and the
    // one after it are not built, and StopTranslate still runs once.
    fake.Add(OutputRecordBuilder(2), -312);
    fake.Add(OutputRecordBuilder(2));
    MeasDataSet set(&fake);
    int reportType = 7, lines = 0;
    EXPECT_EQ(set.LoadFile(path, nullptr, &reportType, 2, &lines), -312);
    EXPECT_FALSE(set.IsLoaded());
    EXPECT_EQ(fake.stops, 1);
    EXPECT_EQ(set.Records().intervals.GetCount(), 1);  // what came before stays
    EXPECT_NE(set.GetSetupBlock(), nullptr);
    // The model stays 0 after this failed load, unlike the 57 that a finished or a refused load
    // reports.
    EXPECT_EQ(set.GetModel(), 0);

    FakeTranslator refusing;
    // A refused start returns -302 to the caller and is still followed by StopTranslate; the model
    // read before the start remains.
    refusing.startResult = -302;
    MeasDataSet second(&refusing);
    EXPECT_EQ(second.LoadFile(path, nullptr, &reportType, 2, &lines), -302);
    EXPECT_EQ(refusing.stops, 1);
    EXPECT_EQ(second.GetModel(), 57);

    // ReadSetupOnly on the refusing fake returns 1002 and stops it a second time.
    EXPECT_EQ(second.ReadSetupOnly(path, nullptr), 1002);
    EXPECT_EQ(refusing.stops, 2);
    // third shares fake, whose script has already been read past its settings record; it ends with
    // a header block but no setup block.
    MeasDataSet third(&fake);
    EXPECT_EQ(third.ReadSetupOnly(path, nullptr), -1);
    EXPECT_NE(third.GetFileHeaderBlock(), nullptr);
    EXPECT_EQ(third.GetSetupBlock(), nullptr);
}

// Loaded says that the set holds a file read to its end: emptying the set or
// a load that fails takes it back, whatever loaded before.
TEST_F(MeasDataSetLoad, LoadedMeansTheLastLoadReadItsFileWhole)
{
    MeasDataSet set(&fake);
    // Each call replays a fresh script: one settings record, then, when failure is non-zero, an
    // interval that fails with that result. Otherwise the script runs out and the load ends at
    // -318.
    const auto load = [&](int32_t failure) {
        fake.steps.clear();
        fake.next = 0;
        fake.Add(OutputRecordBuilder(53));
        if (failure != 0)
            fake.Add(OutputRecordBuilder(2), failure);
        int reportType = 7, lines = 20;
        return set.LoadFile(path, nullptr, &reportType, 2, &lines);
    };
    ASSERT_EQ(load(0), -318);
    EXPECT_TRUE(set.IsLoaded());
    set.Clear();
    EXPECT_FALSE(set.IsLoaded()) << "an emptied set";

    ASSERT_EQ(load(0), -318);
    // A failed load clears Loaded even though the set was not emptied in between, and a later
    // complete load sets it again.
    ASSERT_EQ(load(-313), -313);
    EXPECT_FALSE(set.IsLoaded()) << "a failed load after a complete one, without emptying";
    ASSERT_EQ(load(0), -318);
    EXPECT_TRUE(set.IsLoaded());

    // A file that has gone leaves the set as it was.
    int reportType = 7, lines = 20;
    // kFileNotFound is the 1001 the other tests compare against; a missing file keeps Loaded as
    // the last load left it.
    EXPECT_EQ(set.LoadFile(folder.Path() + "/gone.slmdl", nullptr, &reportType, 2, &lines), MeasDataSet::kFileNotFound);
    EXPECT_TRUE(set.IsLoaded());
}

// The translation values that parameter lines, settings and calibration
// records leave for the data records after them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../RecordFixture.h"
#include "SetupBlockBuilder.h"
#include "WorkState.h"

using namespace tessdec_test;
using tessdec::WorkState;

namespace {

class TranslationValuesTest : public ::testing::Test {
protected:
    // Translates the whole file; the state stays in the buffer after the end.
    const WorkState& After(const FileParams& params, const std::function<void(fixtures::DownloadFileBuilder&)>& build) {
        // Zeroing the work buffer first keeps values left by an earlier translation in this
        // fixture from passing for values this file sets.
        std::fill(b.work.begin(), b.work.end(), 0);
        const std::string path = dir.Write("v.slmdl", MakeFile(params, build));
        // EXPECT rather than ASSERT, so a failed start still runs the loop and reports the status
        // it ends on.
        EXPECT_EQ(CV_StartTranslate(path.c_str(), b.work.data()), 0);
        int32_t st = 0;
        // Stops at the first negative status; the cap of 100 calls ends the loop if a translation
        // never reports one.
        for (int i = 0; i < 100 && st >= 0; ++i) st = CV_TranslateNextRec(b.record.data(), b.work.data());
        // Each file these tests build must end its walk on status -318 and not on some other
        // negative status.
        EXPECT_EQ(st, -318);
        // The returned reference points into b.work, so the next After call overwrites the state
        // that an earlier reference shows; check every expectation on one result before calling
        // After again.
        return *reinterpret_cast<const WorkState*>(b.work.data());
    }
    // A test that reads only part of a file stops its translation before its
    // buffer goes: the library's next start closes the file it still holds.
    void TearDown() override { CV_StopTranslate(); }
    // Holds the generated files for this test.
    fixtures::TempFolder dir;
    // The work buffer and the record buffer that both CV_StartTranslate and CV_TranslateNextRec
    // use.
    Buffers b;
};

TEST_F(TranslationValuesTest, ParameterLinesSetThePeriodAndFlags) {
    FileParams params;
    params.model = 61;
    const WorkState& w = After(params, [](fixtures::DownloadFileBuilder& f) {
        f.Q(83, "6").Q(84, "2").Q(81, "1").Q(82, "3").Q(55, "10").Q(61, "70.5").Q(71, "1").Q(78, "1");
        f.Q(122, "-5").Q(123, "5").Q(137, "Wind").Q(162, "2").Q(163, "1").Q(210, "17").Q(227, "-1.5");
    });
    // Period from Q83 and Q84: 6 with 2 gives 60 seconds here, and 6 with 3 gives 360 in the cases
    // further down.
    EXPECT_FLOAT_EQ(w.periodSecs, 60.0f);
    EXPECT_EQ(w.singleByteLevel, 1);
    EXPECT_EQ(w.thFormatCode, 3);
    EXPECT_FLOAT_EQ(w.lnPercent[0], 10.0f);
    EXPECT_FLOAT_EQ(w.lnPercent[1], -1.0f);  // other models start without Ln percentages
    EXPECT_FLOAT_EQ(w.exceedLevel1, 70.5f);
    EXPECT_EQ(w.eventFlag1, 1);
    EXPECT_EQ(w.eventFlag2, 1);
    EXPECT_FLOAT_EQ(w.channelFactor1[0], -5.0f);
    EXPECT_FLOAT_EQ(w.channelFactor2[0], 5.0f);
    EXPECT_STREQ(w.channelName[2], "Wind");
    EXPECT_EQ(w.q162Flag, 1);
    EXPECT_EQ(w.exceedTimeFlag, 1);
    EXPECT_EQ(w.intervalHistFlag, 1);
    EXPECT_EQ(w.dailyHistFlag, 1);
    EXPECT_FLOAT_EQ(w.levelOffset, -1.5f);
}

TEST_F(TranslationValuesTest, SsaSettingsAtAndAboveFirmware201) {
    testsupport::SetupBlockBuilder s(219);
    // Mask bytes 182..187 hold 1,4,2,5,3,6, and thMask must read 1..6, so even masks come from
    // bytes 182, 184 and 186 and odd masks from 183, 185 and 187.
    s.Mode(0).Byte(41, 0x80).Byte(42, 0x41).Byte(47, 0x04).Byte(99, 7).Byte(103, 2).Byte(104, 1);
    s.Byte(140, 33).Byte(141, 15).Byte(142, 3).Byte(181, 40).Byte(182, 1).Byte(183, 4).Byte(184, 2);
    // Fixed88 at 110 with 10 and 128 must read as lnPercent[0] 10.5, which is 10 + 128/256.
    s.Byte(185, 5).Byte(186, 3).Byte(187, 6).Fixed88(110, 10, 128);
    const std::string body(s.Bytes().begin(), s.Bytes().end());
    FileParams params;
    params.firmware = "2.02";
    const WorkState& w = After(params, [&](fixtures::DownloadFileBuilder& f) { f.Q(49, "8").Record('M', body); });
    EXPECT_FLOAT_EQ(w.periodSecs, 900.0f);
    EXPECT_FLOAT_EQ(w.setupLevelOffset, 40.0f);
    EXPECT_EQ(w.singleByteLevel, 1);
    EXPECT_FLOAT_EQ(w.lnPercent[0], 10.5f);
    EXPECT_EQ(w.thOtherLevel, 33);
    const uint16_t masks[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.thMask[i], masks[i]) << i;
    EXPECT_EQ(w.intervalLnFlag, 1);
    EXPECT_EQ(w.intervalHistFlag, 1);
    EXPECT_EQ(w.spectraSel, 2);
    EXPECT_EQ(w.lnSpectraSel, 1);
    EXPECT_EQ(w.summaryA[0], 0);
    EXPECT_EQ(w.summaryB[0], 7);
    EXPECT_EQ(w.modeFlags, 0x80);

    params.firmware = "2.01";
    // With firmware 2.01 the same block's settings are not taken over: the period stays at Q83's 5
    // seconds, setupLevelOffset stays 0 and the summary pairs read 0. After this call w shows this
    // state too, because it points into the same buffer.
    const WorkState& old = After(params, [&](fixtures::DownloadFileBuilder& f) { f.Q(49, "8").Q(83, "5").Record('M', body); });
    EXPECT_FLOAT_EQ(old.periodSecs, 5.0f);  // as the parameter line left it
    EXPECT_FLOAT_EQ(old.setupLevelOffset, 0.0f);
    EXPECT_EQ(old.summaryA[0], 0);         // the pairs are cleared
    EXPECT_EQ(old.summaryB[0], 0);
}

TEST_F(TranslationValuesTest, LogMasksComeFromTheirFieldsAndTheRtaFlag) {
    testsupport::SetupBlockBuilder log(219);
    log.Mode(2).Byte(48, 0x60).Byte(47, 0xA0).Byte(179, 75).Byte(182, 1).Byte(183, 4).Byte(184, 2);
    // Bytes 75, 76, 78 and 79 hold 1, 2, 3, 4; the test expects summaryB to take the first two and
    // summaryA the last two.
    log.Byte(185, 5).Byte(186, 3).Byte(187, 6).Be16(175, 300).Byte(75, 1).Byte(76, 2).Byte(78, 3).Byte(79, 4);
    const std::string logBody(log.Bytes().begin(), log.Bytes().end());
    FileParams params;
    params.modeLine = "LOG";
    const WorkState& w = After(params, [&](fixtures::DownloadFileBuilder& f) { f.Record('M', logBody); });
    const uint16_t masks[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.thMask[i], masks[i]) << i;
    EXPECT_EQ(w.exceedLevel2, 75);
    EXPECT_EQ(w.exceedThFlag, 1);
    EXPECT_EQ(w.exceedTimeFlag, 1);
    EXPECT_FLOAT_EQ(w.exceedValue16, 300.0f);
    EXPECT_EQ(w.dailyLnFlag, 1);
    EXPECT_EQ(w.dailyHistFlag, 1);
    EXPECT_EQ(w.summaryA[0], 3);
    EXPECT_EQ(w.summaryA[1], 4);
    EXPECT_EQ(w.summaryB[0], 1);
    EXPECT_EQ(w.summaryB[1], 2);

    // An RTA block has 216 bytes; its byte 41 of 0x80 must show up as rtaThirdOctave 128.
    testsupport::SetupBlockBuilder rta(216);
    rta.Mode(4).Byte(41, 0x80);
    const std::string rtaBody(rta.Bytes().begin(), rta.Bytes().end());
    params.modeLine = "RTA";
    EXPECT_EQ(After(params, [&](fixtures::DownloadFileBuilder& f) { f.Record('M', rtaBody); }).rtaThirdOctave, 128);
}

TEST_F(TranslationValuesTest, J46CalibrationTakesTheLevelOffsetOfTheSetupLine) {
    FileParams params;
    params.model = 46;
    params.modeLine = "OBA ";
    struct Case {
        const char* value;
        float offset;
    } cases[] = {{"250", -6.0f}, {"1.5", 1.5f}, {"x", 0.0f}};
    for (const Case& c : cases) {
        params.levelOffset = c.value;
        const WorkState& w = After(params, [](fixtures::DownloadFileBuilder& f) {
            // A record after the calibration, so the walk goes on past the calibration record
            // before it reaches the end.
            f.Record('C', fixtures::BodyBuilder().PadTo(129)).Record(200, fixtures::BodyBuilder().PadTo(20));
        });
        EXPECT_FLOAT_EQ(w.levelOffset, c.offset) << c.value;
    }
}

TEST_F(TranslationValuesTest, PeriodsAndLevelOffsetsNoInstrumentHasAreNone) {
    // Each case: the lines of another model's file, the period and level
    // offset they leave, and the sample period field (Q 70) they leave.
    struct Case {
        std::vector<std::pair<int, std::string>> lines;
        float period, offset;
    } cases[] = {
        {{{83, "6"}, {84, "3"}, {227, "-1.5"}}, 360.0f, -1.5f},
        {{{83, "-5"}}, 0.0f, 0.0f},
        {{{83, "99999999999"}}, 0.0f, 0.0f},
        {{{83, "2000"}, {84, "3"}}, 0.0f, 0.0f},  // 33 hours
        {{{83, "1440"}, {84, "3"}, {227, "256"}}, 86400.0f, 256.0f},
        {{{227, "999999999999999999999999999999999999999999"}}, 0.0f, 0.0f},
        {{{227, "-300"}}, 0.0f, 0.0f},
    };
    FileParams params;
    params.model = 61;
    for (const Case& c : cases) {
        const WorkState& w = After(params, [&](fixtures::DownloadFileBuilder& f) {
            for (const auto& [q, v] : c.lines) f.Q(q, v);
        });
        EXPECT_FLOAT_EQ(w.periodSecs, c.period) << c.lines.front().second;
        EXPECT_FLOAT_EQ(w.levelOffset, c.offset) << c.lines.back().second;
    }

    // A sample value past any integer: its whole-number field saturates.
    const auto recs = Records(dir, MakeFile(params, [](fixtures::DownloadFileBuilder& f) { f.Q(70, "66666666666"); }));
    // ASSERT guards the index into recs on the next line.
    ASSERT_FALSE(recs.empty());
    // 66666666666 does not fit 16 bits, so the field at 372 must read all ones.
    EXPECT_EQ(U16At(recs[0].record, 372), 0xFFFF);

    // A J46 calibration record's setup line with a value past any offset.
    params.model = 46;
    params.modeLine = "OBA ";
    params.levelOffset = std::string(60, '9');
    const WorkState& w = After(params, [](fixtures::DownloadFileBuilder& f) {
        f.Record('C', fixtures::BodyBuilder().PadTo(129));
    });
    EXPECT_FLOAT_EQ(w.levelOffset, 0.0f);
}

TEST_F(TranslationValuesTest, LaterJ46CalibrationsKeepTheOffsetTheFirstFound) {
    FileParams params;
    params.model = 46;
    params.modeLine = "OBA ";
    params.levelOffset = "250";  // the setup lines at the end: -6
    // Two calibration records with an R 106 line of 1.5 between them; the setup lines would give
    // -6.
    const std::string path = dir.Write("c.slmdl", MakeFile(params, [](fixtures::DownloadFileBuilder& f) {
        const fixtures::BodyBuilder cal = fixtures::BodyBuilder().PadTo(129);
        f.Record('C', cal).R(106, "1.5").Record('C', cal);
    }));
    // The walk is done by hand here, because After shows only the state at the end and this test
    // reads the state after each record.
    std::fill(b.work.begin(), b.work.end(), 0);
    ASSERT_EQ(CV_StartTranslate(path.c_str(), b.work.data()), 0);
    // w aliases the work buffer, so each read shows the state as the last call left it.
    const WorkState& w = *reinterpret_cast<const WorkState*>(b.work.data());
    std::vector<float> offsets;
    for (int i = 0; i < 10 && offsets.size() < 2; ++i) {
        ASSERT_GE(CV_TranslateNextRec(b.record.data(), b.work.data()), 0);
        // Takes the offset at each record whose first byte is 30; the test expects both to read
        // 1.5 and neither to read -6.
        if (b.record[0] == 30) offsets.push_back(w.levelOffset);
    }
    EXPECT_EQ(offsets, (std::vector<float>{1.5f, 1.5f}));
}

}  // namespace

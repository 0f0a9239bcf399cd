// Setup lines ("R" group): the J57's summary (kind 55), the J46's (kind 37)
// and the other models' (kind 8).
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "RecordFixture.h"

using namespace tessdec_test;

namespace {

// 14:05:30 in Berlin in March is 13:05:30 UTC; SetUp fixes TZ so local-time parsing gives this
// value.
constexpr uint32_t k9Mar2003 = 1047215130;  // 09 Mar 2003 14:05:30 CET

class SetupLinesTest : public ::testing::Test {
protected:
    // Overwrites TZ and calls tzset so that date lines are read as Berlin local time whatever the
    // host's zone is.
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    // The setup-line record of a file whose trailer lines are those given
    // (after the identification and start lines the fixture writes).
    std::vector<uint8_t> Summary(const FileParams& params, const std::function<void(fixtures::DownloadFileBuilder&)>& before,
                                 const std::function<void(fixtures::DownloadFileBuilder&)>& lines) {
        fixtures::HeaderSpec h;
        h.model = params.model;
        h.firmware = params.firmware;
        h.modeLine = params.modeLine;
        fixtures::DownloadFileBuilder f;
        f.Header(h);
        before(f);
        // J57 files end with their own trailer, while other models get R 1 and R 6 lines, and
        // model 46's R 6 has no leading space.
        if (params.model == 57) {
            f.J57Trailer("09Mar2003", "14:05:30", "0.0");
        } else {
            f.R(1, "Morvek-Audio Model J" + std::to_string(params.model));
            f.R(6, params.model == 46 ? "09Mar2003 14:05:30" : " 09Mar2003 14:05:30");
        }
        lines(f);
        const auto recs = Records(dir, f.End().Bytes(), true);
        EXPECT_EQ(recs.size(), 2u + CountKinds(before));
        // The setup-line record is the second to last; a short walk gives a zeroed record so the
        // byte checks fail.
        return recs.size() >= 2 ? recs[recs.size() - 2].record : std::vector<uint8_t>(TESSDEC_RECORD_SIZE);
    }
    // Runs the callback on a scratch builder: any output counts as one more record.
    size_t CountKinds(const std::function<void(fixtures::DownloadFileBuilder&)>& before) {
        fixtures::DownloadFileBuilder f;
        before(f);
        return f.Size() == 0 ? 0 : 1;  // the tests put one parameter group before the trailer
    }
    fixtures::TempFolder dir;
};

// Two names for empty callbacks, so each call shows which argument is left empty.
void NoRecords(fixtures::DownloadFileBuilder&) {}
void NoLines(fixtures::DownloadFileBuilder&) {}

TEST_F(SetupLinesTest, J57StartLineAndTranslationCopies) {
    const auto r = Summary(FileParams{}, [](fixtures::DownloadFileBuilder& f) {
        f.Q(49, "80").Q(50, "85").Q(46, "70").Q(47, "90").Q(53, "3").Q(54, "4").Q(121, "Chan1").Q(124, "Pa");
        f.Q(146, "1").Q(157, "7").Q(145, "1");
    }, NoLines);
    // R 6 in J57 trailers has the date in the column after the comma.
    Expected e(5316);
    // The values are distinct, so each offset shows its source: 80 from Q 49 at 0x0360, 85 from Q
    // 50 at 0x028C, 70 from Q 46, 90 from Q 47, 3 from Q 53 and 4 from Q 54.
    e.U16(0, 55).U16(2, 7).U32(4, k9Mar2003).U32(0x035C, k9Mar2003).U16(0x000A, 0x0008);
    e.U16(0x0360, 80).U16(0x028C, 85).U16(0x017C, 70).U16(0x0090, 90).U16(0x0244, 3).U16(0x0232, 4);
    e.Text(0x003C, "Chan1").Text(0x005A, "Pa").U16(0x026C, 57).U16(0x0E58, 1);
    EXPECT_TRUE(SameBytes(r, e));
}

TEST_F(SetupLinesTest, J57SpecialLines) {
    // 33 items of "40.0" with item 3 set to " ---".
    const std::string dash33 = [] {
        std::string s;
        for (int i = 0; i < 33; ++i) s += (i ? "," : "") + std::string(i == 3 ? " ---" : "40.0");
        return s;
    }();
    std::string twelve, long33;
    // Twelve items, 50.0 up to 61.0.
    for (int i = 0; i < 12; ++i) twelve += (i ? "," : "") + std::to_string(50 + i) + ".0";
    // 33 items, each with two leading spaces.
    for (int i = 0; i < 33; ++i) long33 += (i ? "," : "") + std::string("  30.0");
    const auto r = Summary(FileParams{}, NoRecords, [&](fixtures::DownloadFileBuilder& f) {
        f.R(5, "1:02:03").R(7, "1:30.5").R(60, "3,12.5p").R(60, "99,1.0");
        f.R(98, "  1   2   3   4   5   6   7 255").R(98, "  9   9   9   9   9   9   9   9");
        f.R(120, "WSW").R(172, dash33).R(207, twelve).R(213, long33).R(219, long33).R(87, "EXT").R(170, "12.34");
        f.R(220, "1.5K").R(223, "2M").R(221, "12,13").R(40, "55.5").R(53, "unknown").R(124, "N  10,NNE20,NE 30");
        f.R(21, "80.1,81.2,82.3").R(22, "09Mar2003 14:05:30,10Mar2003 08:00:00").R(218, "xN  " + std::string(21, 'a') +
                                                                                          std::string(21, 'b'));
    });
    // R 5 "1:02:03" is 3600 + 120 + 3 = 3723 seconds.
    EXPECT_FLOAT_EQ(F32At(r, 0x034C), 3723.0f);
    // R 7 "1:30.5" is 60 + 30.5 = 90.5.
    EXPECT_FLOAT_EQ(F32At(r, 0x0144), 90.5f);
    // R 60 index 3 lands 4·3 bytes past 0x01C8, with 12.5p stored as -12.5; the index 99 line
    // changes nothing that is checked here.
    EXPECT_FLOAT_EQ(F32At(r, 0x01C8 + 12), -12.5f);
    const uint8_t r98[8] = {2, 3, 4, 5, 6, 7, 8, 1};  // 255 + 1 wraps to 0, stored as 1
    // The second R 98 line's nines would give 10, yet every slot shows the first line's values
    // plus one.
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(r[0x01AC + k], r98[k]) << k;
    // WSW is step 11 of sixteen, counting N as 0.
    EXPECT_EQ(U16At(r, 0x0E50), 11);
    EXPECT_EQ(F32At(r, 0x03D0 + 12), 999.0f);             // " ---"
    EXPECT_EQ(F32At(r, 0x03D0 + 136 + 4), 999.0f);        // its octave
    // Three thirds of 40 summed in power give 40 + 10·log10(3) ≈ 44.77.
    EXPECT_NEAR(F32At(r, 0x03D0 + 136), 40.0f + 10 * std::log10(3.0f), 1e-4);
    EXPECT_EQ(F32At(r, 0x03D0 + 136 + 44), 0.0f);         // octave slot 11 is not computed
    // R 207 (short) replaces spectrum 2's third octaves 0 to 11 and copies them to the octaves.
    EXPECT_FLOAT_EQ(F32At(r, 0x0494), 50.0f);
    EXPECT_FLOAT_EQ(F32At(r, 0x0494 + 136 + 44), 61.0f);
    EXPECT_EQ(F32At(r, 0x0494 + 48), 0.0f);               // slot 12: no thirteenth item
    EXPECT_EQ(F32At(r, 0x0558 + 136), 0.0f);              // R 213 long: octaves untouched
    EXPECT_EQ(F32At(r, 0x0900 + 4 * 33), 999.0f);         // R 219 with 33 items
    // R 87 "EXT" comes before R 170, so 12.34 is written to one decimal place with a V.
    EXPECT_EQ(TextAt(r, 0x0074, 8), "12.3V");
    // "1.5K" is 1.5 × 1024 = 1536.
    EXPECT_FLOAT_EQ(F32At(r, 0x09B8), 1536.0f);
    EXPECT_FLOAT_EQ(F32At(r, 0x08FC), 2.0f);              // "M" only multiplies R 220
    for (size_t i = 0; i < 46; ++i) EXPECT_EQ(F32At(r, 0x0784 + 4 * i), 999.0f) << i;
    EXPECT_FLOAT_EQ(F32At(r, 0x0254 + 8), 55.5f);
    EXPECT_EQ(U16At(r, 0x000A) & 0x0200, 0x0200);
    EXPECT_EQ(U32At(r, 0x0238), 1u);
    // R 124 "N  10,NNE20,NE 30" gives 10, 20, 30 in successive slots.
    EXPECT_EQ(U32At(r, 0x0E2C), 10u);
    EXPECT_EQ(U32At(r, 0x0E30), 20u);
    EXPECT_EQ(U32At(r, 0x0E34), 30u);
    EXPECT_FLOAT_EQ(F32At(r, 0x0098 + 8), 82.3f);
    EXPECT_EQ(U32At(r, 0x00BC), k9Mar2003);
    // The second R 22 date, 10 Mar 08:00 local, is 64470 s (17:54:30) after the first; the third
    // slot stays 0.
    EXPECT_EQ(U32At(r, 0x00C0), 1047279600u);
    EXPECT_EQ(U32At(r, 0x00C4), 0u);
    // R 218 fills 22-byte slots with 21 characters each, and the third slot stays empty.
    EXPECT_EQ(TextAt(r, 0x09C0, 22), std::string(21, 'a'));
    EXPECT_EQ(TextAt(r, 0x09C0 + 22, 22), std::string(21, 'b'));
    EXPECT_EQ(TextAt(r, 0x09C0 + 44, 22), "");
    EXPECT_EQ(U16At(r, 0x026C), 57);
}

TEST_F(SetupLinesTest, J57VoltageNeedsAPowerTextWithE) {
    // R 170 comes before R 87 "EXT", so the voltage is not written and "Batt" stays.
    const auto before = Summary(FileParams{}, NoRecords, [](fixtures::DownloadFileBuilder& f) {
        f.R(86, "Batt").R(170, "12.34").R(87, "EXT");
    });
    EXPECT_EQ(TextAt(before, 0x0074, 8), "Batt");
    // With "INT" the voltage is not written either, even though it comes after the power text.
    const auto other = Summary(FileParams{}, NoRecords, [](fixtures::DownloadFileBuilder& f) {
        f.R(86, "Batt").R(87, "INT").R(170, "12.34");
    });
    EXPECT_EQ(TextAt(other, 0x0074, 8), "Batt");
}

// A caller of the library may run under any locale: the records are the
// same bytes under one whose decimal separator is a comma.
TEST_F(SetupLinesTest, RecordsAreTheSameUnderACommaLocale) {
    const std::string file = MakeFile(FileParams{}, [](fixtures::DownloadFileBuilder& f) {
        // Lines with decimal fractions, so a parse that depends on the locale would change their
        // bytes.
        f.Q(61, "70.5").Q(70, "64").Q(227, "0.5").Q(147, "2.5");
        f.R(86, "Batt").R(87, "EXT").R(170, "12.34").R(7, "1:30.5").R(40, "55.5").R(21, "80.1,81.2,82.3");
    });
    const auto walk = [&] { return Walk(dir.Write("locale.slmdl", file)); };
    // Restores LC_NUMERIC on every exit, including an ASSERT's early return. It keeps a copy
    // because later setlocale calls may overwrite the returned string.
    struct NumericLocale {
        std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        ~NumericLocale() { std::setlocale(LC_NUMERIC, saved.c_str()); }
    } restore;
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    const std::vector<WalkStep> plain = walk();
    // Needs the de_DE.UTF-8 locale on the host; without it the test stops here.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "the set-up generates de_DE.UTF-8";
    const std::vector<WalkStep> comma = walk();
    ASSERT_EQ(plain.size(), comma.size());
    bool voltageSeen = false;
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].status, comma[i].status) << "call " << i;
        EXPECT_TRUE(plain[i].record == comma[i].record) << "record " << i << " of kind " << U16At(plain[i].record, 0);
        // Proves the compared records include a voltage that was parsed from "12.34".
        if (U16At(plain[i].record, 0) == 55) voltageSeen = TextAt(plain[i].record, 0x0074, 8) == "12.3V";
    }
    EXPECT_TRUE(voltageSeen) << "the fixture's battery voltage is written";
}

TEST_F(SetupLinesTest, J46Summary) {
    FileParams params;
    params.model = 46;
    params.modeLine = "OBA ";
    std::string bands;
    // Thirty items, "0.5" up to "29.5", with item 5 set to "-".
    for (int i = 0; i < 30; ++i) bands += (i ? "," : "") + std::string(i == 5 ? "-" : std::to_string(i) + ".5");
    const auto r = Summary(params, [](fixtures::DownloadFileBuilder& f) { f.Q(147, "2.5").Q(157, "4"); },
                           [&](fixtures::DownloadFileBuilder& f) {
                               f.R(106, "250").R(124, "3,xxx42").R(124, "9,xxx1").R(172, bands).R(4, "1,2,3");
                               f.R(122, "5").R(139, "1:00:00").R(19, "88.5").R(20, "10Mar2003 08:00:00");
                               f.R(120, "NNE").R(120, " NE");
                           });
    EXPECT_EQ(U16At(r, 0), 37);
    EXPECT_EQ(U16At(r, 2), 4);
    EXPECT_EQ(U32At(r, 4), k9Mar2003);
    EXPECT_EQ(U32At(r, 0x0388), k9Mar2003);
    EXPECT_FLOAT_EQ(F32At(r, 0x008C), -6.0f);
    // R 124 index 3 fills slot 2, four bytes per slot; index 9 fills no slot.
    EXPECT_EQ(U32At(r, 0x0408 + 8), 42u);
    for (size_t k = 0; k < 8; ++k) {
        if (k != 2) {
            EXPECT_EQ(U32At(r, 0x0408 + 4 * k), 0u) << k;
        }
    }
    EXPECT_FLOAT_EQ(F32At(r, 0x01A4), 0.5f);
    EXPECT_FLOAT_EQ(F32At(r, 0x01A4 + 20), 0.0f);  // "-" is no number, not "no value"
    EXPECT_FLOAT_EQ(F32At(r, 0x01A4 + 4 * 29), 29.5f);
    EXPECT_FLOAT_EQ(F32At(r, 0x0168), 88.5f);
    EXPECT_EQ(U32At(r, 0x0170), 1047279600u);
    // The later R 120 " NE" wins over "NNE"; NE is step 2.
    EXPECT_EQ(U16At(r, 0x042C), 2);
    EXPECT_FLOAT_EQ(F32At(r, 0x043C), 2.5f);
    EXPECT_EQ(U16At(r, 0x0188), 46);
}

TEST_F(SetupLinesTest, OtherModelsSummary) {
    FileParams params;
    params.model = 61;
    const auto r = Summary(params, [](fixtures::DownloadFileBuilder& f) { f.Q(157, "9").Q(53, "5"); },
                           [](fixtures::DownloadFileBuilder& f) {
                               // R 98's -1 + 1 gives 0, stored as 1; the second R 98's 5 would
                               // give 6 and does not show.
                               f.R(120, "NNE").R(90, "7.5").R(98, "   9   0  -1").R(98, "   5").R(60, "3,12.5p");
                               f.R(40, "66.6").R(48, "1.0").R(50, "62.5").R(60, "30,1.0").R(124, "9,xxx5");
                               f.R(124, "2,xxx7").R(87, "POWER SOURCE TEXT").R(3, std::string(60, 't'));
                           });
    EXPECT_EQ(U16At(r, 0), 8);
    EXPECT_EQ(U16At(r, 2), 9);
    EXPECT_EQ(U32At(r, 4), k9Mar2003);
    EXPECT_EQ(U32At(r, 544), k9Mar2003);
    EXPECT_EQ(U16At(r, 708), 1);
    // R 98 comes after R 90 and wins over its bytes; R 60 after R 98 wins over slot 3.
    const uint8_t r98[4] = {10, 1, 1, 1};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(r[160 + k], r98[k]) << k;
    for (size_t k = 4; k < 32; ++k) {
        if (160 + k < 200 || 160 + k >= 204) {
            EXPECT_EQ(r[160 + k], 1) << k;
        }
    }
    EXPECT_FLOAT_EQ(F32At(r, 200), -12.5f);
    EXPECT_FLOAT_EQ(F32At(r, 344), 66.6f);
    EXPECT_EQ(U16At(r, 10) & 0x200, 0x200);
    EXPECT_FLOAT_EQ(F32At(r, 316), 62.5f);
    EXPECT_FLOAT_EQ(F32At(r, 296), 1.0f);
    EXPECT_EQ(U32At(r, 676), 7u);
    EXPECT_EQ(TextAt(r, 124, 4), "POW");       // cut at the next field
    // The cut text leaves the field at 128 at zero.
    EXPECT_EQ(U32At(r, 128), 0u);
    // Sixty characters are cut to fifty in a 51-byte field.
    EXPECT_EQ(TextAt(r, 552, 51), std::string(50, 't'));
    EXPECT_EQ(U16At(r, 312), 5);
    EXPECT_EQ(U16At(r, 392), 61);
}

TEST_F(SetupLinesTest, ModelLineKeepsItsDigits) {
    FileParams params;
    params.model = 61;
    // A file with no extra lines still carries model 61 from its model line, and the start time
    // from R 6, in the last record.
    const auto steps = Walk(dir.Write("m.slmdl", MakeFile(params, [](fixtures::DownloadFileBuilder&) {})));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(U16At(steps.back().record, TESSDEC_SUM_MODEL), 61);
    EXPECT_EQ(U32At(steps.back().record, TESSDEC_SUM_SETUP_START), k9Mar2003);
    const auto j57 = Walk(dir.Write("m57.slmdl", MakeFile(FileParams{}, [](fixtures::DownloadFileBuilder&) {})));
    EXPECT_EQ(U16At(j57.back().record, TESSDEC_SUM_MODEL), 57);
}

// The setup-line record of a walk (the first of kind 55, 37 or 8).
std::vector<uint8_t> SetupRecordOf(const std::vector<WalkStep>& steps) {
    for (const WalkStep& s : steps) {
        const uint16_t kind = U16At(s.record, 0);
        if (kind == 55 || kind == 37 || kind == 8) return s.record;
    }
    ADD_FAILURE() << "no setup-line record";
    return std::vector<uint8_t>(TESSDEC_RECORD_SIZE);
}

// Lines with numbers, indexes and lengths nobody meant leave every byte that
// no known line fills as it was.
TEST_F(SetupLinesTest, GarbageLinesTouchNothingElse) {
    // For each model, a file without garbage is compared with the same file with garbage lines
    // added.
    for (int model : {57, 46, 61}) {
        FileParams params;
        params.model = model;
        params.modeLine = model == 46 ? "OBA " : "SSA";
        const auto clean = SetupRecordOf(Walk(dir.Write("c.slmdl", MakeFile(params, NoRecords))));
        auto garbage = [](fixtures::DownloadFileBuilder& f) {
            // Unknown and negative line numbers, and an overlong line.
            f.R(999, "x").R(-1, "x").R(241, std::string(100, '9'));
            // Slot indexes that are negative, too large or zero.
            f.R(60, "-5,1.0").R(60, "24,1.0").R(60, "2147483647,1.0").R(124, "-3,xxx1").R(124, "0,xxx1");
            f.R(98, "").R(218, "xN").R(12, std::string(200, 'q')).R(87, std::string(40, 'p'));
            f.R(180, std::string(40, 'r'));
            f.R(3, std::string(5000, 'z'));  // read in pieces: its rest ends the group
        };
        const std::string bytes = MakeFile(params, NoRecords);
        // The garbage lines go after the fixture's own setup lines, before the end byte.
        const std::string withGarbage = bytes.substr(0, bytes.size() - 1) +
                                        [&] { fixtures::DownloadFileBuilder g; garbage(g); return g.Bytes(); }() + '\0';
        const auto r = SetupRecordOf(Walk(dir.Write("g.slmdl", withGarbage)));
        for (size_t i = 0; i < TESSDEC_RECORD_SIZE; ++i) {
            if (r[i] == clean[i]) continue;
            // Only the filler letters, or the 1 that an empty R 98 leaves, may differ.
            const bool textOrR98 = r[i] == 'z' || r[i] == 'q' || r[i] == 'p' || r[i] == 'r' || r[i] == 1;
            EXPECT_TRUE(textOrR98) << "model " << model << " offset " << i;
            // Stops at the first bad byte so one broken record reports once.
            if (!textOrR98) break;
        }
    }
}

}  // namespace

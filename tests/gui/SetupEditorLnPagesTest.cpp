// The Ln pages of the SSA, LOG and TAL setups: percentiles in 8.8 percent,
// the start level, and each page's own "Enable Ln".
#include <fstream>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "PropPageLn.h"
#include "SetupEditorTestSupport.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;

// The block stores ln1 as 10.00 %, ln3 as 150 % and ln6 as 90 %, a start level of 150, weighting
// code 3 and detector code 1. The page shows the 8.8 values as they are, a fallback for ln3, and
// the two codes as labels.
TEST(SetupEditorLnPagesTest, LogLnPercentilesStartLevelAndReferenceTexts)
{
    auto log = LogSetup(LogBlock("LN")
                            .Fixed88(MeasurementSetupFields::kLn1, 10, 0)
                            .Fixed88(MeasurementSetupFields::kLn1 + 2 * 2, 150, 0)
                            .Fixed88(MeasurementSetupFields::kLn1 + 2 * 5, 90, 0)
                            .Byte(MeasurementSetupFields::kLnStartLevel, 150)
                            .Byte(MeasurementSetupFields::kFreqWeighting, 3)
                            .Byte(MeasurementSetupFields::kDetector, 1));
    ShownSheet s;
    s.sheet.ShowSetup(log.get());
    SetupPage* page = s.Open(Id::LogLn);
    // An 8.8 value is an integer byte and a fraction byte, so 10 and 0 show as 10.00.
    EXPECT_EQ(Text(page, "ln1"), "10.00");
    EXPECT_EQ(Text(page, "ln3"), "33.33");  // 150 % is no percentile
    EXPECT_EQ(Text(page, "startLevel"), "150");
    EXPECT_EQ(Control<QLabel>(page, "weighting")->text(), "Oct");
    EXPECT_EQ(Control<QLabel>(page, "detector")->text(), "Fast");
    // On the LOG page the Enable Ln box stays hidden; edits switch Ln on instead, as the checks of
    // byte 41 below show.
    EXPECT_TRUE(Control<QCheckBox>(page, "enableLn")->isHidden());

    // 8.33 goes in as 8 and 0.33 × 256 = 84.48, so the fraction byte is 84; the emptied ln4 is
    // written as 0 and 0.
    Retype(page, "ln2", "8.33");
    Retype(page, "ln4", "");
    s.sheet.SaveAll();
    const std::vector<uint8_t> bytes = LogBytes(*log);
    EXPECT_EQ(bytes[112], 8);
    EXPECT_EQ(bytes[113], 84);
    // The fallback shown for 150 % and the start level above 99 are kept as
    // stored; the page's edits enable Ln, which the logging meter always
    // computes.
    EXPECT_EQ(bytes[114], 150);
    EXPECT_EQ(bytes[115], 0);
    // ln4's two bytes, emptied on the page, both read 0 after the save.
    EXPECT_EQ(bytes[116], 0);
    EXPECT_EQ(bytes[117], 0);
    // ln6 at kLn1 + 10 keeps its stored 90.
    EXPECT_EQ(bytes[120], 90);
    EXPECT_EQ(bytes[181], 150);
    // Bit 0x02 of byte 41 is set because the page was edited, even though it was clear in the
    // block as built.
    EXPECT_EQ(bytes[41] & 0x02, 0x02);
}

TEST(SetupEditorLnPagesTest, AnEditOfTheLogLnPageEnablesLn)
{
    // Each field, typed over with a value and with the value it showed; a
    // page left as loaded writes nothing.
    const struct {
        const char* field;
        const char* keys;
    } cases[] = {
        {"ln1", "5.00"}, {"ln2", "8.33"}, {"ln3", "20"}, {"ln4", "50.00"}, {"ln5", "1"},
        {"ln6", "90.00"}, {"startLevel", "40"}, {"startLevel", "30"}, {nullptr, nullptr},
    };
    // Each row names a field and the keys typed over it; the last row, with null pointers, is the
    // run with no edit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field ? std::string(c.field) + " " + c.keys : std::string("no edit"));
        // ln2 stored as 8, 84 shows 8.33 and ln4 stored as 50, 0 shows 50.00, so the rows "8.33",
        // "50.00", "90.00" and startLevel "30" retype the shown text and must still count as
        // edits.
        auto log = LogSetup(LogBlock("LN")
                                .Fixed88(MeasurementSetupFields::kLn1 + 2 * 1, 8, 84)
                                .Fixed88(MeasurementSetupFields::kLn1 + 2 * 3, 50, 0)
                                .Fixed88(MeasurementSetupFields::kLn1 + 2 * 5, 90, 0)
                                .Byte(MeasurementSetupFields::kLnStartLevel, 30));
        const std::vector<uint8_t> before = LogBytes(*log);
        ShownSheet s;
        s.sheet.ShowSetup(log.get());
        SetupPage* page = s.Open(Id::LogLn);
        if (c.field) {
            Retype(page, c.field, c.keys);
            // Focus leaves the field as it would for a user, before the save.
            LoseFocus(Control(page, c.field));
        }
        EXPECT_TRUE(s.sheet.SaveAll());
        std::vector<uint8_t> bytes = LogBytes(*log);
        EXPECT_EQ(bytes[41] & 0x02, c.field ? 0x02 : 0);
        if (!c.field) {
            // With no edit the whole block must match the bytes read before the sheet opened, not
            // just byte 41.
            EXPECT_EQ(bytes, before);
        }
    }
}

TEST(SetupEditorLnPagesTest, TheDefaultLogSetupHasLnEnabled)
{
    // The file New Setup starts a LOG setup from, as the build makes it.
    std::ifstream file(std::string(TESSAVO_PROGRAM_DIR) + "/default.log", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    SetupRec record;
    // Type 7 is set on the record before Serialize reads the file; the test then requires
    // GetLOGSetup to return a block.
    record.SetType(7);
    ASSERT_TRUE(record.Serialize(file));
    ASSERT_NE(record.GetLOGSetup(), nullptr);
    // The Ln bit is bit 0x02 of the mode flags byte.
    EXPECT_EQ(LogBytes(record)[MeasurementSetupFields::kModeFlags] & 0x02, 0x02);
}

TEST(SetupEditorLnPagesTest, SsaEnableLnReachesTheSetupAtOnceAndKeepsControlsEnabled)
{
    // The block has store-flag bit 1 set, spectral Ln code 2 and weighting code 3, which this page
    // shows as "A" where the LOG page showed "Oct".
    auto ssa = SsaSetup(SsaBlock("SSA")
                            .Bit(MeasurementSetupFields::kStoreFlags, 1)
                            .Byte(MeasurementSetupFields::kSpectralLn, 2)
                            .Byte(MeasurementSetupFields::kFreqWeighting, 3));
    ShownSheet s;
    s.sheet.ShowSetup(ssa.get());
    SetupPage* page = s.Open(Id::SsaLn);
    EXPECT_EQ(Control<QComboBox>(page, "spectralLn")->currentIndex(), 2);
    EXPECT_EQ(Control<QLabel>(page, "weighting")->text(), "A");
    // No SaveAll follows: the click alone clears bit 0x02 of byte 47, and unlike on the TAL page,
    // ln1 stays enabled.
    Control<QCheckBox>(page, "enableLn")->click();
    EXPECT_EQ(BlockBytes(ssa->GetSSASetup())[47] & 0x02, 0);
    EXPECT_TRUE(Control(page, "ln1")->isEnabled());
}

TEST(SetupEditorLnPagesTest, TalLnNeedsBothBitsAndStoresThemTogether)
{
    // A 219-byte version 3 TAL block with only mode-flag bit 6, 0x40 of byte 41, set. Ln needs
    // that bit and 0x02 of byte 47 together, so the box starts unchecked and ln1 greyed.
    auto tal
        = TalSetup(SetupBlockBuilder(219).Version(3).Name("TAL").Mode(7).Bit(MeasurementSetupFields::kModeFlags, 6));
    ShownSheet s;
    s.sheet.ShowSetup(tal.get());
    SetupPage* page = s.Open(Id::TalLn);
    EXPECT_FALSE(Control<QCheckBox>(page, "enableLn")->isChecked());
    EXPECT_FALSE(Control(page, "ln1")->isEnabled());
    EXPECT_EQ(Control<QLabel>(page, "header")->text(), "ZU-Reru TAL");
    s.sheet.SaveAll();
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[41] & 0x40, 0x40);  // untouched: as stored
    // Checking the box sets both bits. Unchecking it below clears both, including the 0x40 that
    // was stored before the page was touched.
    Control<QCheckBox>(page, "enableLn")->click();
    s.sheet.SaveAll();
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[41] & 0x40, 0x40);
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[47] & 0x02, 0x02);
    Control<QCheckBox>(page, "enableLn")->click();
    s.sheet.SaveAll();
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[41] & 0x40, 0);
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[47] & 0x02, 0);
}

// The setup property sheet: which pages a setup type gets, when the pages
// save into which setup, and what removing a setup's pages does.
#include <gtest/gtest.h>

#include "PropPageTimer.h"
#include "SetupEditorTestSupport.h"
#include "SetupTypes.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;

namespace {

// The nine tab captions, in order, of the page set that a LOG record (type 7) gets; several tests
// compare against it after the set is torn down and built again.
const std::vector<std::string> kLogTabs = {"SLM", "TWA", "Ln", "Events", "Time History", "Intervals", "Daily", "Timer",
                                           "Advanced"};

}  // namespace

// Starts from the empty sheet that ShownSheet leaves once the blank page is taken off. Showing the
// first LOG record builds the whole set, brings SLM to the front and takes the record's type as
// the sheet's type.
TEST(SetupEditorSheetTest, FirstLogSetupBuildsTheLogSetWithoutSavingAnything)
{
    ShownSheet s;
    EXPECT_EQ(s.sheet.count(), 0);
    auto log = LogSetup(LogBlock("FIRST")
                            .Title("Road survey")
                            .Byte(MeasurementSetupFields::kDetector, 7)
                            .Byte(MeasurementSetupFields::kExchangeRate, 9));
    // The snapshot is taken before ShowSetup, so the comparison at the end shows that binding and
    // loading the pages writes nothing into the block, not even the detector and exchange-rate
    // bytes set here.
    const std::vector<uint8_t> before = LogBytes(*log);

    s.sheet.ShowSetup(log.get());
    EXPECT_EQ(s.Tabs(), kLogTabs);
    EXPECT_EQ(s.ActiveTab(), "SLM");
    EXPECT_EQ(s.sheet.GetCurrentType(), 7);
    for (Id id : {Id::Log, Id::LogTwa, Id::LogLn, Id::Events, Id::LogIntv, Id::Daily, Id::LogTimer})
        EXPECT_EQ(s.Page(id)->GetSetup(), log.get()) << id;
    EXPECT_EQ(Text(s.Page(Id::Log), "title"), "Road survey");
    EXPECT_EQ(LogBytes(*log), before);
}

// The field retyped on the first record's TWA page must reach that record when the second is
// shown. So ShowSetup saves the pages before it rebinds them, and the 24 does not end up in the
// second record.
TEST(SetupEditorSheetTest, AnotherSetupOfTheSameTypeSavesTheFirstAndKeepsTheTab)
{
    ShownSheet s;
    auto first = LogSetup(LogBlock("FIRST").Byte(MeasurementSetupFields::kCriterionTime, 8));
    auto second = LogSetup(LogBlock("SECOND").Byte(MeasurementSetupFields::kCriterionTime, 12));
    s.sheet.ShowSetup(first.get());
    SetupPage* twa = s.Open(Id::LogTwa);
    Retype(twa, "criterionTime", "24");

    s.sheet.ShowSetup(second.get());
    EXPECT_EQ(first->GetLOGSetup()->GetCriterionTime(), 24);
    EXPECT_EQ(s.ActiveTab(), "TWA");
    EXPECT_EQ(s.Page(Id::LogTwa), twa);  // the same page object, bound anew
    EXPECT_EQ(twa->GetSetup(), second.get());
    // The rebound page loads the second record's 12 over the 24 still in its field.
    EXPECT_EQ(Text(twa, "criterionTime"), "12");
    EXPECT_EQ(Control<QLabel>(twa, "header")->text(), "Sound Level Meter - SECOND");
}

// A record of another type (SSA, type 5): the LOG set is saved and every LOG page id then yields
// null, so no page of the old set remains reachable.
TEST(SetupEditorSheetTest, ATypeChangeSavesAndReplacesTheSet)
{
    ShownSheet s;
    auto log = LogSetup(LogBlock("LOGGER"));
    auto ssa = SsaSetup(SsaBlock("ANALYSE").Byte(kTimerMode, 1));
    s.sheet.ShowSetup(log.get());
    Retype(s.Page(Id::Log), "title", "Night");

    s.sheet.ShowSetup(ssa.get());
    EXPECT_EQ(log->GetLOGSetup()->GetTitle(), "Night");
    for (Id id : {Id::Log, Id::LogTwa, Id::LogLn, Id::Events, Id::LogIntv, Id::Daily, Id::LogTimer})
        EXPECT_EQ(s.Page(id), nullptr) << id;
    EXPECT_EQ(s.Tabs(), (std::vector<std::string>{"SLM RTA", "Ln", "Time History", "Intervals", "Timer", "Advanced"}));
    EXPECT_EQ(s.ActiveTab(), "SLM RTA");
    // The timer page built for SSA knows its setup type, and it loads timer-mode byte 1 as its
    // "mode1" radio.
    auto* timer = static_cast<PropPageTimer*>(s.Open(Id::SsaTimer));
    EXPECT_EQ(timer->GetSetupType(), SetupType::kSsa);
    EXPECT_EQ(Control<QLabel>(timer, "header")->text(), "Sound Level Meter - ANALYSE");
    EXPECT_TRUE(Control<QAbstractButton>(timer, "mode1")->isChecked());
}

// Types 11 and 1 here come without a setup object: type 11 leaves no pages, yet the sheet's type
// still follows each record. Showing the LOG record afterwards builds the full set again.
TEST(SetupEditorSheetTest, ATypeWithoutPagesEmptiesTheSheet)
{
    ShownSheet s;
    auto log = LogSetup(LogBlock("LOGGER"));
    auto env = BareSetup(11);
    auto system = BareSetup(1);
    s.sheet.ShowSetup(log.get());
    s.sheet.ShowSetup(env.get());
    EXPECT_EQ(s.sheet.count(), 0);
    EXPECT_EQ(s.sheet.GetCurrentType(), 11);
    s.sheet.ShowSetup(system.get());
    EXPECT_EQ(s.sheet.GetCurrentType(), 1);
    s.sheet.ShowSetup(log.get());
    EXPECT_EQ(s.Tabs(), kLogTabs);
}

// Only the shown record's pages go. For another record RemovePagesOf changes nothing, and for the
// shown one it drops every page and resets the type to 0 without saving, so "Typed" is lost and
// "Kept" stays.
TEST(SetupEditorSheetTest, RemovingTheShownSetupsPagesDropsThemUnsaved)
{
    ShownSheet s;
    auto shown = LogSetup(LogBlock("SHOWN").Title("Kept"));
    auto other = LogSetup(LogBlock("OTHER"));
    s.sheet.ShowSetup(shown.get());
    Retype(s.Page(Id::Log), "title", "Typed");

    s.sheet.RemovePagesOf(other.get());
    EXPECT_EQ(s.Tabs(), kLogTabs);

    s.sheet.RemovePagesOf(shown.get());
    EXPECT_EQ(s.sheet.count(), 0);
    EXPECT_EQ(s.sheet.GetCurrentType(), 0);
    EXPECT_EQ(shown->GetLOGSetup()->GetTitle(), "Kept");
    s.sheet.ShowSetup(other.get());
    EXPECT_EQ(s.Tabs(), kLogTabs);
}

TEST(SetupEditorSheetTest, SaveAllLeavesFieldsOfPagesNeverShown)
{
    ShownSheet s;
    auto log = LogSetup(LogBlock("LOGGER")
                            .Title("Old")
                            .Byte(MeasurementSetupFields::kCriterionTime, 120)
                            .Byte(MeasurementSetupFields::kExceedanceHysteresis, 12));
    // Only the SLM page is in front, so the TWA and Events pages never load the bytes they would
    // rewrite.
    s.sheet.ShowSetup(log.get());
    Retype(s.Page(Id::Log), "title", "New");
    s.sheet.SaveAll();
    EXPECT_EQ(log->GetLOGSetup()->GetTitle(), "New");
    // TWA and Events were never displayed: their odd stored values stay.
    EXPECT_EQ(LogBytes(*log)[83], 120);
    EXPECT_EQ(LogBytes(*log)[126], 12);
}

TEST(SetupEditorSheetTest, LeavingTheSlmPageStoresItAndRefreshHeadersShowsANewName)
{
    ShownSheet s;
    auto log = LogSetup(LogBlock("LOGGER"));
    s.sheet.ShowSetup(log.get());
    Retype(s.Page(Id::Log), "title", "Harbour");
    // Switching to the Daily tab stores the SLM page without any SaveAll.
    s.Open(Id::Daily);
    EXPECT_EQ(log->GetLOGSetup()->GetTitle(), "Harbour");

    log->SetName("RENAMED");
    // RefreshHeaders reads the record's name again into the header of each page, the one left
    // behind and the one opened since.
    s.sheet.RefreshHeaders();
    EXPECT_EQ(Control<QLabel>(s.Page(Id::Daily), "header")->text(), "Sound Level Meter - RENAMED");
    EXPECT_EQ(Control<QLabel>(s.Page(Id::Log), "header")->text(), "Sound Level Meter - RENAMED");
}

TEST(SetupEditorSheetTest, TheTabLeftSavesBeforeTheNewTabShowsWhatItWrote)
{
    // The SLM page writes its lists on leaving; the Ln page, entered next,
    // shows the weighting and detector it wrote.
    auto log = LogSetup(
        LogBlock("ORDER").Byte(MeasurementSetupFields::kDetector, 0).Byte(MeasurementSetupFields::kFreqWeighting, 0));
    ShownSheet s;
    s.sheet.ShowSetup(log.get());
    SetupPage* slm = s.Page(Id::Log);
    PickEntry(Control<QComboBox>(slm, "freqWeighting"), 1);
    PickEntry(Control<QComboBox>(slm, "detector"), 1);
    SetupPage* ln = s.Open(Id::LogLn);
    EXPECT_EQ(Control<QLabel>(ln, "weighting")->text(), "C");
    EXPECT_EQ(Control<QLabel>(ln, "detector")->text(), "Fast");
    // This block byte holds the picked index 1 before any SaveAll, so the write happened on the
    // tab switch.
    EXPECT_EQ(LogBytes(*log)[87], 1);
}

TEST(SetupEditorSheetTest, AViewSwitchKeepsWhatTheUserTyped)
{
    // Hiding and showing the sheet (another view in front, a minimised
    // window) is no tab change: the ZU-Reru Ln page keeps its unsaved edits.
    auto tal = TalSetup(SetupBlockBuilder(219)
                            .Version(3)
                            .Name("TAL")
                            .Mode(7)
                            .Bit(MeasurementSetupFields::kModeFlags, 6)
                            .Bit(MeasurementSetupFields::kStoreFlags, 1));
    ShownSheet s;
    s.sheet.ShowSetup(tal.get());
    SetupPage* ln = s.Open(Id::TalLn);
    Retype(ln, "ln1", "12.5");
    // Hiding and showing fires no tab change, so the Ln page neither saves nor reloads, and its
    // field still holds the typed text.
    s.sheet.hide();
    s.sheet.show();
    EXPECT_EQ(Text(ln, "ln1"), "12.5");
    EXPECT_EQ(s.ActiveTab(), "Ln");
    s.sheet.SaveAll();
    // 12.5 is stored as the whole part 12 followed by 128, which is 0.5 × 256 in the next byte.
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[110], 12);
    EXPECT_EQ(BlockBytes(tal->GetTALSetup())[111], 128);
}

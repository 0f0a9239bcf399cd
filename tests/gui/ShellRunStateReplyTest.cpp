// The instrument's run state ("R3,1") as the Download view reads it, against
// the simulated J57: a reply with a byte of line noise in it, too short, or
// without a letter second is a failed question wherever it is asked (the
// walk, before the active row is fetched, after a download): told as the
// link's failure, never read as an active measurement or as none.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "ShellMeasViewSupport.h"

namespace {

using shelltest::ChooseType;
using shelltest::Rows;
using shelltest::Texts;

// A reply to "R3,1" and what the program makes of it: the failure it tells
// ("" for none), else whether it reads an active measurement.
struct RunStateReply {
    const char* what;
    std::string text;
    std::string told;
    bool active = false;
};

const RunStateReply kReplies[] = {
    {"0xFF before \" O\"", "\xff O", "Checksum failure"},
    {"0xFF inside \" O\"", " \xffO", "Checksum failure"},
    {"0xFF before \" R\"", "\xff R", "Checksum failure"},
    {"\"O\" alone", "O", "Checksum failure"},
    {"\"  O\"", "  O", "Checksum failure"},
    {"refused", "\x07" "Busy", "Function not available"},
    // The instrument's own forms, busy ones included, read as they always
    // were.
    {"none active", " O", "", false},
    {"running", " R", "", true},
    {"busy", " c", "", true},
    {"busy, none active", "cO", "", false},
};

// Two stored files, no active measurement; every type shown.
class RunStateWalkTest : public ::testing::Test, public shelltest::SimShell {
protected:
    RunStateWalkTest()
    {
        j57.files = {{shelltest::StoredFileInfo("RUN1", "LOG"), "1"}, {shelltest::StoredFileInfo("RUN2", "RTA"), "2"}};
        j57.application = "LOG";
        j57.activeSetup = "LOGSET";
    }
    void SetUp() override
    {
        ASSERT_TRUE(f.Start());
        f.profile.WriteProfileInt("Download", "Type", CMeasView::kAllBinary);
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    }
};

// The walk that a new type filter starts: a failed question lists no
// active row that the instrument does not have, and says why.
TEST_F(RunStateWalkTest, TheWalkListsNoActiveRowFromAStrayByte)
{
    shelltest::ClickToolbarButton(f.Frame(), cmd::DownloadView);
    CMeasView* view = f.Doc().GetMeasView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2"}));
    for (const RunStateReply& c : kReplies) {
        SCOPED_TRACE(c.what);
        ChooseType(view, "LOG");
        ASSERT_EQ(Rows(view), Texts{"1. RUN1"});
        sim.ReplaceReplyTo("R3,1", 1, c.text);
        const size_t boxes = f.prompter.Boxes().size();
        if (!c.told.empty())
            f.prompter.Expect(c.told, platform::IDOK);
        ChooseType(view, "ALL <binary>");
        EXPECT_EQ(Rows(view), c.active ? (Texts{"LOGSET", "1. RUN1", "2. RUN2"}) : (Texts{"1. RUN1", "2. RUN2"}));
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (c.told.empty() ? 0 : 1));
        if (!c.told.empty()) {
            EXPECT_EQ(f.prompter.LastText(), c.told);
        }
    }
}

using RunStateDownloadTest = shelltest::ActiveRowShell;

// The question asked before the active row is fetched, when the instrument
// no longer has its active measurement: read as "active", a reply with a
// stray byte would fetch whatever file was recalled last and write it as
// the active measurement's. It is a failure: told, nothing fetched, nothing
// written.
TEST_F(RunStateDownloadTest, NothingIsFetchedOnAStrayByteBeforeTheActiveRow)
{
    for (const RunStateReply& c : kReplies) {
        SCOPED_TRACE(c.what);
        ListAgain();
        {
            std::lock_guard lock(sim.Mutex());
            j57.active = false;
        }
        sim.ClearTranscript();
        sim.ReplaceReplyTo("R3,1", 1, c.text);
        const size_t boxes = f.prompter.Boxes().size();
        const std::string told = !c.told.empty() ? c.told
                                 : c.active      ? std::string()
                                                 : "The J57 no longer holds an active measurement; it was not downloaded.";
        if (!told.empty())
            f.prompter.Expect(told, platform::IDOK);
        Download(0, "active.slmdl");
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (told.empty() ? 0 : 1));
        if (!told.empty()) {
            EXPECT_EQ(f.prompter.LastText(), told);
        }
        EXPECT_EQ(Sent("X160"), c.active);
        EXPECT_EQ(FilesWritten(), c.active ? 1u : 0u);
        // The instrument's own answer after the download: it has none.
        EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2"}));
    }
}

// The question asked after the active row was downloaded: a failed one
// keeps the row as it is, download mark included, and says why.
TEST_F(RunStateDownloadTest, AStrayByteAfterADownloadKeepsTheActiveRow)
{
    for (const RunStateReply& c : kReplies) {
        SCOPED_TRACE(c.what);
        ListAgain();
        const MeasMgrJ46::Entry before = view->GetList()->RecordAt(0);
        sim.ReplaceReplyTo("R3,1", 2, c.text);
        const size_t boxes = f.prompter.Boxes().size();
        if (!c.told.empty())
            f.prompter.Expect(c.told, platform::IDOK);
        Download(0, "active.slmdl");
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (c.told.empty() ? 0 : 1));
        if (!c.told.empty()) {
            EXPECT_EQ(f.prompter.LastText(), c.told);
        }
        EXPECT_EQ(FilesWritten(), 1u);
        if (!c.told.empty()) {
            EXPECT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
            EXPECT_EQ(view->GetList()->RecordAt(0), before);
            EXPECT_TRUE(before->IsDownloadComplete());
        } else if (c.active) {
            EXPECT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
            EXPECT_NE(view->GetList()->RecordAt(0), before);
        } else {
            EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2"}));
        }
    }
}

}  // namespace

// The measurement list against the simulated J57 with four stored files and
// faults on the line: every file the instrument holds is listed, or the user
// is told how many could be read; and the download page shows only what the
// list holds selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CMeasView.h"
#include "CommandIds.h"
#include "MeasListCtrl.h"
#include "PropPageDownload.h"
#include "PropSheetDownload.h"
#include "ShellMeasViewSupport.h"

namespace fs = std::filesystem;

namespace {

using shelltest::ChooseType;
using shelltest::Rows;
using shelltest::Texts;

std::string ShortListText(int listed, int stored)
{
    return "The J57 did not answer while its measurement list was read: " + std::to_string(listed) + " of " +
           std::to_string(stored) +
           " stored measurement files could be read. Open the Setup view and then the Download view again to read "
           "the list again.";
}

class MeasurementListTest : public ::testing::Test, public shelltest::SimShell {
protected:
    MeasurementListTest()
    {
        j57.files = {{shelltest::StoredFileInfo("RUN1", "LOG"), "1"},
                     {shelltest::StoredFileInfo("SSA1", "SSA"), "2"},
                     {shelltest::StoredFileInfo("RTA1", "RTA"), "3"},
                     {shelltest::StoredFileInfo("RUN2", "LOG"), "4"}};
    }
    void SetUp() override
    {
        ASSERT_TRUE(f.Start());
        f.profile.WriteProfileInt("Download", "Type", 7);
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    }

    // The Download View button of the toolbar.
    CMeasView* OpenView()
    {
        shelltest::ClickToolbarButton(f.Frame(), cmd::DownloadView);
        return f.Doc().GetMeasView();
    }
    // Clicks the first row, then control-clicks the others.
    static void ClickRows(CMeasView* view, const std::vector<int>& rows)
    {
        MeasListCtrl* list = view->GetList();
        Qt::KeyboardModifiers modifiers;
        for (int row : rows) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
            modifiers = Qt::ControlModifier;
        }
    }
    // The instrument's own answer to "F<n>,6".
    sim::J57Sim::Handler SelectsFile()
    {
        return [this](const std::string& command) -> std::optional<std::string> {
            std::lock_guard lock(sim.Mutex());
            const int n = std::atoi(command.c_str() + 1);
            if (n < 1 || n > static_cast<int>(j57.files.size()))
                return "\x07No such file";
            j57.selected = n;
            return "";
        };
    }
    // The commands of the walk: from the stored-file count on.
    Texts WalkCommands() const
    {
        const Texts sent = sim.Commands();
        auto from = std::find(sent.begin(), sent.end(), "R181");
        return from == sent.end() ? Texts{} : Texts(from + 1, sent.end());
    }
};

const Texts kAll = {"1. RUN1", "2. SSA1", "3. RTA1", "4. RUN2"};

// The walk as each fault leaves it, run by a change of the type filter to
// every measurement. The instrument has stepped when its answer to "A" is
// lost or garbled; the walk selects the file by its number instead.
TEST_F(MeasurementListTest, EveryStoredFileIsListedOrTheUserIsTold)
{
    CMeasView* view = OpenView();
    ASSERT_NE(view, nullptr);
    const struct Case {
        const char* what;
        std::function<void(sim::J57Sim&, sim::J57Instrument&)> fault;
        Texts rows;
        std::optional<Texts> walk;  // after "R181"; unchecked where timing decides a retry
        std::string told;           // the box, or "" for none
    } cases[] = {
        {"no fault", [](sim::J57Sim&, sim::J57Instrument&) {}, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101"}, ""},
        {"first step's answer lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("A", 1); }, kAll,
         Texts{"F1,6", "&F101", "A", "F2,6", "&F101", "A", "&F101", "A", "&F101"}, ""},
        {"second step's answer lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("A", 2); }, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6", "&F101", "A", "&F101"}, ""},
        {"last step's answer lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("A", 3); }, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "F4,6", "&F101"}, ""},
        {"second step's answer garbled", [](sim::J57Sim& s, sim::J57Instrument&) { s.CorruptReplyTo("A", 2); }, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6", "&F101", "A", "&F101"}, ""},
        {"a step and its selection lost",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.SilenceReplyTo("A", 2);
             s.SilenceReplyTo("F3,6");
         },
         {"1. RUN1", "2. SSA1"}, Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6"}, ShortListText(2, 4)},
        // Refused again once the instrument is idle, the selection proves
        // there is no such file: the count was too high, and that is no
        // failure to tell of.
        {"a step lost, its selection refused",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.SilenceReplyTo("A", 1);
             s.On("F2,6", [](const std::string&) { return std::optional<std::string>("\x07No such file"); });
         },
         {"1. RUN1"}, Texts{"F1,6", "&F101", "A", "F2,6", "R3,1", "F2,6"}, ""},
        {"first selection lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("F1,6"); }, {},
         Texts{"F1,6"}, ShortListText(0, 4)},
        {"first selection garbled six times",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             for (int n = 1; n <= 6; ++n)
                 s.CorruptReplyTo("F1,6", n);
         },
         {}, Texts(6, "F1,6"), ShortListText(0, 4)},
        {"count one above the files", [](sim::J57Sim& s, sim::J57Instrument& j) { std::lock_guard lock(s.Mutex()); j.countExtra = 1; }, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A", "F5,6", "R3,1", "F5,6"}, ""},
        {"count 1000 above the files", [](sim::J57Sim& s, sim::J57Instrument& j) { std::lock_guard lock(s.Mutex()); j.countExtra = 1000; }, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A", "F5,6", "R3,1", "F5,6"}, ""},
        // The step past the last file is lost: its selection, refused
        // twice, ends the list as the refused step would have.
        {"count one above the files, the last step lost",
         [](sim::J57Sim& s, sim::J57Instrument& j) {
             {
                 std::lock_guard lock(s.Mutex());
                 j.countExtra = 1;
             }
             s.SilenceReplyTo("A", 4);
         },
         kAll, Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A", "F5,6", "R3,1", "F5,6"}, ""},
        // A description that could not be read is a file missing, the
        // refused step after it notwithstanding: of the four files there.
        {"a description lost, count above",
         [](sim::J57Sim& s, sim::J57Instrument& j) {
             {
                 std::lock_guard lock(s.Mutex());
                 j.countExtra = 1;
             }
             s.SilenceReplyTo("&F101", 2);
         },
         {"1. RUN1", "3. RTA1", "4. RUN2"},
         Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A", "F5,6", "R3,1", "F5,6"},
         ShortListText(3, 4)},
        // A gap stays told, however well a later step is recovered.
        {"a description lost, a later step lost",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.SilenceReplyTo("&F101", 2);
             s.SilenceReplyTo("A", 3);
         },
         {"1. RUN1", "3. RTA1", "4. RUN2"}, Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "F4,6", "&F101"},
         ShortListText(3, 4)},
        // The description comes after its time-out and is taken for the
        // answer to the next step, which fails its check.
        {"a description late, landing on the next step",
         [](sim::J57Sim& s, sim::J57Instrument&) { s.DelayReplyTo("&F101", 2, 1500); },
         {"1. RUN1", "3. RTA1", "4. RUN2"}, std::nullopt, ShortListText(3, 4)},
        // "Busy", or a BEL of line noise before the answer, reads as a
        // refused step: the file is selected by its number, once more when
        // the instrument is idle, and the walk goes on.
        {"the second step refused busy", [](sim::J57Sim& s, sim::J57Instrument&) { s.RefuseCommand("A", 2, "Busy"); },
         kAll, Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6", "&F101", "A", "&F101"}, ""},
        {"the second step and its selection refused busy",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.RefuseCommand("A", 2, "Busy");
             s.RefuseCommand("F3,6", 1, "Busy");
         },
         kAll, Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6", "R3,1", "F3,6", "&F101", "A", "&F101"}, ""},
        {"a BEL before the second step's answer",
         [](sim::J57Sim& s, sim::J57Instrument&) { s.NoiseBeforeReplyTo("A", 2, "\x07"); }, kAll,
         Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6", "&F101", "A", "&F101"}, ""},
        {"a step refused busy, its selection lost",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.RefuseCommand("A", 2, "Busy");
             s.SilenceReplyTo("F3,6");
         },
         {"1. RUN1", "2. SSA1"}, Texts{"F1,6", "&F101", "A", "&F101", "A", "F3,6"}, ShortListText(2, 4)},
        // A byte the check skips, before a description, moves its columns:
        // the description is no file's, and the file is a gap.
        {"0xFF before a description", [](sim::J57Sim& s, sim::J57Instrument&) { s.NoiseBeforeReplyTo("&F101", 1, "\xff"); },
         {"2. SSA1", "3. RTA1", "4. RUN2"}, Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101"},
         ShortListText(3, 4)},
        {"0x01 before a description", [](sim::J57Sim& s, sim::J57Instrument&) { s.NoiseBeforeReplyTo("&F101", 4, "\x01"); },
         {"1. RUN1", "2. SSA1", "3. RTA1"}, Texts{"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101"},
         ShortListText(3, 4)},
        // A count that is no number lists no stored file, and says why.
        {"count refused", [](sim::J57Sim& s, sim::J57Instrument&) { s.RefuseCommand("R181", 1, "Busy"); }, {}, Texts{},
         "Function not available"},
        {"count after line noise", [](sim::J57Sim& s, sim::J57Instrument&) { s.NoiseBeforeReplyTo("R181", 1, "\xb5"); },
         {}, Texts{}, "Checksum failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each walk starts from a whole list of the LOG files.
        {
            std::lock_guard lock(sim.Mutex());
            j57.countExtra = 0;
        }
        sim.On("F2,6", SelectsFile());
        if (view->GetTypeCombo()->currentText() != "LOG")
            ChooseType(view, "LOG");
        ASSERT_EQ(Rows(view), (Texts{"1. RUN1", "4. RUN2"}));
        sim.ClearTranscript();
        c.fault(sim, j57);
        const size_t boxes = f.prompter.Boxes().size();
        if (!c.told.empty())
            f.prompter.Expect(c.told, platform::IDOK);
        ChooseType(view, "ALL <binary>");
        EXPECT_EQ(Rows(view), c.rows);
        if (c.walk) {
            EXPECT_EQ(WalkCommands(), *c.walk);
        }
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (c.told.empty() ? 0 : 1));
        if (!c.told.empty() && f.prompter.Boxes().size() > boxes) {
            EXPECT_EQ(f.prompter.Boxes().back().icon, platform::Icon::Warning);
        }
    }
}

// A byte of line noise that the check skips, put anywhere in a description
// from its first character to the one after its size: the file is a gap
// that is told, or its row holds every field as the instrument wrote it.
// Never a wrong size: the size stands left or right in its column, or fills
// it. Names and titles with letters of the instrument's code page are
// listed as they are.
TEST_F(MeasurementListTest, ANoiseByteInADescriptionIsAGapOrChangesNothing)
{
    constexpr size_t kPlaces = 136;
    {
        std::lock_guard lock(sim.Mutex());
        j57.files.clear();
        for (const std::string size : {"300", "     227", "12345678"})
            for (size_t at = 0; at < kPlaces; ++at) {
                const std::string name = "F" + std::to_string(j57.files.size() + 1);
                j57.files.push_back({shelltest::StoredFileInfo(name, "LOG", "05Jan2003 12:30:00", size, "Stra\xdf" "e"), ""});
            }
    }
    const size_t count = j57.files.size();
    CMeasView* view = OpenView();
    ASSERT_NE(view, nullptr);
    struct Fields {
        std::string name, type, title, time2, start, end;
        uint32_t size;
        bool operator==(const Fields&) const = default;
    };
    auto listed = [this] {
        std::map<int, Fields> fields;
        for (const MeasMgrJ46::Entry& e : f.Doc().GetMeasurementList())
            fields[e->GetListIndex()] = {e->GetName(), e->GetTypeText(), e->GetTitle(), e->GetTime2(),
                                         e->GetStartTime(), e->GetEndTime(), e->GetSize()};
        return fields;
    };
    const std::map<int, Fields> clean = listed();
    ASSERT_EQ(clean.size(), count);
    EXPECT_EQ(clean.at(0), (Fields{"F1", "LOG", "Stra\xdf" "e", "2003 Jan 05 12:40:00", "2003 Jan 05 12:30:00",
                                   "2003 Jan 05 12:40:00", 300}));
    EXPECT_EQ(clean.at(kPlaces).size, 227u);
    EXPECT_EQ(clean.at(2 * kPlaces).size, 12345678u);

    for (const char noise : {'\xff', '\x01', '\xb5'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(noise)));
        ChooseType(view, "ALL <binary>");
        ASSERT_EQ(Rows(view).size(), count);
        for (size_t n = 0; n < count; ++n) {
            std::string info;
            {
                std::lock_guard lock(sim.Mutex());
                info = j57.files[n].info;
            }
            info.insert(n % kPlaces, 1, noise);
            sim.ReplaceReplyTo("&F101", static_cast<int>(n + 1), info);
        }
        f.prompter.Expect("The J57 did not answer while its measurement list was read", platform::IDOK);
        ChooseType(view, "LOG");
        const std::map<int, Fields> noisy = listed();
        EXPECT_EQ(Rows(view).size(), noisy.size());
        EXPECT_LT(noisy.size(), count);
        EXPECT_EQ(f.prompter.LastText(), ShortListText(static_cast<int>(noisy.size()), static_cast<int>(count)));
        for (const auto& [index, fields] : noisy)
            EXPECT_EQ(fields, clean.at(index)) << "noise at " << index % kPlaces << ", size " << fields.size;
    }
}

// Opening the view asks for the count first. Only a number counts: a
// refusal or a reply with anything else in it is told as the failure it
// is, and "no files" is said only after a counted 0 and an answer that
// there is no active measurement either. The view does not open.
TEST_F(MeasurementListTest, OpeningTheViewSaysNoFilesOnlyWhenCounted)
{
    using Fault = std::function<void(sim::J57Sim&, sim::J57Instrument&)>;
    const Fault noFiles = [](sim::J57Sim& s, sim::J57Instrument& j) {
        std::lock_guard lock(s.Mutex());
        j.files.clear();
    };
    const struct {
        const char* what;
        Fault fault;
        std::string told;
        platform::Icon icon;
    } cases[] = {
        {"count refused", [](sim::J57Sim& s, sim::J57Instrument&) { s.RefuseCommand("R181", 1, "Busy"); },
         "Function not available", platform::Icon::Warning},
        {"count after line noise", [](sim::J57Sim& s, sim::J57Instrument&) { s.NoiseBeforeReplyTo("R181", 1, "\xff"); },
         "Checksum failure", platform::Icon::Warning},
        {"count with more than digits",
         [](sim::J57Sim& s, sim::J57Instrument&) { s.Reply("R181", "4 files"); }, "Checksum failure",
         platform::Icon::Warning},
        {"no files and no active measurement", noFiles, "The J57 does not contain any\nmeasurement files.",
         platform::Icon::Information},
        {"no files, the active state's answer lost",
         [noFiles](sim::J57Sim& s, sim::J57Instrument& j) {
             noFiles(s, j);
             s.SilenceReplyTo("R3,1");
         },
         "No response from instrument", platform::Icon::Warning},
        {"no files, the active state after line noise",
         [noFiles](sim::J57Sim& s, sim::J57Instrument& j) {
             noFiles(s, j);
             s.ReplaceReplyTo("R3,1", 1, "\xff O");
         },
         "Checksum failure", platform::Icon::Warning},
    };
    const auto files = j57.files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard lock(sim.Mutex());
            j57.files = files;
        }
        sim.On("R181", [this](const std::string&) -> std::optional<std::string> {
            std::lock_guard lock(sim.Mutex());
            return std::to_string(j57.files.size());
        });
        c.fault(sim, j57);
        const size_t boxes = f.prompter.Boxes().size();
        f.prompter.Expect(c.told, platform::IDOK);
        EXPECT_EQ(OpenView(), nullptr);
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.prompter.LastText(), c.told);
        if (f.prompter.Boxes().size() > boxes) {
            EXPECT_EQ(f.prompter.Boxes().back().icon, c.icon);
        }
        // Each case opens the view from the Setup view.
        if (f.Doc().GetMeasView()) {
            shelltest::ClickToolbarButton(f.Frame(), cmd::SetupView);
            shelltest::RunDeferredDeletes();
        }
    }
}

// Opening the view reads the list too, and says so when it is short; the
// first row is selected before the box comes.
TEST_F(MeasurementListTest, OpeningTheViewTellsOfAShortList)
{
    f.profile.WriteProfileInt("Download", "Type", 101);
    sim.SilenceReplyTo("A", 1);
    sim.SilenceReplyTo("F2,6");
    f.prompter.Expect(ShortListText(1, 4), platform::IDOK);
    CMeasView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view), Texts{"1. RUN1"});
    EXPECT_EQ(view->GetList()->SelectedRows(), std::vector<int>{0});
}

// A walk that ends because the line went tells only that: the list is
// short, but the user hears of the lost connection, once.
TEST_F(MeasurementListTest, AWalkEndedByALostLineTellsOnlyOfTheLine)
{
    CMeasView* view = OpenView();
    ASSERT_NE(view, nullptr);
    sim.On("A", [this](const std::string&) {
        sim.Hangup();
        return std::optional<std::string>();
    });
    f.prompter.Expect("The connection to the J57 on COM1 was lost.\n" + sim.SlavePath() + ": ", platform::IDOK);
    ChooseType(view, "ALL <binary>");
    EXPECT_EQ(f.prompter.Boxes().size(), 1u);
    EXPECT_FALSE(f.Doc().IsConnected());
}

// The download page after the type filter changes: the list is read anew
// and nothing of it is selected, so the page shows no measurement and
// offers no download, as when it was made; the Location and notes stay as
// typed. A row clicked then is shown and can be fetched.
TEST_F(MeasurementListTest, ThePageShowsOnlyWhatTheListHoldsSelected)
{
    CMeasView* view = OpenView();
    ASSERT_NE(view, nullptr);
    PropPageDownload* page = view->GetPage();
    auto* sheet = view->GetSheet();
    auto label = [page](const char* name) { return page->findChild<QLabel*>(name)->text().toStdString(); };
    auto* browse = page->findChild<QPushButton*>("browseButton");
    auto* download = page->findChild<QPushButton*>("downloadButton");
    const struct {
        const char* from;
        std::vector<int> selected;
        const char* to;
        Texts rows;
        std::string shown;  // the first line once the first row is clicked
    } cases[] = {
        {"LOG", {0}, "SSA", {"2. SSA1"}, "Data File:     2. ssa1.ssa"},
        {"SSA", {0}, "LOG", {"1. RUN1", "4. RUN2"}, "Data File:     1. run1.log"},
        {"ALL <binary>", {0, 1, 3}, "LOG", {"1. RUN1", "4. RUN2"}, "Data File:     1. run1.log"},
        {"LOG", {0, 1}, "ALL <binary>", kAll, "Data File:     1. run1.log"},
        {"LOG", {0}, "FFT", {}, ""},
        {"ALL <binary>", {1, 2}, "TAL", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        if (view->GetTypeCombo()->currentText() != c.from)
            ChooseType(view, c.from);
        ClickRows(view, c.selected);
        ASSERT_EQ(view->GetList()->SelectedRows(), c.selected);
        ASSERT_TRUE(download->isEnabled());
        page->findChild<QLineEdit*>("location")->setText("Street corner");
        page->findChild<QLineEdit*>("note1")->setText("windy");
        page->SetStatus("Download Complete");

        ChooseType(view, c.to);
        ASSERT_EQ(Rows(view), c.rows);
        EXPECT_TRUE(view->GetList()->SelectedRows().empty());
        for (const char* name : {"firstLine", "title", "startTime", "endTime", "sizeLabel", "size", "folder",
                                 "fileName", "status"})
            EXPECT_EQ(label(name), "") << name;
        EXPECT_EQ(sheet->tabText(0).toStdString(), "Measurement Information");
        EXPECT_EQ(page->GetLocation(), "Street corner");
        EXPECT_EQ(page->GetNote1(), "windy");
        EXPECT_FALSE(browse->isEnabled());
        EXPECT_FALSE(download->isEnabled());

        if (c.rows.empty())
            continue;
        ClickRows(view, {0});
        EXPECT_EQ(label("firstLine"), c.shown);
        EXPECT_EQ(sheet->tabText(0).toStdString(), "Data File");
        EXPECT_TRUE(browse->isEnabled());
        EXPECT_TRUE(download->isEnabled());
    }
}

// The active measurement's row goes when the new active measurement is of a
// type the filter hides: with it went the selection, and the page empties.
TEST_F(MeasurementListTest, ThePageEmptiesWhenItsRowIsReplacedAway)
{
    {
        std::lock_guard lock(sim.Mutex());
        j57.active = true;
        j57.application = "LOG";
    }
    CMeasView* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetList()->SelectedRows(), std::vector<int>{0});
    PropPageDownload* page = view->GetPage();
    ASSERT_TRUE(page->findChild<QPushButton*>("downloadButton")->isEnabled());
    {
        std::lock_guard lock(sim.Mutex());
        j57.application = "RTA";
    }
    f.Doc().AddActiveMeasurement();
    EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "4. RUN2"}));
    EXPECT_EQ(page->findChild<QLabel*>("firstLine")->text().toStdString(), "");
    EXPECT_FALSE(page->findChild<QPushButton*>("downloadButton")->isEnabled());
    EXPECT_FALSE(page->findChild<QPushButton*>("browseButton")->isEnabled());
}

}  // namespace

namespace {

// The active measurement's row against the J57 that holds it: the row is
// what the instrument has now, or nothing, and a question that fails hides
// nothing.
class ActiveRowTest : public shelltest::ActiveRowShell {};

// A recall asks to store the active measurement first; stored, it is a new
// file and no longer active: the list is read again. The file fetched keeps
// its mark, its texts and its selection.
TEST_F(ActiveRowTest, AnActiveMeasurementStoredDuringADownloadIsListedAsItsFile)
{
    f.prompter.Expect("Active measurement found on the J57.", platform::IDYES);
    Download(2, "run2.slmdl");
    EXPECT_TRUE(Sent("&F103"));
    EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2", "3. MEAS3"}));
    const MeasMgrJ46::Entry fetched = view->GetList()->RecordAt(1);
    ASSERT_NE(fetched, nullptr);
    EXPECT_TRUE(fetched->IsDownloadComplete());
    EXPECT_EQ(fetched->GetLocation(), "Main Street");
    EXPECT_EQ(fetched->GetFileName(), "run2.slmdl");
    EXPECT_EQ(view->GetList()->SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(page->findChild<QLabel*>("status")->text().toStdString(), "Download Complete");
    for (const MeasMgrJ46::Entry& entry : f.Doc().GetMeasurementList())
        EXPECT_FALSE(entry->IsActive());
    EXPECT_TRUE(fs::exists(folder / "run2.slmdl"));
}

// Before the active row is fetched the instrument is asked whether it still
// has an active measurement: without one, whatever it holds would be saved
// as the active measurement's file.
TEST_F(ActiveRowTest, AnActiveRowTheInstrumentNoLongerHasIsNotFetched)
{
    {
        std::lock_guard lock(sim.Mutex());
        j57.active = false;  // stored at the instrument's keys
    }
    sim.ClearTranscript();
    f.prompter.Expect("The J57 no longer holds an active measurement; it was not downloaded.", platform::IDOK);
    Download(0, "active.slmdl");
    EXPECT_FALSE(Sent("X160"));
    EXPECT_EQ(FilesWritten(), 0u);
    EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "2. RUN2"}));
}

// A question that gets no answer is no word that the active measurement is
// gone: told, the row stays and nothing is fetched; in the walk likewise.
TEST_F(ActiveRowTest, ALostAnswerKeepsTheActiveRow)
{
    sim.ClearTranscript();
    sim.SilenceReplyTo("R3,1");
    f.prompter.Expect("No response from instrument", platform::IDOK);
    Download(0, "active.slmdl");
    EXPECT_FALSE(Sent("X160"));
    EXPECT_EQ(FilesWritten(), 0u);
    EXPECT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
    EXPECT_TRUE(view->GetList()->RecordAt(0)->IsActive());

    // The walk of a new type filter.
    sim.SilenceReplyTo("R3,1");
    f.prompter.Expect("No response from instrument", platform::IDOK);
    ChooseType(view, "LOG");
    EXPECT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1"}));
    EXPECT_TRUE(view->GetList()->RecordAt(0)->IsActive());
}

}  // namespace

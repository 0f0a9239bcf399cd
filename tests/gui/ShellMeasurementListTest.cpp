// The measurement list against the simulated J57 with four stored files and
// faults on the line: every file the instrument holds is listed, or the user
// is told how many could be read; and the download page shows only what the
// list holds selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
#include "ShellSetupSimSupport.h"

namespace {

using Texts = std::vector<std::string>;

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
    // "Show Files of Type:": opens the box and clicks the entry.
    static void ChooseType(CMeasView* view, const QString& text)
    {
        QComboBox* combo = view->GetTypeCombo();
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->showPopup();
        QAbstractItemView* popup = combo->view();
        const QRect row = popup->visualRect(popup->model()->index(index, 0));
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(combo->currentIndex(), index) << text.toStdString();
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
    static Texts Rows(const CMeasView* view)
    {
        Texts rows;
        for (int i = 0; i < view->GetList()->count(); ++i)
            rows.push_back(view->GetList()->item(i)->text().toStdString());
        return rows;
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
        Texts walk;        // after "R181"
        std::string told;  // the box, or "" for none
    } cases[] = {
        {"no fault", [](sim::J57Sim&, sim::J57Instrument&) {}, kAll,
         {"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101"}, ""},
        {"first step's answer lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("A", 1); }, kAll,
         {"F1,6", "&F101", "A", "F2,6", "&F101", "A", "&F101", "A", "&F101"}, ""},
        {"second step's answer lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("A", 2); }, kAll,
         {"F1,6", "&F101", "A", "&F101", "A", "F3,6", "&F101", "A", "&F101"}, ""},
        {"last step's answer lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("A", 3); }, kAll,
         {"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "F4,6", "&F101"}, ""},
        {"second step's answer garbled", [](sim::J57Sim& s, sim::J57Instrument&) { s.CorruptReplyTo("A", 2); }, kAll,
         {"F1,6", "&F101", "A", "&F101", "A", "F3,6", "&F101", "A", "&F101"}, ""},
        {"a step and its selection lost",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.SilenceReplyTo("A", 2);
             s.SilenceReplyTo("F3,6");
         },
         {"1. RUN1", "2. SSA1"}, {"F1,6", "&F101", "A", "&F101", "A", "F3,6"}, ShortListText(2, 4)},
        {"a step lost, its selection refused",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             s.SilenceReplyTo("A", 1);
             s.On("F2,6", [](const std::string&) { return std::optional<std::string>("\x07No such file"); });
         },
         {"1. RUN1"}, {"F1,6", "&F101", "A", "F2,6"}, ShortListText(1, 4)},
        {"first selection lost", [](sim::J57Sim& s, sim::J57Instrument&) { s.SilenceReplyTo("F1,6"); }, {},
         {"F1,6"}, ShortListText(0, 4)},
        {"first selection garbled six times",
         [](sim::J57Sim& s, sim::J57Instrument&) {
             for (int n = 1; n <= 6; ++n)
                 s.CorruptReplyTo("F1,6", n);
         },
         {}, Texts(6, "F1,6"), ShortListText(0, 4)},
        {"count one above the files", [](sim::J57Sim& s, sim::J57Instrument& j) { std::lock_guard lock(s.Mutex()); j.countExtra = 1; }, kAll,
         {"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A"}, ""},
        {"count 1000 above the files", [](sim::J57Sim& s, sim::J57Instrument& j) { std::lock_guard lock(s.Mutex()); j.countExtra = 1000; }, kAll,
         {"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A"}, ""},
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
         {"1. RUN1", "3. RTA1", "4. RUN2"}, {"F1,6", "&F101", "A", "&F101", "A", "&F101", "A", "&F101", "A"},
         ShortListText(3, 4)},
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
        EXPECT_EQ(WalkCommands(), c.walk);
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (c.told.empty() ? 0 : 1));
        if (!c.told.empty() && f.prompter.Boxes().size() > boxes) {
            EXPECT_EQ(f.prompter.Boxes().back().icon, platform::Icon::Warning);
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

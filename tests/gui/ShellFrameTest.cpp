// The main frame: its menus, toolbar and status bar, the view switch, the
// command states and the frame's own commands.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "CBinTreeView.h"
#include "CDataReport.h"
#include "CMeasView.h"
#include "CSdiView.h"
#include "CommandIds.h"
#include "Files.h"
#include "MenuTable.h"
#include "PropSheetSetup.h"
#include "ShellTestSupport.h"

using shelltest::MenuTexts;
using shelltest::ShellFixture;

namespace {

// Each test starts with a running shell whose translator version query answers from
// libraryVersion; the lambda reads the member at every call, so a test can lower it after SetUp
// and the next query sees the new value.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTranslatorVersionQuery([this] { return libraryVersion; });
        ASSERT_TRUE(f.Start());
    }
    // Asks the frame to compute the update state of one command id and returns only its enabled or
    // checked flag.
    bool Enabled(int id) { return f.Frame().UpdateCommand(id).enabled; }
    bool Checked(int id) { return f.Frame().UpdateCommand(id).checked; }

    ShellFixture f;
    // The translate view's message shows 323 as 3.23, the required version, and 322 as 3.22, which
    // is refused.
    int libraryVersion = 323;
};

// Each entry of the main menu, pointed at in its open menu, shows its
// prompt in the status bar, greyed or not; a command with a toolbar button
// shows the same prompt as its button, and keeps its own tooltip.
TEST_F(FrameTest, MenuEntriesShowTheirPromptInTheStatusBar)
{
    // A command whose exact prompt, and tooltip if it has a toolbar button, is checked; every
    // other entry only has to show some prompt other than empty or "Ready".
    struct Known {
        int id;
        const char* prompt;
        const char* tooltip;  // nullptr without a toolbar button
    };
    const Known known[] = {
        {cmd::ExportData, "Save measurement data to a text or spreadsheet file", nullptr},
        {cmd::ViewDataInSpreadsheet, "View measurement data in spreadsheet", "Launch spreadsheet and view data"},
    };
    // Found by object name; used below to tell a command's toolbar buttons from its other actions.
    auto* toolBar = f.Frame().findChild<QToolBar*>("toolBar");
    int pointed = 0;
    for (const MenuItemDef& item : MainMenuItems()) {
        QMenu* menu = f.Frame().GetMenu(item.menu);
        ASSERT_NE(menu, nullptr) << item.menu;
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == item.text)
                entry = action;
        // An item with no entry of that text in its menu is skipped rather than failed.
        if (!entry)
            continue;  // Run and Stop Instrument leave the menu at start-up
        // Reset before each entry so that a prompt left by the previous entry cannot pass as this
        // one's.
        f.Frame().statusBar()->showMessage("Ready");
        QMenuBar* bar = f.Frame().menuBar();
        // The menu is opened by clicking its title in the menu bar, so the entry is hovered in a
        // menu that is really shown.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible()) << item.menu;
        // Hovering the entry's centre makes it the active entry, which puts its status tip in the
        // status bar.
        QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        const QString prompt = f.Frame().statusBar()->currentMessage();
        // Hidden before the next item so each pass opens its menu from a closed state.
        menu->hide();
        ++pointed;
        // An empty message or "Ready" means the hover showed no prompt at all.
        EXPECT_FALSE(prompt.isEmpty() || prompt == "Ready") << item.text;
        const Known* own = nullptr;
        for (const Known& k : known)
            if (k.id == item.id)
                own = &k;
        if (own) {
            EXPECT_EQ(prompt, own->prompt) << item.text;
        }
        // Only the command's actions that sit on the toolbar are compared; menu copies of the same
        // command are skipped.
        for (QAction* button : f.Frame().ActionsOf(item.id)) {
            if (!toolBar->actions().contains(button))
                continue;
            EXPECT_EQ(prompt, button->statusTip()) << item.text;
            if (own && own->tooltip) {
                EXPECT_EQ(button->toolTip(), own->tooltip) << item.text;
            }
        }
    }
    // Guards against every entry being skipped, which would let the loop pass without checking
    // anything.
    EXPECT_GT(pointed, 0);
}

TEST_F(FrameTest, MenusHoldEveryItemOfTheProgram)
{
    CMainFrame& frame = f.Frame();
    EXPECT_EQ(frame.windowTitle(), "J57 - Utility");
    std::vector<std::string> titles;
    for (QAction* top : frame.menuBar()->actions())
        titles.push_back(top->text().toStdString());
    // Top-level titles are compared in order, mnemonics included.
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&View", "&Setups", "&Data", "&Help"}));
    // Separators read as "-", and shortcut texts follow a tab in the entry text.
    EXPECT_EQ(MenuTexts(frame.GetMenu("&File")),
              (std::vector<std::string>{
                  "&Connect...", "&Get Setups from J57", "-", "&New Setup...\tCtrl+N",
                  "&Open Setup File...\tCtrl+O", "-", "&Save Setup to File...\tCtrl+S", "Save Setup to &J57", "-",
                  "&Export Data...", "V&iew Data in Spreadsheet", "-", "C&lose Setup", "Close &All Setups", "-",
                  "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "&Upgrade Firmware...", "-",
                  "E&xit"}));
    EXPECT_EQ(MenuTexts(frame.GetMenu("&View")),
              (std::vector<std::string>{"&Setup View", "&Download View", "&Translate View", "-",
                                        "&Histogram Options", "Set &RT60 Options", "-", "T&oolbar",
                                        "Status &Bar"}));
    EXPECT_EQ(MenuTexts(frame.GetMenu("&Setups")),
              (std::vector<std::string>{"&Rename Setup", "Make Setup &Current", "&Lock Setup", "&Unlock Setup",
                                        "&Delete"}));
    EXPECT_EQ(MenuTexts(frame.GetMenu("&Help")),
              (std::vector<std::string>{"&Help Document", "-", "&About J57 Utility..."}));
}

TEST_F(FrameTest, ToolbarAndStatusBar)
{
    std::vector<std::string> tips;
    for (QAction* action : f.Frame().GetToolBar()->actions())
        tips.push_back(action->isSeparator() ? "-" : action->toolTip().toStdString());
    EXPECT_EQ(tips, (std::vector<std::string>{"Connect", "-", "Retrieve setups from J57", "New J57 Setup",
                                              "Open Setup File", "-", "Save Setup to a File", "Store Setup in J57",
                                              "-", "Setup Window", "Download Window", "Translate Window", "-",
                                              "Launch spreadsheet and view data"}));
    // Every button that is not a separator must carry an icon.
    for (QAction* action : f.Frame().GetToolBar()->actions())
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull());
    QStatusBar* bar = f.Frame().statusBar();
    // The status bar panes are found by object name only; their texts are not checked.
    for (const char* pane : {"CAP", "NUM", "SCRL"})
        EXPECT_NE(bar->findChild<QLabel*>(pane), nullptr) << pane;
}

TEST_F(FrameTest, AcceleratorsAndAboutBox)
{
    bool ctrl8 = false;
    // Passes if any one of the command's actions carries Ctrl+8.
    for (QAction* action : f.Frame().ActionsOf(cmd::SaveSetupToJ57))
        ctrl8 = ctrl8 || action->shortcut() == QKeySequence("Ctrl+8");
    EXPECT_TRUE(ctrl8);
    EXPECT_EQ(f.Frame().ActionsOf(cmd::EditCopy).size(), 2u);  // Ctrl+C and Ctrl+Insert

    std::vector<std::string> texts;
    QString caption;
    // The first lambda runs the command; the second gets the dialog it opened and must close it,
    // here with accept, so that the command returns.
    shelltest::DriveNextDialog([this] { f.Frame().OnCommand(cmd::About); },
                               [&](QDialog* about) {
                                   caption = about->windowTitle();
                                   // Labels with empty text are left out; the rest are kept in
                                   // findChildren order.
                                   for (QLabel* label : about->findChildren<QLabel*>())
                                       if (!label->text().isEmpty())
                                           texts.push_back(label->text().toStdString());
                                   about->accept();
                               });
    EXPECT_EQ(caption, "About J57 Utility");
    EXPECT_EQ(texts, (std::vector<std::string>{"J57 Utility Software", "Version 3.12", "June 2003"}));
}

TEST_F(FrameTest, SetupViewSurvivesARoundTripAndTheOthersAreRebuilt)
{
    CSdiDoc& doc = f.Doc();
    CSdiView* setup = doc.GetSdiView();
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->GetSheet(), nullptr);
    EXPECT_EQ(setup->GetSheet()->count(), 0);  // the blank page is gone
    EXPECT_TRUE(doc.IsSetupViewActive());

    // Leaving the setup view keeps the setup view object but detaches it from the document,
    // disables it and hides it.
    f.Frame().SwitchView(CMainFrame::kDownloadView);
    QPointer<CMeasView> download = dynamic_cast<CMeasView*>(doc.GetFirstView());
    ASSERT_TRUE(download);
    EXPECT_TRUE(doc.IsDownloadViewActive());
    EXPECT_FALSE(doc.HasView(setup));
    EXPECT_FALSE(setup->isEnabled());
    EXPECT_TRUE(setup->isHidden());

    doc.OnSetupView();
    // Views are removed with deferred deletes, so these run before the QPointer can show the
    // download view gone.
    shelltest::RunDeferredDeletes();
    EXPECT_FALSE(download);
    // Coming back gives the same setup view object that was kept, not a rebuilt one.
    EXPECT_EQ(doc.GetSdiView(), setup);
    EXPECT_EQ(doc.GetFirstView(), setup);
    EXPECT_TRUE(setup->isEnabled());
    EXPECT_TRUE(setup->isVisible());

    // The translate view puts the tree view in the splitter's first pane and the report in the
    // second.
    doc.OnTranslateView();
    QPointer<QSplitter> splitter = f.Frame().GetSplitter();
    ASSERT_TRUE(splitter);
    EXPECT_TRUE(doc.IsTranslateViewActive());
    EXPECT_TRUE(doc.IsTreeViewFirst());
    ASSERT_NE(doc.GetReportView(), nullptr);
    EXPECT_EQ(splitter->count(), 2);
    EXPECT_NE(qobject_cast<CBinTreeView*>(splitter->widget(0)), nullptr);
    EXPECT_NE(qobject_cast<CDataReport*>(splitter->widget(1)), nullptr);

    doc.OnTranslateView();  // shown already: no second splitter
    EXPECT_EQ(f.Frame().GetSplitter(), splitter);

    f.Frame().SwitchView(CMainFrame::kDownloadView);
    // Leaving the translate view destroys the splitter and clears the report view, leaving one
    // view on the document.
    shelltest::RunDeferredDeletes();
    EXPECT_FALSE(splitter);
    EXPECT_EQ(doc.GetReportView(), nullptr);
    EXPECT_TRUE(doc.IsDownloadViewActive());
    EXPECT_EQ(doc.Views().size(), 1u);
}

TEST_F(FrameTest, OldLibraryRefusesTheTranslateView)
{
    // Set after SetUp; the translate command reads it through the query installed there.
    libraryVersion = 322;
    // Only the answer is given here; the box's full text is checked afterwards through LastText.
    f.prompter.Expect(platform::IDOK);
    f.Frame().OnCommand(cmd::TranslateView);
    EXPECT_EQ(f.prompter.LastText(),
              "Unable to translate data.\nTessdec.dll version 3.23 is required (version 3.22 is installed).");
    // The refused switch leaves the setup view active and builds no splitter.
    EXPECT_TRUE(f.Doc().IsSetupViewActive());
    EXPECT_EQ(f.Frame().GetSplitter(), nullptr);
}

TEST_F(FrameTest, CommandStatesFollowTheActiveView)
{
    // Setup view, nothing selected, not connected.
    EXPECT_TRUE(Enabled(cmd::Connect));
    EXPECT_TRUE(Enabled(cmd::NewSetup));
    EXPECT_TRUE(Enabled(cmd::GetSetups));
    EXPECT_FALSE(Enabled(cmd::SaveSetupToJ57));
    EXPECT_FALSE(Enabled(cmd::RenameSetup));
    EXPECT_FALSE(Enabled(cmd::ExportData));
    EXPECT_FALSE(Enabled(cmd::EditCopy));  // nobody handles it
    EXPECT_TRUE(Enabled(cmd::HistogramOptions));
    EXPECT_TRUE(Checked(cmd::SetupView));
    EXPECT_FALSE(Checked(cmd::TranslateView));
    EXPECT_FALSE(f.Frame().ActionsOf(cmd::SaveSetupToJ57).front()->isEnabled());

    f.Frame().SwitchView(CMainFrame::kDownloadView);
    EXPECT_TRUE(Enabled(cmd::Connect));
    EXPECT_FALSE(Enabled(cmd::NewSetup));
    EXPECT_TRUE(Checked(cmd::DownloadView));

    // Switched with the command this time, the path a user's click takes, rather than SwitchView.
    f.Frame().OnCommand(cmd::TranslateView);
    EXPECT_FALSE(Enabled(cmd::Connect));
    EXPECT_FALSE(Enabled(cmd::OpenSetupFile));
    EXPECT_FALSE(Enabled(cmd::Print));  // no report shown
    EXPECT_TRUE(Enabled(cmd::NextPane));
    EXPECT_TRUE(Checked(cmd::TranslateView));
    // Every action of the command, menu entry and toolbar button alike, shows the check.
    for (QAction* action : f.Frame().ActionsOf(cmd::TranslateView))
        EXPECT_TRUE(action->isChecked());
}

TEST_F(FrameTest, SelectedSetupDecidesTheSetupCommands)
{
    // A setup of type 10 and origin 5 and a system setup of type 1 and origin 7; AddSorted decides
    // their order, not the order of adding.
    auto record = std::make_unique<SetupRec>();
    record->SetType(10);
    record->SetOrigin(5);
    f.Doc().GetSetupList().AddSorted(std::move(record));
    auto system = std::make_unique<SetupRec>();
    system->SetType(1);
    system->SetOrigin(7);
    f.Doc().GetSetupList().AddSorted(std::move(system));
    CSdiView* view = f.Doc().GetSdiView();
    f.Doc().RebuildSetupView();
    ASSERT_EQ(view->GetSetupCount(), 2);

    view->SelectSetup(0);  // the system setup comes first
    EXPECT_TRUE(Enabled(cmd::SaveSetupToJ57));
    // The system setup can be stored in the J57 but neither saved to a file nor deleted.
    EXPECT_FALSE(Enabled(cmd::SaveSetupToFile));
    EXPECT_FALSE(Enabled(cmd::DeleteSetup));

    view->SelectSetup(1);
    EXPECT_EQ(view->GetCurrentSetup(), f.Doc().GetSetupList().GetAt(1));
    EXPECT_TRUE(Enabled(cmd::SaveSetupToFile));
    EXPECT_TRUE(Enabled(cmd::RenameSetup));
    EXPECT_TRUE(Enabled(cmd::DeleteSetup));
    // Lock stays off for origin 5, matching the LockSetup rows of the rule table below.
    EXPECT_FALSE(Enabled(cmd::LockSetup));

    // Another view: no setup commands.
    f.Frame().SwitchView(CMainFrame::kDownloadView);
    EXPECT_FALSE(Enabled(cmd::SaveSetupToJ57));
}

// One row of the rule table: a command, the selected setup or none, and whether that command must
// come out enabled.
struct RuleCase {
    int id;
    std::optional<SelectedSetupState> selected;
    bool enabled;
};

// Lets gtest name a failing row by its command id and the flags of its setup instead of printing
// raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.id;
    if (c.selected)
        *os << " type " << c.selected->type << " origin " << c.selected->origin << (c.selected->locked ? " locked" : "")
            << (c.selected->protect ? " protected" : "") << (c.selected->instrumentActive ? " active" : "");
}

class CommandRules : public ::testing::TestWithParam<RuleCase> {};

// Positional shorthand so each table row fits on one line.
constexpr SelectedSetupState Setup(int type, int origin, bool locked, bool protect, bool active)
{
    return SelectedSetupState{type, origin, locked, protect, active};
}

// Runs the rules directly on a CommandContext with no frame or document, so each row tests one
// combination alone.
TEST_P(CommandRules, SetupCommandsInTheSetupView)
{
    CmdUI ui;
    ui.id = GetParam().id;
    CommandContext ctx;
    ctx.view = ActiveView::Setup;
    ctx.selected = GetParam().selected;
    DocumentCommandState(ui, ctx);
    // Every row must be handled by the setup view's rules, enabled or not.
    EXPECT_TRUE(ui.handled);
    EXPECT_EQ(ui.enabled, GetParam().enabled);
}

// Across the rows, Lock needs origin 7, Delete is refused for a locked setup, MakeSetupCurrent is
// refused for the active setup and for type 1, and with nothing selected Delete is off.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandRules,
    ::testing::Values(
        RuleCase{cmd::SaveSetupToJ57, Setup(1, 7, false, false, false), true},
        RuleCase{cmd::SaveSetupToFile, Setup(1, 7, false, false, false), false},
        RuleCase{cmd::SaveSetupToFile, Setup(10, 5, false, false, false), true},
        // Rename: a file or new setup even when it carries the active name;
        // an instrument setup only when it is not the active one.
        RuleCase{cmd::RenameSetup, Setup(10, 5, false, false, true), true},
        RuleCase{cmd::RenameSetup, Setup(10, 7, false, false, true), false},
        RuleCase{cmd::RenameSetup, Setup(10, 7, false, false, false), true},
        RuleCase{cmd::RenameSetup, Setup(10, 7, false, true, false), false},
        RuleCase{cmd::UnlockSetup, Setup(10, 7, true, false, false), true},
        RuleCase{cmd::UnlockSetup, Setup(10, 7, true, true, false), false},
        RuleCase{cmd::DeleteSetup, Setup(10, 7, true, false, false), false},
        RuleCase{cmd::DeleteSetup, Setup(10, 5, false, false, false), true},
        RuleCase{cmd::LockSetup, Setup(10, 7, false, false, false), true},
        RuleCase{cmd::LockSetup, Setup(10, 5, false, false, false), false},
        RuleCase{cmd::MakeSetupCurrent, Setup(10, 7, true, false, false), true},
        RuleCase{cmd::MakeSetupCurrent, Setup(10, 7, false, false, true), false},
        RuleCase{cmd::MakeSetupCurrent, Setup(1, 7, false, false, false), false},
        RuleCase{cmd::DeleteSetup, std::nullopt, false}));

TEST(CommandRulesReport, SpreadsheetNeedsAReportAndACsvViewer)
{
    struct Case {
        bool hasReport, csvViewer, enabled;
    };
    // The spreadsheet needs both a report and a CSV viewer, so only the last case is enabled.
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        CmdUI ui;
        ui.id = cmd::ViewDataInSpreadsheet;
        CommandContext ctx;
        ctx.view = ActiveView::Translate;
        ctx.hasReport = c.hasReport;
        ctx.csvViewer = c.csvViewer;
        DocumentCommandState(ui, ctx);
        EXPECT_EQ(ui.enabled, c.enabled) << c.hasReport << c.csvViewer;
        // Reset so that the flags set by the spreadsheet check cannot carry over into the Print
        // check.
        ui = CmdUI{};
        ui.id = cmd::Print;
        DocumentCommandState(ui, ctx);
        // Print follows the report alone and ignores the viewer.
        EXPECT_EQ(ui.enabled, c.hasReport);
    }
}

TEST_F(FrameTest, Rt60OptionsWithoutDataOnlyTellsSo)
{
    f.prompter.Expect(platform::IDOK);
    f.Frame().OnCommand(cmd::Rt60Options);
    EXPECT_EQ(f.prompter.LastText(), "No RT60 data has been loaded");
    // The default "none" comes back, so the key was never written.
    EXPECT_EQ(f.profile.GetProfileString("RT60Settings", "dBDown", "none"), "none");
}

TEST_F(FrameTest, Rt60OptionsWriteTheSettingsOnOk)
{
    // With the band flag set the dialog opens; without it, as in the test above, only a box comes.
    f.Frame().SetRt60BandFlag(1);
    // A value written beforehand is read back unchanged after OK, while the keys not written
    // beforehand take the dialog's values.
    f.profile.WriteProfileInt("RT60Settings", "EndFreq", 20);
    shelltest::AnswerNextDialog(true, [this] { f.Frame().OnCommand(cmd::Rt60Options); });
    EXPECT_EQ(f.profile.GetProfileString("RT60Settings", "dBDown", ""), "10");
    EXPECT_EQ(f.profile.GetProfileInt("RT60Settings", "StartFreq", -1), 0);
    EXPECT_EQ(f.profile.GetProfileInt("RT60Settings", "EndFreq", -1), 20);
}

TEST_F(FrameTest, HistogramOptionsWriteOnOkOnly)
{
    // Cancelled: the default -1 comes back, so nothing was written.
    shelltest::AnswerNextDialog(false, [this] { f.Frame().OnCommand(cmd::HistogramOptions); });
    EXPECT_EQ(f.profile.GetProfileInt("Histogram Options", "SPLRes", -1), -1);

    // A preset limit survives the OK, while the unset keys get the values the dialog offered.
    f.profile.WriteProfileInt("Histogram Options", "PeakLowLimit", 60);
    shelltest::AnswerNextDialog(true, [this] { f.Frame().OnCommand(cmd::HistogramOptions); });
    EXPECT_EQ(f.profile.GetProfileInt("Histogram Options", "SPLRes", -1), 10);
    EXPECT_EQ(f.profile.GetProfileInt("Histogram Options", "PeakLowLimit", -1), 60);
    EXPECT_EQ(f.profile.GetProfileInt("Histogram Options", "UwPkHighLimit", -1), 140);
    EXPECT_EQ(f.profile.GetProfileInt("Histogram Options", "LnTblHighLimit", -1), 95);
}

using shelltest::RecordingOpener;

TEST_F(FrameTest, HelpDocumentOpensOrTellsWhyNot)
{
    // Records the paths it is asked to open instead of opening them; setting result to false makes
    // the open fail.
    RecordingOpener opener;
    platform::SetAppShellOpener(&opener);
    const std::string folder = ::testing::TempDir() + "shell-help";
    const std::string pdf = folder + "/TessavoHelp.pdf";
    // Removed first so that a file left by an earlier run cannot hide the missing-file case.
    std::remove(pdf.c_str());
    f.Frame().SetHelpFolder(folder);

    f.prompter.Expect("The on-line help file ('TessavoHelp.pdf') is missing.\nYou will need to reinstall",
                      platform::IDOK);
    f.Frame().OnCommand(cmd::HelpDocument);
    EXPECT_TRUE(opener.opened.empty());

    std::string mk = "mkdir -p '" + folder + "'";
    ASSERT_EQ(std::system(mk.c_str()), 0);
    // Only the file's existence matters to the command; the content is a marker.
    std::ofstream(pdf) << "%PDF";
    f.Frame().OnCommand(cmd::HelpDocument);
    EXPECT_EQ(opener.opened, std::vector<std::string>{pdf});

    opener.result = false;
    f.prompter.Expect("Unable to start Acrobat reader to display the on-line help file.\nPlease check to make "
                      "sure that the the Acrobat viewer\nis installed on your system.",
                      platform::IDOK);
    f.Frame().OnCommand(cmd::HelpDocument);
    EXPECT_EQ(f.prompter.Pending(), 0u);
    // The opener is a local object, so the global pointer is cleared before it goes out of scope.
    platform::SetAppShellOpener(nullptr);
    std::remove(pdf.c_str());
}

TEST_F(FrameTest, SetupContextCommandsCarryTextAndImages)
{
    for (int id : {cmd::UnlockSetup, cmd::RenameSetup, cmd::LockSetup, cmd::DeleteSetup, cmd::MakeSetupCurrent}) {
        // Made without a parent, so the unique_ptr owns and deletes each action.
        std::unique_ptr<QAction> action(CMainFrame::MakeSetupContextAction(id, nullptr));
        EXPECT_FALSE(action->text().isEmpty()) << id;
        // The disabled pixmap must exist as well, since the entries can be greyed.
        EXPECT_FALSE(action->icon().pixmap(16, 16, QIcon::Disabled).isNull()) << id;
    }
    std::unique_ptr<QAction> del(CMainFrame::MakeSetupContextAction(cmd::DeleteSetup, nullptr));
    // The context entry's text differs from the Setups menu's plain "&Delete".
    EXPECT_EQ(del->text(), "&Delete Setup");
}

// Pictures of the three views for people to look at (in the build folder).
TEST_F(FrameTest, ScreenshotsOfTheViews)
{
    // A fixed size gives the three pictures the same dimensions; they are saved to the working
    // folder.
    CMainFrame& frame = f.Frame();
    frame.resize(900, 600);
    EXPECT_TRUE(frame.grab().save("shell-setup-view.png"));
    frame.SwitchView(CMainFrame::kDownloadView);
    EXPECT_TRUE(frame.grab().save("shell-download-view.png"));
    f.Doc().OnTranslateView();
    EXPECT_TRUE(frame.grab().save("shell-translate-view.png"));
}

// The dialog helpers check what they were told: a command that was to open a
// dialog and opened none fails the test, as does one that opens a dialog
// where none may come.
TEST(DialogHelpers, FailWhenTheDialogIsNotAsTheyWereTold)
{
    // EXPECT_NONFATAL_FAILURE catches the helper's own failure and passes only if its message
    // contains the given text.
    EXPECT_NONFATAL_FAILURE(shelltest::AnswerNextDialog(false, [] {}), "the dialog never came");
    EXPECT_NONFATAL_FAILURE(shelltest::DriveNextDialog([] {}, [](QDialog*) {}), "the dialog never came");
    // The helper must close the unexpected dialog as well, or exec would never return and the test
    // would hang.
    EXPECT_NONFATAL_FAILURE(shelltest::ExpectNoDialog([] {
                                QDialog dialog;
                                dialog.exec();
                            }),
                            "a QDialog came");
    int result = -1;
    // The case that goes as told: the helper accepts the dialog, so exec returns Accepted.
    shelltest::AnswerNextDialog(true, [&result] {
        QDialog dialog;
        result = dialog.exec();
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

}  // namespace

// Commands that wait on the instrument, driven as the program runs them: with
// the pump hook that main installs, so that a click made while a command
// waits reaches the window. Such a click must not free what the command uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "CMeasView.h"
#include "ConnectDialog.h"
#include "CSdiView.h"
#include "Clock.h"
#include "CommandIds.h"
#include "J57Xmodem.h"
#include "MeasListCtrl.h"
#include "PropPageDownload.h"
#include "QtPlatform.h"
#include "SetupBlockBuilder.h"
#include "SetupListCtrl.h"
#include "ShellSetupSimSupport.h"

namespace fs = std::filesystem;

namespace {


// What the user does while the command waits.
// Action is what a shortcut does once Qt has matched its key: the command's
// action is triggered, with no key event to the window.
enum class Poke { TypeFilter, SetupViewButton, Shortcut, MenuKeys, Action };

class BusyCommandTest : public ::testing::Test, protected shelltest::SenderHolder, protected shelltest::SimShell {
protected:
    BusyCommandTest()
    {
        // The pump hook and the wait cursor exactly as the program has them.
        platform::InstallQtPump();
        dir = fs::temp_directory_path() / ("j57busy-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (int i = 0; i < 6; ++i)
            j57.files.push_back({shelltest::StoredFileInfo("RUN" + std::to_string(i), "LOG"), "file " + std::to_string(i)});
        sim.On("X160", [this](const std::string&) {
            {
                std::lock_guard lock(sim.Mutex());
                sender.payload = j57.files[static_cast<size_t>(std::max(j57.selected, 1) - 1)].payload;
            }
            sim.AfterReply([this] { sender.Run(sim); });
            return std::optional<std::string>("");
        });
    }
    ~BusyCommandTest() override
    {
        platform::SetPumpHook({});
        platform::WaitCursor::SetHook({});
        fs::remove_all(dir);
    }

    int Count(const std::string& command) const
    {
        int n = 0;
        for (const std::string& c : sim.Commands())
            n += c == command;
        return n;
    }

    // Runs poke once, from the window's own event loop, as soon as ready()
    // holds: the command under test is then inside one of its waits.
    void WhenReady(std::function<bool()> ready, std::function<void()> poke)
    {
        auto* timer = new QTimer(&f.Frame());
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, [this, timer, ready, poke] {
            if (!ready())
                return;
            timer->stop();
            timer->deleteLater();
            frameEnabledAtPoke = f.Frame().isEnabled();
            busyAtPoke = f.Frame().IsBusy();
            poke();
            poked = true;
        });
        timer->start();
    }

    // The window has the keyboard, as the user's window does.
    void ActivateFrame()
    {
        f.Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Frame()));
    }

    QWidget* ToolButton(int id)
    {
        for (QAction* action : f.Frame().ActionsOf(id))
            if (QWidget* button = f.Frame().GetToolBar()->widgetForAction(action))
                return button;
        return nullptr;
    }

    void Do(Poke poke)
    {
        if (poke == Poke::TypeFilter) {
            // The user picks the next entry of "Show Files of Type:".
            CMeasView* view = f.Doc().GetMeasView();
            ASSERT_NE(view, nullptr);
            QComboBox* combo = view->GetTypeCombo();
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Up);
        } else if (poke == Poke::Shortcut) {
            // Ctrl+O: no file dialog may come (the scripted prompter fails
            // one). The user brings the main window to the front first (a
            // progress window may have had the keyboard).
            shortcutCommandEnabled = f.Frame().UpdateCommand(cmd::OpenSetupFile).enabled;
            f.Frame().activateWindow();
            shortcutWindowActive = QTest::qWaitForWindowActive(&f.Frame());
            QWidget* focus = f.Frame().focusWidget();
            QTest::keyClick(focus ? focus : &f.Frame(), Qt::Key_O, Qt::ControlModifier);
        } else if (poke == Poke::MenuKeys) {
            // File > Connect from the keyboard (Alt+F, then C). Connect is
            // available in the Download view: only the wait may stop it. A
            // Connect dialog that comes anyway is noted and closed.
            menuCommandEnabled = f.Frame().UpdateCommand(cmd::Connect).enabled;
            f.Frame().activateWindow();
            shortcutWindowActive = QTest::qWaitForWindowActive(&f.Frame());
            QTimer guard;
            QObject::connect(&guard, &QTimer::timeout, [this] {
                if (auto* dialog = qobject_cast<ConnectDialog*>(QApplication::activeModalWidget())) {
                    connectShown = true;
                    dialog->reject();
                }
            });
            guard.start(10);
            QWidget* focus = f.Frame().focusWidget();
            QTest::keyClick(focus ? focus : &f.Frame(), Qt::Key_F, Qt::AltModifier);
            QWidget* menu = QApplication::activePopupWidget();
            menuShown = menu != nullptr;
            QTest::keyClick(menu ? menu : (focus ? focus : &f.Frame()), Qt::Key_C);
            guard.stop();
            if (QWidget* still = QApplication::activePopupWidget())
                still->close();
        } else if (poke == Poke::Action) {
            const std::vector<QAction*> actions = f.Frame().ActionsOf(actionCommand);
            ASSERT_FALSE(actions.empty());
            actionEnabled = actions.front()->isEnabled();
            actions.front()->trigger();
        } else {
            QTest::mouseClick(ToolButton(cmd::SetupView), Qt::LeftButton);
        }
    }

    void OpenDownloadView()
    {
        f.profile.WriteProfileInt("Download", "Type", CMeasView::kAllBinary);
        ASSERT_TRUE(f.Start());
        ActivateFrame();
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        QTest::mouseClick(ToolButton(cmd::DownloadView), Qt::LeftButton);
        ASSERT_NE(f.Doc().GetMeasView(), nullptr);
    }

    fs::path dir;
    bool shortcutCommandEnabled = true;
    bool shortcutWindowActive = true;
    bool menuCommandEnabled = true;
    bool menuShown = false;
    bool connectShown = false;
    int actionCommand = cmd::SetupView;  // the command Poke::Action triggers
    bool actionEnabled = true;
    bool poked = false;
    bool busyAtPoke = false;
    bool frameEnabledAtPoke = false;
};

struct PokeCase {
    const char* name;
    Poke poke;
};

class BusyDownloadTest : public BusyCommandTest, public ::testing::WithParamInterface<PokeCase> {};

// Between two measurements of a download (while the second one is recalled)
// the window takes no input: the filter stays, the view stays, and both
// files arrive.
TEST_P(BusyDownloadTest, AClickBetweenTwoMeasurementsOfADownloadIsIgnored)
{
    OpenDownloadView();
    CMeasView* view = f.Doc().GetMeasView();
    const QPointer<CMeasView> alive(view);
    view->GetList()->clearSelection();
    view->GetList()->item(1)->setSelected(true);
    view->GetList()->item(4)->setSelected(true);
    f.prompter.ExpectFile((dir / "site").string());
    view->GetPage()->OnBrowse();

    // The first recall asks "R181" once; the second once more.
    const int counted = Count("R181");
    WhenReady([this, counted] { return Count("R181") >= counted + 2; }, [this] { Do(GetParam().poke); });
    view->GetPage()->findChild<QPushButton*>("downloadButton")->click();

    ASSERT_TRUE(poked);
    EXPECT_TRUE(busyAtPoke);
    EXPECT_TRUE(shortcutWindowActive);
    EXPECT_TRUE(menuCommandEnabled);
    EXPECT_FALSE(menuShown);
    EXPECT_FALSE(connectShown);
    EXPECT_TRUE(actionEnabled);
    EXPECT_TRUE(frameEnabledAtPoke);  // no progress window was up: the click reached the window
    EXPECT_FALSE(f.Frame().IsBusy());
    ASSERT_TRUE(alive);
    EXPECT_EQ(f.Doc().GetMeasView(), view);
    EXPECT_EQ(view->GetTypeFilter(), CMeasView::kAllBinary);
    EXPECT_TRUE(fs::exists(dir / "site_002.slmdl"));
    EXPECT_TRUE(fs::exists(dir / "site_005.slmdl"));
    EXPECT_TRUE(view->GetList()->RecordAt(4)->IsDownloadComplete());
}

// While Download View walks the instrument's directory the same clicks are
// ignored: the view it fills stays and gets every file.
TEST_P(BusyDownloadTest, AClickDuringTheDirectoryWalkIsIgnored)
{
    f.profile.WriteProfileInt("Download", "Type", CMeasView::kAllBinary);
    ASSERT_TRUE(f.Start());
    ActivateFrame();
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    WhenReady([this] { return Count("&F101") >= 2 && f.Doc().GetMeasView(); }, [this] { Do(GetParam().poke); });
    QTest::mouseClick(ToolButton(cmd::DownloadView), Qt::LeftButton);

    ASSERT_TRUE(poked);
    EXPECT_TRUE(busyAtPoke);
    EXPECT_TRUE(shortcutWindowActive);
    EXPECT_TRUE(menuCommandEnabled);
    EXPECT_FALSE(menuShown);
    EXPECT_FALSE(connectShown);
    EXPECT_TRUE(actionEnabled);
    CMeasView* view = f.Doc().GetMeasView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTypeFilter(), CMeasView::kAllBinary);
    EXPECT_EQ(view->GetMeasurementCount(), 6);
    EXPECT_EQ(f.Doc().GetMeasurementList().GetCount(), 6u);
    EXPECT_FALSE(f.Frame().IsBusy());
}

INSTANTIATE_TEST_SUITE_P(Pokes, BusyDownloadTest,
                         ::testing::Values(PokeCase{"TypeFilter", Poke::TypeFilter},
                                           PokeCase{"SetupView", Poke::SetupViewButton},
                                           PokeCase{"Shortcut", Poke::Shortcut},
                                           PokeCase{"MenuKeys", Poke::MenuKeys},
                                           PokeCase{"Action", Poke::Action}),
                         [](const auto& info) { return std::string(info.param.name); });

// While Get Setups walks the instrument's setup directory, the shortcut of
// an available command is refused as a click is, whether its key comes to the
// window or its action is triggered: no file dialog comes, and every setup
// arrives.
TEST_F(BusyCommandTest, AShortcutDuringTheSetupDirectoryWalkIsRefused)
{
    for (const char* name : {"ONE", "TWO", "THREE"}) {
        sim::SimSetup setup;
        setup.name = std::string(name) + ".LOG";
        const std::vector<uint8_t> block = testsupport::SetupBlockBuilder(219).Version(3).Name(name).Mode(2).Bytes();
        setup.block.assign(block.begin(), block.end());
        setup.block.resize(513, '\0');
        setups.setups.push_back(setup);
    }
    ASSERT_TRUE(f.Start());
    ActivateFrame();
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    auto setupReads = [this] {
        int n = 0;
        for (const std::string& c : sim.Commands())
            n += c.rfind("&I4,", 0) == 0;
        return n;
    };
    actionCommand = cmd::OpenSetupFile;
    WhenReady([setupReads] { return setupReads() >= 1; }, [this] {
        Do(Poke::Shortcut);
        Do(Poke::Action);
    });
    QTest::mouseClick(ToolButton(cmd::GetSetups), Qt::LeftButton);

    ASSERT_TRUE(poked);
    EXPECT_TRUE(busyAtPoke);
    EXPECT_TRUE(shortcutCommandEnabled);
    EXPECT_TRUE(shortcutWindowActive);
    EXPECT_TRUE(actionEnabled);
    EXPECT_FALSE(f.Frame().IsBusy());
    EXPECT_EQ(setupReads(), 3);
    EXPECT_EQ(f.Doc().GetSdiView()->GetSetupList()->GetCount(), 4);  // the system setup and the three
}

// A shortcut pressed while a setup is stored, whose command is available in
// the Setup view, is refused: no file dialog comes between the store's
// exchanges, and the store reports its own result.
TEST_F(BusyCommandTest, AShortcutDuringAStoreIsRefused)
{
    j57.revision = "3.70";
    ASSERT_TRUE(f.Start());
    ActivateFrame();
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    f.Doc().GetSdiView()->SelectSetup(0);  // the system setup, stored without a name dialog
    f.Frame().UpdateCommandUI();           // as the idle update does
    sim.ClearTranscript();
    WhenReady([this] { return Count("R3,1") >= 1; }, [this] { Do(Poke::Shortcut); });
    f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
    QTest::mouseClick(ToolButton(cmd::SaveSetupToJ57), Qt::LeftButton);

    ASSERT_TRUE(poked);
    EXPECT_TRUE(busyAtPoke);
    EXPECT_TRUE(shortcutCommandEnabled);
    EXPECT_TRUE(shortcutWindowActive);
    EXPECT_TRUE(frameEnabledAtPoke);  // the key reached the window
    EXPECT_EQ(setups.system[0], 5);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

// A menu opened while a setup is stored would put its questions between the
// store's exchanges: the menu does not open, nothing is asked, and the store
// reports its own result.
TEST_F(BusyCommandTest, AMenuOpeningDuringAStoreAsksNothing)
{
    j57.revision = "3.70";
    ASSERT_TRUE(f.Start());
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    f.Doc().GetSdiView()->SelectSetup(0);  // the system setup, stored without a name dialog
    f.Frame().UpdateCommandUI();           // as the idle update does
    sim.ClearTranscript();
    bool menuOpened = false;
    // The store first asks whether the instrument runs, and waits a moment.
    WhenReady([this] { return Count("R3,1") >= 1; },
              [this, &menuOpened] {
                  QMenuBar* bar = f.Frame().menuBar();
                  QMenu* setups = f.Frame().GetMenu("&Setups");
                  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(setups->menuAction()).center());
                  menuOpened = setups->isVisible();
              });
    f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
    QTest::mouseClick(ToolButton(cmd::SaveSetupToJ57), Qt::LeftButton);

    ASSERT_TRUE(poked);
    EXPECT_TRUE(busyAtPoke);
    EXPECT_FALSE(menuOpened);
    EXPECT_EQ(Count("Q204"), 0);
    EXPECT_EQ(Count("R180"), 0);
    EXPECT_EQ(setups.system[0], 5);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

}  // namespace

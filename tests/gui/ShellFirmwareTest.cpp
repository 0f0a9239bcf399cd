// The start-up firmware upgrade ("tessavo -upgrade <folder>") against the
// simulated J57 and its loader: every dialog is answered as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "CSdiView.h"
#include "FirmwareFile.h"
#include "FirmwareUpdateDialog.h"
#include "FirmwareUpdater.h"
#include "J57Loader.h"
#include "ShellSetupSimSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kBlock = 128, kBlocks = 4096;

class ShellFirmwareTest : public ::testing::Test, protected shelltest::SimShell {
protected:
    ShellFirmwareTest()
    {
        loader.key = firmware::ProgramKey();
        loader.Install(sim);
        for (size_t i = 0; i < rom.size(); ++i)
            rom[i] = static_cast<uint8_t>((i * 131) ^ (i >> 7));
        // The name in other case than the program asks for: found all the same.
        fs::create_directories(folder);
        std::ofstream(folder / "j57-0571234.cvk") << "[UPGRADE]\nCMD=J57-0571-1.234          -END\n";
        std::ofstream(folder / "CV8-1234.ROM", std::ios::binary)
            .write(reinterpret_cast<const char*>(rom.data()), static_cast<std::streamsize>(rom.size()));
    }
    ~ShellFirmwareTest() override { fs::remove_all(folder); }

    // Blocks 3712 to 3839 are never sent to the loader.
    bool ImageArrived() const
    {
        for (size_t b = 0; b < kBlocks; ++b)
            if ((b < 3712 || b > 3839) && !std::equal(rom.begin() + b * kBlock, rom.begin() + (b + 1) * kBlock,
                                                       loader.image.begin() + b * kBlock))
                return false;
        return true;
    }

    // Answers each modal dialog once as it comes up: Connect, then the
    // firmware dialog's Start with "Apply Firmware" as it was offered. What
    // stays open afterwards, or any other dialog, is closed.
    void DriveDialogs()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !handled.insert(dialog).second)
                return;
            if (auto* firmware = qobject_cast<FirmwareUpdateDialog*>(dialog)) {
                fileText = firmware->findChild<QLabel*>("fileText")->text().toStdString();
                applyOffered = firmware->findChild<QCheckBox*>("applyFirmware")->isChecked();
                QTest::mouseClick(firmware->findChild<QPushButton*>("startButton"), Qt::LeftButton);
                firmwareShown = true;
            } else if (auto* connect = dialog->findChild<QPushButton*>("connectButton")) {
                QTest::mouseClick(connect, Qt::LeftButton);
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        timer.start(10);
    }

    // Upgrade Firmware in the File menu, the file picked with Browse, and
    // Start pressed as given. The instrument holds no data: nothing is asked
    // before.
    void UpgradeFromTheMenu(shelltest::Press press = shelltest::Press::kMouse)
    {
        f.prompter.ExpectFile((folder / "j57-0571234.cvk").string());
        QObject::connect(&timer, &QTimer::timeout, [this, press] {
            auto* firmware = qobject_cast<FirmwareUpdateDialog*>(QApplication::activeModalWidget());
            if (!firmware || !handled.insert(firmware).second)
                return;
            firmwareShown = true;
            QTest::mouseClick(firmware->findChild<QPushButton*>("browseButton"), Qt::LeftButton);
            shelltest::PressButton(firmware->findChild<QPushButton*>("startButton"), press);
            // A press Qt delivers from the button's timer acts a moment later.
            QDeadlineTimer deadline(30000);
            while (!loader.rebooted && f.prompter.Boxes().empty() && !deadline.hasExpired())
                QTest::qWait(10);
            if (firmware->isVisible())
                QTest::mouseClick(firmware->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        });
        timer.start(10);
        EXPECT_TRUE(shelltest::ClickMenuEntry(f.Frame(), "&File", "&Upgrade Firmware..."));
        timer.stop();
        EXPECT_TRUE(firmwareShown);
        EXPECT_TRUE(loader.rebooted);
    }

    QString SystemPageRevision()
    {
        f.Doc().GetSdiView()->SelectSetup(0);
        auto* revision = f.Frame().findChild<QLabel*>("revision");
        return revision ? revision->text() : QString("(no System page)");
    }

    sim::J57Loader loader;
    QTimer timer;
    std::vector<uint8_t> rom = std::vector<uint8_t>(kBlocks * kBlock);
    fs::path folder = fs::temp_directory_path() / ("shellfw" + std::to_string(::getpid()));
    std::set<QDialog*> handled;
    bool firmwareShown = false, applyOffered = false;
    std::string fileText;
};

TEST_F(ShellFirmwareTest, UpgradeFromTheCommandLineConnectsPurgesUpgradesAndEnds)
{
    j57.files.push_back({"info", "data"});
    f.prompter.Expect("WARNING: Instrument has data.  Purge all data and continue?", platform::IDOK);
    DriveDialogs();
    // Failure: the program ends without entering its message loop.
    f.prompter.Expect("The J57 now reports firmware revision", platform::IDOK);
    EXPECT_FALSE(f.Start({"-upgrade", folder.string()}));

    EXPECT_TRUE(f.Doc().IsConnected());
    EXPECT_EQ(f.prompter.Pending(), 0u);
    EXPECT_TRUE(Sent("M7,2"));
    EXPECT_TRUE(j57.files.empty());
    ASSERT_TRUE(firmwareShown);
    EXPECT_EQ(fileText, (folder / "CV8-1234.ROM").string() + " (Version: 1.234)");
    EXPECT_TRUE(applyOffered);
    EXPECT_EQ(loader.version, "1.234");
    EXPECT_TRUE(ImageArrived());
    EXPECT_TRUE(loader.rebooted);
}

// Start pressed in every way a person presses it, a mnemonic and an
// assistive technology's press among them (both come from the button's own
// timer): the upgrade runs, and nothing says the J57 is busy.
class ShellFirmwarePressTest : public ShellFirmwareTest, public ::testing::WithParamInterface<shelltest::Press> {};

TEST_P(ShellFirmwarePressTest, StartPressedAnyWayUpgrades)
{
    ASSERT_TRUE(f.Start());
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    f.Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Frame()));
    f.prompter.Expect("The firmware upgrade is complete.", platform::IDOK);
    UpgradeFromTheMenu(GetParam());
    EXPECT_TRUE(ImageArrived());
    EXPECT_EQ(f.prompter.Pending(), 0u) << f.prompter.LastText();
    EXPECT_EQ(f.prompter.Boxes().size(), 1u) << f.prompter.LastText();
}

INSTANTIATE_TEST_SUITE_P(Presses, ShellFirmwarePressTest,
                         ::testing::Values(shelltest::Press::kMouse, shelltest::Press::kSpace,
                                           shelltest::Press::kMnemonic, shelltest::Press::kAnimateClick),
                         [](const auto& info) { return shelltest::PressName(info.param); });

// The instrument restarts on firmware of another revision: the end of the
// upgrade names it, the System page shows it (also when the upgrade ran from
// another view), and the next store writes the block layout of that
// revision (4 for 3.117, where 3.111 took 3).
class ShellFirmwareViewTest : public ShellFirmwareTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShellFirmwareViewTest, AfterTheUpgradeTheNewRevisionIsShownAndStoresUseIt)
{
    j57.revision = "3.111";
    loader.onRestart = [this] { j57.revision = "3.117"; };
    ASSERT_TRUE(f.Start());
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    EXPECT_EQ(SystemPageRevision(), "3.111");
    shelltest::ClickToolbarButton(f.Frame(), GetParam());
    f.prompter.Expect("The firmware upgrade is complete.\nThe J57 now reports firmware revision 3.117.",
                      platform::IDOK);
    UpgradeFromTheMenu();
    shelltest::ClickToolbarButton(f.Frame(), cmd::SetupView);
    ASSERT_TRUE(f.Doc().IsSetupViewActive());
    EXPECT_EQ(SystemPageRevision(), "3.117");

    f.Frame().UpdateCommandUI();
    f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
    shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57);
    EXPECT_EQ(setups.system[0], 4);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FromView, ShellFirmwareViewTest, ::testing::Values(cmd::SetupView, cmd::TranslateView),
                         [](const auto& info) { return info.param == cmd::SetupView ? "Setup" : "Translate"; });

// An instrument that does not give its revision after the restart: the end
// of the upgrade says so, and stores are refused until it is known, as for a
// revision lost at connect.
TEST_F(ShellFirmwareTest, WithoutTheNewRevisionStoresAreRefused)
{
    j57.revision = "3.111";
    loader.onRestart = [this] { sim.SilenceNext(FirmwareUpdater::kRevisionTries); };
    ASSERT_TRUE(f.Start());
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    f.prompter.Expect("did not report its firmware revision", platform::IDOK);
    UpgradeFromTheMenu();

    f.Doc().GetSdiView()->SelectSetup(0);
    f.Frame().UpdateCommandUI();
    sim.ClearTranscript();
    f.prompter.Expect(CSdiDoc::kFirmwareUnknownText, platform::IDOK);
    shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57);
    EXPECT_EQ(setups.system[0], 0);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

}  // namespace

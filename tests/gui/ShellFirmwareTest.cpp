// The start-up firmware upgrade ("tessavo -upgrade <folder>") against the
// simulated J57 and its loader: every dialog is answered as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <set>

#include "CSdiView.h"
#include "FirmwareUpdateDialog.h"
#include "FirmwareUpdater.h"
#include "ShellFirmwareSupport.h"
#include "ShellSetupSimSupport.h"

namespace {

class ShellFirmwareTest : public ::testing::Test, protected shelltest::SimShell {
protected:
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

    QString SystemPageRevision()
    {
        f.Doc().GetSdiView()->SelectSetup(0);
        auto* revision = f.Frame().findChild<QLabel*>("revision");
        return revision ? revision->text() : QString("(no System page)");
    }

    shelltest::FirmwareFolder firmware{sim};
    sim::J57Loader& loader = firmware.loader;
    QTimer timer;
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
    EXPECT_FALSE(f.Start({"-upgrade", firmware.folder.string()}));

    EXPECT_TRUE(f.Doc().IsConnected());
    EXPECT_EQ(f.prompter.Pending(), 0u);
    EXPECT_TRUE(Sent("M7,2"));
    EXPECT_TRUE(j57.files.empty());
    ASSERT_TRUE(firmwareShown);
    EXPECT_EQ(fileText, (firmware.folder / "CV8-1234.ROM").string() + " (Version: 1.234)");
    EXPECT_TRUE(applyOffered);
    EXPECT_EQ(loader.version, "1.234");
    EXPECT_TRUE(firmware.ImageArrived());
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
    firmware.UpgradeFromTheMenu(f, GetParam());
    EXPECT_TRUE(firmware.ImageArrived());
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
    firmware.UpgradeFromTheMenu(f);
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
    firmware.UpgradeFromTheMenu(f);

    f.Doc().GetSdiView()->SelectSetup(0);
    f.Frame().UpdateCommandUI();
    sim.ClearTranscript();
    f.prompter.Expect(CSdiDoc::kFirmwareUnknownText, platform::IDOK);
    shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57);
    EXPECT_EQ(setups.system[0], 0);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

}  // namespace

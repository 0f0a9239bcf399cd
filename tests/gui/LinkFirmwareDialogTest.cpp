/*
 * Drives the firmware update dialog against a simulated J57 and its loader over serial port 1.
 * Each test gets a fresh temporary "Calibration" folder holding an upgrade file, its ROM image and
 * a calibration backup. A ScriptedPrompter answers the file choices and message boxes in the order
 * the test queues them, so each Browse or Start click consumes one expectation. The tests cover
 * reading the model and serial, which file the label shows, when the firmware-key line appears,
 * the calibration restore, and a full upgrade whose restart reports a new revision.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FirmwareFile.h"
#include "FirmwareUpdateDialog.h"
#include "GFTiming.h"
#include "J57Instrument.h"
#include "J57Loader.h"
#include "J57Sim.h"
#include "Profile.h"
#include "ScriptedPrompter.h"
#include "SerialPort.h"
#include "SlmLink.h"

namespace {

namespace fs = std::filesystem;

class LinkFirmwareDialogTest : public ::testing::Test {
protected:
    // The profile is installed before the simulator binds to it as port 1, so the SerialPort(1)
    // each test opens reaches the simulator.
    LinkFirmwareDialogTest()
    {
        platform::SetAppProfile(&profile_);
        sim_.Bind(profile_, 1);
        loader_.Install(sim_);
        // A folder named "Calibration" holding a firmware file and its image.
        folder_ = fs::temp_directory_path() / ("fwdialog" + std::to_string(::getpid())) / "Calibration";
        fs::create_directories(folder_);
        // The upgrade file's CMD line carries the version 1.234 that the file label later shows.
        std::ofstream(folder_ / "J57-0571.CVK") << "[UPGRADE]\nCMD=J57-0571-1.234          -END\n";
        // The ROM image is 4096 × 128 = 524288 zero bytes.
        std::ofstream(folder_ / "CV8-1234.ROM", std::ios::binary) << std::string(4096 * 128, '\0');
        std::ofstream(folder_ / "J57-0571.cbk") << "VERSION 1\nCALOFFSET -0.5\nBIAS_OS 0\nTEMPOFFSET 0\n"
                                                   "HIGHDYNRANGEOS 0\nCHANWGHTOS 0\n";
    }
    ~LinkFirmwareDialogTest() override
    {
        // Removing the parent takes away the whole per-process folder, not just "Calibration".
        fs::remove_all(folder_.parent_path());
        platform::SetAppProfile(nullptr);
    }
    QString Text(QDialog& d, const char* name) { return d.findChild<QLabel*>(name)->text(); }

    platform::MemoryProfile profile_;
    // Members are built in declaration order, so the time scale and profile exist before the
    // simulator, and sim_ is built before j57_ and loader_, which use it.
    comm::ScopedTimeScale scale_{0.2};
    sim::J57Sim sim_;
    sim::J57Instrument j57_{sim_};
    sim::J57Loader loader_;
    fs::path folder_;
    testsupport::ScriptedPrompter prompter_;
};

TEST_F(LinkFirmwareDialogTest, BrowseShowsTheFileAndStartRestoresTheCalibration)
{
    SerialPort port(1);
    ASSERT_EQ(port.Open(), 0);
    SlmLink link(&port);
    FirmwareUpdateDialog dialog;
    dialog.ReadInstrumentInfo(&link);
    EXPECT_EQ(dialog.Model(), "J57");
    EXPECT_EQ(dialog.Serial(), "0571234");
    dialog.show();
    // Start stays disabled until a file has been chosen.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("startButton")->isEnabled());

    const std::string firmwareFile = (folder_ / "J57-0571.CVK").string();
    // The prompter hands this path to the next file dialog, which the Browse click opens.
    prompter_.ExpectFile(firmwareFile);
    QTest::mouseClick(dialog.findChild<QPushButton*>("browseButton"), Qt::LeftButton);
    // Choosing the upgrade file shows the ROM image from the same folder, together with the
    // version taken from the upgrade file.
    EXPECT_EQ(Text(dialog, "fileText").toStdString(), (folder_ / "CV8-1234.ROM").string() + " (Version: 1.234)");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("applyFirmware")->isChecked());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("startButton")->isEnabled());
    // A build without the firmware key says so before Start, and Start stays.
    const firmware::Key& key = firmware::ProgramKey();
    const bool keyless = std::all_of(key.begin(), key.end(), [](uint8_t byte) { return byte == 0; });
    auto* noKey = dialog.findChild<QLabel*>("noKeyText");
    ASSERT_EQ(noKey != nullptr, keyless);
    if (noKey) {
        EXPECT_TRUE(noKey->isVisible());
        EXPECT_EQ(noKey->text(), "This program was built without the instrument's firmware key: the instrument may "
                                 "refuse the image.");
    }

    prompter_.ExpectFile((folder_ / "J57-0571.cbk").string());
    QTest::mouseClick(dialog.findChild<QPushButton*>("browseButton"), Qt::LeftButton);
    // For a calibration backup the label shows only a slash and the file name, not the full path.
    EXPECT_EQ(Text(dialog, "fileText"), "/J57-0571.cbk (Original Calibration Data)");

    prompter_.Expect("Basic Calibration data was installed.", platform::IDOK);
    QTest::mouseClick(dialog.findChild<QPushButton*>("startButton"), Qt::LeftButton);
    // The loader records each calibration write it receives; restoring this backup takes 65 of
    // them.
    EXPECT_EQ(loader_.calWritten.size(), 65u);
    // After the restore the dialog closes with Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LinkFirmwareDialogTest, FolderFromTheCommandLineLoadsTheDefaultFile)
{
    SerialPort port(1);
    ASSERT_EQ(port.Open(), 0);
    SlmLink link(&port);
    FirmwareUpdateDialog dialog;
    dialog.ReadInstrumentInfo(&link);
    // The second read happens after the simulated serial changes, and the folder still loads its
    // default file afterwards.
    j57_.serial = "S0571";
    dialog.ReadInstrumentInfo(&link);
    // Given a folder rather than a file, the dialog picks the upgrade file inside it.
    dialog.SetFilePath(folder_.string());
    dialog.show();
    // The folder's name holds "Calibration": still a firmware upgrade.
    EXPECT_EQ(Text(dialog, "fileText").toStdString(), (folder_ / "CV8-1234.ROM").string() + " (Version: 1.234)");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("startButton")->isEnabled());
}

// The line about a build without the firmware key belongs to the upgrade:
// it shows for an upgrade file and not for a calibration backup, which
// uses no key.
TEST_F(LinkFirmwareDialogTest, TheKeyLineShowsForAnUpgradeFileOnly)
{
    const firmware::Key& key = firmware::ProgramKey();
    if (!std::all_of(key.begin(), key.end(), [](uint8_t byte) { return byte == 0; }))
        GTEST_SKIP() << "built with the firmware key";
    SerialPort port(1);
    ASSERT_EQ(port.Open(), 0);
    SlmLink link(&port);
    FirmwareUpdateDialog dialog;
    dialog.ReadInstrumentInfo(&link);
    dialog.show();
    auto* noKey = dialog.findChild<QLabel*>("noKeyText");
    ASSERT_NE(noKey, nullptr);
    EXPECT_FALSE(noKey->isVisible());  // nothing chosen yet
    struct Case {
        const char* file;
        bool shown;
    };
    // The backup comes again last to check that the line hides once more after an upgrade file
    // showed it.
    const Case cases[] = {{"J57-0571.cbk", false}, {"J57-0571.CVK", true}, {"J57-0571.cbk", false}};
    for (const Case& c : cases) {
        prompter_.ExpectFile((folder_ / c.file).string());
        QTest::mouseClick(dialog.findChild<QPushButton*>("browseButton"), Qt::LeftButton);
        EXPECT_EQ(noKey->isVisible(), c.shown) << c.file;
    }
}

// A whole upgrade through the dialog: the bar reaches its end, the closing
// message names the revision the restarted instrument reports, and the
// dialog closes.
TEST_F(LinkFirmwareDialogTest, TheUpgradeEndsWithTheBarFullAndTheNewRevision)
{
    j57_.revision = "3.111";
    // The hook runs when the loader restarts the instrument, so a query made after the upgrade
    // sees the new revision.
    loader_.onRestart = [this] { j57_.revision = "3.117"; };
    SerialPort port(1);
    ASSERT_EQ(port.Open(), 0);
    SlmLink link(&port);
    // The link reads 3.111 here, before the upgrade starts.
    ASSERT_EQ(link.GetFirmwareRevision(), "3.111");
    FirmwareUpdateDialog dialog;
    dialog.ReadInstrumentInfo(&link);
    dialog.show();
    prompter_.ExpectFile((folder_ / "J57-0571.CVK").string());
    QTest::mouseClick(dialog.findChild<QPushButton*>("browseButton"), Qt::LeftButton);

    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    prompter_.Expect("The firmware upgrade is complete.\nThe J57 now reports firmware revision 3.117.",
                     platform::IDOK);
    QTest::mouseClick(dialog.findChild<QPushButton*>("startButton"), Qt::LeftButton);
    EXPECT_TRUE(loader_.rebooted);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(prompter_.LastText(), "The firmware upgrade is complete.\nThe J57 now reports firmware revision 3.117.");
    // The link's cached revision is updated by the revision read after the restart.
    EXPECT_EQ(link.GetCachedFirmwareRevision(), "3.117");
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace

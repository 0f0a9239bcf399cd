#pragma once
// The J57's loader on the simulated line, with a folder that holds the
// instrument's firmware file and the ROM image it names; and Upgrade
// Firmware run from the File menu as a person runs it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "FirmwareFile.h"
#include "FirmwareUpdateDialog.h"
#include "J57Loader.h"
#include "ShellTestSupport.h"

namespace shelltest {

class FirmwareFolder {
public:
    static constexpr size_t kBlock = 128, kBlocks = 4096;

    explicit FirmwareFolder(sim::J57Sim& sim)
    {
        loader.key = firmware::ProgramKey();
        loader.Install(sim);
        for (size_t i = 0; i < rom.size(); ++i)
            rom[i] = static_cast<uint8_t>((i * 131) ^ (i >> 7));
        // The name in other case than the program asks for: found all the same.
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "j57-0571234.cvk") << "[UPGRADE]\nCMD=J57-0571-1.234          -END\n";
        std::ofstream(folder / "CV8-1234.ROM", std::ios::binary)
            .write(reinterpret_cast<const char*>(rom.data()), static_cast<std::streamsize>(rom.size()));
    }
    ~FirmwareFolder() { std::filesystem::remove_all(folder); }
    FirmwareFolder(const FirmwareFolder&) = delete;
    FirmwareFolder& operator=(const FirmwareFolder&) = delete;

    std::filesystem::path File() const { return folder / "j57-0571234.cvk"; }

    // Blocks 3712 to 3839 are never sent to the loader.
    bool ImageArrived() const
    {
        for (size_t b = 0; b < kBlocks; ++b)
            if ((b < 3712 || b > 3839) && !std::equal(rom.begin() + b * kBlock, rom.begin() + (b + 1) * kBlock,
                                                       loader.image.begin() + b * kBlock))
                return false;
        return true;
    }

    // Upgrade Firmware in the File menu, the file picked with Browse, and
    // Start pressed as given; the dialog is left with Cancel once the
    // instrument has restarted (or a message came). The instrument holds no
    // data: nothing is asked before.
    void UpgradeFromTheMenu(ShellFixture& f, Press press = Press::kMouse)
    {
        f.prompter.ExpectFile(File().string());
        bool shown = false;
        std::set<QDialog*> handled;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<FirmwareUpdateDialog*>(QApplication::activeModalWidget());
            if (!dialog || !handled.insert(dialog).second)
                return;
            shown = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>("browseButton"), Qt::LeftButton);
            PressButton(dialog->findChild<QPushButton*>("startButton"), press);
            // A press Qt delivers from the button's timer acts a moment later.
            QDeadlineTimer deadline(30000);
            while (!loader.rebooted && f.prompter.Boxes().empty() && !deadline.hasExpired())
                QTest::qWait(10);
            if (dialog->isVisible())
                QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        });
        timer.start(10);
        EXPECT_TRUE(ClickMenuEntry(f.Frame(), "&File", "&Upgrade Firmware..."));
        timer.stop();
        EXPECT_TRUE(shown) << "the firmware dialog never came";
        EXPECT_TRUE(loader.rebooted);
    }

    sim::J57Loader loader;
    std::vector<uint8_t> rom = std::vector<uint8_t>(kBlocks * kBlock);
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("shellfw" + std::to_string(::getpid()));
};

}  // namespace shelltest

// A command's own dialog takes the user's press however Qt delivers it: a
// click, Space, a mnemonic, or an assistive technology's press (the last
// two come from the button's own timer, inside the command's wait).
#include <algorithm>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CommandIds.h"
#include "SetupNameDialog.h"
#include "ShellSetupFieldSupport.h"

namespace {

using shelltest::Press;

class SetupNamePressTest : public fieldtest::Shell, public ::testing::TestWithParam<Press> {
protected:
    bool Stored(const std::string& name)
    {
        std::lock_guard lock(sim.Mutex());
        return std::any_of(setups.setups.begin(), setups.setups.end(),
                           [&](const sim::SimSetup& s) { return s.name == name; });
    }
};

// Save Setup to J57 of a file setup, its name dialog's OK pressed: the
// setup is stored under the name (the instrument's directory pads it to
// eight characters), and nothing says the J57 is busy.
TEST_P(SetupNamePressTest, OkPressedAnyWayStoresTheSetup)
{
    Start(fieldtest::Fft, true);
    f.Frame().UpdateCommandUI();  // as the idle update does
    shelltest::DriveNextDialog<StoreSetupDialog>(
        [this] { shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57); },
        [this](StoreSetupDialog* dialog) {
            EXPECT_EQ(dialog->findChild<QLineEdit*>("nameEdit")->text(), "UNLEFT");
            shelltest::PressButton(dialog->findChild<QPushButton*>("okButton"), GetParam());
            QDeadlineTimer deadline(10000);
            while (dialog->isVisible() && f.prompter.Boxes().empty() && !deadline.hasExpired())
                QTest::qWait(10);
            EXPECT_FALSE(dialog->isVisible()) << "the dialog stayed: " << f.prompter.LastText();
        });
    EXPECT_TRUE(Stored("UNLEFT  .FFT")) << [this] {
        std::string names;
        for (const sim::SimSetup& s : setups.setups)
            names += s.name + " ";
        return names;
    }();
    EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
}

INSTANTIATE_TEST_SUITE_P(Presses, SetupNamePressTest,
                         ::testing::Values(Press::kMouse, Press::kSpace, Press::kMnemonic, Press::kAnimateClick),
                         [](const auto& info) { return shelltest::PressName(info.param); });

}  // namespace

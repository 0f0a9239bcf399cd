// A command's own dialog takes the user's press however Qt delivers it: a
// click, Space, a mnemonic, or an assistive technology's press (the last
// two come from the button's own timer, inside the command's wait).
#include <algorithm>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CommandIds.h"
#include "GFTiming.h"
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

// The name dialog's OK pressed again 0.3 s after the first press, while the
// store it started still runs (the line at 9600 baud): by Return twice, or by
// two clicks, each through the dialog's window. The second press does
// nothing: one clean store on the line, no message, the dialog closed and
// the setup stored.
enum class Again { kReturn, kClick };

class SetupNameTwiceTest : public SetupNamePressTest {
protected:
    shelltest::ProgramPump pump;
};

TEST_F(SetupNameTwiceTest, OkPressedAgainWhileItsStoreRunsStoresOnce)
{
    Start(fieldtest::Fft, true);
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    sim.PaceAt(9600);
    for (const Again again : {Again::kReturn, Again::kClick}) {
        SCOPED_TRACE(again == Again::kReturn ? "Return twice" : "two clicks");
        const std::string name = again == Again::kReturn ? "TWICE" : "CLICKS";
        // The instrument's directory pads the name to eight characters.
        const std::string listed = name + std::string(8 - name.size(), ' ') + ".FFT";
        f.Frame().UpdateCommandUI();  // as the idle update does
        sim.ClearTranscript();
        bool secondWhileStoring = false;
        shelltest::DriveNextDialog<StoreSetupDialog>(
            [this] { shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57); },
            [&](StoreSetupDialog* dialog) {
                dialog->NameEdit()->setText(QString::fromStdString(name));
                QPointer<StoreSetupDialog> shown(dialog);
                auto press = [&] {
                    if (again == Again::kReturn)
                        QTest::keyClick(dialog->NameEdit(), Qt::Key_Return);
                    else
                        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
                };
                QTimer::singleShot(300, dialog, [&] {
                    secondWhileStoring = shown && shown->isVisible() && !Stored(listed);
                    press();
                });
                press();
                QDeadlineTimer deadline(10000);
                while (shown && shown->isVisible() && !deadline.hasExpired())
                    QTest::qWait(10);
                EXPECT_FALSE(shown && shown->isVisible()) << "the dialog stayed: " << f.prompter.LastText();
            });
        EXPECT_TRUE(secondWhileStoring) << "the store was over before the second press";
        EXPECT_TRUE(Stored(listed));
        EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
        int asked = 0, stored = 0;
        for (const sim::Frame& frame : sim.Transcript()) {
            EXPECT_TRUE(frame.checkOk) << "a broken frame: " << frame.bytes;
            asked += frame.command == "&I1," + name + ".FFT";
            stored += frame.command.rfind("&I5,", 0) == 0;
        }
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(stored, 1);
    }
}

}  // namespace

// The System setup's Date/Time page reads the instrument's clock once a
// second while it is shown. A command's waits keep the window alive, so the
// page's timer fires during them: its question must never reach the
// instrument while a command talks to it, and it is asked again afterwards.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "CommandIds.h"
#include "FirmwareUpdateDialog.h"
#include "PropSheetSetup.h"
#include "SetupPage.h"
#include "ShellSetupFieldSupport.h"

namespace {

using Id = PropSheetSetup::PageId;

constexpr int kSetups = 8;
// Each of the command's answers comes this late (well within the program's
// time-out): the command outlasts the page's one-second tick.
constexpr int kAnswerLateMs = 250;

std::string SetupName(int i) { return "SETUP" + std::to_string(i) + ".RTA"; }

struct Command {
    const char* what;
    // Makes the instrument's answers to the command come late.
    std::function<void(sim::J57Sim&)> slow;
    std::function<void(shelltest::SimShell&)> run;
    // The setups listed after it: the system setup, and the others read.
    int listed;
};

class ClockQueryTest : public fieldtest::Shell, public ::testing::TestWithParam<Command> {
protected:
    ClockQueryTest()
    {
        setups.setups.clear();
        for (int i = 1; i <= kSetups; ++i)
            setups.setups.push_back(shelltest::SimEntry(
                SetupName(i),
                fieldtest::SetupBlockBuilder(216).Version(5).Name("SETUP" + std::to_string(i)).Mode(4).Bytes(), ' ',
                ' ', i == 1 ? 'A' : ' '));
    }

    // The instrument's system setup shown on its Date/Time tab.
    void ShowTheClock()
    {
        ClickRow(SystemRow());
        ASSERT_EQ(Sheet().GetCurrentType(), SetupType::kSystem);
        ClickTab(Sheet().GetPage(Id::SysTime));
        ASSERT_EQ(Sheet().currentWidget(), Sheet().GetPage(Id::SysTime));
    }
    QString Shown()
    {
        SetupPage* page = Sheet().GetPage(Id::SysTime);
        auto* date = page->findChild<QLabel*>("clockDate");
        auto* time = page->findChild<QLabel*>("clockTime");
        return date->text() + " " + time->text();
    }
    // The instrument's clock reads text; the page asks for it and shows it
    // while the program is idle, within a few of its ticks.
    void ExpectTheClockShown(const std::string& text, const QString& shown)
    {
        {
            std::lock_guard lock(sim.Mutex());
            j57.clock = text;
        }
        sim.ClearTranscript();
        QDeadlineTimer deadline(8000);
        while (Shown() != shown && !deadline.hasExpired())
            QTest::qWait(20);
        EXPECT_EQ(Shown().toStdString(), shown.toStdString()) << "the read-out never showed the instrument's clock";
        EXPECT_TRUE(Sent("R2"));
    }
};

// The command, while the setups' blocks come late: no clock question among
// its frames, every frame whole, every setup listed, no message; the clock
// asked and shown before and after.
TEST_P(ClockQueryTest, NoClockQuestionReachesTheInstrumentWhileACommandTalks)
{
    StartOnSystem();
    ShowTheClock();
    ExpectTheClockShown("Thu 05Jan2003 12:30:07", "2003 Jan 05 12:30:07");

    GetParam().slow(sim);
    const QPointer<SetupPage> page = Sheet().GetPage(Id::SysTime);
    sim.ClearTranscript();
    QElapsedTimer took;
    took.start();
    GetParam().run(*this);
    // The command outlasted a tick of the page's clock, and the read-out
    // kept the time it showed (a command that reads the setups again makes
    // the page anew).
    EXPECT_GE(took.elapsed(), 1500);
    if (page && page == Sheet().GetPage(Id::SysTime)) {
        EXPECT_EQ(Shown().toStdString(), "2003 Jan 05 12:30:07");
    }

    std::vector<std::string> sent;
    for (const sim::Frame& frame : sim.Transcript()) {
        EXPECT_TRUE(frame.checkOk) << "a broken frame: " << frame.bytes;
        sent.push_back(frame.command);
    }
    for (const std::string& command : sent)
        EXPECT_NE(command, "R2") << "the clock was asked during " << GetParam().what;
    EXPECT_EQ(List().GetCount(), GetParam().listed);
    EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();

    if (Sheet().currentWidget() != Sheet().GetPage(Id::SysTime))
        ShowTheClock();
    ExpectTheClockShown("Fri 06Jan2003 13:45:10", "2003 Jan 06 13:45:10");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ClockQueryTest,
    ::testing::Values(
        // Every setup's block comes late.
        Command{"Get Setups",
                [](sim::J57Sim& sim) {
                    for (int i = 1; i <= kSetups; ++i)
                        sim.DelayReplyTo("&I4," + SetupName(i), 1, kAnswerLateMs);
                },
                [](shelltest::SimShell& s) { shelltest::ClickToolbarButton(s.f.Frame(), cmd::GetSetups); },
                kSetups + 1},
        // The firmware dialog is read for a while before Cancel: its event
        // loop runs the page's timer as a wait does.
        Command{"Upgrade Firmware", [](sim::J57Sim&) {},
                [](shelltest::SimShell& s) {
                    shelltest::DriveNextDialog(
                        [&s] { EXPECT_TRUE(shelltest::ClickMenuEntry(s.f.Frame(), "&File", "&Upgrade Firmware...")); },
                        [](QDialog* dialog) {
                            ASSERT_NE(qobject_cast<FirmwareUpdateDialog*>(dialog), nullptr);
                            QTest::qWait(2500);
                            QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
                        });
                },
                1}),
    [](const ::testing::TestParamInfo<Command>& info) {
        std::string name = info.param.what;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

}  // namespace

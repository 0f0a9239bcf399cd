// The System setup's Date/Time page reads the instrument's clock once a
// second while it is shown. A command's waits keep the window alive, so the
// page's timer fires during them: its question must never reach the
// instrument while a command talks to it, and it is asked again afterwards.
#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "CommandIds.h"
#include "Dispatch.h"
#include "FirmwareUpdateDialog.h"
#include "GFTiming.h"
#include "PropSheetSetup.h"
#include "SetupPage.h"
#include "ShellFirmwareSupport.h"
#include "ShellSetupFieldSupport.h"
#include "SlmLink.h"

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

// The main window against the simulated J57, on the System setup's
// Date/Time tab.
class ClockShell : public fieldtest::Shell {
protected:
    ClockShell()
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
    QPushButton* SetButton() { return Sheet().GetPage(Id::SysTime)->findChild<QPushButton*>("set"); }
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
    // Until the page's tick has asked the clock; the test fails when it
    // never does.
    void WaitForATick()
    {
        sim.ClearTranscript();
        QDeadlineTimer deadline(5000);
        while (!Sent("R2") && !deadline.hasExpired())
            QTest::qWait(5);
        ASSERT_TRUE(Sent("R2")) << "the clock was never asked";
    }
};

class ClockQueryTest : public ClockShell, public ::testing::TestWithParam<Command> {};
// With the program's pump: its waits run the page's timer as they do in the
// program.
class ClockQueryMomentsTest : public ClockShell, public ::testing::Test {
protected:
    shelltest::ProgramPump pump;
};
// With the clock's reply lost or answered.
class ClockConnectTest : public ClockShell, public ::testing::TestWithParam<bool> {
protected:
    shelltest::ProgramPump pump;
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

// Download View clicked at a sweep of moments after a tick of the clock,
// with the instrument's real pauses: the page's question comes inside the
// pause after the count of stored files at some of them, and is kept off
// the line; the view opens every time, with no message.
TEST_F(ClockQueryMomentsTest, DownloadViewOpensAtEveryMomentAfterATick)
{
    j57.files.push_back({shelltest::StoredFileInfo("MEAS1", "RTA"), "data"});
    StartOnSystem();
    ShowTheClock();
    ExpectTheClockShown("Thu 05Jan2003 12:30:07", "2003 Jan 05 12:30:07");
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    for (int afterTick = 0; afterTick < 1000; afterTick += 100) {
        SCOPED_TRACE("clicked " + std::to_string(afterTick) + " ms after a tick");
        if (Sheet().currentWidget() != Sheet().GetPage(Id::SysTime))
            ShowTheClock();
        WaitForATick();
        QTest::qWait(afterTick);
        shelltest::ClickToolbarButton(f.Frame(), cmd::DownloadView);
        EXPECT_TRUE(f.Doc().IsDownloadViewActive());
        EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
        shelltest::ClickToolbarButton(f.Frame(), cmd::SetupView);
        ASSERT_TRUE(f.Doc().IsSetupViewActive());
    }
}

// The instrument stops answering while the page shows its clock. Each tick
// asks, and while its question is on the line the user's input waits (a
// command the user starts must not cut into it); but no longer than one
// answer's time-out, so that the window goes on taking the user's clicks
// and keys. The longest wait is taken from the last moment the program
// would have delivered the user's input to the next.
TEST_F(ClockQueryMomentsTest, ASilentInstrumentKeepsTheUsersInputWaitingOneTimeOutAtATime)
{
    StartOnSystem();
    ShowTheClock();
    ExpectTheClockShown("Thu 05Jan2003 12:30:07", "2003 Jan 05 12:30:07");
    sim.SilenceNext(1000);
    sim.ClearTranscript();
    QElapsedTimer clock;
    clock.start();
    qint64 lastDeliverable = 0, longestWait = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (platform::InputDeferred())
            return;
        longestWait = std::max(longestWait, clock.elapsed() - lastDeliverable);
        lastDeliverable = clock.elapsed();
    });
    watch.start(5);
    QTest::qWait(4000);
    watch.stop();
    longestWait = std::max(longestWait, clock.elapsed() - lastDeliverable);
    const std::vector<std::string> sent = sim.Commands();
    EXPECT_GE(std::count(sent.begin(), sent.end(), "R2"), 2) << "the page stopped asking";
    // One answer's time-out is a second, half of it here.
    EXPECT_LE(longestWait, 1500) << "the user's input waited " << longestWait << " ms";
    EXPECT_EQ(Shown().toStdString(), "2003 Jan 05 12:30:07");
}

// Connect again from the Date/Time tab, with the instrument's real pauses:
// the page goes on ticking until the System setup is read again, but no
// clock question goes out among the connect's exchanges, also where the
// clock's reply would be lost; the connect succeeds without a message. The
// instrument misses the ready check's first sync, and the connect waits a
// second before it asks again: a tick of the page comes inside it.
TEST_P(ClockConnectTest, NoClockQuestionAmongTheConnectsExchanges)
{
    StartOnSystem();
    ShowTheClock();
    ExpectTheClockShown("Thu 05Jan2003 12:30:07", "2003 Jan 05 12:30:07");
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    if (GetParam())
        for (int i = 1; i <= 10; ++i)
            sim.SilenceReplyTo("R2", i);
    sim.SilenceReplyTo("@", 2);  // the handshake's sync, then the ready check's
    sim.ClearTranscript();
    ClickConnectIn(cmd::Connect);
    EXPECT_TRUE(f.Doc().IsConnected());
    EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
    // The connect's frames: from the first to the system settings' read;
    // the page asks again once it has ended.
    std::vector<std::string> sent;
    for (const sim::Frame& frame : sim.Transcript())
        sent.push_back(frame.command);
    const auto last = std::find(sent.begin(), sent.end(), "&Q2");
    ASSERT_NE(last, sent.end()) << "the System setup was not read again";
    EXPECT_GE(sent.size(), 6u);
    for (auto at = sent.begin(); at != last; ++at)
        EXPECT_NE(*at, "R2") << "the clock was asked inside the connect, after " << (at - sent.begin())
                             << " frames";
}

// A press Qt delivers from the event loop rather than from the user's own
// input: from the button's own timer (a mnemonic, an assistive technology:
// QAbstractButton::animateClick), or as a queued call.
enum class LatePress { kAnimateClick, kQueued };

void PressLater(QAbstractButton* button, LatePress press)
{
    ASSERT_NE(button, nullptr);
    if (press == LatePress::kAnimateClick)
        button->animateClick();
    else
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

bool IsSetFrame(const std::string& command)
{
    return command.rfind("S7,", 0) == 0 || command.rfind("S6,", 0) == 0 || command.rfind("S8,", 0) == 0;
}

// On the Date/Time tab, with the program's pump and the instrument's real
// pauses: a press on the main window that comes while another conversation
// holds the line starts nothing on it, and changes nothing of what that
// conversation reports.
class LateShell : public ClockShell {
protected:
    // While the program waits, once `when` holds, act.
    void ActWhen(std::function<bool()> when, std::function<void()> act)
    {
        watch.disconnect();
        QObject::connect(&watch, &QTimer::timeout, [this, when, act] {
            if (!when())
                return;
            watch.stop();
            pressed = true;
            act();
        });
        watch.start(1);
    }
    std::function<bool()> Asked(const std::string& command)
    {
        return [this, command] { return Sent(command); };
    }
    // The index of the nth frame (from 1) of that command, or -1.
    static int NthOf(const std::vector<std::string>& sent, const std::string& command, int nth)
    {
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i] == command && --nth == 0)
                return static_cast<int>(i);
        return -1;
    }

    shelltest::ProgramPump pump;
    QTimer watch;
    bool pressed = false;
};

class LatePressTest : public LateShell, public ::testing::TestWithParam<LatePress> {
protected:
    // While the program waits, once `when` holds, the button is pressed in
    // the test's way.
    void PressWhen(std::function<bool()> when, std::function<QAbstractButton*()> button)
    {
        ActWhen(std::move(when), [this, button] { PressLater(button(), GetParam()); });
    }
};

class LateRowTest : public LateShell, public ::testing::Test {};

// Set pressed while Upgrade Firmware sends its image to the loader: the
// image arrives whole, the upgrade completes, and nothing of Set's joins the
// loader's stream.
TEST_P(LatePressTest, SetDuringTheFirmwareTransferLeavesTheUpgradeWhole)
{
    shelltest::FirmwareFolder firmware(sim);
    StartOnSystem();
    ShowTheClock();
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    PressWhen(
        [&] {
            std::lock_guard lock(sim.Mutex());
            return firmware.loader.records.size() >= 40 && !firmware.loader.rebooted;
        },
        [this] { return SetButton(); });
    f.prompter.Expect("The firmware upgrade is complete.", platform::IDOK);
    firmware.UpgradeFromTheMenu(f);
    EXPECT_TRUE(pressed) << "Set was never pressed";
    EXPECT_TRUE(firmware.ImageArrived());
    EXPECT_EQ(f.prompter.Pending(), 0u) << f.prompter.LastText();
    EXPECT_EQ(f.prompter.Boxes().size(), 1u) << f.prompter.LastText();
}

// Set pressed while Download View waits in the pause after its count of
// stored files, the count answered or lost: nothing of Set's goes out inside
// the command, and the command reports its own result (the view opens, or
// the instrument's silence is told).
TEST_P(LatePressTest, SetDuringDownloadViewsCountLeavesTheCountsResult)
{
    j57.files.push_back({shelltest::StoredFileInfo("MEAS1", "RTA"), "data"});
    StartOnSystem();
    ShowTheClock();
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "count lost" : "count answered");
        if (Sheet().currentWidget() != Sheet().GetPage(Id::SysTime))
            ShowTheClock();
        if (lost)
            for (int i = 1; i <= SlmLink::kCommandTries; ++i)
                sim.SilenceReplyTo("R181", i);
        sim.ClearTranscript();
        pressed = false;
        PressWhen(Asked("R181"), [this] { return SetButton(); });
        if (lost)
            f.prompter.Expect("No response from instrument", platform::IDOK);
        shelltest::ClickToolbarButton(f.Frame(), cmd::DownloadView);
        watch.stop();
        EXPECT_TRUE(pressed) << "Set was never pressed";
        const std::vector<std::string> sent = sim.Commands();
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(), IsSetFrame), 0) << "Set talked inside the command";
        EXPECT_EQ(f.Doc().IsDownloadViewActive(), !lost);
        EXPECT_EQ(f.prompter.Pending(), 0u) << f.prompter.LastText();
        if (!lost) {
            EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
            shelltest::ClickToolbarButton(f.Frame(), cmd::SetupView);
            ASSERT_TRUE(f.Doc().IsSetupViewActive());
        }
    }
}

// Set pressed a moment before Download View is clicked: a press from the
// button's timer comes 100 ms later, inside the command, and goes nowhere
// there; a queued one runs before the click, or inside the command and is
// kept out the same way.
TEST_P(LatePressTest, SetJustBeforeDownloadViewStaysOutOfIt)
{
    j57.files.push_back({shelltest::StoredFileInfo("MEAS1", "RTA"), "data"});
    StartOnSystem();
    ShowTheClock();
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    for (int before = 0; before <= 60; before += 20) {
        SCOPED_TRACE("Set pressed " + std::to_string(before) + " ms before the click");
        if (Sheet().currentWidget() != Sheet().GetPage(Id::SysTime))
            ShowTheClock();
        sim.ClearTranscript();
        PressLater(SetButton(), GetParam());
        if (before > 0)
            QTest::qWait(before);
        const size_t commandFrom = sim.Commands().size();
        shelltest::ClickToolbarButton(f.Frame(), cmd::DownloadView);
        const std::vector<std::string> sent = sim.Commands();
        ASSERT_GE(sent.size(), commandFrom);
        EXPECT_EQ(std::count_if(sent.begin() + static_cast<long>(commandFrom), sent.end(), IsSetFrame), 0)
            << "Set talked inside the command";
        EXPECT_TRUE(f.Doc().IsDownloadViewActive());
        EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
        shelltest::ClickToolbarButton(f.Frame(), cmd::SetupView);
        ASSERT_TRUE(f.Doc().IsSetupViewActive());
        QTest::qWait(150);  // a press that came too late for the command is over
    }
}

// The clock's question, whose first replies fail their check: the exchange
// asks again after pauses that run the event loop. Set, or the toolbar's
// Download View, pressed in the first of them talks after the exchange or
// not at all.
TEST_P(LatePressTest, APressInsideTheClocksExchangeWaitsItsTurnOrGoes)
{
    StartOnSystem();
    ShowTheClock();
    ExpectTheClockShown("Thu 05Jan2003 12:30:07", "2003 Jan 05 12:30:07");
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    const struct {
        const char* what;
        std::function<QAbstractButton*()> button;
        std::function<bool(const std::string&)> itsFrame;
    } presses[] = {
        {"Set", [this] { return SetButton(); }, IsSetFrame},
        {"Download View", [this] { return shelltest::ToolbarButton(f.Frame(), cmd::DownloadView); },
         [](const std::string& c) { return c == "R181"; }},
    };
    constexpr int kFailed = 3;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        if (!f.Doc().IsSetupViewActive())
            shelltest::ClickToolbarButton(f.Frame(), cmd::SetupView);
        if (Sheet().currentWidget() != Sheet().GetPage(Id::SysTime))
            ShowTheClock();
        WaitForATick();
        QTest::qWait(100);  // that tick's exchange is over
        for (int i = 1; i <= kFailed; ++i) {
            sim.CorruptReplyTo("R2", i);
            sim.DelayReplyTo("R2", i, 150);
        }
        sim.ClearTranscript();
        pressed = false;
        PressWhen(Asked("R2"), press.button);
        // The exchange's last try, answered, and a moment after it.
        QDeadlineTimer deadline(10000);
        while (NthOf(sim.Commands(), "R2", kFailed + 1) < 0 && !deadline.hasExpired())
            QTest::qWait(5);
        QTest::qWait(300);
        watch.stop();
        EXPECT_TRUE(pressed) << press.what << " was never pressed";
        const std::vector<std::string> sent = sim.Commands();
        const int last = NthOf(sent, "R2", kFailed + 1);
        ASSERT_GE(last, 0) << "the clock's exchange never ended";
        for (int i = 0; i < last; ++i)
            EXPECT_FALSE(press.itsFrame(sent[static_cast<size_t>(i)]))
                << sent[static_cast<size_t>(i)] << " went out inside the clock's exchange";
        EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
    }
}

// The System setup's row selected by a queued call (as an assistive
// technology selects it) while Download View waits in its count's pause:
// the System page's questions (the active setup, its type) stay off the
// line inside the command, and the view opens.
TEST_F(LateRowTest, TheSystemRowSelectedInsideDownloadViewAsksNothingInsideIt)
{
    j57.files.push_back({shelltest::StoredFileInfo("MEAS1", "RTA"), "data"});
    StartOnSystem();
    SetupRec* file = Add(fieldtest::Fft());
    f.Doc().RebuildSetupView();
    ClickRow(RowOf(file));
    ASSERT_NE(Sheet().GetCurrentType(), SetupType::kSystem);
    const comm::ScopedTimeScale real(1.0, shelltest::kSimAnswerScale);
    sim.ClearTranscript();
    ActWhen(Asked("R181"), [this] {
        QMetaObject::invokeMethod(
            &List(), [this] { List().setCurrentItem(List().topLevelItem(SystemRow())); }, Qt::QueuedConnection);
    });
    shelltest::ClickToolbarButton(f.Frame(), cmd::DownloadView);
    EXPECT_TRUE(pressed) << "the row was never selected";
    EXPECT_TRUE(f.Doc().IsDownloadViewActive());
    const std::vector<std::string> sent = sim.Commands();
    for (const char* question : {"Q204", "R180"})
        EXPECT_EQ(std::count(sent.begin(), sent.end(), question), 0) << question << " went out inside the command";
    EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
}

INSTANTIATE_TEST_SUITE_P(Presses, LatePressTest, ::testing::Values(LatePress::kAnimateClick, LatePress::kQueued),
                         [](const auto& info) {
                             return info.param == LatePress::kAnimateClick ? "AnimateClick" : "Queued";
                         });

// On a free line, Set pressed by mouse, Space or the button's own timer sets
// the instrument's clock: date, time and weekday.
class SetPressTest : public ClockShell, public ::testing::TestWithParam<shelltest::Press> {
protected:
    shelltest::ProgramPump pump;
};

TEST_P(SetPressTest, SetOnAFreeLineSetsTheClock)
{
    StartOnSystem();
    ShowTheClock();
    sim.ClearTranscript();
    shelltest::PressButton(SetButton(), GetParam());
    QDeadlineTimer deadline(5000);
    while (!Sent("S8,") && !deadline.hasExpired())
        QTest::qWait(5);
    EXPECT_TRUE(Sent("S7,"));
    EXPECT_TRUE(Sent("S6,"));
    EXPECT_TRUE(Sent("S8,"));
    EXPECT_TRUE(f.prompter.Boxes().empty()) << f.prompter.LastText();
}

INSTANTIATE_TEST_SUITE_P(Presses, SetPressTest,
                         ::testing::Values(shelltest::Press::kMouse, shelltest::Press::kSpace,
                                           shelltest::Press::kAnimateClick),
                         [](const auto& info) { return shelltest::PressName(info.param); });

INSTANTIATE_TEST_SUITE_P(ClockReply, ClockConnectTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Lost" : "Answered"; });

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

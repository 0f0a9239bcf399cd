// One conversation with the instrument at a time: what the program's timers
// start inside another conversation's waits never reaches the line, and
// changes nothing of that conversation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Clock.h"
#include "DownloadMonitor.h"
#include "Dispatch.h"
#include "J57Instrument.h"
#include "LineGate.h"
#include "SimFixture.h"
#include "SlmLink.h"

namespace {

using Commands = std::vector<std::string>;

class LineGateTest : public SimFixture {
protected:
    ~LineGateTest() override { platform::SetPumpHook({}); }

    // The first time a wait runs the event loop, a timer fires and does what
    // its handler does; what it got back, and whether the user's input was
    // held back meanwhile.
    void OnFirstPump(std::function<int()> handler)
    {
        platform::SetPumpHook([this, handler] {
            if (fired_)
                return;
            fired_ = true;
            inputDeferred_ = platform::InputDeferred();
            platform::BackgroundDispatch timer;
            nested_ = handler();
        });
    }
    int GetClock()
    {
        int y, mo, d, h, mi, s;
        return link_.GetClock(y, mo, d, h, mi, s);
    }

    sim::J57Instrument j57_{sim_};
    SlmLink link_{&port_};
    bool fired_ = false;
    bool inputDeferred_ = false;
    int nested_ = 1;
};

TEST_F(LineGateTest, ATimerInsideAnExchangeOrACommandSendsNothing)
{
    // The timer's question, however it would reach the line: through the
    // link, or by the port itself.
    const std::function<int(SlmLink&, SerialPort&)> intruders[] = {
        [](SlmLink& l, SerialPort&) {
            int y, mo, d, h, mi, s;
            return l.GetClock(y, mo, d, h, mi, s);
        },
        [](SlmLink& l, SerialPort&) { return l.Sync(); },
        [](SlmLink&, SerialPort& p) { return p.SendText("R2"); },
    };
    for (size_t i = 0; i < std::size(intruders); ++i) {
        SCOPED_TRACE(i);
        // Inside one exchange: its first reply fails its check, and the
        // pause before the second try runs the event loop.
        fired_ = false;
        OnFirstPump([&, i] { return intruders[i](link_, port_); });
        sim_.ClearTranscript();
        sim_.CorruptReplyTo("R89");
        EXPECT_EQ(link_.GetSerialNumber(), "S0571234");
        EXPECT_TRUE(fired_);
        EXPECT_EQ(nested_, SlmLink::LINE_BUSY);
        EXPECT_EQ(sim_.Commands(), (Commands{"R89", "R89"}));
        // Alone, the exchange held the user's input back.
        EXPECT_TRUE(inputDeferred_);

        // Inside a command, between two of its exchanges.
        fired_ = false;
        sim_.ClearTranscript();
        {
            LineGate::Hold command(LineGate::Kind::kCommand);
            ASSERT_TRUE(command);
            EXPECT_EQ(link_.GetSerialNumber(), "S0571234");  // waits 0.1 s after its answer
            EXPECT_TRUE(fired_);
            EXPECT_EQ(nested_, SlmLink::LINE_BUSY);
            EXPECT_EQ(link_.GetIdentification(), "Morvek-Audio Model J57");
        }
        EXPECT_EQ(sim_.Commands(), (Commands{"R89", "R1"}));
        // A command keeps the user's input: its Cancel and its questions.
        EXPECT_FALSE(inputDeferred_);
        EXPECT_FALSE(LineGate::IsHeld());
    }
}

// A clock question refused in the pause after a call's answer is the
// timer's failure only: the call's own result is the one it read.
TEST_F(LineGateTest, AQuestionRefusedInTheCallsPauseLeavesTheCallsResult)
{
    j57_.files.resize(3);
    const struct {
        const char* name;
        const char* command;
        std::function<std::string(SlmLink&)> call;
        std::string expected;
    } calls[] = {
        {"stored count", "R181", [](SlmLink& l) { return std::to_string(l.GetStoredCount()); }, "3"},
        {"serial number", "R89", [](SlmLink& l) { return l.GetSerialNumber(); }, "S0571234"},
        {"identification", "R1", [](SlmLink& l) { return l.GetIdentification(); }, "Morvek-Audio Model J57"},
        {"firmware revision", "R90", [](SlmLink& l) { return l.GetFirmwareRevision(); }, "1.07"},
        {"run state", "R3,1", [](SlmLink& l) { return std::string(l.IsRunning() ? "running" : "stopped"); },
         "stopped"},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        fired_ = false;
        OnFirstPump([this] { return GetClock(); });
        sim_.ClearTranscript();
        LineGate::Hold command(LineGate::Kind::kCommand);
        ASSERT_TRUE(command);
        EXPECT_EQ(c.call(link_), c.expected);
        EXPECT_TRUE(fired_);
        EXPECT_EQ(nested_, SlmLink::LINE_BUSY);
        EXPECT_EQ(link_.GetLastResult(), 0);
        EXPECT_EQ(port_.GetLastResult(), 0);
        EXPECT_EQ(sim_.Commands(), Commands{c.command});
    }
}

// Whatever a timer calls inside a command, it is refused before it changes
// anything of the command's conversation: the link's and the port's last
// result, the kept answers, the port's settings. The refused caller learns
// of it from what it called.
TEST_F(LineGateTest, ARefusedCallChangesNothingOfTheConversationItWasKeptOutOf)
{
    j57_.files.resize(2);
    ASSERT_EQ(link_.GetSerialNumber(), "S0571234");
    ASSERT_EQ(link_.GetIdentification(), "Morvek-Audio Model J57");
    ASSERT_EQ(link_.GetFirmwareRevision(), "1.07");
    port_.SetTimeout(2);
    DownloadMonitor monitor(nullptr);
    const struct {
        const char* name;
        // True when the caller was told of its refusal.
        std::function<bool(SlmLink&, SerialPort&)> call;
    } intruders[] = {
        {"serial number", [](SlmLink& l, SerialPort&) { return l.GetSerialNumber().empty(); }},
        {"identification", [](SlmLink& l, SerialPort&) { return l.GetIdentification().empty(); }},
        {"firmware revision", [](SlmLink& l, SerialPort&) { return l.GetFirmwareRevision().empty(); }},
        {"active setup", [](SlmLink& l, SerialPort&) { return l.GetActiveSetupName().empty(); }},
        {"bandwidth", [](SlmLink& l, SerialPort&) { return l.GetSsaBandwidth().empty(); }},
        {"application", [](SlmLink& l, SerialPort&) { return l.GetApplicationCode() == SlmLink::APP_UNKNOWN; }},
        {"run state", [](SlmLink& l, SerialPort&) { return !l.IsRunning(); }},
        {"stored count", [](SlmLink& l, SerialPort&) { return l.GetStoredCount() == 0; }},
        {"idle wait", [](SlmLink& l, SerialPort&) { return l.WaitIdle() == SlmLink::LINE_BUSY; }},
        {"ready check", [](SlmLink& l, SerialPort&) { return l.WaitReady() == SlmLink::LINE_BUSY; }},
        {"recall", [](SlmLink& l, SerialPort&) { return l.RecallItem(0) == SlmLink::LINE_BUSY; }},
        {"weekday", [](SlmLink& l, SerialPort&) { return l.SetWeekday(9) == SlmLink::LINE_BUSY; }},
        {"download",
         [&monitor](SlmLink& l, SerialPort&) { return l.StartDownload(&monitor) == SlmLink::LINE_BUSY; }},
        {"cancel", [](SlmLink& l, SerialPort&) { l.CancelDownload(); return true; }},
        {"forget revision", [](SlmLink& l, SerialPort&) { l.ForgetFirmwareRevision(); return true; }},
        {"handshake", [](SlmLink& l, SerialPort&) { l.Connect(19200); return true; }},
        {"port read",
         [](SlmLink&, SerialPort& p) {
             char line[16];
             int n = 0;
             return p.ReadLine(line, &n, 0, 15) == SerialPort::LINE_BUSY;
         }},
        {"port settings", [](SlmLink&, SerialPort& p) { return p.SetTimeout(9) == 2 && p.SetBaud(300) != 0; }},
    };
    for (const auto& intruder : intruders) {
        SCOPED_TRACE(intruder.name);
        fired_ = false;
        bool told = false;
        OnFirstPump([&] {
            told = intruder.call(link_, port_);
            return 0;
        });
        sim_.ClearTranscript();
        {
            LineGate::Hold command(LineGate::Kind::kCommand);
            ASSERT_TRUE(command);
            EXPECT_EQ(link_.GetStoredCount(), 2);  // waits 0.25 s after its answer
            EXPECT_EQ(link_.GetLastResult(), 0);
            EXPECT_EQ(port_.GetLastResult(), 0);
        }
        EXPECT_TRUE(fired_);
        EXPECT_TRUE(told);
        EXPECT_EQ(sim_.Commands(), Commands{"R181"});
        EXPECT_EQ(link_.SerialNumberText(), "S0571234");
        EXPECT_EQ(link_.IdentificationText(), "Morvek-Audio Model J57");
        EXPECT_EQ(link_.GetCachedFirmwareRevision(), "1.07");
        EXPECT_EQ(port_.GetTimeout(), 2);
        EXPECT_EQ(port_.GetBaud(), 9600);
        EXPECT_EQ(link_.GetSerialNumber(), "S0571234");  // the line is the command's no more
    }
}

// A download whose receiver reaches the serial object directly is held to
// the same rule: one a timer would run inside a command sends nothing and
// writes no file.
TEST_F(LineGateTest, ADownloadATimerWouldRunInsideACommandIsRefused)
{
    sim_.Reply("X160", "");
    DownloadMonitor monitor(nullptr);
    ASSERT_EQ(link_.StartDownload(&monitor), 0);
    const std::string file = ::testing::TempDir() + "linegate.slmdl";
    std::remove(file.c_str());
    sim_.ClearTranscript();
    {
        LineGate::Hold command(LineGate::Kind::kCommand);
        platform::BackgroundDispatch timer;
        EXPECT_EQ(link_.RunDownload(file), SlmLink::LINE_BUSY);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim_.Received(), "");
    EXPECT_FALSE(std::ifstream(file).is_open());
    link_.CancelDownload();
}

// Once nothing holds the line, the timer's question is asked; what the user
// does in a command's own window (its dialog's button) is the command's.
TEST_F(LineGateTest, TheLineIsFreeAfterAConversationAndToTheCommandsOwnWindows)
{
    platform::SetPumpHook({});
    {
        platform::BackgroundDispatch timer;
        sim_.ClearTranscript();
        EXPECT_EQ(GetClock(), 0);
        EXPECT_EQ(sim_.Commands(), Commands{"R2"});
    }
    LineGate::Hold command(LineGate::Kind::kCommand);
    OnFirstPump([this] {
        // The event dispatch gives a press in the command's own window to
        // the line's holder.
        platform::ActingFor click(platform::LineHolder());
        return link_.Sync();
    });
    sim_.ClearTranscript();
    link_.WaitSeconds(0.05);
    EXPECT_TRUE(fired_);
    EXPECT_EQ(nested_, 0);
    EXPECT_NE(sim_.Received().find("@@"), std::string::npos);
}

}  // namespace

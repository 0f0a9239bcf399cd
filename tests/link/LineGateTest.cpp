// One conversation with the instrument at a time: what a timer or a queued
// call starts inside another conversation's waits never reaches the line.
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
        platform::UserDispatch click;
        return link_.Sync();
    });
    sim_.ClearTranscript();
    link_.WaitSeconds(0.05);
    EXPECT_TRUE(fired_);
    EXPECT_EQ(nested_, 0);
    EXPECT_NE(sim_.Received().find("@@"), std::string::npos);
}

}  // namespace

// A port that goes away while open (an adapter pulled out, the other end of
// a pseudo-terminal closed) ends every read, write and command at once with
// its own result, and costs no time spinning on the dead line.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

#include "LinkResultText.h"
#include "SimFixture.h"
#include "SlmLink.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// CPU time of the calling thread.
milliseconds ThreadCpu()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return milliseconds(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// Wall and CPU time of a call.
struct Cost {
    milliseconds wall{0}, cpu{0};
};
Cost Measure(const std::function<void()>& call)
{
    const auto wall = steady_clock::now();
    const auto cpu = ThreadCpu();
    call();
    return {std::chrono::duration_cast<milliseconds>(steady_clock::now() - wall), ThreadCpu() - cpu};
}

// A lost line must answer far sooner than any wait of the port: its reply
// time-out here is 10 s (2 s scaled).
constexpr milliseconds kPromptly{300};
constexpr milliseconds kLittleCpu{100};

class PortLostTest : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        port_.SetTimeout(10);
    }
    SlmLink link_{&port_};
};

TEST_F(PortLostTest, EveryReadWriteAndCommandEndsAtOnceWithTheLoss)
{
    struct Case {
        const char* name;
        std::function<int(SerialPort&, SlmLink&)> call;
    };
    const Case cases[] = {
        {"read line",
         [](SerialPort& p, SlmLink&) {
             char line[41];
             int n = 0;
             return p.ReadLine(line, &n, 0, 40);
         }},
        {"read block",
         [](SerialPort& p, SlmLink&) {
             char block[16];
             return p.ReadBlock(block, sizeof block);
         }},
        {"read character",
         [](SerialPort& p, SlmLink&) {
             int wait = 5;
             p.ReadChar(&wait);
             return wait == 1 ? p.GetLastResult() : 0;
         }},
        {"write block", [](SerialPort& p, SlmLink&) { return p.WriteBlock("R1", 2); }},
        {"raw send", [](SerialPort& p, SlmLink&) { return p.SendRaw("@@", true); }},
        {"formatted send", [](SerialPort& p, SlmLink&) { return p.SendFormatted("R%d", 1); }},
        {"command", [](SerialPort&, SlmLink& l) { return l.SendCommand("R1"); }},
        {"sync", [](SerialPort&, SlmLink& l) { return l.Sync(); }},
        {"wait until ready", [](SerialPort&, SlmLink& l) { return l.WaitReady(); }},
        {"wait until idle", [](SerialPort&, SlmLink& l) { return l.WaitIdle(); }},
        {"recall",
         [](SerialPort&, SlmLink& l) {
             l.RecallItem(0);
             return l.GetLastResult();
         }},
    };
    for (const auto& c : cases) {
        // Each case meets the loss first (a fresh line, then pulled).
        sim::J57Sim fresh;
        fresh.Bind(profile_, 1);
        ASSERT_EQ(port_.Open(), 0);
        port_.SetTimeout(10);
        fresh.Hangup();
        int result = 0;
        const Cost cost = Measure([&] { result = c.call(port_, link_); });
        EXPECT_EQ(result, SerialPort::PORT_LOST) << c.name;
        EXPECT_TRUE(port_.IsLost()) << c.name;
        EXPECT_LT(cost.wall, kPromptly) << c.name;
        EXPECT_LT(cost.cpu, kLittleCpu) << c.name;
        port_.Close();
    }
}

TEST_F(PortLostTest, AHangupInPlaceOfTheReplyEndsTheCommandAndNamesThePort)
{
    sim_.On("R1", [this](const std::string&) {
        sim_.Hangup();
        return std::optional<std::string>();
    });
    int result = 0;
    const Cost cost = Measure([&] { result = link_.SendCommand("R1"); });
    EXPECT_EQ(result, SerialPort::PORT_LOST);
    EXPECT_LT(cost.wall, kPromptly);
    EXPECT_LT(cost.cpu, kLittleCpu);
    EXPECT_EQ(LinkResultText(result), "Connection to the J57 lost");
    const std::string told = PortLostText(port_);
    EXPECT_NE(told.find("The connection to the J57 on COM1 was lost."), std::string::npos) << told;
    EXPECT_NE(told.find(sim_.SlavePath() + ": "), std::string::npos) << told;
}

// A line that only stays quiet is no loss: the time-out is still a time-out.
TEST_F(PortLostTest, AQuietLineIsATimeOutNotALoss)
{
    sim_.SilenceNext(1);
    port_.SetTimeout(1);
    EXPECT_EQ(link_.SendCommand("R1"), SlmLink::NO_RESPONSE);
    EXPECT_FALSE(port_.IsLost());
    EXPECT_EQ(link_.SendCommand("@"), 0);
}

}  // namespace

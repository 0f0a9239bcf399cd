// The commands of the directory walk on a faulty line: "A" moves the
// instrument on, so it is sent once whatever comes back; the commands that
// only ask or select keep their tries.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "J57Instrument.h"
#include "SimFixture.h"
#include "SlmLink.h"

namespace {

class DirectoryStepTest : public SimFixture {
protected:
    DirectoryStepTest() { j57_.files = {{"FILE ONE", ""}, {"FILE TWO", ""}, {"FILE THREE", ""}}; }
    int Selected()
    {
        std::lock_guard lock(sim_.Mutex());
        return j57_.selected;
    }

    sim::J57Instrument j57_{sim_};
    SlmLink link_{&port_};
};

TEST_F(DirectoryStepTest, AStepIsSentOnceWhateverItsAnswer)
{
    const struct {
        const char* what;
        std::function<void(sim::J57Sim&)> fault;
        int result;
    } cases[] = {
        {"answered", [](sim::J57Sim&) {}, 0},
        {"answer garbled", [](sim::J57Sim& s) { s.CorruptReplyTo("A"); }, SlmLink::CHECKSUM_FAILURE},
        {"answer lost", [](sim::J57Sim& s) { s.SilenceReplyTo("A"); }, SlmLink::NO_RESPONSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(link_.SelectFirstFile(), 0);
        sim_.ClearTranscript();
        c.fault(sim_);
        EXPECT_EQ(link_.NextFile(), c.result);
        EXPECT_EQ(sim_.Commands(), std::vector<std::string>{"A"});
        // The instrument stepped once, whether or not its answer came back.
        EXPECT_EQ(Selected(), 2);
    }
}

TEST_F(DirectoryStepTest, SelectingAndReadingKeepTheirTries)
{
    const struct {
        const char* command;
        std::function<int(SlmLink&)> call;
    } cases[] = {
        {"F3,6", [](SlmLink& l) { return l.SelectFile(3); }},
        {"F1,6", [](SlmLink& l) { return l.SelectFirstFile(); }},
        {"&F101", [](SlmLink& l) { std::string info; return l.ReadFileInfo(info); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        sim_.ClearTranscript();
        sim_.CorruptReplyTo(c.command);
        EXPECT_EQ(c.call(link_), 0);
        EXPECT_EQ(sim_.Commands(), (std::vector<std::string>{c.command, c.command}));
    }
    EXPECT_EQ(Selected(), 1);
}

// A file the instrument cannot select is no selection: the one before
// stays selected, and the caller learns of it.
TEST_F(DirectoryStepTest, ARefusedSelectionIsAFailure)
{
    ASSERT_EQ(link_.SelectFile(2), 0);
    EXPECT_EQ(link_.SelectFile(4), SlmLink::NOT_AVAILABLE);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(sim_.Commands(), (std::vector<std::string>{"F2,6", "F4,6"}));
}

// "R181" counts only as blanks, decimal digits and blanks: anything else
// is no count, and its 0 comes with a failure the caller can tell.
TEST_F(DirectoryStepTest, TheStoredCountIsANumberOrAFailure)
{
    const struct {
        const char* what;
        std::function<void(sim::J57Sim&)> reply;
        int count;
        int result;
    } cases[] = {
        {"a count", [](sim::J57Sim&) {}, 3, 0},
        {"blanks around it", [](sim::J57Sim& s) { s.Reply("R181", "  12 "); }, 12, 0},
        {"zero", [](sim::J57Sim& s) { s.Reply("R181", "0"); }, 0, 0},
        {"nine digits", [](sim::J57Sim& s) { s.Reply("R181", "999999999"); }, 999999999, 0},
        {"refused", [](sim::J57Sim& s) { s.RefuseCommand("R181", 1, "Busy"); }, 0, SlmLink::NOT_AVAILABLE},
        {"a BEL before it", [](sim::J57Sim& s) { s.Reply("R181", "3"); s.NoiseBeforeReplyTo("R181", 1, "\x07"); }, 0, SlmLink::NOT_AVAILABLE},
        {"0xFF before it", [](sim::J57Sim& s) { s.Reply("R181", "3"); s.NoiseBeforeReplyTo("R181", 1, "\xff"); }, 0, SlmLink::CHECKSUM_FAILURE},
        {"text after it", [](sim::J57Sim& s) { s.Reply("R181", "3 files"); }, 0, SlmLink::CHECKSUM_FAILURE},
        {"empty", [](sim::J57Sim& s) { s.Reply("R181", ""); }, 0, SlmLink::CHECKSUM_FAILURE},
        {"negative", [](sim::J57Sim& s) { s.Reply("R181", "-1"); }, 0, SlmLink::CHECKSUM_FAILURE},
        {"longer than the reply may be", [](sim::J57Sim& s) { s.Reply("R181", "2147483647"); }, 0,
         SlmLink::CHECKSUM_FAILURE},
        {"lost", [](sim::J57Sim& s) { s.SilenceReplyTo("R181"); }, 0, SlmLink::NO_RESPONSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.reply(sim_);
        EXPECT_EQ(link_.GetStoredCount(), c.count);
        EXPECT_EQ(link_.GetLastResult(), c.result);
    }
}

// A selection the instrument refuses is asked once more when it is idle:
// only a second refusal says the file is not there. A lost answer is a
// failure at once.
TEST_F(DirectoryStepTest, ARefusedSelectionIsConfirmedWhenTheInstrumentIsIdle)
{
    const struct {
        const char* what;
        int number;
        std::function<void(sim::J57Sim&)> fault;
        int result;
        std::vector<std::string> sent;
    } cases[] = {
        {"taken", 2, [](sim::J57Sim&) {}, 0, {"F2,6"}},
        {"refused busy once", 2, [](sim::J57Sim& s) { s.RefuseCommand("F2,6", 1, "Busy"); }, 0, {"F2,6", "R3,1", "F2,6"}},
        {"no such file", 4, [](sim::J57Sim&) {}, SlmLink::NOT_AVAILABLE, {"F4,6", "R3,1", "F4,6"}},
        {"answer lost", 2, [](sim::J57Sim& s) { s.SilenceReplyTo("F2,6"); }, SlmLink::NO_RESPONSE, {"F2,6"}},
        {"refused, then the answer lost", 2,
         [](sim::J57Sim& s) {
             s.RefuseCommand("F2,6", 1, "Busy");
             s.SilenceReplyTo("F2,6", 2);
         },
         SlmLink::NO_RESPONSE, {"F2,6", "R3,1", "F2,6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim_.ClearTranscript();
        c.fault(sim_);
        EXPECT_EQ(link_.ConfirmFile(c.number), c.result);
        EXPECT_EQ(sim_.Commands(), c.sent);
    }
}

// A refused question about the active measurement is no answer to it.
TEST_F(DirectoryStepTest, ARefusedRunStateIsAFailure)
{
    sim_.RefuseCommand("R3,1", 1, "Busy");
    EXPECT_FALSE(link_.HasActiveMeasurement());
    EXPECT_EQ(link_.GetLastResult(), SlmLink::NOT_AVAILABLE);
    EXPECT_FALSE(link_.HasActiveMeasurement());
    EXPECT_EQ(link_.GetLastResult(), 0);
}

}  // namespace

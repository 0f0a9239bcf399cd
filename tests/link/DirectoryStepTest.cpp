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

}  // namespace

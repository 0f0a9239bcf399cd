// Run, stop, purge and the firmware command's questions, against the
// simulated J57.
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "ShellSetupSimSupport.h"

namespace {

// Each test starts the shell with the simulated J57 holding one stored file, so that purge and
// upgrade have data to erase or keep.
class RunStopTest : public ::testing::Test, protected shelltest::SimShell {
protected:
    void SetUp() override
    {
        j57.files.push_back({"info", "data"});
        // The ASSERT stops the test here if the shell fails to start.
        ASSERT_TRUE(f.Start());
    }
    // Port 1 is the port the simulator is bound to, and 0 is the success result.
    void Connect() { ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0); }
};

TEST_F(RunStopTest, RunAndStopChangeTheRunStateOrSaySoOnly)
{
    // Before Connect, Run has no instrument to reach and only says so.
    f.prompter.Expect("Unable to communicate with the instrument", platform::IDOK);
    f.Doc().OnRunInstrument();

    Connect();
    f.Doc().OnRunInstrument();
    EXPECT_TRUE(j57.running);
    // The transcript is cleared so that the second Run is judged on its own: it sends just the
    // run-state query "R3,1" and then shows the message, with no second run command.
    sim.ClearTranscript();
    f.prompter.Expect("The instrument is already running.", platform::IDOK);
    f.Doc().OnRunInstrument();
    EXPECT_EQ(sim.Commands(), (std::vector<std::string>{"R3,1"}));

    f.Doc().OnStopInstrument();
    EXPECT_FALSE(j57.running);
    sim.ClearTranscript();
    f.prompter.Expect("The instrument is already stopped.", platform::IDOK);
    f.Doc().OnStopInstrument();
    EXPECT_EQ(sim.Commands(), (std::vector<std::string>{"R3,1"}));
    // Zero pending means every expected message box was actually shown.
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(RunStopTest, PurgeAsksAndErasesOnlyOnYes)
{
    Connect();
    EXPECT_TRUE(f.Frame().UpdateCommand(cmd::PurgeAll).enabled);
    // Both No and Cancel must leave the data alone, so neither "M4" nor "M7,2" may reach the
    // instrument.
    for (platform::Answer answer : {platform::IDNO, platform::IDCANCEL}) {
        sim.ClearTranscript();
        f.prompter.Expect("Are you sure you want to purge ALL data", answer);
        f.Frame().OnCommand(cmd::PurgeAll);
        EXPECT_FALSE(Sent("M4"));
        EXPECT_FALSE(Sent("M7,2"));
    }
    f.prompter.Expect("Are you sure you want to purge ALL data", platform::IDYES);
    f.Frame().OnCommand(cmd::PurgeAll);
    EXPECT_TRUE(Sent("M7,2"));
    EXPECT_TRUE(j57.files.empty());
}

TEST_F(RunStopTest, UpgradeAsksBeforeErasingStoredDataEvenWhenTheStateIsUnknown)
{
    // Upgrade stays disabled until an instrument is connected.
    EXPECT_FALSE(f.Frame().UpdateCommand(cmd::UpgradeFirmware).enabled);
    Connect();
    f.prompter.Expect("WARNING: Instrument has data.  Purge all data and continue?", platform::IDCANCEL);
    f.Frame().OnCommand(cmd::UpgradeFirmware);
    EXPECT_FALSE(Sent("M7,2"));
    EXPECT_EQ(j57.files.size(), 1u);

    // The run-state query goes unanswered: asked all the same.
    sim.ClearTranscript();
    sim.SilenceNext(1000);
    f.prompter.Expect("WARNING: Instrument has data.", platform::IDCANCEL);
    f.Frame().OnCommand(cmd::UpgradeFirmware);
    EXPECT_EQ(j57.files.size(), 1u);
    EXPECT_EQ(f.prompter.Pending(), 0u);

    // A state with a stray byte beside "nothing stored" is no state either,
    // nor one too short to hold it.
    sim.SilenceNext(0);
    // Each reply replaces the simulator's answer to the run-state query. The upgrade must still
    // warn, and Cancel must leave the one file in place.
    for (const std::string reply : {"\xffp", " p\xff", "\x01 p", "p"}) {
        SCOPED_TRACE(reply);
        sim.ReplaceReplyTo("R3,1", 1, reply);
        f.prompter.Expect("WARNING: Instrument has data.", platform::IDCANCEL);
        // Read as nothing stored, the upgrade would go on to its dialog.
        shelltest::ExpectNoDialog(
            [this] { EXPECT_TRUE(shelltest::ClickMenuEntry(f.Frame(), "&File", "&Upgrade Firmware...")); });
        EXPECT_EQ(j57.files.size(), 1u);
        EXPECT_EQ(f.prompter.Pending(), 0u);
    }
}

}  // namespace

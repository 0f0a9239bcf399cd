// The instrument's active setup ("Q204") as the Setup view reads it, against
// the simulated J57: a refusal ("Busy") is a failed question, never a name.
// The marker of the instrument's current setup and the System page show no
// name the J57 did not give.
#include <gtest/gtest.h>

#include <string>

#include <QLabel>

#include "CommandIds.h"
#include "PropSheetSetup.h"
#include "SetupBlockBuilder.h"
#include "SetupPage.h"
#include "ShellSetupSimSupport.h"

namespace {

using testsupport::SetupBlockBuilder;

// The image of the instrument's current setup in the setup list.
constexpr int kCurrentImage = 5;

class ActiveSetupReplyTest : public ::testing::Test, protected shelltest::SimShell {
protected:
    void SetUp() override
    {
        setups.setups = {
            shelltest::SimEntry("DEFAULT.RTA", SetupBlockBuilder(216).Version(5).Name("DEFAULT").Mode(4).Bytes(), 'P',
                                ' ', 'A'),
            shelltest::SimEntry("PLAIN.SSA", SetupBlockBuilder(219).Version(5).Name("PLAIN").Mode(0).Bytes()),
        };
        ActiveSetupFollowsDirectory();
        ASSERT_TRUE(f.Start());
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    }
    void GetSetups() { ASSERT_TRUE(shelltest::ClickMenuEntry(f.Frame(), "&File", "&Get Setups from J57")); }
    int RowOf(const std::string& name)
    {
        for (int i = 0; i < List().GetCount(); ++i)
            if (List().GetSetupText(i).toStdString() == name)
                return i;
        return -1;
    }
    // The System page's "active setup" line, once the System setup is shown.
    QString SystemPageActiveSetup()
    {
        SetupPage* page = Sheet().GetPage(PropSheetSetup::System);
        if (!page)
            return "<no System page>";
        auto* label = page->findChild<QLabel*>("activeSetup");
        return label ? label->text() : "<no line>";
    }
};

// Get Setups marks the setup the J57 names as current (as the setup
// command tests show); refused, it names none, and no setup is marked.
TEST_F(ActiveSetupReplyTest, GetSetupsMarksNoSetupByARefusal)
{
    sim.RefuseCommand("Q204", 1, "Busy");
    GetSetups();
    ASSERT_GE(RowOf("DEFAULT"), 0);
    ASSERT_GE(RowOf("PLAIN"), 0);
    for (int row = 0; row < List().GetCount(); ++row) {
        EXPECT_FALSE(List().GetSetupAt(row)->IsCurrent()) << row;
        EXPECT_NE(List().GetSetupImage(row), kCurrentImage) << row;
    }
}

// The Setups menu asks which setup is current, and the selected setup's
// marker follows the answer; a refusal is no answer: the marker stays as
// it was, and Make Current stays open (the command tells its own failure).
TEST_F(ActiveSetupReplyTest, TheCurrentMarkerStaysOnARefusal)
{
    GetSetups();
    ClickRow(RowOf("DEFAULT"));
    ASSERT_EQ(List().GetSetupImage(RowOf("DEFAULT")), kCurrentImage);
    sim.RefuseCommand("Q204", 1, "Busy");
    sim.ClearTranscript();
    ASSERT_TRUE(shelltest::OpenMenu(f.Frame(), "&Setups"));
    ASSERT_TRUE(Sent("Q204"));
    EXPECT_EQ(List().GetSetupImage(RowOf("DEFAULT")), kCurrentImage);
    EXPECT_TRUE(List().GetSetupAt(RowOf("DEFAULT"))->IsCurrent());
    EXPECT_TRUE(f.Frame().UpdateCommand(cmd::MakeSetupCurrent).enabled);
}

// The System page names the J57's active setup; refused, it names none.
TEST_F(ActiveSetupReplyTest, TheSystemPageShowsNoRefusalAsTheActiveSetup)
{
    GetSetups();
    ASSERT_EQ(List().GetSetupText(0), "System");
    ClickRow(RowOf("DEFAULT"));
    sim.RefuseCommand("Q204", 1, "Busy");
    sim.ClearTranscript();
    ClickRow(0);
    ASSERT_TRUE(Sent("Q204"));
    EXPECT_EQ(SystemPageActiveSetup(), "");

    // Answered, it is the J57's name.
    ClickRow(RowOf("DEFAULT"));
    ClickRow(0);
    EXPECT_EQ(SystemPageActiveSetup(), "DEFAULT");
}

}  // namespace

// Start-up: the command line, the Run/Stop switch, the document named on the
// command line and the upgrade run.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "AppCommandLineInfo.h"
#include "ShellTestSupport.h"

using shelltest::MenuTexts;
using shelltest::ShellFixture;

namespace {

// One command-line form and what parsing it must give; an empty fileName also means the parser
// must not choose the file-open shell command.
struct CommandLineCase {
    std::vector<std::string> args;
    bool upgrade;
    std::string upgradePath;
    std::string fileName;
};

// Used by the parameterized test's messages to name a failing case: each word in brackets, so
// {"-upgrade", "-fw/J57.cvk"} prints as [-upgrade][-fw/J57.cvk] and an empty list prints nothing.
void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    for (const std::string& a : c.args)
        *os << '[' << a << ']';
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ParsesAsTheProgramDocuments)
{
    const CommandLineCase& c = GetParam();
    AppCommandLineInfo info;
    info.Parse(c.args);
    EXPECT_EQ(info.upgradeFlag, c.upgrade);
    EXPECT_EQ(info.upgradePath, c.upgradePath);
    EXPECT_EQ(info.fileName, c.fileName);
    // The file-open command is chosen exactly when a file name was parsed, never for an upgrade
    // path.
    EXPECT_EQ(info.shellCommand == AppCommandLineInfo::ShellCommand::FileOpen, !c.fileName.empty());
}

// A word after the upgrade switch that starts with '-' loses that character to become the path; a
// plain path becomes the upgrade path when the switch is present in either order; otherwise only
// the first plain word is the file, and unknown switches such as -x or -Upgrade are skipped.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLine,
    ::testing::Values(
        CommandLineCase{{}, false, "", ""},
        CommandLineCase{{"-upgrade"}, true, "", ""},
        CommandLineCase{{"/upgrade"}, true, "", ""},
        // Case-sensitive: an unknown switch, ignored.
        CommandLineCase{{"-Upgrade"}, false, "", ""},
        // Without its flag character the word is a file name.
        CommandLineCase{{"upgrade"}, false, "", "upgrade"},
        CommandLineCase{{"-upgrade", "-fw/J57.cvk"}, true, "fw/J57.cvk", ""},
        CommandLineCase{{"-upgrade", "-C:\\fw\\J57.cvk"}, true, "C:\\fw\\J57.cvk", ""},
        CommandLineCase{{"-upgrade", "/home/me/J57.cvk"}, true, "/home/me/J57.cvk", ""},
        CommandLineCase{{"/home/me/J57.cvk", "/upgrade"}, true, "/home/me/J57.cvk", ""},
        // An absolute path without the switch is a file to open.
        CommandLineCase{{"/home/me/a.log"}, false, "", "/home/me/a.log"},
        CommandLineCase{{"a.log", "b.log"}, false, "", "a.log"},
        CommandLineCase{{"-x", "a.log"}, false, "", "a.log"}));

// With nothing in the profile the Data menu keeps only three entries, Run and Stop taken out; the
// start directory is kept as given.
TEST(ShellStartup, EmptyProfileRemovesRunAndStop)
{
    ShellFixture f;
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(MenuTexts(f.Frame().GetMenu("&Data")),
              (std::vector<std::string>{"&Download Measurement", "&Translate Measurement",
                                        "&Purge All J57 Data Files"}));
    EXPECT_EQ(f.app->GetStartDir(), "/start/folder");
    EXPECT_TRUE(f.Frame().isVisible());
}

// Settings that cannot be kept are told once, at start, with the file; a
// writable settings file costs no box.
TEST(ShellStartup, ASettingsFileThatCannotBeWrittenIsToldOnce)
{
    ShellFixture f;
    f.profile.SetUnwritableFile("/home/me/.config/Morvek-Audio/J57 Utility.ini");
    f.prompter.Expect("The settings file\n\n/home/me/.config/Morvek-Audio/J57 Utility.ini\n\ncannot be written.",
                      platform::IDOK);
    ASSERT_TRUE(f.Start());
    // A write after start must not raise a second box: one box in all.
    f.profile.WriteProfileInt("Defaults", "ComPort", 2);
    EXPECT_EQ(f.prompter.Pending(), 0u);
    EXPECT_EQ(f.prompter.Boxes().size(), 1u);
}

TEST(ShellStartup, AnyNonZeroStatusKeepsRunAndStop)
{
    // Both a positive and a negative Status keep the five entries, Run and Stop at positions 3 and
    // 4.
    for (int status : {1, -1}) {
        ShellFixture f;
        f.profile.WriteProfileInt("Special Operations", "Status", status);
        ASSERT_TRUE(f.Start());
        const std::vector<std::string> data = MenuTexts(f.Frame().GetMenu("&Data"));
        ASSERT_EQ(data.size(), 5u) << status;
        EXPECT_EQ(data[3], "&Run Instrument");
        EXPECT_EQ(data[4], "&Stop Instrument");
    }
}

TEST(ShellStartup, UpgradeRunEndsAfterStartUpButStillRemovesRunAndStop)
{
    ShellFixture f;
    // The upgrade connects first: no instrument here.
    shelltest::AnswerNextDialog(false, [&f] { EXPECT_FALSE(f.Start({"-upgrade", "/home/me/J57.cvk"})); });
    EXPECT_TRUE(f.app->UpgradeFlag());
    EXPECT_EQ(f.app->UpgradePath(), "/home/me/J57.cvk");
    EXPECT_EQ(MenuTexts(f.Frame().GetMenu("&Data")).size(), 3u);
}

TEST(ShellStartup, FileOnTheCommandLineOpensAndJoinsTheRecentFiles)
{
    const std::string path = ::testing::TempDir() + "shell-startup-doc.rta";
    // The document must exist for the open to succeed; it is removed at the end.
    std::ofstream(path) << "x";
    ShellFixture f;
    f.profile.WriteProfileString("Recent File List", "File1", "/old/one.rta");
    ASSERT_TRUE(f.Start({path}));
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 0);  // read, and kept nowhere
    // The opened path goes to File1 and the earlier entry moves down to File2.
    EXPECT_EQ(f.profile.GetProfileString("Recent File List", "File1", ""), path);
    EXPECT_EQ(f.profile.GetProfileString("Recent File List", "File2", ""), "/old/one.rta");
    std::remove(path.c_str());
}

TEST(ShellStartup, FileThatCannotBeOpenedEndsTheProgram)
{
    ShellFixture f;
    f.prompter.Expect("Failed to open document.", platform::IDOK);
    // A path under a missing folder fails to open: after the one box, Start returns false.
    EXPECT_FALSE(f.Start({"/no/such/folder/a.rta"}));
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST(ShellStartup, RecentFileListKeepsFourNewestFirst)
{
    platform::MemoryProfile profile;
    platform::SetAppProfile(&profile);
    RecentFileList list(4);
    for (const char* p : {"/a", "/b", "/c", "/d", "/e", "/c"})
        list.Add(p);
    // Adding /a to /e leaves /e, /d, /c, /b (four kept, newest first); adding /c again moves it to
    // the front rather than adding a copy, giving /c, /e, /d, /b.
    EXPECT_EQ(list.Files(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
    RecentFileList reread(4);
    // A second list read from the same profile gets the same order, so each Add is stored in the
    // profile set above.
    reread.Load();
    EXPECT_EQ(reread.Files(), list.Files());
    // The profile is a global setting; it is cleared so later tests do not use this one.
    platform::SetAppProfile(nullptr);
}

}  // namespace

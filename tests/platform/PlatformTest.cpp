#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Clock.h"
#include "Dispatch.h"
#include "Files.h"
#include "LongNames.h"
#include "OwnTime.h"
#include "PortResolver.h"
#include "Profile.h"
#include "ScriptedPrompter.h"

using namespace platform;

TEST(MemoryProfile, EmptyAnswersDefaultsAndKeepsWrites)
{
    MemoryProfile p;
    EXPECT_EQ(p.GetProfileInt("Defaults", "ComPort", 1), 1);
    EXPECT_EQ(p.GetProfileString("Defaults", "LastPath", "/home"), "/home");
    p.WriteProfileInt("Defaults", "ComPort", 3);
    p.WriteProfileString("RT60Settings", "dBDown", "20");
    EXPECT_EQ(p.GetProfileInt("Defaults", "ComPort", 1), 3);
    EXPECT_EQ(p.GetProfileString("RT60Settings", "dBDown", "10"), "20");
    // A text that is no number reads as the default.
    p.WriteProfileString("Download", "Type", "x");
    EXPECT_EQ(p.GetProfileInt("Download", "Type", 5), 5);
}

TEST(ScriptedPrompter, AnswersFromItsScriptAndRecordsBoxes)
{
    testsupport::ScriptedPrompter prompter;
    prompter.Expect("replace", IDNO).Expect(IDYES);
    EXPECT_EQ(AppPrompter().Message("Do you want to replace it?", Icon::Question, Buttons::YesNo), IDNO);
    EXPECT_EQ(AppPrompter().Message("Again?", Icon::Warning, Buttons::YesNo), IDYES);
    ASSERT_EQ(prompter.Boxes().size(), 2u);
    EXPECT_EQ(prompter.Boxes()[1].icon, Icon::Warning);
    EXPECT_EQ(prompter.Boxes()[1].buttons, Buttons::YesNo);
}

TEST(ScriptedPrompter, FailsOnAnUnexpectedBox)
{
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedPrompter prompter;
            AppPrompter().Message("Surprise");
        },
        "Unexpected message box: \"Surprise\"");
}

// A box, question or file dialog the test scripted but the code never asked
// for fails the test when the prompter goes, unless the test allowed it.
TEST(ScriptedPrompter, FailsWhenAScriptedPromptNeverCame)
{
    EXPECT_NONFATAL_FAILURE({ testsupport::ScriptedPrompter().Expect("Saved", IDOK); },
                            "Expected message box never came: \"Saved\"");
    EXPECT_NONFATAL_FAILURE({ testsupport::ScriptedPrompter().Expect(IDOK); }, "Expected message box never came");
    EXPECT_NONFATAL_FAILURE({ testsupport::ScriptedPrompter().ExpectText("RUN1"); },
                            "1 expected text question(s) never came");
    EXPECT_NONFATAL_FAILURE({ testsupport::ScriptedPrompter().ExpectFile("/tmp/a.log"); },
                            "1 expected file dialog(s) never came");
    // Used up, or allowed to stay: no failure.
    {
        testsupport::ScriptedPrompter prompter;
        prompter.Expect("Saved", IDOK).ExpectText("RUN1");
        EXPECT_EQ(AppPrompter().Message("Saved."), IDOK);
        EXPECT_EQ(AppPrompter().AskText("Name?", "Store", ""), "RUN1");
    }
    testsupport::ScriptedPrompter().Expect(IDOK).ExpectFile("/tmp/a.log").AllowUnused();
}

// The pump's pace and the time to honour Cancel are taken in the waiting
// thread's own time: on a busy machine a thread kept waiting for a processor
// pumps less often by the clock, through no fault of the wait. The pace holds
// over the whole wait: from its start to the first pump, between any two, and
// from the last pump to its return.
TEST(Clock, WaitRunsThePumpAndHonoursCancel)
{
    std::vector<std::chrono::nanoseconds> marks{testsupport::OwnTimeNow()};  // the start, the pumps
    const int64_t start = Clock::NowMs();
    EXPECT_TRUE(WaitMs(300, [&] { marks.push_back(testsupport::OwnTimeNow()); }));
    marks.push_back(testsupport::OwnTimeNow());  // the return
    EXPECT_GE(Clock::NowMs() - start, 300);
    // About every 10 ms: never a pause of 60 ms.
    EXPECT_GE(marks.size(), 4u) << "two pumps at least";
    for (size_t i = 1; i < marks.size(); ++i)
        EXPECT_LT(marks[i] - marks[i - 1], std::chrono::milliseconds(60))
            << (i == 1 ? "to the first pump" : i + 1 == marks.size() ? "from the last pump to the return" : "pump")
            << " " << i;

    const auto cancelStart = testsupport::OwnTimeNow();
    int calls = 0;
    EXPECT_FALSE(WaitMs(5000, {}, [&] { return ++calls > 3; }));
    EXPECT_LT(testsupport::OwnTimeNow() - cancelStart, std::chrono::milliseconds(1000));
    EXPECT_EQ(calls, 4);  // ended at the check that asked for it
}

TEST(Clock, WaitCursorRestoresOnceOnly)
{
    std::vector<bool> seen;
    WaitCursor::SetHook([&](bool busy) { seen.push_back(busy); });
    {
        WaitCursor wait;
        wait.Restore();
    }
    WaitCursor::SetHook({});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// The line's holds as the event dispatch reads them: one caller holds them
// all; each command is numbered anew, and an exchange inside a command
// belongs to it, so a window shown under one command is no window of the
// next.
TEST(Dispatch, LineHoldsNameTheirCallerAndTheirInnermostCommand)
{
    EXPECT_FALSE(platform::LineHeld());
    EXPECT_EQ(platform::LineCommand(), 0);
    const int holder = platform::NewCaller();
    platform::ActingFor acting(holder);
    platform::PushLineHold(false);  // a lone exchange
    EXPECT_TRUE(platform::LineHeld());
    EXPECT_EQ(platform::LineHolder(), holder);
    EXPECT_EQ(platform::LineCommand(), 0);
    platform::PopLineHold();

    platform::PushLineHold(true);
    const int outer = platform::LineCommand();
    EXPECT_NE(outer, 0);
    platform::PushLineHold(false);  // an exchange of that command
    EXPECT_EQ(platform::LineCommand(), outer);
    platform::PushLineHold(true);  // a command inside it (a dialog's store)
    const int inner = platform::LineCommand();
    EXPECT_NE(inner, outer);
    EXPECT_NE(inner, 0);
    platform::PopLineHold();
    EXPECT_EQ(platform::LineCommand(), outer);
    platform::PopLineHold();
    platform::PopLineHold();
    EXPECT_FALSE(platform::LineHeld());
    EXPECT_EQ(platform::LineCommand(), 0);

    {
        platform::BackgroundDispatch timer;
        EXPECT_NE(platform::CurrentCaller(), holder);
    }
    EXPECT_EQ(platform::CurrentCaller(), holder);
}

TEST(PortResolver, MapsComPortsToDevices)
{
    MemoryProfile p;
    PortResolver r(p);
    EXPECT_EQ(r.Resolve("COM3"), "/dev/ttyS2");
    EXPECT_EQ(r.Resolve("COM1"), "/dev/ttyS0");
    p.WriteProfileString("Ports", "COM3", "/dev/ttyUSB0");
    EXPECT_EQ(r.Resolve("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(r.Resolve("/dev/pts/4"), "/dev/pts/4");
    for (const char* bad : {"", "COM", "COM0", "LPT1", "COMx"})
        EXPECT_EQ(r.Resolve(bad), "") << bad;
}

TEST(Files, TempFileAndAtomicWrite)
{
    std::string temp = CreateTempFile("J57");
    ASSERT_FALSE(temp.empty());
    EXPECT_NE(FileNameOf(temp).find("J57"), std::string::npos);
    std::string target = temp + ".out";
    ASSERT_TRUE(WriteFileAtomically(target, std::string("a\r\nb", 4)));
    std::ifstream in(target, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), std::string("a\r\nb", 4));
    // A folder that does not exist: nothing is written, the call says so.
    EXPECT_FALSE(WriteFileAtomically("/nonexistent-folder/x.txt", "x"));
    std::remove(temp.c_str());
    std::remove(target.c_str());
}

// A path splits at '/' only: '\\' and ':' belong to the names a user types.
TEST(Files, PathParts)
{
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/u/b.slmdl", "/home/u", "b.slmdl"},
        {"/b", "/", "b"},
        {"b", "", "b"},
        {"/data/site 12:30.slmdl", "/data", "site 12:30.slmdl"},
        {"/data/north\\south.slmdl", "/data", "north\\south.slmdl"},
        {"C:\\data\\a.slmdl", "", "C:\\data\\a.slmdl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectoryOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    }
}

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

// The one whole-file writer keeps what the target is: its permission bits, a
// symbolic link and the file it names; a read-only target is refused and
// stays as it was.
TEST(Files, AtomicWriteKeepsTheTargetAsItIs)
{
    const std::string dir = CreateTempFile("J57dir");
    ASSERT_FALSE(dir.empty());
    std::remove(dir.c_str());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string file = dir + "/report.txt";
    const std::string link = dir + "/link.txt";

    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    EXPECT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(ModeOf(file), 0640u);

    ASSERT_EQ(::symlink("report.txt", link.c_str()), 0);
    EXPECT_TRUE(WriteFileAtomically(link, "through the link"));
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadAll(file), "through the link");

    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(WriteFileAtomically(file, "refused"));
    EXPECT_FALSE(WriteFileAtomically(link, "refused"));
    EXPECT_EQ(ReadAll(file), "through the link");
    EXPECT_EQ(ModeOf(file), 0444u);

    // A new file gets the usual bits; nothing else is left in the folder.
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(WriteFileAtomically(dir + "/fresh.txt", "x"));
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir + "/fresh.txt"), 0644u);
    std::remove((dir + "/fresh.txt").c_str());
    std::remove(link.c_str());
    std::remove(file.c_str());
    EXPECT_EQ(::rmdir(dir.c_str()), 0);  // no temporary file left behind
}

// A failure keeps the system's reason, from the refusal of the target to a
// write the disk does not take; the old file stays and no temporary file
// is left.
TEST(Files, AtomicWriteKeepsTheReasonOfItsFailure)
{
    const std::string dir = CreateTempFile("J57why");
    ASSERT_FALSE(dir.empty());
    std::remove(dir.c_str());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string file = dir + "/survey.pdf";
    const std::string readOnly = dir + "/kept.pdf";
    std::ofstream(file) << "old";
    std::ofstream(readOnly) << "kept";
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);

    const struct {
        std::string path;
        int error;
    } refused[] = {
        {dir + "/no-such-folder/x.pdf", ENOENT},
        {readOnly, EACCES},
        {dir, EISDIR},
    };
    for (const auto& c : refused) {
        AtomicFileWriter writer(c.path);
        EXPECT_FALSE(writer.IsOpen()) << c.path;
        EXPECT_EQ(writer.Error(), c.error) << c.path;
        EXPECT_FALSE(writer.Commit()) << c.path;
    }

    {
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_EQ(writer.Error(), 0);
        // The disk takes 4 KB of a file (the signal such a write sends is
        // ignored, as the program does not stop for it).
        auto* const handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limit = previous;
        limit.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const std::string block(3000, 'x');
        const bool first = writer.Write(block);
        const bool second = writer.Write(block);
        const bool third = writer.Write(block);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
        EXPECT_FALSE(third);
        EXPECT_EQ(writer.Error(), EFBIG);
        EXPECT_FALSE(writer.Commit());
        EXPECT_EQ(writer.Error(), EFBIG) << "the first reason stays";
    }
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(std::remove(file.c_str()), 0);
    EXPECT_EQ(std::remove(readOnly.c_str()), 0);
    EXPECT_EQ(::rmdir(dir.c_str()), 0);  // no temporary file left behind
}

// Any name the system takes is written, the longest included: the temporary
// file beside it must not need more room than the name itself has.
TEST(Files, AtomicWriteTakesNamesUpToTheSystemsLimit)
{
    const std::string dir = CreateTempFile("J57long");
    ASSERT_FALSE(dir.empty());
    std::remove(dir.c_str());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    for (const char* letter : {testsupport::kAsciiLetter, testsupport::kChineseLetter})
        for (size_t bytes : {240u, 248u, 255u}) {
            const std::string name = testsupport::NameOfBytes(bytes, letter, ".txt");
            ASSERT_EQ(name.size(), bytes);
            const std::string path = dir + "/" + name;
            EXPECT_TRUE(WriteFileAtomically(path, "written")) << bytes << " bytes of " << letter;
            EXPECT_EQ(ReadAll(path), "written") << bytes << " bytes of " << letter;
            // Again over the old file.
            EXPECT_TRUE(WriteFileAtomically(path, "again")) << bytes << " bytes of " << letter;
            EXPECT_EQ(ReadAll(path), "again") << bytes << " bytes of " << letter;
            EXPECT_EQ(std::remove(path.c_str()), 0);
        }
    EXPECT_EQ(::rmdir(dir.c_str()), 0);  // no temporary file left behind
}

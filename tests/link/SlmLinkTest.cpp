/*
 * Drives SlmLink's queries and actions against the J57Instrument model on the fixture's simulated
 * line. Each test sets the model's fields, such as files, run flags, revision and clock, then
 * checks the call's result and the exact command list the simulator saw. ClearTranscript before a
 * call limits Commands to that call. Faults are injected with SilenceNext, RefuseCommand,
 * ReplaceReplyTo and NoiseAfterCheckOfReplyTo. ScriptedPrompter supplies the answer to the
 * question RecallItem asks about an active measurement.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CheckCharacter.h"
#include "J57Instrument.h"
#include "ScriptedPrompter.h"
#include "SimFixture.h"
#include "SlmLink.h"

namespace {

using Commands = std::vector<std::string>;

class SlmLinkTest : public SimFixture {
protected:
    // j57_ is built on sim_, which the SimFixture base constructs first; link_ talks to that model
    // through port_.
    sim::J57Instrument j57_{sim_};
    SlmLink link_{&port_};
};

TEST_F(SlmLinkTest, TextQueriesSendTheirCommandAndCacheTheReply)
{
    // Q5 is set to 35 characters here, while the case below expects only the first 30 back.
    j57_.q5 = std::string(35, 'q');
    const struct {
        std::function<std::string(SlmLink&)> call;
        const char* command;
        std::string expected;
    } cases[] = {
        {[](SlmLink& l) { return l.GetSerialNumber(); }, "R89", "S0571234"},
        {[](SlmLink& l) { return l.GetIdentification(); }, "R1", "Morvek-Audio Model J57"},
        {[](SlmLink& l) { return l.GetFirmwareRevision(); }, "R90", "1.07"},
        {[](SlmLink& l) { return l.GetActiveSetupName(); }, "Q204", "DEFAULT"},
        {[](SlmLink& l) { return l.GetQ5Text(); }, "Q5", std::string(30, 'q')},
        {[](SlmLink& l) { return l.GetSsaBandwidth(); }, "Q150", "1/3"},
        {[](SlmLink& l) { return l.GetR6Time(); }, "R6", "05Jan03 12:30:00"},
        {[](SlmLink& l) { return l.GetR175Time(); }, "R175", "05Jan03 12:40:00"},
        {[](SlmLink& l) { return l.GetR8Time(); }, "R8", "06Jan03 08:00:00"},
        {[](SlmLink& l) { return l.GetR176Time(); }, "R176", "06Jan03 09:15:30"},
    };
    for (const auto& c : cases) {
        sim_.ClearTranscript();
        // Each query sends exactly its one command, checked against the cleared transcript.
        EXPECT_EQ(c.call(link_), c.expected) << c.command;
        EXPECT_EQ(sim_.Commands(), Commands{c.command});
    }
    // On silence, the time queries give the fixed placeholder "01Jan00 00:00:00" and the text
    // queries give an empty string.
    sim_.SilenceNext(1);
    EXPECT_EQ(link_.GetR6Time(), "01Jan00 00:00:00");
    sim_.SilenceNext(1);
    EXPECT_EQ(link_.GetSerialNumber(), "");
}

// A refusal ("Busy") is the instrument's message, never a name, a title or
// a time: the question failed. Letters from 0x80 up are a name's own.
TEST_F(SlmLinkTest, ARefusedTextQueryIsAFailure)
{
    const struct {
        std::function<std::string(SlmLink&)> call;
        const char* command;
        std::string failed;  // what a failed question gives
    } cases[] = {
        {[](SlmLink& l) { return l.GetActiveSetupName(); }, "Q204", ""},
        {[](SlmLink& l) { return l.GetQ5Text(); }, "Q5", ""},
        {[](SlmLink& l) { return l.GetR6Time(); }, "R6", "01Jan00 00:00:00"},
        {[](SlmLink& l) { return l.GetR176Time(); }, "R176", "01Jan00 00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Only the next reply is refused. The failed call gives the table's failure value, sets
        // NOT_AVAILABLE and keeps the refusal with its bell as the last error reply.
        sim_.RefuseCommand(c.command, 1, "Busy at the moment, try again");
        EXPECT_EQ(c.call(link_), c.failed);
        EXPECT_EQ(link_.GetLastResult(), SlmLink::NOT_AVAILABLE);
        EXPECT_EQ(link_.GetLastErrorReply(), "\x07" "Busy at the moment, try again");
        // The next answer is read again.
        EXPECT_NE(c.call(link_), c.failed);
        // A successful call sets the last result back to 0.
        EXPECT_EQ(link_.GetLastResult(), 0);
    }
    // These names hold bytes at 0x80 and above. They come back unchanged, so such bytes are not
    // taken for a refusal or for noise.
    j57_.activeSetup = "M\xC9SSE \xB5";
    j57_.q5 = "Caf\xE9 \xA7" "3";
    EXPECT_EQ(link_.GetActiveSetupName(), "M\xC9SSE \xB5");
    EXPECT_EQ(link_.GetLastResult(), 0);
    EXPECT_EQ(link_.GetQ5Text(), "Caf\xE9 \xA7" "3");
    EXPECT_EQ(link_.GetLastResult(), 0);
}

TEST_F(SlmLinkTest, NumbersFromReplies)
{
    const struct {
        const char* revision;
        double version;
    } versions[] = {{"1.07", 1.07}, {" - 2.5x", -2.5}, {".5", 0.5}, {"abc", 0.0}, {"12abc", 12.0}};
    for (const auto& v : versions) {
        j57_.revision = v.revision;
        link_.GetFirmwareRevision();
        EXPECT_DOUBLE_EQ(link_.GetFirmwareVersion(), v.version) << v.revision;
        EXPECT_EQ(link_.IsFirmwareVersionKnown(), std::string(v.revision) != "abc") << v.revision;
    }
    j57_.param207 = "3.25";
    EXPECT_DOUBLE_EQ(link_.GetParam207(), 3.25);
    j57_.files.resize(3);
    // The stored count follows the number of files the model holds.
    EXPECT_EQ(link_.GetStoredCount(), 3);
}

// The version is the revision read last; asking for it sends nothing, and a
// lost reply leaves it unknown rather than 0.0 passing for old firmware.
TEST_F(SlmLinkTest, FirmwareVersionIsTheRevisionReadLast)
{
    j57_.revision = "3.112";
    // Before any revision has been read, the version counts as unknown.
    EXPECT_FALSE(link_.IsFirmwareVersionKnown());
    link_.GetFirmwareRevision();
    sim_.ClearTranscript();
    EXPECT_DOUBLE_EQ(link_.GetFirmwareVersion(), 3.112);
    // The version comes from the revision read at 601, so asking for it sends nothing.
    EXPECT_TRUE(sim_.Commands().empty());
    sim_.SilenceNext(1);
    EXPECT_EQ(link_.GetFirmwareRevision(), "");
    // A silent revision query clears what the earlier read gave: the revision is "", the version
    // unknown and 0.0.
    EXPECT_FALSE(link_.IsFirmwareVersionKnown());
    EXPECT_DOUBLE_EQ(link_.GetFirmwareVersion(), 0.0);
}

// A '%' of the command or of its check character reaches the line once.
TEST_F(SlmLinkTest, FrameGoesOutAsWritten)
{
    for (const std::string command : {"RS", "N7,50%", "R1"}) {
        sim_.Reply(command, "1");
        sim_.ClearTranscript();
        std::string reply;
        EXPECT_EQ(link_.SendCommand(command, &reply), 0) << command;
        EXPECT_EQ(reply, "1") << command;
        // Each frame is the command, its check character, then CR LF. The '%' inside "N7,50%" and
        // the '%' check of "RS" each appear once.
        EXPECT_EQ(sim_.Received(), command + slm::CheckCharacter(command) + "\r\n") << command;
    }
    EXPECT_EQ(slm::CheckCharacter("RS"), '%');
}

TEST_F(SlmLinkTest, ApplicationCodesAndExpectedBytes)
{
    const struct {
        const char* name;
        int code;
        long bytes;  // with "R182" answering 1000
    } cases[] = {{"sSA ", 0, 3304}, {"ssa", 0, 3304}, {"iSLM", 2, 4328}, {"sSLM", 1, 3304}, {"ISM", 1, 3304},
                 {"LOG", 2, 4328},  {"env", 3, 0},    {"RTA", 4, 4968},  {"FFT", 5, 8168},  {"AUD", 6, 0},
                 {"TAL", 7, 4584},  {"VIB", 8, 0},    {"XYZ", -1, 0}};
    for (const auto& c : cases) {
        j57_.application = c.name;
        EXPECT_EQ(link_.GetApplicationCode(), c.code) << c.name;
        EXPECT_EQ(link_.GetExpectedBytes(), c.bytes) << c.name;
    }
}

// The size the instrument announces is a count of bytes: anything but a
// decimal number from 0 to 2,147,483,647 counts as no answer.
TEST_F(SlmLinkTest, AnExpectedSizeOutOfRangeCountsAsNoAnswer)
{
    j57_.application = "LOG";  // adds 3328
    const struct {
        const char* reply;
        long bytes;
    } cases[] = {{"9223372036854775807", 3328}, {"2147483648", 3328}, {"-5", 3328},  {"abc", 3328},
                 {"12abc", 3328},               {"", 3328},           {"2147483647", 2147483647L + 3328},
                 {"0", 3328},                   {" 1000", 4328}};
    for (const auto& c : cases) {
        j57_.expectedSize = c.reply;
        EXPECT_EQ(link_.GetExpectedBytes(), c.bytes) << c.reply;
    }
}

TEST_F(SlmLinkTest, ClockReply)
{
    const struct {
        const char* reply;
        int y, mo, d, h, mi, s;
    } cases[] = {
        {"Thu 05Jan2003 12:30:07", 2003, 1, 5, 12, 30, 7}, {"Fri 15Aug2003 01:02:03", 2003, 8, 15, 1, 2, 3},
        {"Fri 15Apr2003 01:02:03", 2003, 4, 15, 1, 2, 3},  {"Fri 15Jun2003 01:02:03", 2003, 6, 15, 1, 2, 3},
        {"Fri 15jul2003 01:02:03", 2003, 1, 15, 1, 2, 3},  // lower-case first letter: the default
        {"Thu 05Jan2003 12:30:0", 1980, 1, 1, 0, 0, 0},    // 21 characters
    };
    for (const auto& c : cases) {
        j57_.clock = c.reply;
        int y, mo, d, h, mi, s;
        EXPECT_EQ(link_.GetClock(y, mo, d, h, mi, s), 0) << c.reply;
        EXPECT_EQ((std::vector<int>{y, mo, d, h, mi, s}), (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s})) << c.reply;
    }
}

TEST_F(SlmLinkTest, SettersSendTheirCommands)
{
    EXPECT_EQ(link_.SetDate("01/02/03"), 0);
    EXPECT_EQ(link_.SetTime("04:05:06"), 0);
    EXPECT_EQ(link_.SetWeekday(7), 0);
    // A weekday outside 1..7 is refused locally: no "S8" command appears for it in the list at
    // 685.
    EXPECT_EQ(link_.SetWeekday(8), SlmLink::NOT_AVAILABLE);
    EXPECT_EQ(link_.SetSsaBandwidth(2), 0);
    EXPECT_EQ(link_.SetParam207(12.5), 0);
    // Date, time and weekday are sent with a blank after the comma. The bandwidth and S207 have
    // none, and S207 is written with two decimals (12.5 becomes "12.50").
    EXPECT_EQ(sim_.Commands(), (Commands{"S7, 01/02/03", "S6, 04:05:06", "S8, 7", "S150,2", "S207,12.50"}));
    EXPECT_EQ(j57_.date, "01/02/03");

    sim_.ClearTranscript();
    // Setting the clock from the PC sends date, time and weekday, three commands in that order.
    // Only their lengths are checked, since the values depend on the moment the test runs.
    EXPECT_EQ(link_.SetClockFromPC(), 0);
    auto sent = sim_.Commands();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].size(), std::string("S7, mm/dd/yy").size());
    EXPECT_EQ(sent[1].size(), std::string("S6, hh:mm:ss").size());
    EXPECT_GE(j57_.weekday, 1);
    EXPECT_LE(j57_.weekday, 7);
}

TEST_F(SlmLinkTest, RunStateReplies)
{
    const struct {
        bool running, active;
        size_t files;
        bool isRunning, hasActive, hasStored;
    } cases[] = {
        {true, true, 0, true, true, true},     // 'R'
        {false, true, 1, false, true, true},   // 'S'
        {false, false, 0, false, false, false},  // 'p'
        {false, false, 2, false, false, true},   // 'O'
    };
    for (const auto& c : cases) {
        j57_.running = c.running;
        j57_.active = c.active;
        j57_.files.assign(c.files, {});
        EXPECT_EQ(link_.IsRunning(), c.isRunning);
        EXPECT_EQ(link_.HasActiveMeasurement(), c.hasActive);
        j57_.running = c.running;
        EXPECT_EQ(link_.HasStoredData(), c.hasStored);
    }
    // A silent run-state query reads as no active measurement.
    sim_.SilenceNext(1);
    EXPECT_FALSE(link_.HasActiveMeasurement());
}

// Every reader of the run state takes one form of reply: printable, at
// least two characters, a letter second. A byte of line noise passes the
// check character and moves the state; a refusal says nothing of it. Each is
// a failed question, told by the last result, never a state.
TEST_F(SlmLinkTest, ARunStateWithAStrayByteIsAFailedQuestion)
{
    // Every malformed reply here maps to CHECKSUM_FAILURE, even though its check character passed.
    const int kNoise = SlmLink::CHECKSUM_FAILURE;
    const struct {
        const char* what;
        std::string reply;
        int result;
        bool running, active, stored;  // the readings when result is 0
    } cases[] = {
        {"0xFF first", "\xff O", kNoise, false, false, false},
        {"0xFF second", " \xffO", kNoise, false, false, false},
        {"0xFF before running", "\xff R", kNoise, false, false, false},
        {"0x01 first", "\x01 S", kNoise, false, false, false},
        {"0xB5 last", " O\xb5", kNoise, false, false, false},
        {"one character", "O", kNoise, false, false, false},
        {"a blank second", "  O", kNoise, false, false, false},
        {"a digit second", " 1", kNoise, false, false, false},
        {"empty", "", kNoise, false, false, false},
        {"refused", "\x07" "Busy", SlmLink::NOT_AVAILABLE, false, false, false},
        // As the instrument writes it: read as they always were.
        {"none active", " O", 0, false, false, true},
        {"running", " R", 0, true, true, true},
        {"stopped, active", " S", 0, false, true, true},
        {"nothing stored", " p", 0, false, false, false},
        {"busy", " c", 0, false, true, true},
        {"busy, none active", "cO", 0, false, false, true},
        {"XON and XOFF removed", " \x11O\x13", 0, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim_.Reply("R3,1", c.reply);
        std::string state;
        // The same reply serves all three readers in turn. Each reader sets the last result, and
        // on a failure each reads false.
        EXPECT_EQ(link_.AskRunState(state, 10, 1), c.result);
        EXPECT_EQ(link_.IsRunning(), c.running);
        EXPECT_EQ(link_.GetLastResult(), c.result);
        EXPECT_EQ(link_.HasActiveMeasurement(), c.active);
        EXPECT_EQ(link_.GetLastResult(), c.result);
        EXPECT_EQ(link_.HasStoredData(), c.stored);
        EXPECT_EQ(link_.GetLastResult(), c.result);
    }
}

// The idle wait asks again after a reply of any other form: only an idle
// state read as the instrument writes it ends the wait.
TEST_F(SlmLinkTest, TheIdleWaitAsksAgainAfterAStrayByte)
{
    std::atomic<int> asked = 0;
    for (const std::string noisy : {"\xff O", " \xffO", "O", "  O", "\x07" "Busy"}) {
        SCOPED_TRACE(noisy);
        asked = 0;
        sim_.On("R3,1", [&asked, noisy](const std::string&) {
            // The first two asks get the noisy reply and the third gets the idle " O", so WaitIdle
            // must ask exactly three times to return 0.
            return std::optional<std::string>(++asked < 3 ? noisy : " O");
        });
        EXPECT_EQ(link_.WaitIdle(), 0);
        EXPECT_EQ(asked, 3);
    }
}

TEST_F(SlmLinkTest, RunStopAndPurge)
{
    j57_.files.resize(2);
    EXPECT_EQ(link_.Run(), 0);
    EXPECT_TRUE(j57_.running);
    EXPECT_EQ(link_.Stop(), 0);
    EXPECT_EQ(link_.PurgeAllData(), 0);
    // Run sends M3. Stop and the purge each send M4, and the purge adds a sync "@" before it and
    // ends with "M7,2", after which the model holds no files.
    EXPECT_EQ(sim_.Commands(), (Commands{"M3", "M4", "@", "M4", "M7,2"}));
    EXPECT_TRUE(j57_.files.empty());
}

TEST_F(SlmLinkTest, DirectoryWalk)
{
    j57_.files = {{"FILE ONE", ""}, {"FILE TWO", ""}};
    std::string info;
    EXPECT_EQ(link_.SelectFirstFile(), 0);
    EXPECT_EQ(link_.ReadFileInfo(info), 0);
    EXPECT_EQ(info, "FILE ONE");
    EXPECT_EQ(link_.NextFile(), 0);
    EXPECT_EQ(link_.ReadFileInfo(info), 0);
    EXPECT_EQ(info, "FILE TWO");
    // Selecting the first file sends "F1,6" and the next file sends "A". Each file's info is read
    // with "&F101".
    EXPECT_EQ(sim_.Commands(), (Commands{"F1,6", "&F101", "A", "&F101"}));

    // No step past the last file: the refusal is a failure, taken once.
    sim_.ClearTranscript();
    // When "A" is refused past the last file, it is not resent: one command, NOT_AVAILABLE.
    EXPECT_EQ(link_.NextFile(), SlmLink::NOT_AVAILABLE);
    EXPECT_EQ(sim_.Commands(), Commands{"A"});
}

TEST_F(SlmLinkTest, RecallItem)
{
    j57_.files.resize(2);
    // Index 2 of two files is out of range against the count read by "R181", so nothing else is
    // sent.
    EXPECT_EQ(link_.RecallItem(2), SlmLink::NOT_AVAILABLE);
    EXPECT_EQ(sim_.Commands(), Commands{"R181"});

    sim_.ClearTranscript();
    EXPECT_EQ(link_.RecallItem(1), 0);
    // Indexes start at 0: index 1 selects with "F2,6". "&F102" asks for the recall, and three
    // run-state queries follow before success.
    EXPECT_EQ(sim_.Commands(), (Commands{"R181", "F2,6", "&F102", "R3,1", "R3,1", "R3,1"}));

    sim_.On("&F102", [](const std::string&) { return std::optional<std::string>("\x07Recall failed"); });
    EXPECT_EQ(link_.RecallItem(0), SlmLink::NOT_AVAILABLE);
    // A refused recall keeps the instrument's words, bell included, as the last error reply.
    EXPECT_EQ(link_.GetLastErrorReply(), "\x07Recall failed");

    j57_.files.clear();
    // With no files, even index 0 fails.
    EXPECT_EQ(link_.RecallItem(0), SlmLink::NOT_AVAILABLE);
}

// A count above the files held lets an index pass that the instrument
// cannot select: its refusal ends the recall, and the file current before
// is not recalled in its place.
TEST_F(SlmLinkTest, ARefusedSelectionIsAFailedRecall)
{
    j57_.files.resize(2);
    j57_.countExtra = 1;
    EXPECT_EQ(link_.RecallItem(1), 0);
    sim_.ClearTranscript();
    EXPECT_EQ(link_.RecallItem(2), SlmLink::NOT_AVAILABLE);
    // The count of 3 lets index 2 through. The refused "F3,6" ends the recall before any "&F102"
    // goes out.
    EXPECT_EQ(sim_.Commands(), (Commands{"R181", "F3,6"}));
    EXPECT_EQ(link_.GetLastErrorReply(), "\x07No such file");
}

TEST_F(SlmLinkTest, RecallOfAnActiveMeasurementAsksToSaveIt)
{
    const struct {
        platform::Answer answer;
        Commands tail;
        size_t files;
    } cases[] = {{platform::IDYES, {"&F102", "&F103", "&F102"}, 2}, {platform::IDNO, {"&F102", "S1,1", "&F102"}, 1}};
    for (const auto& c : cases) {
        j57_.files.resize(1);
        j57_.active = true;
        sim_.ClearTranscript();
        testsupport::ScriptedPrompter prompter;
        prompter.Expect("Active measurement found on the J57.", c.answer);
        EXPECT_EQ(link_.RecallItem(0), 0);
        auto sent = sim_.Commands();
        // Only commands 2 to 4 are compared. The first two are the count query and the selection
        // seen at 822.
        ASSERT_GE(sent.size(), 5u);
        EXPECT_EQ(Commands(sent.begin() + 2, sent.begin() + 5), c.tail);
        EXPECT_EQ(j57_.files.size(), c.files);
    }
}

// Each reply of a recall says whether it was carried out: one with a byte
// of line noise in it says nothing (the byte may hide the warning, or a
// refusal), and the instrument's next data may be another measurement's.
// The recall fails; a refusal keeps the instrument's words. Noise after a
// reply's check character is no part of its text.
TEST_F(SlmLinkTest, EveryReplyOfARecallIsReadForWhatItSays)
{
    const std::string warning = "WARNING - OVERALL RESET Required";
    auto noisy = [](std::string text, size_t at, char byte) { return text.insert(at, 1, byte); };
    // IDCANCEL serves only as a marker for cases where no Expect is set on the prompter.
    constexpr platform::Answer kNoQuestion = platform::IDCANCEL;
    struct Case {
        std::string what;
        std::function<void()> fault;
        platform::Answer answer;  // to the question, kNoQuestion when none may come
        int result;
        int recalls;  // "&F102" sent
        std::string errorReply;
    };
    std::vector<Case> cases;
    for (char byte : {'\xff', '\x01', '\xb5'}) {
        const std::string b(1, byte);
        // Noise inside the first reply's warning makes it unreadable. The recall fails without
        // asking, and "&F102" went out once.
        for (size_t at : {size_t{1}, warning.size() / 2, warning.size() - 1})
            cases.push_back({"warning, byte at " + std::to_string(at),
                             [=, this] { sim_.ReplaceReplyTo("&F102", 1, noisy(warning, at, byte)); }, kNoQuestion,
                             SlmLink::CHECKSUM_FAILURE, 1, ""});
        // Noise in the reply to the store or discard step fails the recall before the second
        // "&F102".
        cases.push_back({"stored, with noise", [=, this] { sim_.ReplaceReplyTo("&F103", 1, b); }, platform::IDYES,
                         SlmLink::CHECKSUM_FAILURE, 1, ""});
        cases.push_back({"discarded, with noise", [=, this] { sim_.ReplaceReplyTo("S1,1", 1, b); }, platform::IDNO,
                         SlmLink::CHECKSUM_FAILURE, 1, ""});
        for (platform::Answer answer : {platform::IDYES, platform::IDNO}) {
            cases.push_back({"recalled after the question, with noise",
                             [=, this] { sim_.ReplaceReplyTo("&F102", 2, noisy("Recalled", 3, byte)); }, answer,
                             SlmLink::CHECKSUM_FAILURE, 2, ""});
            // keepsActive makes the model answer the second "&F102" with the warning again, which
            // here also carries noise.
            cases.push_back({"the warning again, with noise", [=, this] {
                                 j57_.keepsActive = true;
                                 sim_.ReplaceReplyTo("&F102", 2, noisy(warning, 3, byte));
                             },
                             answer, SlmLink::CHECKSUM_FAILURE, 2, ""});
        }
        // The noise a reply's check character leaves behind.
        cases.push_back({"warning, noise after its check",
                         [=, this] { sim_.NoiseAfterCheckOfReplyTo("&F102", 1, b); }, platform::IDYES, 0, 2, ""});
    }
    // The instrument kept its active measurement: it would send that.
    for (platform::Answer answer : {platform::IDYES, platform::IDNO})
        cases.push_back({"the warning again", [this] { j57_.keepsActive = true; }, answer, SlmLink::NOT_AVAILABLE, 2,
                         warning});
    cases.push_back({"no active measurement, recalled with noise",
                     [this] {
                         j57_.active = false;
                         // With no active measurement, the first reply is the recall's own answer,
                         // and noise in it fails the recall.
                         sim_.ReplaceReplyTo("&F102", 1, "Rec\xff" "alled");
                     },
                     kNoQuestion, SlmLink::CHECKSUM_FAILURE, 1, ""});
    cases.push_back({"refused", [this] { sim_.RefuseCommand("&F102", 1, "Busy"); }, kNoQuestion,
                     SlmLink::NOT_AVAILABLE, 1, "\x07" "Busy"});
    cases.push_back({"stored, refused", [this] { sim_.RefuseCommand("&F103", 1, "Busy"); }, platform::IDYES,
                     SlmLink::NOT_AVAILABLE, 1, "\x07" "Busy"});
    // Clean runs of both answers succeed with two "&F102" and no error reply.
    cases.push_back({"stored", [] {}, platform::IDYES, 0, 2, ""});
    cases.push_back({"discarded", [] {}, platform::IDNO, 0, 2, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is reset before each case, because the cases before may have stored, discarded
        // or kept a measurement.
        j57_.files.resize(1);
        j57_.active = true;
        j57_.keepsActive = false;
        // The fault is set before ClearTranscript, so the transcript counts only the recall's own
        // commands.
        c.fault();
        sim_.ClearTranscript();
        {
            // The prompter exists only around the recall call, so its script covers that call
            // alone.
            testsupport::ScriptedPrompter prompter;
            if (c.answer != kNoQuestion)
                prompter.Expect("Active measurement found on the J57.", c.answer);
            EXPECT_EQ(link_.RecallItem(0), c.result);
        }
        EXPECT_EQ(link_.GetLastErrorReply(), c.errorReply);
        int recalls = 0;
        // Recalls are counted by "&F102" alone, because the store, discard and query commands vary
        // by case.
        for (const std::string& command : sim_.Commands())
            recalls += command == "&F102";
        EXPECT_EQ(recalls, c.recalls);
    }
}

TEST_F(SlmLinkTest, WaitIdleIsBounded)
{
    j57_.busyPolls = 1000000;
    // A model that stays busy far longer than any wait gives NOT_IDLE, so the polling loop has a
    // bound.
    EXPECT_EQ(link_.WaitIdle(), SlmLink::NOT_IDLE);
}

TEST_F(SlmLinkTest, WaitReadyTriesThreeSyncs)
{
    sim_.SilenceNext(2);
    EXPECT_EQ(link_.WaitReady(), 0);
    // Two silent syncs and a third answered make three "@" and success. Three silent syncs are
    // NO_RESPONSE.
    EXPECT_EQ(sim_.Commands(), (Commands{"@", "@", "@"}));
    sim_.SilenceNext(3);
    EXPECT_EQ(link_.WaitReady(), SlmLink::NO_RESPONSE);
}

TEST_F(SlmLinkTest, ConnectChangesTheRateInStep)
{
    sim_.SetStrictRate(true);
    link_.Connect(19200);
    EXPECT_EQ(port_.GetBaud(), 19200);
    EXPECT_EQ(sim_.LineSpeed(), 19200);
    std::vector<std::pair<std::string, int>> frames;
    for (const auto& f : sim_.Transcript())
        frames.emplace_back(f.bytes, f.speed);
    // The sync, the identification and "S2283,4" go out at 9600. The port then changes rate, and
    // "S9,4" and "S11,1" go out at 19200. 19200 is sent as 4 here, while the fallback to 9600
    // below sends 3.
    const std::vector<std::pair<std::string, int>> expected = {
        {"@@", 9600}, {"R1C", 9600}, {std::string("S2283,4") + sim::Check("S2283,4"), 9600},
        {std::string("S9,4") + sim::Check("S9,4"), 19200}, {std::string("S11,1") + sim::Check("S11,1"), 19200}};
    EXPECT_EQ(frames, expected);
}

TEST_F(SlmLinkTest, ConnectWithAnUnknownRateTalks9600)
{
    link_.Connect(14400);
    // A rate that Connect does not handle leaves the port at 9600 and sends 3 in both rate
    // commands.
    EXPECT_EQ(port_.GetBaud(), 9600);
    EXPECT_EQ(sim_.Commands(), (Commands{"@", "R1", "S2283,3", "S9,3", "S11,1"}));
}

TEST_F(SlmLinkTest, ConnectGivesUpAfterThreeAttempts)
{
    const struct {
        bool silent;
        const char* identification;
    } cases[] = {{true, ""}, {false, "Acme Meters Model 9"}};
    for (const auto& c : cases) {
        sim_.ClearTranscript();
        j57_.identification = c.identification;
        if (c.silent)
            sim_.SilenceNext(1000);
        link_.Connect(19200);
        // SilenceNext(0) clears the silence still pending from 993 before the next case.
        sim_.SilenceNext(0);
        // A silent line and a wrong identification alike end after three sync and identify pairs,
        // and the port stays at 9600.
        EXPECT_EQ(sim_.Commands(), (Commands{"@", "R1", "@", "R1", "@", "R1"}));
        EXPECT_EQ(port_.GetBaud(), 9600);
    }
}

}  // namespace

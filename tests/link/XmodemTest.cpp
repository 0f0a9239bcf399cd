#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <functional>
#include <limits>
#include <memory>
#include <cstdio>
#include <fstream>
#include <pty.h>
#include <csignal>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchmarkFiles.h"
#include "DownloadMonitor.h"
#include "J57Measurement.h"
#include "GFTermios.h"
#include "J57Instrument.h"
#include "J57Xmodem.h"
#include "OwnTime.h"
#include "ScriptedPrompter.h"
#include "SimFixture.h"
#include "SlmLink.h"
#include "XmodemReceiver.h"

namespace {

// The progress dialog as the monitor sees it, recording every call.
struct FakeProgress : DownloadProgress {
    void SetStatusText(const std::string& t) override { status.push_back(t); }
    void SetMeasurementText(const std::string& t) override { measurement.push_back(t); }
    void SetByteCountText(const std::string& t) override
    {
        bytes.push_back(t);
        if (cancelAfter > 0 && static_cast<int>(bytes.size()) >= cancelAfter)
            cancel = true;
    }
    void SetProgress(int percent) override { progress.push_back(percent); }
    void ShowStall(bool on) override { stall.push_back(on); }
    bool IsCancelRequested() const override { return cancel; }
    void SendCancel() override { link->SendCancel(); }
    long GetExpectedBytes() override { return askLink ? link->GetExpectedBytes() : expected; }
    void PumpMessages() override
    {
        if (onPump)
            onPump();
    }

    std::vector<std::string> status, measurement, bytes;
    std::vector<int> progress;
    std::vector<bool> stall;
    bool cancel = false;
    int cancelAfter = 0;
    long expected = 0;
    bool askLink = false;  // the size as the link estimates it from the instrument's replies
    SlmLink* link = nullptr;
    std::function<void()> onPump;  // the window handles what is waiting
};

std::string AllBytes(size_t length)
{
    std::string s;
    for (size_t i = 0; i < length; ++i)
        s += static_cast<char>(i & 0xFF);
    return s;
}

// What the sender delivers: the payload padded with 0x1A to whole blocks.
std::string Padded(std::string payload, size_t block = 128)
{
    payload.append((block - payload.size() % block) % block, '\x1a');
    return payload;
}

// A download file as the instrument sends it: without the three "@" lines
// the program writes in front of it.
std::string WithoutAtLines(const std::string& file)
{
    size_t at = 0;
    for (int line = 0; line < 3; ++line)
        at = file.find("\r\n", at) + 2;
    return file.substr(at);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string TempPath()
{
    char path[] = "/tmp/xmodemXXXXXX";
    int fd = mkstemp(path);
    close(fd);
    return path;
}

// How the port hands the bytes of a 9600-baud line on: each as soon as the
// line has carried it, or as a USB adapter does, held to the next tick of its
// latency timer (16 or 32 ms) or until its 62-byte packet fills, then all at
// once. The grid ticks at the line time of the byte right behind the noise:
// that byte comes at once, the rest of the block as late as the grid lets it;
// or at the noise byte itself, which then comes at once and the byte behind
// it a whole tick later.
struct Delivery {
    const char* name;
    std::chrono::nanoseconds grid;
    bool tickAtNoise = false;
};

constexpr int kLineBaud = 9600;
constexpr std::chrono::nanoseconds kPacketTime(62LL * 10 * 1000000000 / kLineBaud);

const Delivery kByteByByte{"byte by byte", std::chrono::nanoseconds::zero()};
const Delivery kGrid16{"on a 16 ms grid", std::chrono::milliseconds(16)};
const Delivery kGrid32{"on a 32 ms grid", std::chrono::milliseconds(32)};
const Delivery kPackets62{"62 bytes at a time", kPacketTime};
const Delivery kPackets62EndingAtNoise{"62 bytes at a time, the noise ending a packet", kPacketTime, true};

// The sender outlives the simulator's thread that runs its session: a base
// made before the simulator and undone after it.
struct SenderHolder {
    sim::XmodemSender sender_;
};

class XmodemTest : protected SenderHolder, public SimFixture {
protected:
    XmodemTest() { progress_.link = &link_; }
    ~XmodemTest() override { std::remove(file_.c_str()); }

    // A new sender once the last one's session is over.
    void Fresh()
    {
        ASSERT_TRUE(Eventually([this] { return !sim_.InSession(); }));
        sender_ = sim::XmodemSender();
        sender_.Install(sim_);
    }

    int Download()
    {
        int r = link_.StartDownload(&monitor_);
        if (r != 0)
            return r;
        return link_.RunDownload(file_);
    }

    // Runs the download, whose sender pulls the cable: the transfer ends at
    // once with its own code, without a box and without spending CPU time.
    void ExpectLostAtOnce();

    // A download of that many 1K blocks at the instrument's line speed, with
    // the noise that fault makes: it costs the block it hit and no more. The
    // discard after the noise outlasts the rest of that block however late
    // the port hands it on, so none of it is taken for the next block's
    // header, and the sender is asked for the block once.
    void ExpectNoiseCostsOneBlock(const Delivery& delivery, int blocks,
                                  const std::function<void(sim::XmodemSender&)>& fault, const std::string& name)
    {
        comm::ScopedTimeScale instrumentTime(1.0);
        sim_.PaceAt(kLineBaud);
        Fresh();
        sim_.DeliverOnGrid(delivery.grid);
        sender_.beforeNoise = [this, atNoise = delivery.tickAtNoise](size_t after) {
            sim_.AnchorGridAtByte(atNoise ? after - 1 : after);
        };
        sender_.payload = AllBytes(static_cast<size_t>(blocks) * 1024);
        sender_.use1k = true;
        fault(sender_);
        EXPECT_EQ(Download(), 0) << name;
        EXPECT_TRUE(ReadFile(file_) == sender_.payload) << name;
        EXPECT_EQ(sender_.blocksSent, blocks + 1)
            << name << ": the receiver answered " << testing::PrintToString(sim_.Received());
        link_.CancelDownload();
        sim_.ClearTranscript();
    }

    // A download that the user cancels through the pump hook. The hook is
    // cleared.
    void DownloadCancelled(DownloadMonitor& monitor, const std::string& name)
    {
        EXPECT_EQ(link_.StartDownload(&monitor), 0) << name;
        EXPECT_EQ(link_.RunDownload(file_), comm::XM_USER_ABORT) << name;
        progress_.onPump = nullptr;
    }

    sim::J57Instrument j57_{sim_};
    SlmLink link_{&port_};
    FakeProgress progress_;
    DownloadMonitor monitor_{&progress_};
    std::string file_ = TempPath();
    testsupport::ScriptedPrompter prompter_;
};

TEST_F(XmodemTest, EveryByteValueArrivesInEachBlockSizeAndCheckMode)
{
    const struct {
        bool use1k, crc;
    } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = AllBytes(300);
        sender_.use1k = c.use1k;
        sender_.ignoreCrc = !c.crc;
        ASSERT_EQ(Download(), 0);
        std::string expected = sender_.payload;
        expected.resize(c.use1k ? 1024 : 384, '\x1A');
        EXPECT_EQ(ReadFile(file_), expected) << c.use1k << c.crc;
        EXPECT_EQ(sender_.crcUsed, c.crc);
        EXPECT_TRUE(Eventually([this] { return sender_.finished; }));
    }
    EXPECT_EQ(sim_.Commands().front(), "X160");
    EXPECT_EQ(progress_.status.back(), "End of file, cleaning up");
}

// Each of these costs the block it hit, never the download: a bad block
// later on still finds the sender in step with our answers.
TEST_F(XmodemTest, RecoverableFaultsStillDeliverTheFile)
{
    struct Case {
        const char* name;
        std::function<void(sim::XmodemSender&)> fault;
    };
    const Case cases[] = {
        {"corrupted block", [](sim::XmodemSender& s) { s.corruptBlock = 2; s.corruptTimes = 3; }},
        {"repeated block", [](sim::XmodemSender& s) { s.repeatBlock = 2; }},
        {"a stray byte before a block", [](sim::XmodemSender& s) { s.strayBeforeBlock = 2; s.stray = "\x55"; }},
        {"a single CAN and another byte before a block",
         [](sim::XmodemSender& s) { s.strayBeforeBlock = 2; s.stray = "\x18\x55"; }},
        {"a noise EOT between two blocks",
         [](sim::XmodemSender& s) {
             s.eotAfterAckOf = 1;
             s.corruptBlock = 3;
             s.corruptTimes = 1;
         }},
        {"a noise EOT while a sender that takes 0.3 s prepares its next block",
         [](sim::XmodemSender& s) {
             s.blockDelayMs = static_cast<int>(comm::ScaledMs(0.3));
             s.eotAfterAckOf = 1;
             s.corruptBlock = 3;
             s.corruptTimes = 1;
         }},
    };
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = AllBytes(640);
        c.fault(sender_);
        EXPECT_EQ(Download(), 0) << c.name;
        EXPECT_TRUE(ReadFile(file_) == sender_.payload) << c.name;
        EXPECT_TRUE(Eventually([this] { return sender_.finished; })) << c.name;
    }
}

// A noise EOT in place of a 1K block's header at the instrument's own speed:
// the rest of the block is still on the line when the EOT arrives, so it is
// answered only once the line is quiet, as a bad block.
TEST_F(XmodemTest, ANoiseEotInPlaceOfA1kHeaderCostsOneBlockAtTheLinesSpeed)
{
    // One request to send again, after the block: an answer to the EOT on
    // top of it would have the block sent a third time. Ending a packet, the
    // EOT waits for the byte behind it, which comes a packet's time later.
    for (const Delivery& d : {kByteByByte, kGrid16, kGrid32, kPackets62, kPackets62EndingAtNoise})
        ExpectNoiseCostsOneBlock(d, 3, [](sim::XmodemSender& s) { s.eotForHeader = 3; }, d.name);
}

// The other noise that lands right in front of a 1K block, where the discard
// begins with all of the block still to come: a stray byte in front of its
// header, and an EOT between two blocks.
TEST_F(XmodemTest, NoiseInFrontOfA1kBlockCostsThatBlockAtTheLinesSpeed)
{
    const struct {
        const char* name;
        std::function<void(sim::XmodemSender&)> fault;
    } cases[] = {
        {"a stray byte in front of a header",
         [](sim::XmodemSender& s) {
             s.strayBeforeBlock = 2;
             s.stray = "\x55";
         }},
        {"an EOT between two blocks", [](sim::XmodemSender& s) { s.eotAfterAckOf = 1; }},
    };
    for (const auto& c : cases)
        for (const Delivery& d : {kGrid32, kPackets62})
            ExpectNoiseCostsOneBlock(d, 2, c.fault, std::string(c.name) + ", " + d.name);
}

TEST_F(XmodemTest, FatalFaultsGiveTheirCodeAndMessage)
{
    struct Case {
        const char* name;
        std::function<void(sim::XmodemSender&)> fault;
        int code;
        const char* message;
        double withinSeconds = 0;  // the end comes this soon (0: not timed)
    };
    const Case cases[] = {
        {"ten bad blocks", [](sim::XmodemSender& s) { s.alwaysCorrupt = true; }, comm::XM_TOO_MANY_ERRORS,
         "An error occurred while communicating with the J57 (Too many Errors.)"},
        {"remote cancel", [](sim::XmodemSender& s) { s.cancelBeforeBlock = 2; }, comm::XM_REMOTE_CANCEL,
         "An error occurred while communicating with the J57 (Remote Cancelled)"},
        // The pause after the CAN CAN is one byte's wait, not the silence
        // limit nor a round of requests to send again. The bound, in the
        // receiver's own time, leaves room and stays well below a block's
        // wait.
        {"CAN CAN inside a block, then silence", [](sim::XmodemSender& s) { s.canCanInBlock = 2; },
         comm::XM_REMOTE_CANCEL, "An error occurred while communicating with the J57 (Remote Cancelled)",
         4 * comm::GFXmodem::kCharSeconds},
        {"cancel behind a bad block",
         [](sim::XmodemSender& s) {
             s.corruptBlock = 2;
             s.corruptTimes = 1;
             s.cancelAfterCorrupt = true;
         },
         comm::XM_REMOTE_CANCEL, "An error occurred while communicating with the J57 (Remote Cancelled)"},
    };
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = AllBytes(384);
        c.fault(sender_);
        prompter_.Expect(platform::IDOK);
        ASSERT_EQ(link_.StartDownload(&monitor_), 0) << c.name;
        const auto start = testsupport::OwnTimeNow();
        EXPECT_EQ(link_.RunDownload(file_), c.code) << c.name;
        if (c.withinSeconds > 0) {
            EXPECT_LT(testsupport::OwnTimeNow() - start, std::chrono::milliseconds(comm::AnswerMs(c.withinSeconds)))
                << c.name;
        }
        EXPECT_EQ(prompter_.LastText(), c.message) << c.name;
        EXPECT_TRUE(monitor_.HasFailed());
        link_.CancelDownload();
    }
}

// The tenth bad block ends the transfer without a request to send it again:
// the sender's repeat would otherwise come in among the replies to the
// commands that follow (the sync of the cancel, the next download).
TEST_F(XmodemTest, TheLastBadBlockIsNotAskedForAgain)
{
    Fresh();
    sender_.payload = AllBytes(384);
    sender_.alwaysCorrupt = true;
    prompter_.Expect(platform::IDOK);
    EXPECT_EQ(Download(), comm::XM_TOO_MANY_ERRORS);
    link_.CancelDownload();
    // The instrument has read everything before the cancel's sync.
    ASSERT_TRUE(Eventually([this] { return sim_.Received().find("@@\r") != std::string::npos; }));
    const std::string sent = sim_.Received();
    const std::string transfer = sent.substr(0, sent.find('\x18'));
    // The start and nine requests to send again.
    EXPECT_EQ(std::count(transfer.begin(), transfer.end(), 'C'), comm::GFXmodem::kMaxErrors);
    ASSERT_TRUE(Eventually([this] { return !sim_.InSession(); }));
    EXPECT_EQ(sender_.blocksSent, comm::GFXmodem::kMaxErrors);
}

// A noise byte 0x04 where a block's header belongs must not end the file
// early: the end is taken from a repeated EOT, or from a single one when the
// file proves a whole measurement. The size the instrument announced decides
// nothing: it is an estimate, too small or too large.
TEST_F(XmodemTest, EndOfFileNeedsARepeatedEotOrAWholeMeasurement)
{
    const std::string payload = fixtures::BuildJ57Measurement(2, 10 * 128).bytes;
    const int blocks = static_cast<int>(Padded(payload).size() / 128);
    const struct {
        const char* name;
        int eotForHeader;
        bool singleEot;
        int endAfterBlocks;
        long expected;
        int code;
        size_t tail = 0;  // bytes sent after the measurement's end record
    } cases[] = {
        {"noise EOT for block 2", 2, false, -1, 0, 0},
        {"noise EOT for block 2, sender with a single EOT", 2, true, -1, 0, 0},
        {"noise EOT for block 4, whose number is EOT too", 4, false, -1, 0, 0},
        {"noise EOT for block 4, sender with a single EOT", 4, true, -1, 0, 0},
        {"single EOT after every byte", -1, true, -1, 0, 0},
        {"single EOT after every byte, short of an announced size too large", -1, true, -1, 50000, 0},
        {"single EOT without the last block", -1, true, blocks - 1, 0, comm::XM_TIMEOUT},
        {"single EOT without the last block, past the announced size", -1, true, blocks - 1, 256,
         comm::XM_TIMEOUT},
        {"single EOT, a block more after the end record", -1, true, -1, 0, comm::XM_TIMEOUT, 200},
        {"repeated EOT without the last block (a sender's own end)", -1, false, blocks - 1, 0, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = payload + std::string(c.tail, '\x1a');
        sender_.eotForHeader = c.eotForHeader;
        sender_.singleEot = c.singleEot;
        sender_.endAfterBlocks = c.endAfterBlocks;
        progress_.expected = c.expected;
        DownloadMonitor monitor(&progress_);
        ASSERT_EQ(link_.StartDownload(&monitor), 0) << c.name;
        if (c.code != 0)
            prompter_.Expect("An error occurred while communicating with the J57 (Timeout Error)", platform::IDOK);
        EXPECT_EQ(link_.RunDownload(file_), c.code) << c.name;
        if (c.code == 0 && c.endAfterBlocks < 0) {
            EXPECT_TRUE(ReadFile(file_) == Padded(sender_.payload)) << c.name;
        }
        EXPECT_EQ(monitor.HasFailed(), c.code != 0) << c.name;
        EXPECT_EQ(prompter_.Pending(), 0u) << c.name;
        link_.CancelDownload();
    }
}

// The faults the size estimate let through or failed, on a line where the
// noise EOT is followed by silence that swallows our NAK: a single lost NAK
// is not the sender's end, and only a whole measurement ends without a
// repeated EOT. The estimate comes from the instrument's replies, some of
// them lost.
TEST_F(XmodemTest, ALoneEotFollowedBySilenceEndsOnlyAWholeMeasurement)
{
    constexpr int kEnv = 3, kLog = 2, kRta = 4;
    const struct {
        const char* name;
        int mode;
        size_t bytes;
        const char* application;  // what R180 answers, or null: the reply is lost
        const char* size;         // what R182 answers, or null: the reply is lost
        int eotBeforeBlock;
        double silenceSeconds;
        int code;
    } cases[] = {
        {"ENV, size not known", kEnv, 6000, "ENV", "6000", 3, 2.0, 0},
        {"LOG, R180 reply lost", kLog, 6000, nullptr, "2672", 3, 2.0, 0},
        {"LOG, R182 reply lost", kLog, 6000, "LOG", nullptr, 40, 2.0, 0},
        {"RTA file while the instrument reports LOG", kRta, 706, "LOG", "0", -1, 0, 0},
        {"ENV, silence longer than every NAK", kEnv, 6000, "ENV", "6000", 3, 4.0, comm::XM_TIMEOUT},
    };
    progress_.askLink = true;
    for (const auto& c : cases) {
        Fresh();
        const std::string payload = fixtures::BuildJ57Measurement(c.mode, c.bytes).bytes;
        sender_.payload = payload;
        sender_.singleEot = true;
        sender_.loneEotBeforeBlock = c.eotBeforeBlock;
        sender_.noiseSilenceMs = static_cast<int>(comm::AnswerMs(c.silenceSeconds));
        j57_.application = c.application ? c.application : "";
        j57_.applicationLost = !c.application;
        j57_.expectedSize = c.size ? c.size : "";
        j57_.expectedSizeLost = !c.size;
        DownloadMonitor monitor(&progress_);
        ASSERT_EQ(link_.StartDownload(&monitor), 0) << c.name;
        if (c.code != 0)
            prompter_.Expect("An error occurred while communicating with the J57 (Timeout Error)", platform::IDOK);
        EXPECT_EQ(link_.RunDownload(file_), c.code) << c.name;
        if (c.code == 0) {
            EXPECT_TRUE(ReadFile(file_) == Padded(payload)) << c.name;
        }
        EXPECT_EQ(prompter_.Pending(), 0u) << c.name;
        link_.CancelDownload();
    }
}

// A complete measurement of every mode, one whose serial number is all
// digits, and measurements with the data records of a LOG, an SSA and an RTA
// run, sent with a single EOT.
TEST_F(XmodemTest, AWholeMeasurementOfEveryModeEndsWithASingleEot)
{
    // Only lone EOTs end these transfers: their waits for a repeat may be
    // short, the sender never answers them.
    comm::ScopedTimeScale shortWaits(0.2, 0.1);
    struct Case {
        std::string name;
        std::string payload;
        bool use1k = false;
    };
    std::vector<Case> cases;
    for (int mode = 0; mode < static_cast<int>(std::size(fixtures::kJ57Modes)); ++mode)
        cases.push_back({fixtures::kJ57Modes[mode], fixtures::BuildJ57Measurement(mode, 1500).bytes});
    cases.push_back({"LOG 10427", fixtures::BuildJ57Measurement(2, 1500, "10427").bytes});
    for (auto mode : {fixtures::BenchmarkMode::Log, fixtures::BenchmarkMode::SsaRuns, fixtures::BenchmarkMode::RtaRuns})
        cases.push_back({std::string(fixtures::BenchmarkModeName(mode)) + " with data records",
                         WithoutAtLines(fixtures::BuildBenchmarkFile(mode, 60000).bytes), true});
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = c.payload;
        sender_.use1k = c.use1k;
        sender_.singleEot = true;
        EXPECT_EQ(Download(), 0) << c.name;
        EXPECT_TRUE(ReadFile(file_) == Padded(c.payload, c.use1k ? 1024 : 128)) << c.name;
        EXPECT_TRUE(Eventually([this] { return sender_.finished; })) << c.name;
        link_.CancelDownload();
    }
}

// A measurement cut at any block boundary from its R 106 line on still has
// its model line and level offset, but not the setup lines and end record
// after them: refused when no repeated EOT vouches for it.
TEST_F(XmodemTest, AMeasurementCutAtABlockBoundaryIsRefused)
{
    // Only lone EOTs end these transfers: their waits for a repeat may be
    // short, the sender never answers them.
    comm::ScopedTimeScale shortWaits(0.2, 0.1);
    const fixtures::J57Measurement m = fixtures::BuildJ57Measurement(2, 1500);
    const int blocks = static_cast<int>(Padded(m.bytes).size() / 128);
    const int first = static_cast<int>(m.r106At / 128) + 1;
    ASSERT_LT(first, blocks);
    for (int kept = first; kept < blocks; ++kept) {
        Fresh();
        sender_.payload = m.bytes;
        sender_.singleEot = true;
        sender_.endAfterBlocks = kept;
        DownloadMonitor monitor(&progress_);
        ASSERT_EQ(link_.StartDownload(&monitor), 0) << kept;
        prompter_.Expect("An error occurred while communicating with the J57 (Timeout Error)", platform::IDOK);
        EXPECT_EQ(link_.RunDownload(file_), comm::XM_TIMEOUT) << kept << " of " << blocks << " blocks";
        EXPECT_EQ(prompter_.Pending(), 0u) << kept;
        link_.CancelDownload();
    }
}

// A sender that repeats its EOT later than our NAK spacing: our NAKs cross
// its repeats, and the EOTs it still owes for them must not come in among the
// replies to the next command.
TEST_F(XmodemTest, ASenderSlowerThanTheNakSpacingLeavesTheLineToTheNextCommand)
{
    Fresh();
    const std::string payload = fixtures::BuildJ57Measurement(2, 1500).bytes;
    sender_.payload = payload;
    sender_.eotRepeatDelayMs = static_cast<int>(comm::AnswerMs(1.5));
    ASSERT_EQ(Download(), 0);
    EXPECT_TRUE(ReadFile(file_) == Padded(payload));
    // Nothing more comes from the sender once the transfer has ended.
    EXPECT_LT(port_.Serial()->ReadChar(comm::AnswerMs(3.0)), 0);
    EXPECT_TRUE(Eventually([this] { return sender_.finished; }));
    link_.CancelDownload();
    std::string reply;
    EXPECT_EQ(link_.SendCommand("R1", &reply, 200, 1), 0);
    EXPECT_EQ(reply, j57_.identification);
}

// A sender that takes the NAK to its EOT for a request to send its last block
// again: the copy is acknowledged and its next EOT ends the transfer.
TEST_F(XmodemTest, ASenderThatAnswersTheEotsNakWithItsLastBlockEndsInBoundedTime)
{
    Fresh();
    const std::string payload = fixtures::BuildJ57Measurement(2, 1500).bytes;
    sender_.payload = payload;
    sender_.lastBlockForEotNak = true;
    const auto start = testsupport::OwnTimeNow();
    ASSERT_EQ(Download(), 0);
    EXPECT_LT(testsupport::OwnTimeNow() - start, std::chrono::milliseconds(comm::AnswerMs(10.0)));
    EXPECT_TRUE(ReadFile(file_) == Padded(payload));
    EXPECT_TRUE(Eventually([this] { return sender_.finished; }));
}

// Noise every 0.3 s keeps the line from ever being quiet while a bad block
// is discarded, and when it swallows the request to send again, the receiver
// takes a noise byte for the next block's header and reads the noise as that
// block, byte by byte: either way the window must still be served and Cancel
// taken. The link runs at the instrument's own timing (the window served
// every 0.05 s), which leaves a busy machine's pauses well inside the noise
// interval. The bound is kept in the receiver's own time, from its last look
// before the click: a busy machine that keeps its thread waiting for a
// processor is not the receiver's pace.
TEST_F(XmodemTest, CancelOnANoisyLineTakesEffectWithinTwoBlockTimes)
{
    using Clock = std::chrono::steady_clock;
    comm::ScopedTimeScale instrumentTime(1.0);
    constexpr int kBaud = 9600;
    sim_.PaceAt(kBaud);
    const struct {
        const char* name;
        int answersLost;
    } cases[] = {
        {"while the bad block is discarded", 0},
        {"while noise is read as a block", 1},
    };
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = AllBytes(128 * 20);
        sender_.corruptBlock = 2;
        sender_.corruptTimes = 100;
        sender_.noiseMs = static_cast<int>(comm::ScaledMs(0.3));
        sender_.answersLost = c.answersLost;
        // Kept by the sender's thread, which may outlive this case when a
        // check fails.
        struct Click {
            std::atomic<int> noise{0};
            std::atomic<bool> clicked{false};
            Clock::time_point at{};
            int blocksSent = 0;
        };
        auto click = std::make_shared<Click>();
        sender_.onNoise = [click, sender = &sender_](int number) {
            ++click->noise;
            // The user presses Cancel once the noise has the receiver's
            // attention: the second byte after the last answer.
            if (sender->answersLost == 0 && number == 2 && !click->clicked) {
                click->at = Clock::now();
                click->blocksSent = sender->blocksSent;
                click->clicked = true;
            }
        };
        std::vector<int> noiseAtPump;
        std::vector<std::chrono::nanoseconds> pumpOwnTime;
        size_t seen = std::numeric_limits<size_t>::max();  // the pump that took the click
        progress_.cancel = false;
        progress_.onPump = [&] {
            noiseAtPump.push_back(click->noise);
            pumpOwnTime.push_back(testsupport::OwnTimeNow());
            if (click->clicked && !progress_.cancel) {
                seen = noiseAtPump.size() - 1;
                progress_.cancel = true;  // the click is handled when the window is served
            }
        };
        DownloadMonitor monitor(&progress_);
        DownloadCancelled(monitor, c.name);
        const auto returned = testsupport::OwnTimeNow();
        ASSERT_TRUE(click->clicked) << c.name;
        ASSERT_LT(seen, noiseAtPump.size()) << c.name;
        ASSERT_GT(seen, 0u) << c.name;
        const auto blockTime = std::chrono::microseconds(133LL * 10 * 1000000 / kBaud);
        EXPECT_LE(returned - pumpOwnTime[seen - 1], 2 * blockTime) << c.name;
        // Served before the noise began and between any two noise bytes, up
        // to the one after the click.
        ASSERT_FALSE(noiseAtPump.empty()) << c.name;
        EXPECT_EQ(noiseAtPump.front(), 0) << c.name;
        EXPECT_GE(noiseAtPump.back(), 2) << c.name;
        for (size_t i = 1; i < noiseAtPump.size(); ++i)
            EXPECT_LE(noiseAtPump[i] - noiseAtPump[i - 1], 1) << c.name << ", pump " << i;
        EXPECT_TRUE(Eventually([this] { return sim_.Received().find("\x18\x18\x18") != std::string::npos; }))
            << c.name;
        EXPECT_FALSE(monitor.HasFailed()) << c.name;
        // Two block times on the line: the block being read or discarded at
        // the click and at most one more.
        ASSERT_TRUE(Eventually([this] { return !sim_.InSession(); })) << c.name;
        EXPECT_LE(sender_.blocksSent - click->blocksSent, 1) << c.name;
        link_.CancelDownload();
        sim_.ClearTranscript();
    }
}

// Every wait of the receive steps serves the window and looks at Cancel every
// 0.05 s by the clock: while a block trickles in faster than that, in the
// wait for the byte after a CAN, and in the waits for a repeated EOT. The
// user presses Cancel 0.3 s after the fault began, inside the wait. The
// looks are timed in the receiver's own time: a busy machine that keeps the
// receiver's thread waiting for a processor delays a look by as much, which
// is the machine's pace, not the receiver's.
TEST_F(XmodemTest, TheWindowIsServedAndCancelSeenEvery50msWhateverArrives)
{
    using Clock = std::chrono::steady_clock;
    comm::ScopedTimeScale instrumentTime(1.0);
    struct Shared {
        std::atomic<bool> marked{false};
        Clock::time_point at{};
    };
    using Mark = std::function<void()>;
    const struct {
        const char* name;
        std::function<void(sim::XmodemSender&, const Mark&)> fault;
    } cases[] = {
        {"a block that trickles in every 40 ms",
         [](sim::XmodemSender& s, const Mark& mark) {
             s.trickleBlock = 2;
             s.trickleMs = 40;
             s.onTrickle = [mark](int number) {
                 if (number == 1)
                     mark();
             };
         }},
        {"the wait after a CAN",
         [](sim::XmodemSender& s, const Mark& mark) {
             s.strayBeforeBlock = 2;
             s.stray = "\x18";
             s.noiseSilenceMs = 1500;
             s.onStray = mark;
         }},
        {"the waits for a repeated EOT",
         [](sim::XmodemSender& s, const Mark& mark) {
             s.loneEotBeforeBlock = 2;
             s.noiseSilenceMs = 1500;
             s.onStray = mark;
         }},
    };
    const auto bound = std::chrono::milliseconds(150);  // three looks
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = AllBytes(640);
        auto shared = std::make_shared<Shared>();
        c.fault(sender_, [shared] {
            if (!shared->marked) {
                shared->at = Clock::now() + std::chrono::milliseconds(300);
                shared->marked = true;
            }
        });
        struct Look {
            std::chrono::nanoseconds own;  // the receiver's own time
            bool afterMark;
        };
        std::vector<Look> looks;
        const size_t none = std::numeric_limits<size_t>::max();
        size_t click = none;  // the look that saw the press
        progress_.cancel = false;
        progress_.onPump = [&] {
            const bool marked = shared->marked;
            looks.push_back({testsupport::OwnTimeNow(), marked});
            if (marked && click == none && Clock::now() >= shared->at) {
                click = looks.size() - 1;
                progress_.cancel = true;
            }
        };
        DownloadMonitor monitor(&progress_);
        DownloadCancelled(monitor, c.name);
        const auto returned = testsupport::OwnTimeNow();
        ASSERT_TRUE(shared->marked) << c.name;
        ASSERT_NE(click, none) << c.name;
        // The press falls between the look before it and the one that saw
        // it: from that earlier look to the return is within three looks.
        ASSERT_GT(click, 0u) << c.name;
        EXPECT_LE(returned - looks[click - 1].own, bound) << c.name;
        // Cancel is taken at the look that saw it: the ending's own report
        // serves the window once more at most.
        EXPECT_LE(looks.size() - 1 - click, 2u) << c.name;
        // No pause between looks from the last one before the fault began.
        size_t first = 0;
        while (first + 1 < looks.size() && !looks[first + 1].afterMark)
            ++first;
        ASSERT_FALSE(looks[first].afterMark) << c.name << ": no look before the fault began";
        ASSERT_TRUE(looks[first + 1].afterMark) << c.name;
        auto longest = std::chrono::nanoseconds::zero();
        for (size_t i = first + 1; i < looks.size(); ++i)
            longest = std::max(longest, looks[i].own - looks[i - 1].own);
        EXPECT_LE(longest, bound) << c.name;
        link_.CancelDownload();
    }
}

TEST_F(XmodemTest, ARefusedStartReturnsAtOnceWithTheInstrumentsText)
{
    sender_.Install(sim_);
    sender_.refusal = "No data";
    const auto start = testsupport::OwnTimeNow();
    EXPECT_EQ(link_.StartDownload(&monitor_), SlmLink::NOT_AVAILABLE);
    EXPECT_LT(testsupport::OwnTimeNow() - start, std::chrono::milliseconds(comm::ScaledMs(1.0)));
    EXPECT_EQ(link_.GetLastErrorReply(), "\x07No data");
    EXPECT_EQ(link_.RunDownload(file_), SlmLink::NO_RECEIVER);
    EXPECT_EQ(sender_.blocksSent, 0);
}

TEST_F(XmodemTest, StallIsShownAndClearedWhenBytesComeAgain)
{
    sender_.Install(sim_);
    sender_.payload = AllBytes(384);
    sender_.stallBeforeBlock = 2;
    sender_.stallMs = 700;
    monitor_.SetMeasurementNumber(2, 3);
    ASSERT_EQ(Download(), 0);
    EXPECT_EQ(ReadFile(file_), sender_.payload);
    EXPECT_EQ(progress_.stall, (std::vector<bool>{true, false}));
    EXPECT_EQ(progress_.measurement.back(), "Measurement 2 of 3");
    EXPECT_EQ(progress_.bytes.back(), "Received 384 bytes");
}

TEST_F(XmodemTest, ProgressUsesTheExpectedSize)
{
    progress_.expected = 1000;
    DownloadMonitor monitor(&progress_);
    sender_.Install(sim_);
    sender_.payload = AllBytes(1000);
    ASSERT_EQ(link_.StartDownload(&monitor), 0);
    ASSERT_EQ(link_.RunDownload(file_), 0);
    // After three blocks the next awaited is 4 of 8 expected (1000 / 128 + 1).
    auto third = std::find(progress_.bytes.begin(), progress_.bytes.end(), "Received 384 bytes");
    ASSERT_NE(third, progress_.bytes.end());
    EXPECT_NE(std::find(progress_.progress.begin(), progress_.progress.end(), 50), progress_.progress.end());
}

TEST_F(XmodemTest, CancelStopsWithinABlockAndSendsThreeCan)
{
    sender_.Install(sim_);
    sender_.payload = AllBytes(128 * 20);
    progress_.cancelAfter = 2;
    const auto start = testsupport::OwnTimeNow();
    EXPECT_EQ(Download(), comm::XM_USER_ABORT);
    EXPECT_LT(testsupport::OwnTimeNow() - start, std::chrono::seconds(2));
    EXPECT_FALSE(monitor_.HasFailed());
    EXPECT_LE(sender_.blocksSent, 3);
    EXPECT_TRUE(Eventually([this] { return sim_.Received().find("\x18\x18\x18") != std::string::npos; }));
    EXPECT_TRUE(prompter_.Boxes().empty());
}

TEST_F(XmodemTest, NoReceiverAndNoPort)
{
    EXPECT_EQ(link_.RunDownload(file_), SlmLink::NO_RECEIVER);
    SlmLink unbound(nullptr);
    EXPECT_EQ(unbound.StartDownload(&monitor_), SlmLink::NOT_CONNECTED);
}

// An independent sender: lrzsz's sx on the master side of a pseudo-terminal.
// With an edit, its bytes pass through a relay on their way to the port, each
// replaced by what edit(index from sx's side, byte) returns.
class SxPeer {
public:
    using Edit = std::function<int(size_t index, int byte)>;

    // The receiver's result; got holds the file it wrote.
    int Transfer(const std::string& payload, std::string& got, const Edit& edit = {})
    {
        const std::string source = TempPath(), target = TempPath();
        std::ofstream(source, std::ios::binary) << payload;
        int master = -1, slave = -1;
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return -1;
        std::string device = name;
        int relayMaster = -1, relaySlave = -1;
        std::atomic<bool> stop{false};
        std::thread relay;
        if (edit) {
            char relayName[256] = {};
            if (openpty(&relayMaster, &relaySlave, relayName, nullptr, nullptr) != 0)
                return -1;
            comm::termios2::MakeRaw(slave);
            device = relayName;
            relay = std::thread([&] { Relay(slave, relayMaster, edit, stop); });
        }
        platform::MemoryProfile profile;
        platform::SetAppProfile(&profile);
        profile.WriteProfileString("Ports", "COM1", device);
        int result = -1;
        {
            SerialPort port(1);
            if (port.Open() == 0) {
                pid_t child = fork();
                if (child == 0) {
                    dup2(master, 0);
                    dup2(master, 1);
                    int null = open("/dev/null", O_WRONLY);
                    dup2(null, 2);
                    execlp("sx", "sx", "-q", source.c_str(), static_cast<char*>(nullptr));
                    _exit(127);
                }
                comm::GFMonitor monitor;
                XmodemReceiver receiver(*port.Serial(), monitor);
                result = receiver.Receive(target);
                // sx ends once its EOT is answered; one still waiting is stopped.
                int status = 0;
                for (int i = 0; i < 200 && waitpid(child, &status, WNOHANG) == 0; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (waitpid(child, &status, WNOHANG) == 0) {
                    kill(child, SIGKILL);
                    waitpid(child, &status, 0);
                }
            }
        }
        stop = true;
        if (relay.joinable())
            relay.join();
        platform::SetAppProfile(nullptr);
        for (int fd : {master, slave, relayMaster, relaySlave})
            if (fd >= 0)
                close(fd);
        got = ReadFile(target);
        std::remove(source.c_str());
        std::remove(target.c_str());
        return result;
    }

private:
    static void Relay(int sxSide, int portSide, const Edit& edit, std::atomic<bool>& stop)
    {
        size_t index = 0;
        while (!stop) {
            pollfd fds[2] = {{sxSide, POLLIN, 0}, {portSide, POLLIN, 0}};
            if (poll(fds, 2, 10) <= 0)
                continue;
            uint8_t buffer[512];
            if (fds[0].revents & POLLIN) {
                ssize_t n = read(sxSide, buffer, sizeof buffer);
                for (ssize_t i = 0; i < n; ++i)
                    buffer[i] = static_cast<uint8_t>(edit(index++, buffer[i]));
                if (n > 0 && write(portSide, buffer, static_cast<size_t>(n)) != n)
                    return;
            }
            if (fds[1].revents & POLLIN) {
                ssize_t n = read(portSide, buffer, sizeof buffer);
                if (n > 0 && write(sxSide, buffer, static_cast<size_t>(n)) != n)
                    return;
            }
        }
    }
};

bool HaveSx() { return system("command -v sx >/dev/null 2>&1") == 0; }

TEST(XmodemAgainstSx, FileArrivesIdentical)
{
    if (!HaveSx())
        GTEST_SKIP() << "sx (lrzsz) is not installed";
    const std::string payload = AllBytes(5000);
    std::string got;
    EXPECT_EQ(SxPeer().Transfer(payload, got), 0);
    ASSERT_GE(got.size(), payload.size());
    EXPECT_EQ(got.substr(0, payload.size()), payload);
    EXPECT_EQ(got.substr(payload.size()), std::string(got.size() - payload.size(), '\x1A'));
}

// Line noise turns block 2's header (byte 133 with 128-byte CRC blocks) into
// EOT: the receiver asks again instead of ending with one block.
TEST(XmodemAgainstSx, NoiseEotInPlaceOfAHeaderDoesNotCutTheFile)
{
    if (!HaveSx())
        GTEST_SKIP() << "sx (lrzsz) is not installed";
    comm::ScopedTimeScale scale(0.2);
    const std::string payload = AllBytes(5000);
    std::string got;
    EXPECT_EQ(SxPeer().Transfer(payload, got, [](size_t index, int byte) { return index == 133 ? 0x04 : byte; }), 0);
    ASSERT_GE(got.size(), payload.size());
    EXPECT_EQ(got.substr(0, payload.size()), payload);
}

// The port goes away between blocks (an adapter pulled out): the transfer
// ends at once with its own code and without a box, since the download
// command tells the loss with the port's name; the dead line costs no CPU.
TEST_F(XmodemTest, APulledSenderEndsTheTransferAtOnce)
{
    Fresh();
    sender_.payload = AllBytes(128 * 5);
    sender_.hangupBeforeBlock = 3;
    ExpectLostAtOnce();
}

// The same in every other wait of the receive steps.
struct LostCase {
    const char* name;
    std::function<void(sim::XmodemSender&)> fault;
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class XmodemLostTest : public XmodemTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(XmodemLostTest, APulledSenderEndsEveryWaitAtOnce)
{
    // At the instrument's own timing: a wait that ran on would take longer
    // than the bound for ending at once.
    comm::ScopedTimeScale instrumentTime(1.0);
    Fresh();
    sender_.payload = AllBytes(128 * 5);
    GetParam().fault(sender_);
    ExpectLostAtOnce();
}

const LostCase kLostCases[] = {
    {"InABlocksData", [](sim::XmodemSender& s) { s.hangupInBlock = 2; }},
    {"WhileABadBlockIsDiscarded",
     [](sim::XmodemSender& s) {
         s.corruptBlock = 2;
         s.corruptTimes = 1;
         s.hangupAfterCorrupt = true;
     }},
    {"AfterACan",
     [](sim::XmodemSender& s) {
         s.strayBeforeBlock = 2;
         s.stray = "\x18";
         s.hangupAfterNoise = true;
     }},
    {"AfterALoneEot",
     [](sim::XmodemSender& s) {
         s.loneEotBeforeBlock = 2;
         s.hangupAfterNoise = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Waits, XmodemLostTest, ::testing::ValuesIn(kLostCases),
                         [](const ::testing::TestParamInfo<LostCase>& info) { return std::string(info.param.name); });

void XmodemTest::ExpectLostAtOnce()
{
    ASSERT_EQ(link_.StartDownload(&monitor_), 0);
    timespec cpuBefore{}, cpuAfter{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuBefore);
    const int result = link_.RunDownload(file_);
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuAfter);
    const auto ended = std::chrono::steady_clock::now();
    EXPECT_EQ(result, comm::XM_PORT_LOST);
    EXPECT_TRUE(monitor_.HasFailed());
    EXPECT_TRUE(port_.IsLost());
    ASSERT_NE(sender_.hangupAt, std::chrono::steady_clock::time_point{});
    EXPECT_LT(ended - sender_.hangupAt, std::chrono::milliseconds(500));
    const double cpuSeconds =
        static_cast<double>(cpuAfter.tv_sec - cpuBefore.tv_sec) + (cpuAfter.tv_nsec - cpuBefore.tv_nsec) / 1e9;
    EXPECT_LT(cpuSeconds, 0.1);
    EXPECT_TRUE(prompter_.Boxes().empty());
    const auto cancelStart = std::chrono::steady_clock::now();
    link_.CancelDownload();
    EXPECT_LT(std::chrono::steady_clock::now() - cancelStart, std::chrono::milliseconds(300));
}

// A second program opens the port while a download runs: it is refused,
// and the download gets every byte meant for it.
TEST_F(XmodemTest, ASecondOpenOfThePortIsRefusedWhileTheDownloadGoesOn)
{
    Fresh();
    sender_.payload = AllBytes(128 * 6);
    SerialPort second(1);
    int secondResult = 0;
    progress_.onPump = [&] {
        if (secondResult == 0 && !progress_.bytes.empty())
            secondResult = second.Open();
    };
    ASSERT_EQ(Download(), 0);
    EXPECT_EQ(secondResult, SerialPort::OPEN_FAILED);
    EXPECT_EQ(second.GetOpenError(), EBUSY);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(ReadFile(file_), sender_.payload);
}

// A download file the computer cannot make or write is told as that, with
// its folder and the system's reason, not as a fault of the instrument.
TEST_F(XmodemTest, AFileThatCannotBeWrittenIsToldWithItsFolderAndReason)
{
    struct Case {
        const char* name;
        std::string path;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"full disk", "/dev/full", comm::XM_WRITE_FAILED,
         "The download file could not be written in the folder\n/dev\n(No space left on device)."},
        {"missing folder", "/nonexistent-j57-folder/dl", comm::XM_FILE_OPEN,
         "The download file could not be written in the folder\n/nonexistent-j57-folder\n"
         "(No such file or directory)."},
    };
    for (const auto& c : cases) {
        Fresh();
        sender_.payload = AllBytes(128 * 3);
        prompter_.Expect(platform::IDOK);
        // Not through Download(): the fixture removes its own file afterwards.
        ASSERT_EQ(link_.StartDownload(&monitor_), 0) << c.name;
        EXPECT_EQ(link_.RunDownload(c.path), c.code) << c.name;
        EXPECT_EQ(prompter_.LastText(), c.message) << c.name;
        EXPECT_TRUE(monitor_.HasFailed()) << c.name;
        link_.CancelDownload();
    }
    EXPECT_EQ(prompter_.Pending(), 0u);
}

}  // namespace

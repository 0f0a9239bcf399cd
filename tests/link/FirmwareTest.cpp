/*
 * Tests firmware image handling and the firmware upgrade against a simulated J57 and its loader.
 * The first group checks the pure functions that turn a ROM file into loader records: parsing a
 * command line, encoding calibration fields and reading calibration files. The second group sets
 * up an upgrade fixture and checks four things. An image must arrive intact. A failure before the
 * copy to flash must leave the loader so the next command is answered. A lost cable must end the
 * upgrade at once. The baud rate and the cached revision must be handled around the restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "FirmwareFile.h"
#include "GFCrc16.h"
#include "FirmwareUpdater.h"
#include "J57Instrument.h"
#include "J57Loader.h"
#include "ScriptedPrompter.h"
#include "SimFixture.h"
#include "SlmLink.h"

namespace {

// A fixed key built from the index, so every run encrypts and checks the same bytes; consecutive
// entries differ by 37 modulo 256.
firmware::Key TestKey()
{
    firmware::Key key;
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<uint8_t>(i * 37 + 11);
    return key;
}

// A ROM image with a recognisable body and block 5 erased (all 0xFF once
// both XOR steps are done).
std::vector<uint8_t> MakeRom(const firmware::Key& key)
{
    // 4096 blocks of 128 bytes each, 524288 bytes in all; upgrade tests also use it as a file that
    // passes the size check.
    std::vector<uint8_t> rom(4096 * 128);
    for (size_t i = 0; i < rom.size(); ++i)
        rom[i] = static_cast<uint8_t>((i * 131) ^ (i >> 7));
    // Each byte of block 5 is stored pre-XORed with ((i+1)&0xF0) and the key, so undoing both
    // yields 0xFF; for i = 0 the stored byte is 0xFF ^ 0 ^ key[0].
    for (int i = 0; i < 128; ++i)
        rom[5 * 128 + static_cast<size_t>(i)] = static_cast<uint8_t>(0xFF ^ ((i + 1) & 0xF0) ^ key[static_cast<size_t>(i)]);
    return rom;
}

// Writes text to a new file under /tmp and returns its path; the suffix lets callers give the file
// the extension the code under test looks for.
std::string WriteTemp(const std::string& text, const char* suffix = "")
{
    char path[] = "/tmp/fwtestXXXXXX";
    // mkstemp replaces the Xs and creates the file; only the name is needed, so the descriptor is
    // closed at once.
    close(mkstemp(path));
    std::string name = std::string(path) + suffix;
    // The rename adds the suffix after mkstemp; mkstemp needs the Xs at the end of the template.
    std::rename(path, name.c_str());
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

TEST(FirmwareFileTest, ModelCodesAndCommandLines)
{
    const std::pair<const char*, char> codes[] = {{"J05", '0'}, {"J08", '6'}, {"J17", '1'}, {"J33", '2'}, {"J46", '7'},
                                                  {"J57", '8'}, {"J59", '4'}, {"J61", '5'}, {"J68", '3'}};
    for (const auto& [model, code] : codes)
        EXPECT_EQ(firmware::ModelCode(model), code) << model;

    // A valid line has CMD=, model, serial and version joined by dashes, then blanks and -END.
    auto entry = firmware::ParseCommandLine("CMD=J57-0571-1.234          -END");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->model, "J57");
    EXPECT_EQ(entry->serial, "0571");
    EXPECT_EQ(entry->version, "1.234");
    // The name uses the model's code from the table above ('8' for J57) and the version without
    // its dot.
    EXPECT_EQ(firmware::RomImageName(entry->model, entry->version), "CV8-1234.ROM");
    // Rejected forms: a blank instead of '=', one blank too many with no dash before END, a line
    // cut short and an empty line.
    for (const char* bad : {"CMD J57-0571-1.234          -END", "CMD=J57-0571-1.234           END", "CMD=J57", ""})
        EXPECT_FALSE(firmware::ParseCommandLine(bad)) << bad;
}

TEST(FirmwareFileTest, LoaderRecords)
{
    const auto key = TestKey();
    const auto rom = MakeRom(key);
    auto record = [&](int b) { return firmware::LoaderRecord(b, rom.data() + b * 128, key); };
    // Blocks 3712 to 3839 yield no record and are never sent; the upgrade test's 3968 records are
    // 4096 minus these 128.
    for (int b : {3712, 3800, 3839})
        EXPECT_TRUE(record(b).empty()) << b;
    const auto r3841 = record(3841);
    // 133 bytes: the letter, three header bytes, 128 data bytes and one checksum byte.
    ASSERT_EQ(r3841.size(), 133u);
    EXPECT_EQ(r3841[0], 'R');
    EXPECT_EQ((std::vector<int>{r3841[1], r3841[2], r3841[3]}), (std::vector<int>{0, 128, 128}));
    const auto r300 = record(300);  // page 2, address 150 % 64 + 64, even
    EXPECT_EQ((std::vector<int>{r300[1], r300[2], r300[3]}), (std::vector<int>{2, 86, 0}));
    // The erased block 5 becomes a short 'E' record of five bytes instead of a full data record.
    const auto erased = record(5);
    ASSERT_EQ(erased.size(), 5u);
    EXPECT_EQ(erased[0], 'E');
    // Both record kinds carry a checksum that makes the bytes after the letter add to zero modulo
    // 256.
    for (const auto& r : {r3841, erased}) {
        unsigned sum = 0;
        for (size_t i = 1; i < r.size(); ++i)
            sum += r[i];
        EXPECT_EQ(sum & 0xFF, 0u);
    }
}

TEST(FirmwareFileTest, CalibrationFieldEncodings)
{
    // Levels are two bytes, high byte first, in steps of 1/256: -0.5 is -128, which is 0xFF80 as a
    // 16-bit value, and 3.75 is 960, which is 0x03C0.
    uint8_t p[2];
    firmware::SetLevel(p, -0.5);
    EXPECT_EQ((std::vector<int>{p[0], p[1]}), (std::vector<int>{255, 128}));
    EXPECT_DOUBLE_EQ(firmware::GetLevel(p), -0.5);
    firmware::SetLevel(p, 3.75);
    EXPECT_EQ((std::vector<int>{p[0], p[1]}), (std::vector<int>{3, 192}));
    // 6 dB and 10 dB are both expected to encode to the same value, 32690.
    for (double dB : {6.0, 10.0}) {
        firmware::SetGain(p, dB);
        EXPECT_EQ(p[0] << 8 | p[1], 32690) << dB;
    }
    firmware::CalibrationValues v;
    v.channelWeightOffset = 1.0 + 3.0 / 256;  // low byte 3: its lowest bit is cleared
    uint8_t block[63] = {};
    firmware::ApplyCalibration(block, v);
    // The weight offset goes to both offsets 42 and 11, each with the same lowest-bit-cleared low
    // byte.
    EXPECT_EQ(block[42], 2);
    EXPECT_EQ(block[11], 2);
}

TEST(FirmwareFileTest, CalibrationFiles)
{
    // Keywords are matched without regard to case, surrounding blanks and blank lines are skipped,
    // and an unknown keyword such as COMMENT is ignored.
    const std::string good = "version 2\n  caloffset -0.5 \n\nBIAS_OS 1.25\nTEMPOFFSET 0\nHIGHDYNRANGEOS 10\n"
                             "CHANWGHTOS 0.5\nCOMMENT ignored\n";
    const std::string path = WriteTemp(good, ".cbk");
    firmware::CalibrationValues v;
    std::string message;
    ASSERT_TRUE(firmware::ReadCalibrationFile(path, v, message)) << message;
    EXPECT_EQ(v.version, 2);
    EXPECT_DOUBLE_EQ(v.calOffset, -0.5);
    EXPECT_DOUBLE_EQ(v.highDynRangeOffset, 10);

    // A keyword with no value is an invalid parameter. A required keyword left out, here BIAS_OS,
    // is a missing parameter. Each message ends with the file's path.
    const struct {
        std::string text;
        std::string message;
    } bad[] = {
        {"VERSION 2\nCALOFFSET\n", "Invalid parameter CALOFFSET in Calibration File "},
        {"VERSION 2\nCALOFFSET 1\n", "Missing parameter BIAS_OS in Calibration File "},
    };
    for (const auto& b : bad) {
        std::ofstream(path, std::ios::binary) << b.text;
        EXPECT_FALSE(firmware::ReadCalibrationFile(path, v, message));
        EXPECT_EQ(message, b.message + path);
    }
    // Once the file is gone, reading it fails with its own message instead of a parse error.
    std::remove(path.c_str());
    EXPECT_FALSE(firmware::ReadCalibrationFile(path, v, message));
    EXPECT_EQ(message, "Could not open Calibration File " + path);
}

// The window as the sequences see it.
struct FakeUi : FirmwareUi {
    // Every status text is kept in order, so tests can search the whole history or look at the
    // last entry.
    void SetStatus(const std::string& text) override { status.push_back(text); }
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int p) override { position = p; }
    void StepProgress() override { ++position; }
    void EnableWindow(bool on) override { enabled = on; }
    void Pump() override {}
    bool IsCancelled() const override { return cancelled; }
    // Cancel only sets the flag, so a test can tell whether the updater cancelled on its own,
    // which it must not do when it stops for a fault.
    void Cancel() override { cancelled = true; }
    std::vector<std::string> status;
    int position = 0;
    bool enabled = true;
    bool cancelled = false;
};

class FirmwareUpdateTest : public SimFixture {
protected:
    FirmwareUpdateTest()
    {
        // The loader needs the same key as the updater to decrypt records; it is installed on the
        // simulator before any test sends a command.
        loader_.key = key_;
        loader_.Install(sim_);
        std::string bytes(rom_.begin(), rom_.end());
        romPath_ = WriteTemp(bytes, ".ROM");
    }
    ~FirmwareUpdateTest() override { std::remove(romPath_.c_str()); }

    bool ImageMatches()
    {
        // Compares every block the upgrade sends with the loader's image, skipping 3712 to 3839
        // because no records are sent for them.
        for (size_t b = 0; b < 4096; ++b)
            if ((b < 3712 || b > 3839) &&
                !std::equal(rom_.begin() + b * 128, rom_.begin() + b * 128 + 128, loader_.image.begin() + b * 128))
                return false;
        return true;
    }

    // Members initialise in declaration order: key_ must come before rom_, which is built from it,
    // and link_ and ui_ before updater_, which takes them.
    firmware::Key key_ = TestKey();
    std::vector<uint8_t> rom_ = MakeRom(key_);
    std::string romPath_;
    sim::J57Instrument j57_{sim_};
    sim::J57Loader loader_;
    SlmLink link_{&port_};
    FakeUi ui_;
    FirmwareUpdater updater_{&link_, ui_, key_};
    testsupport::ScriptedPrompter prompter_;
};

TEST_F(FirmwareUpdateTest, FullUpgradeArrivesAsTheImage)
{
    // A single refusal of record 100 must be resent and show as one retry in the status, not stop
    // the upgrade.
    loader_.refuseRecord = 100;  // answered 'N' once: sent again
    ASSERT_TRUE(updater_.Upgrade(romPath_, "1.234"));
    EXPECT_EQ(loader_.version, "1.234");
    EXPECT_EQ(loader_.records.size(), 3968u);
    EXPECT_TRUE(ImageMatches());
    EXPECT_EQ(loader_.records[5].letter, 'E');
    // Index 3713 is block 3841: the 128 skipped blocks shift every later block down by 128.
    const auto& r3841 = loader_.records[3713];
    EXPECT_EQ((std::vector<int>{r3841.page, r3841.address, r3841.half}), (std::vector<int>{0, 128, 128}));
    EXPECT_TRUE(loader_.rebooted);
    EXPECT_EQ(ui_.status.back(), "Successful!  Rebooting instrument...");
    EXPECT_NE(std::find(ui_.status.begin(), ui_.status.end(), "Block 4096 of 4096 (1 Retries)"), ui_.status.end());
    EXPECT_TRUE(ui_.enabled);
    EXPECT_TRUE(prompter_.Boxes().empty());
}

// A failure before the copy to flash sends the loader its abort, so that the
// instrument answers the next command at once instead of after the loader's
// own time-out; the message says what failed.
TEST_F(FirmwareUpdateTest, FailuresBeforeTheCopyLeaveTheLoaderAndTheNextCommandIsAnswered)
{
    struct Case {
        const char* name;
        std::function<void(sim::J57Loader&)> fault;
        const char* message;
    };
    const Case cases[] = {
        {"checksum", [](sim::J57Loader& l) { l.badChecksum = true; },
         "The firmware image was not accepted (checksum error). The instrument keeps its old firmware."},
        {"erase refused", [](sim::J57Loader& l) { l.refuseErase = true; },
         "The instrument could not erase its flash memory. The instrument keeps its old firmware."},
    };
    for (const auto& c : cases) {
        // Each case waits until the previous upgrade has left the simulator's session before the
        // loader is replaced.
        ASSERT_TRUE(Eventually([this] { return !sim_.InSession(); }));
        // Assigning a fresh loader clears every fault flag and the recorded image, so the key must
        // be set again.
        loader_ = sim::J57Loader();
        loader_.key = key_;
        c.fault(loader_);
        ui_ = FakeUi();
        prompter_.Expect(c.message, platform::IDOK);
        EXPECT_FALSE(updater_.Upgrade(romPath_, "1.234")) << c.name;
        EXPECT_FALSE(ui_.cancelled) << c.name;
        EXPECT_EQ(prompter_.LastText(), c.message) << c.name;
        EXPECT_TRUE(ui_.enabled) << c.name;
        EXPECT_TRUE(Eventually([this] { return loader_.aborted; })) << c.name;
        std::string reply;
        // An immediate, successful answer to this command shows that the loader was left rather
        // than timing out on its own.
        EXPECT_EQ(link_.SendCommand("R1", &reply, 25, 2), 0) << c.name;
        EXPECT_FALSE(loader_.rebooted) << c.name;
    }
}

// Six answers other than 'A' in a row stop the upgrade: not as a Cancel the
// user never pressed, but with a message that says why and that the old
// firmware stays; the loader is left and the next command is answered.
TEST_F(FirmwareUpdateTest, SixRefusalsInARowStopWithTheirReason)
{
    struct Case {
        const char* name;
        bool silent;
        const char* message;
    };
    const Case cases[] = {
        {"refused", false,
         "The J57 refused block 7 of the firmware image six times in a row.\n"
         "The upgrade stopped; the J57 keeps its old firmware."},
        {"silent", true,
         "The J57 did not answer block 7 of the firmware image six times in a row.\n"
         "The upgrade stopped; the J57 keeps its old firmware."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Eventually([this] { return !sim_.InSession(); }));
        loader_ = sim::J57Loader();
        loader_.key = key_;
        loader_.refuseRecord = 7;
        loader_.refuseAlways = true;
        loader_.refuseSilently = c.silent;
        ui_ = FakeUi();
        prompter_.Expect(c.message, platform::IDOK);
        EXPECT_FALSE(updater_.Upgrade(romPath_, "1.234")) << c.name;
        EXPECT_FALSE(ui_.cancelled) << c.name;
        EXPECT_EQ(std::find(ui_.status.begin(), ui_.status.end(), "Cancelled..."), ui_.status.end()) << c.name;
        EXPECT_EQ(prompter_.LastText(), c.message) << c.name;
        // Records 0 to 6 are accepted; record 7 is refused every time and never added.
        EXPECT_EQ(loader_.records.size(), 7u) << c.name;
        EXPECT_TRUE(Eventually([this] { return loader_.aborted; })) << c.name;
        std::string reply;
        EXPECT_EQ(link_.SendCommand("R1", &reply, 25, 2), 0) << c.name;
    }
}

// The loader leaves only on the whole escape. Sent and followed at once by
// the next command, whose first step flushes the port's output, the escape
// must have left the port first: the loader is left and the command is
// answered.
TEST_F(FirmwareUpdateTest, TheEscapeLeavesThePortBeforeTheNextCommand)
{
    // Pacing at 9600 baud keeps the escape in the port's output for a while. Making a flush
    // discard unsent bytes means the next command's flush would cut a late escape short.
    sim_.PaceAt(9600);
    sim_.SetFlushLosesOutput(true);
    loader_.wholeEscape = true;
    // Refusing record 0 every time stops the upgrade before any block is accepted, so the escape
    // is sent straight away.
    loader_.refuseRecord = 0;
    loader_.refuseAlways = true;
    prompter_.Expect("refused block 0", platform::IDOK);
    EXPECT_FALSE(updater_.Upgrade(romPath_, "1.234"));
    std::string reply;
    EXPECT_EQ(link_.SendCommand("R1", &reply, 25, 2), 0);
    EXPECT_TRUE(loader_.aborted);
}

TEST_F(FirmwareUpdateTest, AFailedCopyKeepsTheFlashMessage)
{
    // Five failed copies are more than the updater retries, so the flash error box appears; the
    // loader is not aborted, because the copy had already begun.
    loader_.failedCopies = 5;
    prompter_.Expect("Error copying flash ROM.  Contact Morvek Audio technical support.", platform::IDOK);
    EXPECT_FALSE(updater_.Upgrade(romPath_, "1.234"));
    EXPECT_FALSE(ui_.cancelled);
    EXPECT_FALSE(loader_.aborted);
}

// The cable pulled during the upgrade: the updater's waits and retries end
// at once. Lost before the copy to flash, the old firmware stays and the loss
// is told by the command (no box here); lost during the copy, the flash
// message stands.
class FirmwareLostTest : public FirmwareUpdateTest {
protected:
    void ExpectEndsAtOnce(const char* message)
    {
        // A null message means no box is expected; the loss is reported only by the updater's
        // result.
        if (message)
            prompter_.Expect(message, platform::IDOK);
        EXPECT_FALSE(updater_.Upgrade(romPath_, "1.234"));
        const auto returned = std::chrono::steady_clock::now();
        // hangupAt stays default-constructed unless the loader actually dropped the line, so this
        // checks that the hangup happened before timing from it.
        ASSERT_NE(loader_.hangupAt, std::chrono::steady_clock::time_point{});
        // The updater must return within 500 ms of the hangup instead of waiting out its time-outs
        // and retries.
        EXPECT_LT(returned - loader_.hangupAt, std::chrono::milliseconds(500));
        EXPECT_TRUE(port_.IsLost());
        EXPECT_EQ(prompter_.Pending(), 0u);
        EXPECT_EQ(prompter_.Boxes().size(), message ? 1u : 0u);
        EXPECT_TRUE(ui_.enabled);
    }
};

TEST_F(FirmwareLostTest, DuringTheImage)
{
    loader_.hangupAtRecord = 100;
    ExpectEndsAtOnce(nullptr);
    // Blocks 0 to 99 arrived before the line went at record 100.
    EXPECT_EQ(loader_.records.size(), 100u);
}

TEST_F(FirmwareLostTest, DuringTheCopyToFlash)
{
    loader_.hangupInCopy = true;
    ExpectEndsAtOnce("Error copying flash ROM.  Contact Morvek Audio technical support.");
}

TEST_F(FirmwareUpdateTest, FailedCopyIsRetried)
{
    // One failed copy is within the retry limit: the upgrade succeeds and reports the retry in the
    // status.
    loader_.failedCopies = 1;
    EXPECT_TRUE(updater_.Upgrade(romPath_, "1.234"));
    EXPECT_NE(std::find(ui_.status.begin(), ui_.status.end(), "Error copying flash - retrying..."), ui_.status.end());
}

TEST_F(FirmwareUpdateTest, AWrongSizedImageIsRefusedBeforeAnythingIsSent)
{
    // 1000 bytes is not 4096 blocks of 128, so the size check rejects the file before anything is
    // sent.
    std::ofstream(romPath_, std::ios::binary) << std::string(1000, 'x');
    prompter_.Expect("is not a valid firmware image", platform::IDOK);
    EXPECT_FALSE(updater_.Upgrade(romPath_, "1.234"));
    EXPECT_TRUE(sim_.Received().empty());
}

// After the restart the instrument runs other firmware: its revision is
// read again as soon as it answers, and the end of the upgrade names it with
// the bar at its end. Without an answer the revision stays unknown (the
// stores refuse) and the user is told to connect again.
TEST_F(FirmwareUpdateTest, AfterTheRestartTheRevisionIsReadAgain)
{
    struct Case {
        const char* name;
        std::function<void()> restart;
        const char* message;
        std::string revision;
    };
    const Case cases[] = {
        {"answers", [this] { j57_.revision = "3.117"; },
         "The firmware upgrade is complete.\nThe J57 now reports firmware revision 3.117.", "3.117"},
        {"silent", [this] { sim_.SilenceNext(1000); },
         "The firmware upgrade is complete, but the J57 did not report its firmware revision.\n"
         "Please connect to the J57 again.",
         ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Eventually([this] { return !sim_.InSession(); }));
        // Silencing is reset before each case, because the silent case leaves the simulator
        // unanswering.
        sim_.SilenceNext(0);
        j57_.revision = "3.111";
        // Reading the revision first fills the link's cache, so the test can see it replaced or
        // cleared after the restart.
        ASSERT_EQ(link_.GetFirmwareRevision(), "3.111");
        loader_ = sim::J57Loader();
        loader_.key = key_;
        loader_.onRestart = c.restart;
        ui_ = FakeUi();
        prompter_.Expect(c.message, platform::IDOK);
        EXPECT_TRUE(updater_.Start(false, romPath_, "1.234", {})) << c.name;
        EXPECT_EQ(prompter_.LastText(), c.message) << c.name;
        EXPECT_EQ(link_.GetCachedFirmwareRevision(), c.revision) << c.name;
        EXPECT_EQ(link_.IsFirmwareVersionKnown(), !c.revision.empty()) << c.name;
        // The bar must reach its end in both cases, including when the revision could not be read.
        EXPECT_EQ(ui_.position, FirmwareUpdater::kProgressEnd) << c.name;
    }
}

TEST_F(FirmwareUpdateTest, FastLinkIsLoweredTo57600AndRestored)
{
    ASSERT_EQ(port_.SetBaud(115200), 0);
    prompter_.Expect("The J57 now reports firmware revision", platform::IDOK);
    ASSERT_TRUE(updater_.Start(false, romPath_, "1.234", {}));
    std::vector<std::string> rateCommands;
    for (const auto& command : sim_.Commands())
        if (command.rfind("S2283,", 0) == 0)
            rateCommands.push_back(command);
    // The upgrade sends S2283,6 before loading and S2283,7 afterwards, and the port returns to
    // 115200.
    EXPECT_EQ(rateCommands, (std::vector<std::string>{"S2283,6", "S2283,7"}));
    EXPECT_EQ(port_.GetBaud(), 115200);
    EXPECT_EQ(ui_.status.front(), "Temporarily reducing Baud rate to 57600...");
}

TEST_F(FirmwareUpdateTest, At19200TheLinkIsNotLoweredButConnectedAgain)
{
    ASSERT_EQ(port_.SetBaud(19200), 0);
    prompter_.Expect("The J57 now reports firmware revision", platform::IDOK);
    ASSERT_TRUE(updater_.Start(false, romPath_, "1.234", {}));
    std::vector<std::string> rateCommands;
    for (const auto& command : sim_.Commands())
        if (command.rfind("S2283,", 0) == 0)
            rateCommands.push_back(command);
    // At 19200 only S2283,4 is sent, and the port stays at 19200.
    EXPECT_EQ(rateCommands, std::vector<std::string>{"S2283,4"});
    EXPECT_EQ(port_.GetBaud(), 19200);
}

TEST_F(FirmwareUpdateTest, CalibrationRestoreWritesTheFields)
{
    // Preset bytes 100+i show which bytes the restore changes and which it leaves.
    for (size_t i = 0; i < 63; ++i)
        loader_.calBlock[i] = static_cast<uint8_t>(100 + i);
    firmware::CalibrationValues v;
    v.calOffset = -0.5;
    v.highDynRangeOffset = 10;
    prompter_.Expect("Basic Calibration data was installed.", platform::IDOK);
    ASSERT_TRUE(updater_.RestoreCalibration(v));
    const std::string& w = loader_.calWritten;
    // 65 bytes: a leading byte, the 62 block bytes at offsets 1 to 62, and a CRC high byte first
    // at 63 and 64.
    ASSERT_EQ(w.size(), 65u);
    auto byte = [&](size_t i) { return static_cast<uint8_t>(w[i]); };
    EXPECT_EQ((std::vector<int>{byte(1), byte(3), byte(4), byte(9), byte(10), byte(11), byte(12)}),
              (std::vector<int>{1, 255, 128, 1, 0, 2, 0}));
    EXPECT_EQ(byte(39) << 8 | byte(40), 32690);
    EXPECT_EQ(byte(20), 120);  // untouched
    // The outer CRC covers the 62 block bytes starting at offset 1, with 0xCA53 as the starting
    // value.
    uint16_t crc = GFCrc16::CalculateBlock(w.data() + 1, 62, 0xCA53);
    EXPECT_EQ(byte(63) << 8 | byte(64), crc);
}

// The verdict on the restored block comes a while after the answer to its
// last packet, once the instrument has checked the whole block.
TEST_F(FirmwareUpdateTest, CalibrationRestoreWaitsForTheVerdict)
{
    loader_.calReceiver.verdictDelayMs = 50;
    prompter_.Expect("Basic Calibration data was installed.", platform::IDOK);
    EXPECT_TRUE(updater_.RestoreCalibration({}));
    EXPECT_EQ(loader_.calWritten.size(), 65u);
}

TEST_F(FirmwareUpdateTest, CalibrationCrcFaults)
{
    // A bad inner CRC in the read block is only a warning: the restore goes on and succeeds.
    loader_.badInnerCrc = true;
    prompter_.Expect("Basic Calibration data was installed.", platform::IDOK);
    EXPECT_TRUE(updater_.RestoreCalibration({}));
    EXPECT_NE(std::find(ui_.status.begin(), ui_.status.end(), "CRC mismatch - using anyway"), ui_.status.end());

    loader_.badInnerCrc = false;
    // A bad outer CRC means the original block could not be read, and the restore fails with that
    // message.
    loader_.badOuterCrc = true;
    prompter_.Expect("Failure to read original Cal Block, check connections", platform::IDOK);
    EXPECT_FALSE(updater_.RestoreCalibration({}));
}

}  // namespace

// A transfer that ends with a single EOT is taken only for a whole
// measurement: the receiver translates the received file and that file
// without its last block (a temporary file). Whatever the checks find, they
// leave no file open and no temporary file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DownloadFileBuilder.h"
#include "DownloadMonitor.h"
#include "J57Instrument.h"
#include "J57Measurement.h"
#include "J57Xmodem.h"
#include "OpenDescriptors.h"
#include "ScriptedPrompter.h"
#include "SimFixture.h"
#include "SlmLink.h"
#include "WholeMeasurement.h"

using testsupport::NewDescriptors;
using testsupport::OpenDescriptors;

namespace {

// The system temporary folder of this process is a folder of the test's own
// while it lives, so that whatever the checks leave there is seen.
class OwnTempFolder {
public:
    OwnTempFolder()
    {
        if (const char* dir = std::getenv("TMPDIR"))
            previous_ = dir;
        ::setenv("TMPDIR", folder_.Path().c_str(), 1);
    }
    ~OwnTempFolder()
    {
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    OwnTempFolder(const OwnTempFolder&) = delete;
    OwnTempFolder& operator=(const OwnTempFolder&) = delete;

    const fixtures::TempFolder& Folder() const { return folder_; }
    // The names of the files in the folder, but for those named.
    std::vector<std::string> OtherFiles(const std::vector<std::string>& known) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            const std::string name = entry.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end())
                names.push_back(name);
        }
        return names;
    }

private:
    fixtures::TempFolder folder_;
    std::optional<std::string> previous_;
};

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The bytes as the sender delivers them: padded with 0x1A to whole blocks.
std::string PaddedToBlocks(const std::string& bytes, size_t block)
{
    return bytes + std::string((block - bytes.size() % block) % block, '\x1a');
}

// A LOG measurement whose R 106 line lies in its last 1K block: without that
// block the library cannot even start on it.
fixtures::J57Measurement LogWithR106InTheLast1kBlock()
{
    const fixtures::J57Measurement m = fixtures::BuildJ57Measurement(2, 1500);
    EXPECT_GE(m.r106At, PaddedToBlocks(m.bytes, 1024).size() - 1024);
    return m;
}

// The files of the checks, straight from the disk, many times over: a file
// the library cannot start on, and one whose records fail, come each as the
// received file and as the file without its last block.
TEST(WholeMeasurementCheck, LeavesNoFileOpenAndNoTemporaryFile)
{
    OwnTempFolder temp;
    const fixtures::J57Measurement m = LogWithR106InTheLast1kBlock();
    const std::string padded = PaddedToBlocks(m.bytes, 128);
    const struct {
        const char* name;
        std::string bytes;  // empty: no file
        long lastBlock;
        bool whole;
    } files[] = {
        {"whole, R 106 in the last 1K block", PaddedToBlocks(m.bytes, 1024), 1024, true},
        {"whole, R 106 before the last block", padded, 128, true},
        {"cut before its R 106 line", m.bytes.substr(0, m.r106At), 128, false},
        {"without its last block", padded.substr(0, padded.size() - 128), 128, false},
        {"without its end record", m.bytes.substr(0, m.bytes.size() - 1), 128, false},
        {"a block more after the end record", padded + std::string(128, '\x1a'), 128, false},
        {"missing", std::string(), 128, false},
    };
    for (const auto& f : files) {
        const std::vector<std::string> before = OpenDescriptors();
        const std::string name = "received.slmdl";
        const std::string path = f.bytes.empty() ? temp.Folder().Path() + "/missing.slmdl"
                                                 : temp.Folder().Write(name, f.bytes);
        for (int round = 0; round < 50; ++round)
            ASSERT_EQ(IsWholeJ57Measurement(path, f.lastBlock), f.whole) << f.name;
        const std::vector<std::string> after = OpenDescriptors();
        EXPECT_EQ(after.size(), before.size()) << f.name << " left open: " << NewDescriptors(before, after);
        EXPECT_EQ(Joined(temp.OtherFiles({name})), "") << f.name;
    }
}

// The sender outlives the simulator's thread that runs its session: a base
// made before the simulator and undone after it.
struct SingleEotSender {
    sim::XmodemSender sender_;
};

class SingleEotTransferTest : protected SingleEotSender, public SimFixture {
protected:
    // A transfer of the payload in blocks of 128 bytes or 1K, cut after that
    // many blocks (all when negative), and its result.
    int Transfer(const std::string& payload, bool use1k, int blocks)
    {
        EXPECT_TRUE(Eventually([this] { return !sim_.InSession(); }));
        sender_ = sim::XmodemSender();
        sender_.singleEot = true;
        sender_.payload = payload;
        sender_.use1k = use1k;
        sender_.endAfterBlocks = blocks;
        sender_.Install(sim_);
        DownloadMonitor monitor(nullptr);  // no window: a refusal shows no box
        int result = link_.StartDownload(&monitor);
        if (result == 0)
            result = link_.RunDownload(file_);
        link_.CancelDownload();
        return result;
    }

    OwnTempFolder temp_;
    const std::string name_ = "received.slmdl";
    const std::string file_ = temp_.Folder().Path() + "/" + name_;
    sim::J57Instrument j57_{sim_};
    SlmLink link_{&port_};
    testsupport::ScriptedPrompter prompter_;  // fails the test on any box
};

// Refused transfers of a cut LOG measurement and accepted ones of the whole
// measurement, several of each, whether the library fails to start on the
// file it checks or fails in its records: the program holds as many files as
// before, and the temporary folder holds the received file only.
TEST_F(SingleEotTransferTest, RefusedAndAcceptedTransfersLeaveNoFileBehind)
{
    // Only lone EOTs end these transfers: their waits for a repeat may be
    // short, the sender never answers them.
    comm::ScopedTimeScale shortWaits(0.2, 0.1);
    const fixtures::J57Measurement m = LogWithR106InTheLast1kBlock();
    const int blocks = static_cast<int>(PaddedToBlocks(m.bytes, 128).size() / 128);
    const struct {
        const char* name;
        bool use1k;
        int blocks;
        int code;
    } cases[] = {
        {"refused: cut before its R 106 line", false, static_cast<int>(m.r106At / 128), comm::XM_TIMEOUT},
        {"refused: without its last block", false, blocks - 1, comm::XM_TIMEOUT},
        {"accepted: R 106 in the last 1K block", true, -1, 0},
        {"accepted: R 106 before the last block", false, -1, 0},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> before = OpenDescriptors();
        for (int round = 1; round <= 3; ++round)
            EXPECT_EQ(Transfer(m.bytes, c.use1k, c.blocks), c.code) << c.name << ", transfer " << round;
        std::vector<std::string> after;
        Eventually([&] {
            after = OpenDescriptors();
            return after.size() == before.size();
        });
        EXPECT_EQ(after.size(), before.size()) << c.name << " left open: " << NewDescriptors(before, after);
        EXPECT_EQ(Joined(temp_.OtherFiles({name_})), "") << c.name;
    }
}

}  // namespace

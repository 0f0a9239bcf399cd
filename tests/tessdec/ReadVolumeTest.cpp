// What a translation reads from the disk: spectrum blocks whose events lie
// far from them cost no more reading than the file holds, whichever way the
// file lays them out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RecordFixture.h"

using namespace tessdec_test;

namespace {

// Bytes the process has read through system calls so far.
long long BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

enum class Layout { EventsFarBeforeBlocks, EventsNextToBlocks, BlocksWithoutEvents };

struct Case {
    const char* name;
    Layout layout;
};

constexpr unsigned kEventRecord = 1, kThStream = 7, kEventBlock = 129;
constexpr uint16_t kEventSpectrumKind = 11;
constexpr int kEvents = 200;
// Longer than the reader's 64 KiB buffer.
constexpr size_t kStreamBytes = 100 * 1024;

std::string File(Layout layout) {
    const auto event = [](int k) { return fixtures::BodyBuilder().BcdDate(10, 3, 3).BcdTime(12, k / 60, k % 60).PadTo(40); };
    const auto block = [](int k) { return fixtures::BodyBuilder().U16(static_cast<unsigned>(k)).PadTo(140); };
    std::string levels;
    while (levels.size() < kStreamBytes) levels += std::string{'\x50', '\x40'};
    levels += '\0';
    FileParams params;
    params.modeLine = "LOG";
    return MakeFile(params, [&](fixtures::DownloadFileBuilder& f) {
        switch (layout) {
        case Layout::EventsFarBeforeBlocks:
            for (int k = 1; k <= kEvents; ++k) f.Record(kEventRecord, event(k));
            f.Stream(kThStream, levels);
            for (int k = 1; k <= kEvents; ++k) f.Record(kEventBlock, block(k));
            break;
        case Layout::EventsNextToBlocks:
            for (int k = 1; k <= kEvents; ++k) f.Record(kEventRecord, event(k)).Record(kEventBlock, block(k));
            f.Stream(kThStream, levels);
            break;
        case Layout::BlocksWithoutEvents:
            f.Record(kEventRecord, event(1));
            for (int k = 1; k <= kEvents; ++k) f.Record(kEventBlock, block(kEvents + k));
            f.Stream(kThStream, levels);
            break;
        }
    });
}

class ReadVolumeTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadVolumeTest, LookUpsReadTheFileAboutOnce) {
    ASSERT_GE(BytesReadByProcess(), 0) << "the system counts the bytes a process reads";
    fixtures::TempFolder dir;
    const std::string bytes = File(GetParam().layout);
    const std::string path = dir.Write("lookups.slmdl", bytes);
    const long long before = BytesReadByProcess();
    const std::vector<WalkStep> steps = Walk(path, nullptr, 100000);
    const long long read = BytesReadByProcess() - before;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().status, TESSDEC_END_OF_DATA);
    int spectra = 0;
    for (const WalkStep& s : steps)
        if (s.status >= 0 && U16At(s.record, 0) == kEventSpectrumKind) ++spectra;
    EXPECT_EQ(spectra, kEvents);
    // The start reads the header and looks for the trailer through the
    // file, a look-up that misses walks to the end once, and the translation
    // reads the file: four times the file at most. A window read anew for
    // each look-up would be a hundred times the file.
    EXPECT_LE(read, static_cast<long long>(4 * bytes.size())) << read << " bytes read for a file of " << bytes.size();
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadVolumeTest,
                         ::testing::Values(Case{"EventsFarBeforeBlocks", Layout::EventsFarBeforeBlocks},
                                           Case{"EventsNextToBlocks", Layout::EventsNextToBlocks},
                                           Case{"BlocksWithoutEvents", Layout::BlocksWithoutEvents}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

// Every file the library opens is closed again, whatever a call returns. The
// information calls close theirs before they return. A translation keeps its
// file from a start that succeeded until the end of data, a failure or a stop;
// after a failure, as after the end, the library keeps no pointer to the
// caller's work buffer either, so the caller may free it without a stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DownloadFileBuilder.h"
#include "J57Fixture.h"
#include "OpenDescriptors.h"
#include "TessdecTestSupport.h"

using fixtures::BodyBuilder;
using fixtures::DownloadFileBuilder;
using fixtures::HeaderSpec;
using fixtures::TempFolder;
using testsupport::NewDescriptors;
using testsupport::OpenDescriptors;
using namespace tessdec_test;

namespace {

DownloadFileBuilder WithJ57Trailer(DownloadFileBuilder f) { return f.J57Trailer("09Mar2003", "14:05:30", "0.0"); }

std::string WithoutTrailerLines() { return Records(DownloadFileBuilder().Header(HeaderSpec{})).End().Bytes(); }

std::string AnotherModels() {
    HeaderSpec j61;
    j61.model = 61;
    DownloadFileBuilder f;
    f.Header(j61).Q(5, "Quarry").Q(157, "12").R(1, "Morvek-Audio Model J61").R(6, " 09Mar2003 14:05:30");
    return f.End().Bytes();
}

std::string WithAFailingRecord() {
    DownloadFileBuilder f;
    f.Header(HeaderSpec{}).Record(3, BodyBuilder().PadTo(6201));
    return WithJ57Trailer(f).End().Bytes();
}

// What a translation on a buffer of its own gives: the start's status and,
// after a start that succeeded, the status that ended the walk. The buffer
// goes at the end without a stop.
struct Translation {
    int32_t start;
    int32_t last;
};

Translation TranslateWithoutStop(const std::string& path) {
    Buffers b;
    Translation t{CV_StartTranslate(path.c_str(), b.work.data()), 0};
    for (int call = 0; call < 1000 && t.start >= 0 && t.last >= 0; ++call)
        t.last = CV_TranslateNextRec(b.record.data(), b.work.data());
    return t;
}

class ReleaseTest : public ::testing::Test {
protected:
    // A path of bytes characters in the folder.
    std::string PathOfLength(size_t bytes) const {
        const std::string folder = dir.Path() + "/";
        return folder + std::string(bytes - folder.size(), 'x');
    }

    TempFolder dir;
    const std::string good = dir.Write("good.slmdl", J57AllFramings().Bytes());
};

// Each bad file through every export that opens a file, a hundred times: as
// many files are open afterwards as before.
TEST_F(ReleaseTest, EveryExportOnABadFileLeavesNoFileOpen) {
    const std::string header = DownloadFileBuilder().Header(HeaderSpec{}).Bytes();
    const struct {
        const char* name;
        bool exists;
        std::string bytes;
        Translation translation;
    } files[] = {
        {"missing", false, "", {-302, 0}},
        {"empty", true, "", {-314, 0}},
        {"cut in the header", true, header.substr(0, header.size() / 2), {-310, 0}},
        {"without trailer lines", true, WithoutTrailerLines(), {-310, 0}},
        {"without an end record", true, WithJ57Trailer(Records(DownloadFileBuilder().Header(HeaderSpec{}))).Bytes(),
         {0, -312}},
        {"with a record that fails to translate", true, WithAFailingRecord(), {0, -312}},
        {"another model's", true, AnotherModels(), {0, -318}},
    };
    for (const auto& f : files) {
        const std::string path = f.exists ? dir.Write("bad.slmdl", f.bytes) : dir.Path() + "/missing.slmdl";
        const std::vector<std::string> before = OpenDescriptors();
        for (int round = 0; round < 100; ++round) {
            Buffers b;
            uint32_t counts[TESSDEC_COUNT_FIELDS];
            uint16_t model = 0;
            char serial[TESSDEC_SERIAL_SIZE];
            float version = 0;
            int16_t site = 0;
            std::vector<uint8_t> header(TESSDEC_HEADER_BLOCK_SIZE);
            CV_GetRecordCount(path.c_str(), b.work.data(), counts, b.record.data());
            CV_ReadFileSN(path.c_str(), b.work.data(), &model, serial, &version);
            CV_ReadSiteNum(path.c_str(), b.work.data(), &site);
            CV_ReadFileHeader(path.c_str(), b.work.data(), header.data());
            const Translation t = TranslateWithoutStop(path);
            ASSERT_EQ(t.start, f.translation.start) << f.name;
            ASSERT_EQ(t.last, f.translation.last) << f.name;
        }
        const std::vector<std::string> after = OpenDescriptors();
        EXPECT_EQ(after.size(), before.size()) << f.name << " left open: " << NewDescriptors(before, after);
    }
    CV_StopTranslate();
}

// A failed start or record: the call has closed its file and forgotten the
// buffer, so the caller frees it, a stop touches nothing of it (the sanitizer
// build watches), and a new translation on a new buffer runs to its end.
TEST_F(ReleaseTest, AfterAFailureTheCallerFreesItsBufferAndStopsSafely) {
    const std::string missing = dir.Path() + "/missing.slmdl";
    const std::string empty = dir.Write("empty.slmdl", "");
    const std::string noTrailer = dir.Write("trailer.slmdl", WithoutTrailerLines());
    const std::string failing = dir.Write("failing.slmdl", WithAFailingRecord());
    const struct {
        const char* name;
        std::string path;
        bool records;        // the failure comes from a record after the start
        bool outputRecord;   // the record calls are given an output record
        int32_t status;
    } failures[] = {
        {"start on a missing file", missing, false, true, -302},
        {"start with a 256-byte name", PathOfLength(256), false, true, -302},
        {"start on an empty file", empty, false, true, -314},
        {"start on a file without trailer lines", noTrailer, false, true, -310},
        {"record that fails to translate", failing, true, true, -312},
        {"record call without an output record", good, true, false, -319},
    };
    for (const auto& f : failures) {
        const std::vector<std::string> before = OpenDescriptors();
        auto work = std::make_unique<std::vector<uint8_t>>(TESSDEC_WORK_SIZE, 0);
        std::vector<uint8_t> record(TESSDEC_RECORD_SIZE);
        int32_t st = CV_StartTranslate(f.path.c_str(), work->data());
        if (f.records) {
            ASSERT_EQ(st, 0) << f.name;
            for (int call = 0; call < 1000 && st >= 0; ++call)
                st = CV_TranslateNextRec(f.outputRecord ? record.data() : nullptr, work->data());
        }
        EXPECT_EQ(st, f.status) << f.name;
        const std::vector<std::string> after = OpenDescriptors();
        EXPECT_EQ(after.size(), before.size()) << f.name << " kept open: " << NewDescriptors(before, after);
        work.reset();
        CV_StopTranslate();

        int32_t start = 1;
        const auto steps = Walk(good, &start);
        EXPECT_EQ(start, 0) << f.name;
        ASSERT_FALSE(steps.empty()) << f.name;
        EXPECT_EQ(steps.back().status, -318) << f.name;
        EXPECT_EQ(OpenDescriptors().size(), before.size()) << f.name;
    }
}

// A start ends the translation that is open, on its own buffer or another;
// a record call on another buffer closes the open translation's file too. A
// stop then leaves nothing open.
TEST_F(ReleaseTest, ACallOnAnotherBufferLeavesNoFileBehind) {
    struct Step {
        char call;  // 'S' start, 'N' next record
        int buffer;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"start on A, on B, on A again", {{'S', 0}, {'S', 1}, {'S', 0}}},
        {"start on A, on B", {{'S', 0}, {'S', 1}}},
        {"start on A, a record on A, start on B", {{'S', 0}, {'N', 0}, {'S', 1}}},
        {"start on A, a record on a fresh B", {{'S', 0}, {'N', 1}}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> before = OpenDescriptors();
        Buffers buffers[2];
        for (const Step& s : c.steps) {
            std::vector<uint8_t>& work = buffers[s.buffer].work;
            if (s.call == 'S')
                ASSERT_EQ(CV_StartTranslate(good.c_str(), work.data()), 0) << c.name;
            else
                CV_TranslateNextRec(buffers[s.buffer].record.data(), work.data());
        }
        CV_StopTranslate();
        const std::vector<std::string> after = OpenDescriptors();
        EXPECT_EQ(after.size(), before.size()) << c.name << " left open: " << NewDescriptors(before, after);
    }
}

// The translation whose file another buffer's call closed goes on where it
// stood when its caller comes back to it: the same records and statuses as
// a translation left alone, whichever record the other call came after.
TEST_F(ReleaseTest, ATranslationGoesOnAfterACallOnAnotherBuffer) {
    // Without spectrum blocks, whose time is the clock's when their record is
    // not found: the walks compared here may be a second apart.
    const std::string steady = dir.Write("steady.slmdl", J57AllFramings("SSA", false, 9, false).Bytes());
    const auto alone = Walk(steady);
    ASSERT_GT(alone.size(), 2u);
    ASSERT_EQ(alone.back().status, -318);
    for (size_t at = 1; at < alone.size(); ++at) {
        Buffers a, other;
        ASSERT_EQ(CV_StartTranslate(steady.c_str(), a.work.data()), 0);
        for (size_t i = 0; i < alone.size(); ++i) {
            if (i == at) {
                EXPECT_EQ(CV_TranslateNextRec(other.record.data(), other.work.data()), -302);  // never started
            }
            std::fill(a.record.begin(), a.record.end(), 0xEE);
            ASSERT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), alone[i].status)
                << "call " << i + 1 << ", the other buffer's call before call " << at + 1;
            ASSERT_TRUE(a.record == alone[i].record) << "call " << i + 1 << ", other call before " << at + 1;
        }
        CV_StopTranslate();
    }
}

}  // namespace

// A translation whose file was closed meanwhile (for a call on another work
// buffer, or by a stop) opens it again by its name when its caller goes on.
// It reads on only when the name still leads to the file it began on,
// unchanged: a file renamed over it or rewritten in place is not its own, and
// the call fails with -314, closing what it opened, as every failure does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DownloadFileBuilder.h"
#include "J57Fixture.h"
#include "OpenDescriptors.h"
#include "TessdecTestSupport.h"

using fixtures::TempFolder;
using testsupport::NewDescriptors;
using testsupport::OpenDescriptors;
using namespace tessdec_test;

namespace {

// A LOG measurement whose data records are stamped on that day: files of two
// days have the same layout and the same size. It holds no spectrum blocks,
// so that its records do not depend on the clock.
std::string LogFile(int day) { return J57AllFramings("LOG", false, day, false).Bytes(); }

timespec ModifiedAt(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim;
}

// Writes bytes into the file that has the name (the same file, not a new
// one) from offset on, truncating it there first when asked, and gives it
// the modification time mtime.
void WriteInPlace(const std::string& path, const std::string& bytes, off_t offset, bool truncate, timespec mtime) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0) << path;
    if (truncate) {
        ASSERT_EQ(::ftruncate(fd, offset), 0);
    }
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    const timespec times[2] = {{0, UTIME_OMIT}, mtime};
    ASSERT_EQ(::futimens(fd, times), 0);
    ::close(fd);
}

enum class Change { kRenamedOver, kRewrittenInPlace, kGrownKeepingItsTime, kUnchanged };

// What happens to the paused translation's file while another runs.
void Apply(Change change, const std::string& path, const TempFolder& dir) {
    const std::string other = LogFile(24);
    switch (change) {
    case Change::kRenamedOver: {
        const std::string replacement = dir.Write("replacement.slmdl", other);
        ASSERT_EQ(std::rename(replacement.c_str(), path.c_str()), 0);
        break;
    }
    case Change::kRewrittenInPlace: {
        timespec later = ModifiedAt(path);
        later.tv_sec += 7;
        WriteInPlace(path, other, 0, true, later);
        break;
    }
    case Change::kGrownKeepingItsTime:
        WriteInPlace(path, "\r\n", static_cast<off_t>(other.size()), false, ModifiedAt(path));
        break;
    case Change::kUnchanged: break;
    }
}

// How the paused translation's file came to be closed.
enum class Pause { kAnotherTranslation, kStop };

}  // namespace

TEST(ResumeTest, APausedTranslationReadsOnOnlyFromTheFileItBeganOn) {
    TempFolder dir;
    const std::string otherPath = dir.Write("other.slmdl", J57AllFramings("SSA", false, 9, false).Bytes());
    // A translation left alone, of the file under the same name (the end
    // record carries the name).
    const auto alone = Walk(dir.Write("a.slmdl", LogFile(9)));
    const auto otherAlone = Walk(otherPath);
    ASSERT_GT(alone.size(), 8u);
    ASSERT_EQ(alone.back().status, -318);
    ASSERT_EQ(LogFile(9).size(), LogFile(24).size());
    ASSERT_NE(LogFile(9), LogFile(24));
    constexpr size_t kReadBefore = 5;

    const struct {
        const char* name;
        Change change;
        int32_t resumed;  // the status of the first call after the pause; 0: as alone
    } rows[] = {
        {"renamed over by a file of the same layout and size", Change::kRenamedOver, -314},
        {"rewritten in place with another modification time", Change::kRewrittenInPlace, -314},
        {"grown in place, its modification time kept", Change::kGrownKeepingItsTime, -314},
        {"left unchanged", Change::kUnchanged, 0},
    };
    for (const auto& row : rows) {
        for (const Pause pause : {Pause::kAnotherTranslation, Pause::kStop}) {
            const std::string name =
                std::string(row.name) + (pause == Pause::kStop ? ", after a stop" : ", while another file translates");
            const std::string path = dir.Write("a.slmdl", LogFile(9));
            const std::vector<std::string> before = OpenDescriptors();
            Buffers a, b;
            ASSERT_EQ(CV_StartTranslate(path.c_str(), a.work.data()), 0) << name;
            for (size_t i = 0; i < kReadBefore; ++i)
                ASSERT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), alone[i].status) << name;
            if (pause == Pause::kAnotherTranslation) {
                ASSERT_EQ(CV_StartTranslate(otherPath.c_str(), b.work.data()), 0) << name;
                ASSERT_EQ(CV_TranslateNextRec(b.record.data(), b.work.data()), otherAlone[0].status) << name;
            } else {
                CV_StopTranslate();
            }
            Apply(row.change, path, dir);

            if (row.resumed != 0) {
                std::fill(a.record.begin(), a.record.end(), 0xEE);
                EXPECT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), row.resumed) << name;
                EXPECT_EQ(U16At(a.record, 0), 0u) << name << ": no record comes with the failure";
                const std::vector<std::string> after = OpenDescriptors();
                EXPECT_EQ(after.size(), before.size()) << name << " left open: " << NewDescriptors(before, after);
                // Going on does not make it the translation's file again.
                EXPECT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), row.resumed) << name;
            } else {
                for (size_t i = kReadBefore; i < alone.size(); ++i) {
                    std::fill(a.record.begin(), a.record.end(), 0xEE);
                    ASSERT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), alone[i].status)
                        << name << ", call " << i + 1;
                    ASSERT_TRUE(a.record == alone[i].record) << name << ", call " << i + 1;
                }
            }
            // The other translation goes on with its own file, whatever the
            // paused one met.
            if (pause == Pause::kAnotherTranslation) {
                for (size_t i = 1; i < otherAlone.size(); ++i) {
                    std::fill(b.record.begin(), b.record.end(), 0xEE);
                    ASSERT_EQ(CV_TranslateNextRec(b.record.data(), b.work.data()), otherAlone[i].status)
                        << name << ", the other's call " << i + 1;
                    ASSERT_TRUE(b.record == otherAlone[i].record) << name << ", the other's call " << i + 1;
                }
            }
            CV_StopTranslate();
            const std::vector<std::string> after = OpenDescriptors();
            EXPECT_EQ(after.size(), before.size()) << name << " left open: " << NewDescriptors(before, after);
        }
    }
}

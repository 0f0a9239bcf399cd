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
#include <ctime>
#include <utility>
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

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

timespec ModifiedAt(const std::string& path) { return StatOf(path).st_mtim; }

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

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

// What `cp -p source target` does: the target keeps its file (or is made
// when the name is free), takes the source's bytes, permissions, access and
// modification times.
void CopyKeepingTimes(const std::string& source, const std::string& target) {
    const struct stat from = StatOf(source);
    std::string bytes(static_cast<size_t>(from.st_size), '\0');
    const int in = ::open(source.c_str(), O_RDONLY);
    ASSERT_GE(in, 0) << source;
    ASSERT_EQ(::read(in, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(in);
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(out, 0) << target;
    ASSERT_EQ(::write(out, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ASSERT_EQ(::fchmod(out, from.st_mode & 07777), 0);
    const timespec times[2] = {from.st_atim, from.st_mtim};
    ASSERT_EQ(::futimens(out, times), 0);
    ::close(out);
}

// Every change stamps the file with the file system's clock, which moves in
// ticks of a few milliseconds: waits until that clock has passed the file's
// last change, so that the change about to be made is seen as one.
void AwaitTheNextTick(const std::string& path) {
    const timespec changed = StatOf(path).st_ctim;
    for (int i = 0; i < 2000; ++i) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > changed.tv_sec || (now.tv_sec == changed.tv_sec && now.tv_nsec > changed.tv_nsec)) return;
        ::usleep(1000);
    }
}

enum class Change {
    kRenamedOver,
    kRewrittenInPlace,
    kGrownKeepingItsTime,
    kRewrittenWithItsTimePutBack,
    kCopiedOverKeepingTimes,
    kRemovedAndCopiedAgain,
    kAccessTimePutBack,
    kPermissionsChanged,
    kReadMeanwhile,
    kUnchanged,
};

// What happens to the paused translation's file while another runs. The
// replacements are other LOG files of the same layout and size.
void Apply(Change change, const std::string& path, const TempFolder& dir) {
    const std::string other = LogFile(24);
    AwaitTheNextTick(path);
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
    case Change::kRewrittenWithItsTimePutBack:  // written, then `touch -d` back
        WriteInPlace(path, other, 0, true, ModifiedAt(path));
        break;
    case Change::kCopiedOverKeepingTimes:  // `cp -p` of a file of the same time
    case Change::kRemovedAndCopiedAgain: {  // `rm`, then `cp -p`
        const std::string source = dir.Write("copied.slmdl", other);
        const timespec times[2] = {ModifiedAt(path), ModifiedAt(path)};
        ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
        if (change == Change::kRemovedAndCopiedAgain) {
            ASSERT_EQ(::unlink(path.c_str()), 0);
        }
        CopyKeepingTimes(source, path);
        break;
    }
    case Change::kAccessTimePutBack: {  // read, then its access time restored
        const timespec times[2] = {StatOf(path).st_atim, {0, UTIME_OMIT}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        break;
    }
    case Change::kPermissionsChanged:
        ASSERT_EQ(::chmod(path.c_str(), (StatOf(path).st_mode & 07777) ^ 0040), 0);
        break;
    case Change::kReadMeanwhile: {
        const int fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0) << path;
        char bytes[4096];
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        ::close(fd);
        break;
    }
    case Change::kUnchanged: break;
    }
}

// How the paused translation's file came to be closed.
enum class Pause { kAnotherTranslation, kStop };

struct Row {
    const char* name;
    Change change;
    int32_t resumed;  // the status of the first call after the pause; 0: as alone
};

// Translates a.slmdl up to a pause, changes it as the row says, and checks
// what the paused translation and the other one then get. Returns the file's
// number before and after the change.
std::pair<ino_t, ino_t> ResumeAfter(const Row& row, Pause pause) {
    TempFolder dir;
    const std::string otherPath = dir.Write("other.slmdl", J57AllFramings("SSA", false, 9, false).Bytes());
    // A translation left alone, of the file under the same name (the end
    // record carries the name).
    const auto alone = Walk(dir.Write("a.slmdl", LogFile(9)));
    const auto otherAlone = Walk(otherPath);
    EXPECT_GT(alone.size(), 8u);
    EXPECT_EQ(alone.back().status, -318);
    EXPECT_EQ(LogFile(9).size(), LogFile(24).size());
    EXPECT_NE(LogFile(9), LogFile(24));
    constexpr size_t kReadBefore = 5;

    const std::string name =
        std::string(row.name) + (pause == Pause::kStop ? ", after a stop" : ", while another file translates");
    const std::string path = dir.Write("a.slmdl", LogFile(9));
    const struct stat began = StatOf(path);
    const std::vector<std::string> before = OpenDescriptors();
    Buffers a, b;
    EXPECT_EQ(CV_StartTranslate(path.c_str(), a.work.data()), 0) << name;
    for (size_t i = 0; i < kReadBefore; ++i)
        EXPECT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), alone[i].status) << name;
    if (pause == Pause::kAnotherTranslation) {
        EXPECT_EQ(CV_StartTranslate(otherPath.c_str(), b.work.data()), 0) << name;
        EXPECT_EQ(CV_TranslateNextRec(b.record.data(), b.work.data()), otherAlone[0].status) << name;
    } else {
        CV_StopTranslate();
    }
    Apply(row.change, path, dir);
    const struct stat now = StatOf(path);
    if (row.resumed != 0) {
        EXPECT_FALSE(now.st_ctim == began.st_ctim) << name << ": the file system did not stamp the change";
    }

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
            EXPECT_EQ(CV_TranslateNextRec(a.record.data(), a.work.data()), alone[i].status)
                << name << ", call " << i + 1;
            if (!(a.record == alone[i].record)) {
                ADD_FAILURE() << name << ", call " << i + 1 << ": not the record of a translation alone";
                break;
            }
        }
    }
    // The other translation goes on with its own file, whatever the paused
    // one met.
    if (pause == Pause::kAnotherTranslation) {
        for (size_t i = 1; i < otherAlone.size(); ++i) {
            std::fill(b.record.begin(), b.record.end(), 0xEE);
            EXPECT_EQ(CV_TranslateNextRec(b.record.data(), b.work.data()), otherAlone[i].status)
                << name << ", the other's call " << i + 1;
            if (!(b.record == otherAlone[i].record)) {
                ADD_FAILURE() << name << ", the other's call " << i + 1 << ": not its own record";
                break;
            }
        }
    }
    CV_StopTranslate();
    const std::vector<std::string> after = OpenDescriptors();
    EXPECT_EQ(after.size(), before.size()) << name << " left open: " << NewDescriptors(before, after);
    return {began.st_ino, now.st_ino};
}

}  // namespace

TEST(ResumeTest, APausedTranslationReadsOnOnlyFromTheFileItBeganOn) {
    const Row rows[] = {
        {"renamed over by a file of the same layout and size", Change::kRenamedOver, -314},
        {"rewritten in place with another modification time", Change::kRewrittenInPlace, -314},
        {"grown in place, its modification time kept", Change::kGrownKeepingItsTime, -314},
        // Neither size nor modification time tells these from the file the
        // translation began on; its change time does.
        {"rewritten in place, its modification time put back", Change::kRewrittenWithItsTimePutBack, -314},
        {"copied over with the times of a file of the same time", Change::kCopiedOverKeepingTimes, -314},
        // Anything that changes the file's status is a change, even when its
        // bytes stay: the caller starts again, and nothing wrong is read.
        {"its access time put back", Change::kAccessTimePutBack, -314},
        {"its permissions changed", Change::kPermissionsChanged, -314},
        {"only read", Change::kReadMeanwhile, 0},
        {"left unchanged", Change::kUnchanged, 0},
    };
    for (const auto& row : rows)
        for (const Pause pause : {Pause::kAnotherTranslation, Pause::kStop}) ResumeAfter(row, pause);
}

// Removed and made again by a copy that keeps the times: where the file
// system gives the new file the old one's number (ext4 often does), device,
// number, size and modification time are all as they were.
TEST(ResumeTest, AFileRemovedAndCopiedAgainUnderItsOldNumberIsNotItsOwn) {
    const Row row = {"removed and copied again with its times", Change::kRemovedAndCopiedAgain, -314};
    bool sameNumber = false;
    for (const Pause pause : {Pause::kAnotherTranslation, Pause::kStop}) {
        // Another process may take the freed number first: a few tries.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto [before, after] = ResumeAfter(row, pause);
            if (before == after) {
                sameNumber = true;
                break;
            }
        }
    }
    if (!sameNumber) GTEST_SKIP() << "this file system gave the file made again a new number";
}

// The download command against the simulated J57: download files named by
// the pattern, their bytes, replacing existing files, and failed downloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "CMeasView.h"
#include "CommandIds.h"
#include "DownloadFileBuilder.h"
#include "DownloadOptionsDialog.h"
#include "FileRecordCounter.h"
#include "Files.h"
#include "LongNames.h"
#include "Translator.h"
#include "DownloadProgressDialog.h"
#include "GFTiming.h"
#include "GFXmodem.h"
#include "J57Instrument.h"
#include "J57Measurement.h"
#include "J57Setups.h"
#include "J57Sim.h"
#include "J57Xmodem.h"
#include "MeasListCtrl.h"
#include "PropPageDownload.h"
#include "QtPrompter.h"
#include "ReplaceFileDialog.h"
#include "SetupBlock.h"
#include "ShellSetupSimSupport.h"
#include "ShellTestSupport.h"

namespace fs = std::filesystem;

namespace {


std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

using shelltest::Padded;

using shelltest::RecordingOpener;

class DownloadTest : public ::testing::Test {
protected:
    DownloadTest() : scale(shelltest::kSimPauseScale, shelltest::kSimAnswerScale)
    {
        sim.Bind(f.profile, 1);
        dir = fs::temp_directory_path() / ("j57dl-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "tmp");
        oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        ::setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        platform::SetAppShellOpener(&opener);
        for (int i = 0; i < 10; ++i) {
            std::string payload = "file " + std::to_string(i) + std::string("\r\n\x11\x13\x1a", 5);
            payload += std::string(1, '\0') + "\xff" + std::string(150, static_cast<char>('a' + i));
            j57.files.push_back({shelltest::StoredFileInfo("RUN" + std::to_string(i), "LOG"), payload});
        }
        // Each download sends the file the recall made current.
        sim.On("X160", [this](const std::string&) {
            {
                std::lock_guard lock(sim.Mutex());
                sender.payload = j57.files[static_cast<size_t>(std::max(j57.selected, 1) - 1)].payload;
            }
            sim.AfterReply([this] { sender.Run(sim); });
            return std::optional<std::string>("");
        });
    }
    ~DownloadTest() override
    {
        // An answer left over is a replace question that never came.
        EXPECT_TRUE(replaceAnswers.empty()) << replaceAnswers.size() << " replace question(s) never came";
        platform::SetAppShellOpener(nullptr);
        if (oldTmp.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", oldTmp.c_str(), 1);
        fs::remove_all(dir);
    }
    void SetUp() override
    {
        ASSERT_TRUE(f.Start());
        f.profile.WriteProfileInt("Download", "Type", 101);
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        f.Frame().OnCommand(cmd::DownloadView);
        view = f.Doc().GetMeasView();
        ASSERT_NE(view, nullptr);
        page = view->GetPage();
    }

    // Selects rows, names the files through Browse and presses Download.
    void Download(std::initializer_list<int> rows, const std::string& chosen)
    {
        view->GetList()->clearSelection();
        for (int row : rows)
            view->GetList()->item(row)->setSelected(true);
        f.prompter.ExpectFile((dir / chosen).string());
        page->OnBrowse();
        page->findChild<QLineEdit*>("location")->setText("Main Street");
        page->findChild<QLineEdit*>("note1")->setText("windy");
        page->findChild<QPushButton*>("downloadButton")->click();
    }
    // Answers the Confirm File Replace boxes in order, as they come.
    void AnswerReplace(std::vector<const char*> buttons)
    {
        replaceAnswers.insert(replaceAnswers.end(), buttons.begin(), buttons.end());
        if (replacePoll)
            return;
        replacePoll = new QTimer(view);
        QObject::connect(replacePoll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<ReplaceFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++replaceQuestions;
            if (replaceAnswers.empty()) {
                ADD_FAILURE() << "unexpected replace question";
                dialog->reject();
                return;
            }
            const char* name = replaceAnswers.front();
            replaceAnswers.erase(replaceAnswers.begin());
            dialog->findChild<QPushButton*>(name)->click();
        });
        replacePoll->start(20);
    }
    std::string Expected(int index) const
    {
        return "@Main Street\r\n@windy\r\n@\r\n" + Padded(j57.files[static_cast<size_t>(index)].payload);
    }
    bool Marked(int row) const { return view->GetList()->RecordAt(row)->IsDownloadComplete(); }
    size_t TempFiles() const
    {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir / "tmp"))
            count += entry.path().filename().string().rfind("J57", 0) == 0;
        for (const auto& entry : fs::directory_iterator(dir))
            count += entry.path().filename().string().rfind(".J57", 0) == 0;
        return count;
    }

    RecordingOpener opener;
    shelltest::ShellFixture f;
    comm::ScopedTimeScale scale;
    // Before the simulator: a transfer session may still use it while the
    // simulator's thread stops.
    sim::XmodemSender sender;
    sim::J57Sim sim;
    sim::J57Instrument j57{sim};
    sim::J57Setups setups{sim};
    fs::path dir;
    std::string oldTmp;
    CMeasView* view = nullptr;
    PropPageDownload* page = nullptr;
    int replaceQuestions = 0;
    std::vector<const char*> replaceAnswers;
    QTimer* replacePoll = nullptr;
};

TEST_F(DownloadTest, EachMeasurementIsNumberedByItsPlaceInTheInstrument)
{
    Download({0, 4, 9}, "site.txt");
    for (int index : {0, 4, 9}) {
        char name[32];
        std::snprintf(name, sizeof name, "site_%03d.slmdl", index + 1);
        EXPECT_EQ(Read(dir / name), Expected(index)) << name;
        EXPECT_TRUE(Marked(index));
    }
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(TempFiles(), 0u);
    EXPECT_EQ(page->GetStatus(), "");
}

TEST_F(DownloadTest, OneMeasurementTakesThePageNameAndShowsItsMark)
{
    Download({3}, "north");
    EXPECT_EQ(Read(dir / "north.slmdl"), Expected(3));
    EXPECT_EQ(page->GetStatus(), "Download Complete");
}

// The chosen name is the file's name as typed: ':' and '\\' are characters
// of a name here, not separators.
TEST_F(DownloadTest, AChosenNameIsKeptAsTyped)
{
    for (const char* chosen : {"site 12:30.slmdl", "north\\south.slmdl"}) {
        Download({3}, chosen);
        EXPECT_EQ(Read(dir / chosen), Expected(3)) << chosen;
    }
    EXPECT_FALSE(fs::exists(dir / "30.slmdl"));
}

// Without a usable temporary folder nothing can be received: the command
// says so instead of doing nothing.
TEST_F(DownloadTest, NoTemporaryFolderIsTold)
{
    ::setenv("TMPDIR", (dir / "missing").c_str(), 1);
    f.prompter.Expect("Unable to create download file", platform::IDOK);
    Download({3}, "north");
    EXPECT_FALSE(fs::exists(dir / "north.slmdl"));
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(DownloadTest, NoSkipsOnlyThatFileAndYesToAllAsksNoMore)
{
    Write(dir / "site_001.slmdl", "old one");
    Write(dir / "site_003.slmdl", "old three");
    Write(dir / "site_004.slmdl", "old four");
    AnswerReplace({"noButton", "yesToAllButton"});
    Download({0, 1, 2, 3}, "site.slmdl");
    EXPECT_EQ(replaceQuestions, 2);
    EXPECT_EQ(Read(dir / "site_001.slmdl"), "old one");
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(Read(dir / "site_002.slmdl"), Expected(1));
    EXPECT_EQ(Read(dir / "site_003.slmdl"), Expected(2));
    EXPECT_EQ(Read(dir / "site_004.slmdl"), Expected(3));
}

TEST_F(DownloadTest, AFailedDownloadLeavesTheOldFileAndStops)
{
    Write(dir / "site_001.slmdl", "old one");
    sender.cancelBeforeBlock = 2;
    AnswerReplace({"yesButton"});
    f.prompter.Expect("An error occurred while communicating with the J57", platform::IDOK);
    Download({0, 1}, "site.slmdl");
    EXPECT_EQ(Read(dir / "site_001.slmdl"), "old one");
    EXPECT_FALSE(fs::exists(dir / "site_002.slmdl"));
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(TempFiles(), 0u);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(DownloadTest, CancelInTheProgressWindowStopsWithoutAFile)
{
    // A long stall in the second block: the transfer is under way when the
    // user clicks Cancel on the window the download command put up.
    sender.stallBeforeBlock = 2;
    sender.stallMs = 3000;
    bool clicked = false;
    bool cancelUsable = false;
    QString lastStatus;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<DownloadProgressDialog*>(widget);
            if (!progress || !progress->isVisible())
                continue;
            lastStatus = progress->findChild<QLabel*>("statusLine")->text();
            auto* cancel = progress->findChild<QPushButton*>("cancelButton");
            if (clicked || !progress->findChild<QLabel*>("byteCountLine")->text().startsWith("Received"))
                continue;
            clicked = true;
            cancelUsable = cancel->isEnabled() && !f.Frame().isEnabled();
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    watcher.start(10);
    Download({0, 1}, "site.slmdl");
    watcher.stop();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(cancelUsable);
    EXPECT_EQ(lastStatus, "Download Cancelled");
    EXPECT_FALSE(fs::exists(dir / "site_001.slmdl"));
    EXPECT_FALSE(fs::exists(dir / "site_002.slmdl"));
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(TempFiles(), 0u);
    EXPECT_TRUE(f.Frame().isEnabled());
}

// A transfer that ends with a lone EOT is kept only when the measurement is
// whole, whatever size the instrument announced (its replies lost or not):
// the file on disk, the list's mark, the page's status and the message.
TEST_F(DownloadTest, ALoneEotKeepsOnlyAWholeMeasurement)
{
    // Every case waits out the repeats of its lone EOT: shorter waits for
    // an answer, as the link tests have them.
    comm::ScopedTimeScale shortWaits(shelltest::kSimPauseScale, 0.25);
    constexpr int kLog = 2, kEnv = 3, kRta = 4;
    const struct {
        const char* name;
        int mode;
        size_t bytes;
        const char* application;  // what R180 answers, or null: the reply is lost
        const char* size;         // what R182 answers, or null: the reply is lost
        int eotBeforeBlock;       // a noise EOT, then silence that swallows our NAK
        double silenceSeconds;
        int endAfterBlocks;
        bool kept;
    } cases[] = {
        {"ENV, size not known", kEnv, 6000, "ENV", "6000", 3, 2.0, -1, true},
        {"LOG, R180 reply lost", kLog, 6000, nullptr, "2672", 3, 2.0, -1, true},
        {"LOG, R182 reply lost", kLog, 6000, "LOG", nullptr, 40, 2.0, -1, true},
        {"RTA file while the instrument reports LOG", kRta, 706, "LOG", "0", -1, 0, -1, true},
        {"ENV, silence longer than every NAK", kEnv, 6000, "ENV", "6000", 3, 4.0, -1, false},
        {"ENV, the last blocks never sent", kEnv, 6000, "ENV", "6000", -1, 0, 44, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        for (int wait = 0; wait < 200 && sim.InSession(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_FALSE(sim.InSession()) << c.name;
        const std::string payload = fixtures::BuildJ57Measurement(c.mode, c.bytes).bytes;
        j57.files[0].payload = payload;
        sender = sim::XmodemSender();
        sender.singleEot = true;
        sender.loneEotBeforeBlock = c.eotBeforeBlock;
        sender.noiseSilenceMs = static_cast<int>(comm::AnswerMs(c.silenceSeconds));
        sender.endAfterBlocks = c.endAfterBlocks;
        j57.application = c.application ? c.application : "";
        j57.applicationLost = !c.application;
        j57.expectedSize = c.size ? c.size : "";
        j57.expectedSizeLost = !c.size;
        if (!c.kept)
            f.prompter.Expect("An error occurred while communicating with the J57 (Timeout Error)", platform::IDOK);
        const std::string name = "case" + std::to_string(++number) + ".slmdl";
        Download({0}, name);
        if (c.kept) {
            EXPECT_TRUE(Read(dir / name) == "@Main Street\r\n@windy\r\n@\r\n" + Padded(payload)) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(dir / name)) << c.name;
        }
        EXPECT_EQ(Marked(0), c.kept) << c.name;
        EXPECT_EQ(page->GetStatus(), c.kept ? "Download Complete" : "") << c.name;
        EXPECT_EQ(f.prompter.Pending(), 0u) << c.name;
        EXPECT_EQ(TempFiles(), 0u) << c.name;
    }
}

TEST_F(DownloadTest, AFailedRecallShowsTheInstrumentsMessage)
{
    sim.On("&F102", [](const std::string&) { return std::optional<std::string>("\x07Memory busy"); });
    f.prompter.Expect("The J57 message was:\nMemory busy", platform::IDOK);
    Download({2}, "one.slmdl");
    EXPECT_FALSE(fs::exists(dir / "one.slmdl"));
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(DownloadTest, ARefusedStartShowsTheInstrumentsTextWithoutWaitingForTheLine)
{
    sim.On("X160", [](const std::string&) { return std::optional<std::string>("\x07No data"); });
    f.prompter.Expect("An error occurred while communicating with the J57 (No data)", platform::IDOK);
    const auto start = std::chrono::steady_clock::now();
    Download({2}, "one.slmdl");
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(comm::ScaledMs(comm::GFXmodem::kSilenceSeconds)));
    EXPECT_FALSE(fs::exists(dir / "one.slmdl"));
    EXPECT_FALSE(Marked(2));
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

}  // namespace

namespace {

TEST_F(DownloadTest, OneModeAsksForTheOptionsFirst)
{
    view->GetTypeCombo()->setCurrentIndex(view->GetTypeCombo()->findText("LOG"));
    // Cancel downloads nothing; OK hands the selection on.
    shelltest::AnswerNextDialog(false, [this] { Download({1}, "first.slmdl"); });
    EXPECT_FALSE(fs::exists(dir / "first.slmdl"));
    shelltest::DriveNextDialog<DownloadOptionsDialog>([this] { Download({1}, "first.slmdl"); },
                                                      [](DownloadOptionsDialog* dialog) {
                                                          EXPECT_EQ(dialog->GetMeasurementType(), 7);
                                                          dialog->findChild<QPushButton*>("okButton")->click();
                                                      });
    EXPECT_EQ(Read(dir / "first.slmdl"), Expected(1));
}

// A logging measurement with its settings, system and calibration records.
std::string LoggingFile()
{
    fixtures::HeaderSpec header;
    header.modeLine = "LOG";
    fixtures::DownloadFileBuilder file;
    file.Header(header).Q(5, "Quarry");
    file.Record('M', fixtures::BodyBuilder().Text("MODE", SetupBlock::kMode).U8(2).PadTo(400));
    file.Record('S', fixtures::BodyBuilder().PadTo(226)).Record('C', fixtures::BodyBuilder().PadTo(65));
    file.J57Trailer("09Mar2003", "14:05:30", "0.0").End();
    return file.Bytes();
}

// Launch with the system and calibration settings as text reports, the
// LOG filter chosen; the download runs and its options dialog is confirmed
// at once.
template <class Download>
void DownloadLoggingReports(shelltest::ShellFixture& f, CMeasView* view, Download&& download)
{
    f.profile.WriteProfileInt("Download", "Launch", 1);
    f.profile.WriteProfileInt("Download", "Text", 1);
    f.profile.WriteProfileInt("Download", "Spreadsheet", 0);
    f.profile.WriteProfileInt("TranslateOptionsLOG", "SysSettings", 1);
    f.profile.WriteProfileInt("TranslateOptionsLOG", "CalSettings", 1);
    view->GetTypeCombo()->setCurrentIndex(view->GetTypeCombo()->findText("LOG"));
    shelltest::DriveNextDialog<DownloadOptionsDialog>(
        download, [](DownloadOptionsDialog* dialog) { dialog->findChild<QPushButton*>("okButton")->click(); });
}

TEST_F(DownloadTest, LaunchWritesTheChosenReportsBesideTheDownloadFile)
{
    j57.files[1].payload = LoggingFile();
    DownloadLoggingReports(f, view, [this] { Download({1}, "site.slmdl"); });

    ASSERT_TRUE(fs::exists(dir / "site.slmdl"));
    const std::string report = Read(dir / "site.txt");
    EXPECT_EQ(report.rfind("J57 System Settings ", 0), 0u) << report.substr(0, 200);
    const size_t calibration = report.find("\r\nJ57 Calibration Settings ");
    EXPECT_NE(calibration, std::string::npos);
    // The header goes with the first report only.
    EXPECT_NE(report.find("File Translated:"), std::string::npos);
    EXPECT_EQ(report.find("File Translated:", calibration), std::string::npos);
    EXPECT_EQ(report.find('\n'), report.find("\r\n") + 1);
    EXPECT_EQ(opener.opened, std::vector<std::string>{(dir / "site.txt").string()});
    EXPECT_EQ(TempFiles(), 0u);
}

TEST_F(DownloadTest, ReportsComeOnlyFromTheDownloadsOfThisRun)
{
    // An older file of the first measurement's name is in the folder; the
    // first download fails, the second succeeds.
    const std::string old = "@OLD SURVEY 2002\r\n@\r\n@\r\n" + LoggingFile();
    Write(dir / "site_001.slmdl", old);
    j57.files[0].payload = LoggingFile();
    j57.files[1].payload = LoggingFile();
    int starts = 0;
    sim.On("X160", [this, &starts](const std::string&) {
        // No answer to the first start: that download fails.
        if (++starts == 1)
            return std::optional<std::string>();
        {
            std::lock_guard lock(sim.Mutex());
            sender.payload = j57.files[static_cast<size_t>(std::max(j57.selected, 1) - 1)].payload;
        }
        sim.AfterReply([this] { sender.Run(sim); });
        return std::optional<std::string>("");
    });
    AnswerReplace({"yesButton"});
    f.prompter.Expect("An error occurred while communicating with the J57", platform::IDOK);
    DownloadLoggingReports(f, view, [this] { Download({0, 1}, "site.slmdl"); });

    EXPECT_EQ(Read(dir / "site_001.slmdl"), old);
    EXPECT_FALSE(fs::exists(dir / "site_001.txt"));
    const std::string report = Read(dir / "site_002.txt");
    EXPECT_EQ(report.rfind("J57 System Settings ", 0), 0u) << report.substr(0, 200);
    EXPECT_NE(report.find("Location:         Main Street\r\n"), std::string::npos);
    EXPECT_EQ(report.find("OLD SURVEY"), std::string::npos);
    EXPECT_EQ(opener.opened, std::vector<std::string>{(dir / "site_002.txt").string()});
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(DownloadTest, NoReportAndNoViewerWhenNothingWasDownloaded)
{
    Write(dir / "site_001.slmdl", "@OLD SURVEY 2002\r\n@\r\n@\r\n" + LoggingFile());
    sim.On("X160", [](const std::string&) { return std::optional<std::string>(); });
    AnswerReplace({"yesButton"});
    f.prompter.Expect("An error occurred while communicating with the J57", platform::IDOK);
    DownloadLoggingReports(f, view, [this] { Download({0}, "site_001.slmdl"); });
    EXPECT_FALSE(fs::exists(dir / "site_001.txt"));
    EXPECT_TRUE(opener.opened.empty());
}

// A measurement downloaded whole whose chosen reports write nothing: its
// file will not load, or it holds none of the records they report. No
// report file is made, the one of an earlier run keeps its bytes and no
// viewer opens.
TEST_F(DownloadTest, NoReportFileWhenNoChosenReportFindsData)
{
    fixtures::HeaderSpec oldFirmware;
    oldFirmware.modeLine = "LOG";
    oldFirmware.firmware = "0.9";
    fixtures::HeaderSpec logging;
    logging.modeLine = "LOG";
    const auto settingsOnly = [](fixtures::DownloadFileBuilder& file) {
        file.Record('M', fixtures::BodyBuilder().Text("MODE", SetupBlock::kMode).U8(2).PadTo(400));
    };
    const auto damaged = [settingsOnly](fixtures::DownloadFileBuilder& file) {
        settingsOnly(file);
        file.Record('S', fixtures::BodyBuilder().PadTo(226)).Byte('C').Byte(0xFF).Byte(0xFF);
    };
    struct Case {
        const char* what;
        fixtures::HeaderSpec header;
        std::function<void(fixtures::DownloadFileBuilder&)> records;
        bool trailer;
    } cases[] = {
        {"firmware below 1.0", oldFirmware, settingsOnly, true},
        {"a record cut short", logging, damaged, false},
        {"no system or calibration record", logging, settingsOnly, true},
    };
    const std::string earlier = "J57 System Settings of an earlier download\r\n";
    for (const Case& c : cases) {
        fixtures::DownloadFileBuilder file;
        file.Header(c.header).Q(5, "Quarry");
        c.records(file);
        if (c.trailer)
            file.J57Trailer("09Mar2003", "14:05:30", "0.0").End();
        j57.files[1].payload = file.Bytes();
        Write(dir / "site.txt", earlier);
        DownloadLoggingReports(f, view, [this] { Download({1}, "site.slmdl"); });
        EXPECT_TRUE(fs::exists(dir / "site.slmdl")) << c.what;
        EXPECT_EQ(Read(dir / "site.txt"), earlier) << c.what;
        EXPECT_TRUE(opener.opened.empty()) << c.what;
        EXPECT_EQ(TempFiles(), 0u) << c.what;
        fs::remove(dir / "site.slmdl");
    }
}

TEST_F(DownloadTest, TextsOfThePageGoIntoTheFileAsTheInstrumentWritesThem)
{
    // The folder name is UTF-8 like every path; the location is written in
    // the instrument's Windows-1252.
    fs::create_directories(dir / "Pr\xC3\xBC" "fung");
    view->GetList()->clearSelection();
    view->GetList()->item(3)->setSelected(true);
    f.prompter.ExpectFile((dir / "Pr\xC3\xBC" "fung" / "north.slmdl").string());
    page->OnBrowse();
    page->findChild<QLineEdit*>("location")->setText(QString::fromUtf8("M\xC3\xBCllerstra\xC3\x9F" "e \xE2\x82\xAC" "5"));
    page->findChild<QPushButton*>("downloadButton")->click();
    const std::string file = Read(dir / "Pr\xC3\xBC" "fung" / "north.slmdl");
    EXPECT_EQ(file.rfind("@M\xFCllerstra\xDF" "e \x80" "5\r\n@", 0), 0u) << file.substr(0, 40);
}

}  // namespace

namespace {

// CPU time of the calling thread.
std::chrono::milliseconds ThreadCpu()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::milliseconds(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The cable is pulled during the download command: it ends at once, the
// user is told which port was lost and why, the link is closed as after a
// failed connect, and nothing of the transfer is left on disk.
class LostPortTest : public DownloadTest {
protected:
    void ExpectLostAndNothingLeft(std::initializer_list<int> rows)
    {
        // A longer payload: the transfer is under way when the line goes.
        for (auto& file : j57.files)
            file.payload.resize(128 * 4, 'd');
        f.prompter.Expect("The connection to the J57 on COM1 was lost.\n" + sim.SlavePath() + ": ", platform::IDOK);
        const auto cpu = ThreadCpu();
        Download(rows, "site.slmdl");
        const auto ended = std::chrono::steady_clock::now();
        const auto cpuUsed = ThreadCpu() - cpu;
        EXPECT_EQ(f.prompter.Pending(), 0u);
        EXPECT_FALSE(f.Doc().IsConnected());
        ASSERT_NE(hungUpAt(), std::chrono::steady_clock::time_point{});
        EXPECT_LT(ended - hungUpAt(), std::chrono::milliseconds(500));
        EXPECT_LT(cpuUsed, std::chrono::milliseconds(1000));
        for (const char* name : {"site.slmdl", "site_001.slmdl", "site_002.slmdl"})
            EXPECT_FALSE(fs::exists(dir / name)) << name;
        EXPECT_EQ(TempFiles(), 0u);
        for (int row : rows)
            EXPECT_FALSE(Marked(row));
    }
    std::chrono::steady_clock::time_point hungUpAt() const
    {
        return sender.hangupAt != std::chrono::steady_clock::time_point{} ? sender.hangupAt : replyPulledAt;
    }
    std::chrono::steady_clock::time_point replyPulledAt{};
};

TEST_F(LostPortTest, DuringTheTransfer)
{
    sender.hangupBeforeBlock = 2;
    ExpectLostAndNothingLeft({0, 1});
}

TEST_F(LostPortTest, InPlaceOfAReply)
{
    sim.On("&F102", [this](const std::string&) {
        replyPulledAt = std::chrono::steady_clock::now();
        sim.Hangup();
        return std::optional<std::string>();
    });
    ExpectLostAndNothingLeft({2, 3});
}

}  // namespace

namespace {

// The download file is translated after it is written: a path the
// translator can open (up to 255 bytes) is written and opens again; a longer
// one is refused, with the limit, before the instrument is asked for
// anything.
TEST_F(DownloadTest, APathTheTranslatorCannotOpenIsRefusedBeforeAnythingIsSent)
{
    for (auto& file : j57.files)
        file.payload = LoggingFile();
    const std::string deep = testsupport::NameOfBytes(120, testsupport::kChineseLetter, "");
    fs::create_directories(dir / deep);
    const size_t kLimit = TranslatorCodes::kPathMax;
    for (const std::string& folder : {std::string(), deep}) {
        const size_t prefix = (folder.empty() ? dir : dir / folder).string().size() + 1;
        struct Case {
            std::string name;
            bool fits;
        };
        const std::vector<Case> cases = {
            {testsupport::NameOfBytes(kLimit - prefix, testsupport::kAsciiLetter, ".slmdl"), true},
            {testsupport::NameOfBytes(kLimit - prefix, testsupport::kChineseLetter, ".slmdl"), true},
            {testsupport::NameOfBytes(kLimit - prefix + 1, testsupport::kChineseLetter, ".slmdl"), false},
            {testsupport::NameOfBytes(240, testsupport::kAsciiLetter, ".slmdl"), false},
            {testsupport::NameOfBytes(248, testsupport::kChineseLetter, ".slmdl"), false},
            {testsupport::NameOfBytes(255, testsupport::kChineseLetter, ".slmdl"), false},
        };
        for (const Case& c : cases) {
            const fs::path path = (folder.empty() ? dir : dir / folder) / c.name;
            SCOPED_TRACE(std::to_string(path.string().size()) + " bytes");
            sim.ClearTranscript();
            if (!c.fits)
                f.prompter.Expect("The path of the download file is too long:\n" + path.string() +
                                      "\nThe translator opens paths of at most 255 bytes",
                                  platform::IDOK);
            Download({1}, (folder.empty() ? fs::path(c.name) : fs::path(folder) / c.name).string());
            EXPECT_EQ(f.prompter.Pending(), 0u);
            EXPECT_EQ(fs::exists(path), c.fits);
            if (c.fits)
                EXPECT_GE(CountFileRecords(path.string()).status, 0);
            else
                for (const std::string& command : sim.Commands())  // no recall, no transfer
                    EXPECT_TRUE(command.rfind("F", 0) != 0 && command.rfind("&F", 0) != 0 &&
                                command.rfind("X", 0) != 0)
                        << command;
            EXPECT_EQ(TempFiles(), 0u);
        }
    }
}

// The files written lie in the folder, named by letters, digits, '_' and
// '.' alone; any other file under root is a failure.
void ExpectOnlyPlainNamesIn(const fs::path& root, const fs::path& folder, size_t count)
{
    size_t found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().parent_path() == root / "tmp")
            continue;
        ++found;
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_."),
                  std::string::npos)
            << entry.path();
    }
    EXPECT_EQ(found, count);
}

// The start times and types of the instrument become the default download
// names: whatever they hold, every download and report file is written in
// the folder shown, under a name of letters and digits.
TEST_F(DownloadTest, TheInstrumentsTextsNeverLeaveTheFolder)
{
    const struct {
        std::string start;  // the instrument's date-time text
        const char* type;
    } cases[] = {
        {"../..2003 /x:00:00", "LOG"},  // was "../../xl.slmdl", two folders up
        {"05Jan2003 /x:00:00", "LOG"},
        {std::string("0\0Jan2003 12:30:00", 18), "LOG"},
        {"05Jan2003 1\x1b:30:00", "LOG"},
        {"05Jan2003 \t2:30:00", "LOG"},
        {"05J\xe1n2003 12:30:00", "LOG"},
        {"05Foo2003 12:30:00", "LOG"},
        {"05Jan2003 12:30:00", "/"},
        {"05Jan2003 12:30:00", ".."},
        {"05Jan2003 12:30:00", "\x1b"},
    };
    j57.files.clear();
    for (const auto& c : cases)
        j57.files.push_back({shelltest::StoredFileInfo("RUN" + std::to_string(j57.files.size()), c.type, c.start),
                             LoggingFile()});
    // The active measurement is named from its "R6" start time (a running
    // one: a recall does not ask to store it first).
    j57.active = true;
    j57.running = true;
    j57.application = "LOG";
    j57.times[6] = "../..2003 /x:00:00";
    const fs::path folder = dir / "a" / "b" / "chosen";
    fs::create_directories(folder);
    // The default folder is the current one.
    struct InFolder {
        explicit InFolder(const fs::path& folder) : old(fs::current_path()) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(old); }
        fs::path old;
    } inFolder(folder);
    // The walk again.
    view->GetTypeCombo()->setCurrentIndex(view->GetTypeCombo()->findText("LOG"));
    view->GetTypeCombo()->setCurrentIndex(view->GetTypeCombo()->findText("ALL <binary>"));
    const int rows = view->GetList()->count();
    ASSERT_EQ(rows, static_cast<int>(std::size(cases)) + 1);

    // One measurement: the page's name; then all of them by their defaults.
    view->GetList()->clearSelection();
    view->GetList()->item(1)->setSelected(true);
    EXPECT_EQ(page->findChild<QLabel*>("fileName")->text().toStdString(), "01Jan00l.slmdl");
    page->findChild<QPushButton*>("downloadButton")->click();
    EXPECT_TRUE(fs::exists(folder / "01Jan00l.slmdl"));
    view->GetList()->selectAll();
    page->findChild<QPushButton*>("downloadButton")->click();
    ExpectOnlyPlainNamesIn(dir, folder, static_cast<size_t>(rows) + 1);

    // The reports are named from the same targets and lie beside them.
    AnswerReplace({"yesToAllButton"});
    DownloadLoggingReports(f, view, [this] {
        view->GetList()->selectAll();
        page->findChild<QPushButton*>("downloadButton")->click();
    });
    const int logRows = view->GetList()->count();
    EXPECT_GT(logRows, 1);
    ExpectOnlyPlainNamesIn(dir, folder, static_cast<size_t>(rows) + 1 + static_cast<size_t>(logRows));
    ASSERT_FALSE(opener.opened.empty());
    EXPECT_EQ(fs::path(opener.opened.front()).parent_path(), folder);
}

// Every target is checked where it is built: a file name that is not one
// name in the folder is refused with the measurement, before the
// instrument is asked for anything, and nothing is written.
TEST_F(DownloadTest, ANameThatLeavesTheFolderIsRefused)
{
    const fs::path folder = dir / "chosen";
    fs::create_directories(folder);
    for (const std::string& name : {std::string("../escaped.slmdl"), std::string(".."), std::string("a\0b", 3)}) {
        view->GetList()->clearSelection();
        const MeasMgrJ46::Entry record = view->GetList()->RecordAt(3);
        record->SetFolder(folder.string());
        record->SetFileName(name);
        view->GetList()->item(3)->setSelected(true);
        sim.ClearTranscript();
        f.prompter.Expect("of the measurement 4. RUN3 is not a file name in the chosen folder", platform::IDOK);
        page->findChild<QPushButton*>("downloadButton")->click();
        EXPECT_EQ(f.prompter.Pending(), 0u);
        EXPECT_NE(f.prompter.LastText().find(name), std::string::npos);
        for (const std::string& command : sim.Commands())
            EXPECT_TRUE(command.rfind("F", 0) != 0 && command.rfind("X", 0) != 0) << command;
        EXPECT_FALSE(Marked(3));
        ExpectOnlyPlainNamesIn(dir, folder, 0);
    }
}

// "R181" counts a file the instrument no longer has: the row's recall is
// refused, and nothing is downloaded in its name; the user is told.
TEST_F(DownloadTest, ARowTheInstrumentRefusesWritesNothing)
{
    j57.files.pop_back();
    j57.countExtra = 1;
    sim.ClearTranscript();
    f.prompter.Expect("The J57 message was:\nNo such file", platform::IDOK);
    Download({9}, "gone.slmdl");
    EXPECT_EQ(f.prompter.Pending(), 0u);
    EXPECT_FALSE(fs::exists(dir / "gone.slmdl"));
    EXPECT_FALSE(Marked(9));
    const std::vector<std::string> sent = sim.Commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "F10,6"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "&F102"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "X160"), sent.end());
}

// The program's message box shows the instrument's refusal as it reads.
TEST_F(DownloadTest, ARefusalIsShownAsPlainText)
{
    sim.On("&F102", [](const std::string&) { return std::optional<std::string>("\x07<b>x</b>"); });
    view->GetList()->clearSelection();
    view->GetList()->item(2)->setSelected(true);
    f.prompter.ExpectFile((dir / "one.slmdl").string());
    page->OnBrowse();
    platform::QtPrompter qtPrompter;
    platform::SetAppPrompter(&qtPrompter);
    std::string shown;
    Qt::TextFormat format = Qt::AutoText;
    shelltest::DriveNextDialog<QMessageBox>(
        [this] { page->findChild<QPushButton*>("downloadButton")->click(); },
        [&](QMessageBox* box) {
            shown = box->text().toStdString();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
    platform::SetAppPrompter(&f.prompter);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_NE(shown.find("The J57 message was:\n<b>x</b>"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(dir / "one.slmdl"));
}

}  // namespace

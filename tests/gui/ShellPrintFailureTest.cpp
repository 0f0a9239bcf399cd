// A print that fails says so and leaves nothing half done: a PDF that the
// disk refuses is not left cut short (and a file of its name stays as it
// was), a print that cannot start is told, from the preview too, which then
// stays open; and a page range is checked against the job's pages on the
// paper chosen last.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <QStatusBar>
#include <QToolButton>

#include "PrintPreviewDialog.h"
#include "PrintProgressDialog.h"
#include "PrintingTestSupport.h"
#include "ShellTestSupport.h"

namespace {

// Files of the process may grow to `bytes` only, as on a disk that is
// nearly full; a write past it fails (with the signal it would send
// ignored). Both are put back at the end of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return set_; }

private:
    rlimit previous_ {};
    void (*previousHandler_)(int) = nullptr;
    bool set_ = false;
};

void PrintFromMenu(printtest::ShownTimeHistory& shown, const std::function<void(QPrintDialog*)>& drive)
{
    shelltest::DriveNextDialog<QPrintDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", "&Print...\tCtrl+P")); }, drive);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

// The PDF grows past what the disk takes: the print stops, names the file
// and the reason, and leaves no file of that name (or the old one as it
// was) and no temporary file.
TEST(ShellPrintFailure, APdfTheDiskRefusesIsNotLeft)
{
    printtest::ShownTimeHistory shown(20000, "print-full");
    ASSERT_TRUE(shown.Start());
    const std::string old = "%PDF-1.4 the survey printed last week\n";
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        const std::string dir = printtest::MakeFolder("print-full");
        ASSERT_FALSE(dir.empty());
        const std::string pdf = dir + "/survey.pdf";
        if (existing)
            std::ofstream(pdf) << old;
        printtest::RecordingWitness witness;
        shown.shell.prompter.Expect("could not be written", platform::IDOK);
        {
            const FileSizeLimit limit(100 * 1024);
            ASSERT_TRUE(limit.Set());
            PrintFromMenu(shown, [&](QPrintDialog* d) { printtest::PrintToPdfFile(d, pdf, existing); });
        }
        const std::string told = shown.shell.prompter.LastText();
        EXPECT_TRUE(Contains(told, pdf)) << told;
        EXPECT_TRUE(Contains(told, std::strerror(EFBIG))) << told;
        // The job stopped soon after the disk refused, far from its end.
        EXPECT_GT(witness.Pages(false).size(), 1u);
        EXPECT_LT(witness.Pages(false).size(), 200u);
        EXPECT_EQ(printtest::FolderEntries(dir), existing ? std::vector<std::string>{"survey.pdf"}
                                                          : std::vector<std::string>{});
        if (existing) {
            EXPECT_TRUE(printtest::FileText(pdf) == old) << "the old file stays as it was";
        }
        EXPECT_NE(shown.shell.Frame().statusBar()->currentMessage(), "Printing cancelled.");
        std::filesystem::remove_all(dir);
    }
}

// A relative name: the print dialog checks it in the working folder, where
// its folder exists, but the printer takes it under the home folder, where
// it does not. Nothing can be written there: the user is told, nothing is
// left in either place.
TEST(ShellPrintFailure, APrintThatCannotStartIsTold)
{
    printtest::ShownTimeHistory shown(3000, "print-nostart");
    ASSERT_TRUE(shown.Start());
    const std::string home = printtest::MakeFolder("print-home");
    const std::string work = printtest::MakeFolder("print-work");
    ASSERT_FALSE(home.empty());
    ASSERT_FALSE(work.empty());
    ASSERT_EQ(::mkdir((work + "/out").c_str(), 0700), 0);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string oldFolder = std::filesystem::current_path().string();
    setenv("HOME", home.c_str(), 1);
    std::filesystem::current_path(work);
    printtest::RecordingWitness witness;
    shown.shell.prompter.Expect("could not be written", platform::IDOK);
    PrintFromMenu(shown, [](QPrintDialog* d) { printtest::PrintToPdfFile(d, "out/r.pdf"); });
    std::filesystem::current_path(oldFolder);
    setenv("HOME", oldHome.c_str(), 1);

    const std::string told = shown.shell.prompter.LastText();
    EXPECT_TRUE(Contains(told, home + "/out/r.pdf")) << told;
    EXPECT_TRUE(Contains(told, std::strerror(ENOENT))) << told;
    EXPECT_TRUE(Contains(told, "Nothing was printed")) << told;
    EXPECT_TRUE(witness.Pages(false).empty());
    EXPECT_EQ(printtest::FolderEntries(home), std::vector<std::string>{});
    EXPECT_EQ(printtest::FolderEntries(work + "/out"), std::vector<std::string>{});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(work);
}

// Print from the preview, the file's folder gone once the print dialog
// closed: the user is told, and the preview stays open on its pages.
TEST(ShellPrintFailure, APrintFromThePreviewThatCannotStartLeavesThePreviewOpen)
{
    printtest::ShownTimeHistory shown(3000, "print-nostart-preview");
    ASSERT_TRUE(shown.Start());
    const std::string dir = printtest::MakeFolder("print-gone");
    ASSERT_FALSE(dir.empty());
    const std::string folder = dir + "/reports";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string pdf = folder + "/survey.pdf";
    printtest::RecordingWitness witness;
    shown.shell.prompter.Expect("could not be written", platform::IDOK);
    bool openAfterPrint = false;
    int pagesBefore = 0;
    int pagesAfter = 0;
    shelltest::DriveNextDialog<PrintPreviewDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", "Print Pre&view")); },
        [&](PrintPreviewDialog* preview) {
            pagesBefore = preview->PageCount();
            shelltest::DriveNextDialog<QPrintDialog>(
                [preview] { QTest::mouseClick(preview->findChild<QToolButton*>("print"), Qt::LeftButton); },
                [&](QPrintDialog* d) {
                    printtest::PrintToPdfFile(d, pdf);
                    ::rmdir(folder.c_str());
                });
            openAfterPrint = preview->isVisible();
            pagesAfter = preview->PageCount();
            preview->findChild<QToolButton*>("close")->click();
        });
    EXPECT_TRUE(openAfterPrint) << "the preview stays open after a print that failed";
    EXPECT_EQ(pagesAfter, pagesBefore);
    const std::string told = shown.shell.prompter.LastText();
    EXPECT_TRUE(Contains(told, pdf)) << told;
    EXPECT_TRUE(Contains(told, std::strerror(ENOENT))) << told;
    EXPECT_TRUE(witness.Pages(false).empty());
    EXPECT_EQ(printtest::FolderEntries(dir), std::vector<std::string>{});
    std::filesystem::remove_all(dir);
}

// The range chosen in the print dialog, then a larger paper under its
// Properties: the range is checked against the pages on that paper. One
// that begins after the last page is told with the page count and prints
// nothing; one that ends after it prints up to the last page. The progress
// never names a page above the count.
TEST(ShellPrintFailure, ThePageRangeIsTheJobsPages)
{
    printtest::ShownTimeHistory shown(20000, "print-range");
    ASSERT_TRUE(shown.Start());
    QPrinter a3(QPrinter::HighResolution);
    a3.setPageSize(QPageSize(QPageSize::A3));
    const int a3Pages = shown.report->PagesOnPrinter(a3);
    struct {
        const char* name;
        int fromBeforeLast;  // pages before the last page on A3 the range begins (< 0: after it)
        bool prints;
    } cases[] = {
        {"begins after the last page", -5, false},
        {"ends after the last page", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = printtest::MakeFolder("print-range");
        ASSERT_FALSE(dir.empty());
        const std::string pdf = dir + "/range.pdf";
        const int from = a3Pages - c.fromBeforeLast;
        int offered = 0;
        int highestNamed = 0;
        int namedCount = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* progress = qobject_cast<PrintProgressDialog*>(QApplication::activeModalWidget())) {
                const QStringList words = progress->Text().split(' ');
                if (words.size() == 5) {
                    highestNamed = std::max(highestNamed, words[2].toInt());
                    namedCount = words[4].toInt();
                }
            }
        });
        poll.start(1);
        printtest::RecordingWitness witness;
        if (!c.prints)
            shown.shell.prompter.Expect("Nothing was printed", platform::IDOK);
        PrintFromMenu(shown, [&](QPrintDialog* d) {
            offered = d->findChild<QSpinBox*>("to")->maximum();
            printtest::ChoosePdfFile(d, pdf);
            printtest::ChoosePageRange(d, from, offered);
            printtest::ChoosePaper(d, "A3");
            printtest::ClickPrint(d);
        });
        poll.stop();
        ASSERT_GT(offered, from) << "the range lies within the pages on the first paper";
        if (c.prints) {
            EXPECT_EQ(witness.Pages(false), (std::vector<int>{a3Pages - 2, a3Pages - 1, a3Pages}));
            EXPECT_EQ(reporttest::PdfPageCount(pdf), 3u);
            EXPECT_EQ(namedCount, a3Pages);
        } else {
            const std::string told = shown.shell.prompter.LastText();
            EXPECT_TRUE(Contains(told, std::to_string(a3Pages) + " pages")) << told;
            EXPECT_TRUE(witness.Pages(false).empty());
            EXPECT_EQ(printtest::FolderEntries(dir), std::vector<std::string>{});
        }
        EXPECT_LE(highestNamed, a3Pages);
        std::filesystem::remove_all(dir);
    }
}

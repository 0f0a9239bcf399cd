// Printing a long report shows the page it prints in a window that holds the
// rest of the program; its Cancel ends the job at once: no PDF is left, the
// status line says so, and the program goes on working. The pages go to a
// temporary file beside the file chosen, so a cancelled print leaves a file
// of that name (or the file a link of that name points to) as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>

#include <QFileInfo>
#include <QStatusBar>
#include <QToolButton>

#include "OwnTime.h"
#include "PrintPreviewDialog.h"
#include "PrintProgressDialog.h"
#include "PrintingTestSupport.h"
#include "ShellTestSupport.h"

namespace {

// The page a progress text names ("Printing page 3 of 240"), and the total.
bool NamedPage(const QString& text, int& page, int& pages)
{
    static const std::regex named("Printing page (\\d+) of (\\d+)");
    std::smatch m;
    const std::string s = text.toStdString();
    if (!std::regex_match(s, m, named))
        return false;
    page = std::stoi(m[1]);
    pages = std::stoi(m[2]);
    return true;
}

// What File › Print to a PDF file showed when Cancel was clicked in its
// progress window, once that named a page after the first.
struct CancelledPrint {
    int namedPage = 0;
    int namedPages = 0;
    // The click came, and how long the job took to end after it, in the
    // window thread's own time (a busy machine's stalls of the thread are
    // not the job's).
    bool clicked = false;
    qint64 stoppedMs = -1;
    bool otherWindowsBlocked = false;
    size_t printedAtCancel = 0;
    // While the pages were printed: whether the file chosen existed, and
    // what the folder the pages go to held.
    bool targetWhilePrinting = false;
    std::vector<std::string> pagesFolderWhilePrinting;
};

// pdf: the name typed into the print dialog; pagesFolder: where the pages
// are to be written (beside the file the name stands for); overwrite: the
// name exists, and the dialog's question is answered Yes. duringJob runs
// once, when the progress window first shows.
CancelledPrint PrintAndCancel(printtest::ShownTimeHistory& shown, printtest::RecordingWitness& witness,
                              const std::string& pdf, const std::string& pagesFolder, bool overwrite,
                              const std::function<void()>& duringJob = {})
{
    CancelledPrint seen;
    bool ranDuringJob = false;
    bool cancelled = false;
    std::chrono::nanoseconds cancelAt{};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<PrintProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || cancelled)
            return;
        if (!ranDuringJob) {
            ranDuringJob = true;
            if (duringJob)
                duringJob();
        }
        if (!NamedPage(progress->Text(), seen.namedPage, seen.namedPages) || seen.namedPage < 2)
            return;
        seen.targetWhilePrinting = QFileInfo::exists(QString::fromStdString(pdf));
        seen.pagesFolderWhilePrinting = printtest::FolderEntries(pagesFolder);
        seen.otherWindowsBlocked = progress->windowModality() == Qt::ApplicationModal && progress->isVisible();
        seen.printedAtCancel = witness.Pages(false).size();
        cancelled = true;
        cancelAt = testsupport::OwnTimeNow();
        QTest::mouseClick(progress->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    poll.start(1);
    shelltest::DriveNextDialog<QPrintDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", "&Print...\tCtrl+P")); },
        [&](QPrintDialog* d) { printtest::PrintToPdfFile(d, pdf, overwrite); });
    seen.clicked = cancelled;
    const auto sinceCancel = testsupport::OwnTimeNow() - cancelAt;
    seen.stoppedMs = cancelled ? std::chrono::duration_cast<std::chrono::milliseconds>(sinceCancel).count() : -1;
    return seen;
}

// The one temporary file of a folder's entries that stands for `name`
// (".name.XXXXXX"), beside the other entries expected there.
bool HoldsTemporaryFor(const std::vector<std::string>& entries, const std::string& name,
                       const std::vector<std::string>& others)
{
    std::vector<std::string> rest;
    int temporary = 0;
    for (const std::string& entry : entries)
        if (entry.rfind("." + name + ".", 0) == 0)
            ++temporary;
        else
            rest.push_back(entry);
    return temporary == 1 && rest == others;
}

}  // namespace

TEST(ShellPrintCancel, CancelEndsTheJobAndLeavesNoPdf)
{
    printtest::ShownTimeHistory shown(20000, "print-cancel");
    ASSERT_TRUE(shown.Start());
    CDataReport* report = shown.report;
    const std::string dir = printtest::MakeFolder("print-cancel");
    ASSERT_FALSE(dir.empty());
    const std::string pdf = dir + "/print-cancel.pdf";
    printtest::RecordingWitness witness;

    // An update that reaches the view during the job (the file tree's
    // selection emptied) waits for the job's end.
    const CancelledPrint seen =
        PrintAndCancel(shown, witness, pdf, dir, false, [report] { report->OnUpdate(nullptr, nullptr); });

    ASSERT_TRUE(seen.clicked) << "the progress never named a later page";
    EXPECT_GT(seen.namedPages, 100);
    EXPECT_LT(seen.namedPage, seen.namedPages);
    // The PDF was being written: into a temporary file beside the name
    // chosen, which itself does not exist before the job's end.
    EXPECT_TRUE(HoldsTemporaryFor(seen.pagesFolderWhilePrinting, "print-cancel.pdf", {}))
        << testing::PrintToString(seen.pagesFolderWhilePrinting);
    EXPECT_FALSE(seen.targetWhilePrinting);
    EXPECT_TRUE(seen.otherWindowsBlocked);
    // The job ended within half a second of the click, drawing at most the
    // page it was on, and far from its last page.
    EXPECT_GE(seen.stoppedMs, 0);
    EXPECT_LT(seen.stoppedMs, 500);
    EXPECT_LE(witness.Pages(false).size(), seen.printedAtCancel + 1);
    EXPECT_LT(witness.Pages(false).size(), static_cast<size_t>(seen.namedPages));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf))) << "a PDF cut short is removed";
    EXPECT_EQ(printtest::FolderEntries(dir), std::vector<std::string>{}) << "no temporary file is left";
    // Every page printed is a page of the time history, though the view was
    // emptied while they printed; the view is empty once the job ended.
    for (const auto& drawn : witness.drawn)
        EXPECT_EQ(drawn.texts->cells.begin()->second.front().text, "Sound Level Meter Time History")
            << "page " << drawn.page;
    EXPECT_FALSE(report->HasReport());
    EXPECT_EQ(shown.shell.Frame().statusBar()->currentMessage(), "Printing cancelled.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The program goes on: the report is still shown, and its preview opens
    // and closes.
    EXPECT_EQ(shown.shell.Doc().GetReportView(), report);
    shown.Show();
    ASSERT_TRUE(report->HasReport());
    int previewPages = 0;
    shelltest::DriveNextDialog<PrintPreviewDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", "Print Pre&view")); },
        [&](PrintPreviewDialog* preview) {
            previewPages = preview->PageCount();
            preview->findChild<QToolButton*>("close")->click();
        });
    EXPECT_EQ(previewPages, seen.namedPages);
    ::rmdir(dir.c_str());
}

// Cancel over a file that exists, and over a symbolic link: the file, and the
// file the link names, stay as they were, the link stays a link, and no
// temporary file is left beside either. A print to the end then replaces
// the file, through the link, with the file's permissions.
TEST(ShellPrintCancel, CancelLeavesTheFileChosenAsItWas)
{
    printtest::ShownTimeHistory shown(20000, "print-cancel-over");
    ASSERT_TRUE(shown.Start());
    const std::string old = "%PDF-1.4 the survey printed last week\n";
    for (bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "a symbolic link" : "an existing file");
        // The link in one folder, the file it names in another below it.
        const std::string dir = printtest::MakeFolder("print-cancel-over");
        ASSERT_FALSE(dir.empty());
        const std::string pagesFolder = throughLink ? dir + "/kept" : dir;
        if (throughLink) {
            ASSERT_EQ(::mkdir(pagesFolder.c_str(), 0700), 0);
        }
        const std::string target = pagesFolder + "/survey.pdf";
        std::ofstream(target) << old;
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        const std::string chosen = throughLink ? dir + "/latest.pdf" : target;
        if (throughLink) {
            ASSERT_EQ(::symlink("kept/survey.pdf", chosen.c_str()), 0);
        }
        printtest::RecordingWitness witness;

        const CancelledPrint seen = PrintAndCancel(shown, witness, chosen, pagesFolder, true);

        ASSERT_TRUE(seen.clicked) << "the progress never named a later page";
        EXPECT_TRUE(HoldsTemporaryFor(seen.pagesFolderWhilePrinting, "survey.pdf", {"survey.pdf"}))
            << testing::PrintToString(seen.pagesFolderWhilePrinting);
        EXPECT_TRUE(printtest::FileText(target) == old) << "the old file stays as it was";
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(printtest::FolderEntries(pagesFolder), std::vector<std::string>{"survey.pdf"});
        if (throughLink) {
            ASSERT_EQ(::lstat(chosen.c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
            EXPECT_EQ(printtest::FolderEntries(dir), (std::vector<std::string>{"kept", "latest.pdf"}));
        }
        EXPECT_EQ(shown.shell.Frame().statusBar()->currentMessage(), "Printing cancelled.");
        shown.shell.Frame().statusBar()->clearMessage();

        // Printed to the end, pages 1 to 2: the file takes the new pages and
        // keeps its permissions, the link stays, nothing else is left.
        shelltest::DriveNextDialog<QPrintDialog>(
            [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", "&Print...\tCtrl+P")); },
            [&](QPrintDialog* d) {
                printtest::ChoosePdfFile(d, chosen);
                printtest::ChoosePageRange(d, 1, 2);
                printtest::ClickPrint(d, true);
            });
        EXPECT_EQ(reporttest::PdfPageCount(target), 2u);
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(printtest::FolderEntries(pagesFolder), std::vector<std::string>{"survey.pdf"});
        ASSERT_EQ(::lstat(chosen.c_str(), &st), 0);
        EXPECT_EQ(S_ISLNK(st.st_mode), throughLink);
        std::filesystem::remove_all(dir);
    }
}

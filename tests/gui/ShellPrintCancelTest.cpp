// Printing a long report shows the page it prints in a window that holds the
// rest of the program; its Cancel ends the job at once: no PDF is left, the
// status line says so, and the program goes on working.
#include <chrono>
#include <regex>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolButton>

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

}  // namespace

TEST(ShellPrintCancel, CancelEndsTheJobAndLeavesNoPdf)
{
    shelltest::ShellFixture f;
    SetTranslatorVersionQuery([] { return 323; });
    ASSERT_TRUE(f.Start());
    reporttest::ScriptedTranslation translation;
    const std::string item = printtest::AddTimeHistory(translation, 20000);
    CDataReport::SetTranslator(&translation);
    const std::string file = ::testing::TempDir() + "print-cancel.slmdl";
    const std::string pdf = ::testing::TempDir() + "print-cancel.pdf";
    std::remove(pdf.c_str());
    std::ofstream(file) << "x";
    f.Doc().OnTranslateView();
    // The file tree settles first (its first, empty selection empties the
    // report); then the time history is chosen.
    QTest::qWait(50);
    CDataReport* report = f.Doc().GetReportView();
    ASSERT_NE(report, nullptr);
    const ViewHint hint{file, item};
    report->OnUpdate(report, &hint);
    ASSERT_EQ(report->GetReportType(), 8);
    printtest::RecordingWitness witness;

    // The progress window, watched as the job runs: once it names a page
    // after the first, Cancel is clicked.
    int namedPage = 0, namedPages = 0;
    bool pdfWhilePrinting = false;
    bool otherWindowsBlocked = false;
    bool updatedDuringJob = false;
    size_t printedAtCancel = 0;
    QElapsedTimer sinceCancel;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<PrintProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || sinceCancel.isValid())
            return;
        // An update that reaches the view during the job (the file tree's
        // selection emptied) waits for the job's end.
        if (!updatedDuringJob) {
            updatedDuringJob = true;
            report->OnUpdate(nullptr, nullptr);
        }
        if (!NamedPage(progress->Text(), namedPage, namedPages) || namedPage < 2)
            return;
        pdfWhilePrinting = QFileInfo::exists(QString::fromStdString(pdf));
        otherWindowsBlocked = progress->windowModality() == Qt::ApplicationModal && progress->isVisible();
        printedAtCancel = witness.Pages(false).size();
        sinceCancel.start();
        QTest::mouseClick(progress->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    poll.start(1);
    shelltest::DriveNextDialog<QPrintDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(f.Frame(), "&File", "&Print...\tCtrl+P")); },
        [&pdf](QPrintDialog* d) { printtest::PrintToPdfFile(d, pdf); });
    const qint64 stoppedMs = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    poll.stop();

    ASSERT_TRUE(sinceCancel.isValid()) << "the progress never named a later page";
    EXPECT_GT(namedPages, 100);
    EXPECT_LT(namedPage, namedPages);
    EXPECT_TRUE(pdfWhilePrinting) << "the PDF was being written";
    EXPECT_TRUE(otherWindowsBlocked);
    // The job ended within half a second of the click, drawing at most the
    // page it was on, and far from its last page.
    EXPECT_GE(stoppedMs, 0);
    EXPECT_LT(stoppedMs, 500);
    EXPECT_LE(witness.Pages(false).size(), printedAtCancel + 1);
    EXPECT_LT(witness.Pages(false).size(), static_cast<size_t>(namedPages));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf))) << "a PDF cut short is removed";
    // Every page printed is a page of the time history, though the view was
    // emptied while they printed; the view is empty once the job ended.
    for (const auto& drawn : witness.drawn)
        EXPECT_EQ(drawn.texts->cells.begin()->second.front().text, "Sound Level Meter Time History")
            << "page " << drawn.page;
    EXPECT_FALSE(report->HasReport());
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(), "Printing cancelled.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The program goes on: the report is still shown, and its preview opens
    // and closes.
    EXPECT_EQ(f.Doc().GetReportView(), report);
    report->OnUpdate(report, &hint);
    ASSERT_TRUE(report->HasReport());
    int previewPages = 0;
    shelltest::DriveNextDialog<PrintPreviewDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(f.Frame(), "&File", "Print Pre&view")); },
        [&](PrintPreviewDialog* preview) {
            previewPages = preview->PageCount();
            preview->findChild<QToolButton*>("close")->click();
        });
    EXPECT_EQ(previewPages, namedPages);

    f.Frame().SwitchView(CMainFrame::kSetupView);
    shelltest::RunDeferredDeletes();
    CDataReport::SetTranslator(nullptr);
    std::remove(file.c_str());
}

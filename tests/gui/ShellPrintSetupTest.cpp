// The program keeps one printer for its run: what Print Setup chooses (the
// output, the paper and its orientation) is where the Print dialog and the
// preview start, and a print's choices carry to the next print, all but its
// page range.
#include <QLabel>
#include <QToolButton>

#include "PrintPreviewDialog.h"
#include "PrintingTestSupport.h"
#include "ShellTestSupport.h"

namespace {

void FromMenu(printtest::ShownTimeHistory& shown, const char* entry, const std::function<void(QPrintDialog*)>& drive)
{
    shelltest::DriveNextDialog<QPrintDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", entry)); }, drive);
}

constexpr const char* kPrint = "&Print...\tCtrl+P";
constexpr const char* kPrintSetup = "P&rint Setup...";

// What a print dialog shows when it opens.
struct Shown {
    QString output;
    QString fileName;
    bool landscape = false;
    bool allPages = false;
    int pages = 0;
};

Shown Read(QPrintDialog* d)
{
    Shown s;
    s.output = d->findChild<QComboBox*>("printers")->currentText();
    s.fileName = d->findChild<QLineEdit*>("filename")->text();
    s.allPages = d->findChild<QRadioButton*>("printAll")->isChecked();
    s.pages = d->findChild<QSpinBox*>("to")->maximum();
    printtest::WithProperties(d, [&s](QDialog* properties) {
        s.landscape = properties->findChild<QRadioButton*>("landscape")->isChecked();
        printtest::ClickPropertiesButton(properties, QDialogButtonBox::Cancel);
    });
    return s;
}

}  // namespace

// The kept printer measures as the print jobs always have: at high
// resolution, its pages those of a new high-resolution printer.
TEST(ShellPrintSetup, TheKeptPrinterCountsThePagesAsBefore)
{
    printtest::ShownTimeHistory shown(3000, "print-kept");
    ASSERT_TRUE(shown.Start());
    QPrinter fresh(QPrinter::HighResolution);
    const int pages = shown.report->PagesOnPrinter(fresh);
    EXPECT_EQ(shown.report->PagesOnPrinter(shown.shell.app->Printer()), pages);
    int offered = 0;
    FromMenu(shown, kPrint, [&](QPrintDialog* d) { offered = Read(d).pages; });
    EXPECT_EQ(offered, pages);
}

// Landscape and a PDF file chosen in Print Setup: the Print dialog opens on
// them and the preview shows landscape pages. A print of some pages to that
// file: the next dialog opens on all pages and names the file chosen.
TEST(ShellPrintSetup, PrintAndPreviewStartFromPrintSetup)
{
    printtest::ShownTimeHistory shown(3000, "print-setup");
    ASSERT_TRUE(shown.Start());
    const std::string dir = printtest::MakeFolder("print-setup");
    ASSERT_FALSE(dir.empty());
    const std::string pdf = dir + "/setup.pdf";
    QPrinter landscape(QPrinter::HighResolution);
    landscape.setPageOrientation(QPageLayout::Landscape);
    const int landscapePages = shown.report->PagesOnPrinter(landscape);

    FromMenu(shown, kPrintSetup, [&](QPrintDialog* d) {
        printtest::ChoosePdfFile(d, pdf);
        printtest::WithProperties(d, [](QDialog* properties) {
            // (The button is clicked as a keyboard user presses it: a mouse
            // click offscreen misses the page setup's buttons.)
            properties->findChild<QRadioButton*>("landscape")->click();
            printtest::ClickPropertiesButton(properties, QDialogButtonBox::Ok);
        });
        printtest::ClickPrint(d);
    });
    EXPECT_EQ(printtest::FolderEntries(dir), std::vector<std::string>{}) << "Print Setup prints nothing";

    // The Print dialog shows them; a print of pages 2 to 3 to that file.
    Shown first;
    FromMenu(shown, kPrint, [&](QPrintDialog* d) {
        first = Read(d);
        printtest::ChoosePageRange(d, 2, 3);
        printtest::ClickPrint(d);
    });
    EXPECT_EQ(first.output, "Print to File (PDF)");
    EXPECT_EQ(first.fileName.toStdString(), pdf);
    EXPECT_TRUE(first.landscape);
    EXPECT_TRUE(first.allPages);
    EXPECT_EQ(first.pages, landscapePages);
    EXPECT_EQ(reporttest::PdfPageCount(pdf), 2u);

    // The next dialog: all pages again, the file named as chosen.
    Shown next;
    FromMenu(shown, kPrint, [&](QPrintDialog* d) { next = Read(d); });
    EXPECT_TRUE(next.allPages) << "the page range is not kept";
    EXPECT_EQ(next.fileName.toStdString(), pdf);
    EXPECT_TRUE(next.landscape);

    // The preview opens on landscape pages.
    bool previewLandscape = false;
    int previewPages = 0;
    shelltest::DriveNextDialog<PrintPreviewDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(shown.shell.Frame(), "&File", "Print Pre&view")); },
        [&](PrintPreviewDialog* preview) {
            previewLandscape = preview->findChild<QToolButton*>("landscape")->isChecked();
            previewPages = preview->PageCount();
            // Portrait chosen in the preview is kept for the next print.
            QTest::mouseClick(preview->findChild<QToolButton*>("portrait"), Qt::LeftButton);
            preview->findChild<QToolButton*>("close")->click();
        });
    EXPECT_TRUE(previewLandscape);
    EXPECT_EQ(previewPages, landscapePages);
    Shown afterPreview;
    FromMenu(shown, kPrintSetup, [&](QPrintDialog* d) { afterPreview = Read(d); });
    EXPECT_FALSE(afterPreview.landscape);
    EXPECT_EQ(afterPreview.fileName.toStdString(), pdf);
    std::filesystem::remove_all(dir);
}

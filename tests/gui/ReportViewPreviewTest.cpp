// Print Preview of a long report: it opens on page 1 with the page count,
// draws only the pages that come into view, and each of them holds the texts
// the printer gets for the same page of the same job.
#include <fstream>
#include <set>

#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "PrintPreviewDialog.h"
#include "PrintingTestSupport.h"
#include "ShellTestSupport.h"

using namespace reporttest;

namespace {

void Click(QDialog* dialog, const char* button)
{
    auto* b = dialog->findChild<QToolButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Pixels of the page in view that are not paper white: the drawn texts.
int InkedPixels(QDialog* preview)
{
    const QImage page = preview->findChild<QWidget*>("pageView")->grab().toImage();
    int inked = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            inked += qGray(page.pixel(x, y)) < 128;
    return inked;
}

}  // namespace

class ReportPreview : public ReportFixture {};

TEST_F(ReportPreview, ShowsOnlyThePagesInViewAsTheyPrint)
{
    Select(printtest::AddTimeHistory(translation, 3000));
    ASSERT_EQ(report->GetReportType(), 8);
    printtest::RecordingWitness witness;
    const std::string pdf = dir + "/preview.pdf";
    int pages = 0;
    int shownFirst = 0;
    std::string countText;
    std::vector<int> shown;
    int inked = 0;

    shelltest::DriveNextDialog<PrintPreviewDialog>([this] { report->FilePrintPreview(); },
                                                   [&](PrintPreviewDialog* preview) {
        pages = preview->PageCount();
        shownFirst = preview->CurrentPage();
        countText = preview->findChild<QLabel*>("pageCount")->text().toStdString();
        inked = InkedPixels(preview);
        // To the last page and back, a page at a time, then by the number.
        Click(preview, "lastPage");
        shown.push_back(preview->CurrentPage());
        Click(preview, "previousPage");
        shown.push_back(preview->CurrentPage());
        auto* number = preview->findChild<QSpinBox*>("pageNumber");
        number->selectAll();
        QTest::keyClicks(number, "1");
        QTest::keyClick(number, Qt::Key_Return);
        shown.push_back(preview->CurrentPage());
        // Print from the preview, to a PDF file.
        shelltest::DriveNextDialog<QPrintDialog>([preview] { Click(preview, "print"); },
                                                 [&pdf](QPrintDialog* d) { printtest::PrintToPdfFile(d, pdf); });
    });

    ASSERT_GT(pages, 20) << "a long report";
    EXPECT_EQ(shownFirst, 1);
    EXPECT_EQ(countText, "of " + std::to_string(pages));
    EXPECT_GT(inked, 1000) << "the texts of page 1 are on the screen";
    EXPECT_EQ(shown, (std::vector<int>{pages, pages - 1, 1}));

    // Only the pages shown were drawn, each once for each time it came
    // into view (the first page when the preview opened and at the end).
    const std::vector<int> previewed = witness.Pages(true);
    EXPECT_EQ(std::set<int>(previewed.begin(), previewed.end()), (std::set<int>{1, pages - 1, pages}));
    EXPECT_LE(previewed.size(), 6u);

    // The job printed every page, and the pages previewed read as printed.
    EXPECT_EQ(witness.Pages(false).size(), static_cast<size_t>(pages));
    EXPECT_EQ(PdfPageCount(pdf), static_cast<size_t>(pages));
    for (int page : {1, pages - 1, pages}) {
        SCOPED_TRACE(page);
        const std::vector<std::string> previewTexts = witness.Texts(page, true);
        EXPECT_GT(previewTexts.size(), 3u);
        EXPECT_EQ(previewTexts, witness.Texts(page, false));
    }
    // The last page ends with the last sample.
    const std::vector<std::string> last = witness.Texts(pages, true);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().rfind("3000 | ", 0), 0u) << last.back();
    std::remove(pdf.c_str());
}

// Turning the paper counts the pages again: a landscape page holds fewer
// lines, so the same report takes more pages, and page 1 is drawn again.
TEST_F(ReportPreview, LandscapeCountsThePagesAgain)
{
    Select(printtest::AddTimeHistory(translation, 3000));
    printtest::RecordingWitness witness;
    int portraitPages = 0;
    int landscapePages = 0;
    std::string countText;
    shelltest::DriveNextDialog<PrintPreviewDialog>([this] { report->FilePrintPreview(); },
                                                   [&](PrintPreviewDialog* preview) {
        portraitPages = preview->PageCount();
        Click(preview, "landscape");
        landscapePages = preview->PageCount();
        countText = preview->findChild<QLabel*>("pageCount")->text().toStdString();
        Click(preview, "close");
    });
    EXPECT_GT(landscapePages, portraitPages);
    EXPECT_EQ(countText, "of " + std::to_string(landscapePages));
    const std::vector<int> previewed = witness.Pages(true);
    EXPECT_EQ(std::set<int>(previewed.begin(), previewed.end()), std::set<int>{1});
}

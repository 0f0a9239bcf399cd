// What a report shows when it is selected: the item's own records only, and
// a newly selected report from its top.
#include <QScrollBar>

#include "ReportViewTestSupport.h"

using namespace reporttest;

namespace {

OutputRecordBuilder Day(uint32_t number)
{
    return OutputRecordBuilder(3)
        .U32(DailyFields::kRecordNumber, number)
        .U32(DailyFields::kStartTime, 86400 * number)
        .F32(DailyFields::kLeq, 60.0f)
        .F32(DailyFields::kDuration, 86400.0f);
}

class ReportOpening : public ReportFixture {
protected:
    void AddDays(uint32_t count)
    {
        translation.Add(SystemRecord()).Add(OutputRecordBuilder(53));
        for (uint32_t n = 1; n <= count; ++n)
            translation.Add(Day(n));
    }
    // Every text of the first printed page, and the number of pages.
    std::pair<std::string, int> FirstPage()
    {
        RecordingDC probe(true, QRect(0, 0, 1000, 640));
        const int pages = report->OnBeginPrinting(probe);
        const RecordingDC paper = PrintedPage(1, 640);
        std::string text;
        for (const auto& [y, cells] : paper.cells)
            text += paper.At(y) + "\n";
        return {text, pages};
    }
};

}  // namespace

// The cal spectra item has the daily table's layout but none of the file's
// days: those belong to the days item.
TEST_F(ReportOpening, CalSpectraShowsTheTitleBlockAndAnEmptyTable)
{
    AddDays(3);
    struct Case {
        const char* item;
        bool rows;
    } cases[] = {{"3 Days", true}, {"1 Cal Spectra", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Select(c.item);
        ASSERT_EQ(report->GetReportType(), 16);
        std::string screen;
        for (const std::string& line : ScreenLines())
            screen += line + "\n";
        const auto [paper, pages] = FirstPage();
        EXPECT_EQ(pages, 1);
        for (const std::string& text : {screen, paper}) {
            EXPECT_NE(text.find("Site meter"), std::string::npos) << text;  // the title block
            EXPECT_EQ(text.find("02-Jan-1970") != std::string::npos, c.rows) << text;
        }
    }
}

TEST_F(ReportOpening, ANewlySelectedReportOpensAtItsTop)
{
    AddDays(200);
    Select("200 Days");
    QScrollBar* bar = report->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(bar->maximum());
    const int bottom = bar->value();

    // The same report loaded again keeps its place.
    Select("200 Days");
    EXPECT_EQ(bar->value(), bottom);

    // Another report, even a longer one, starts at its top.
    std::ofstream(dir + "/Other.slmdl") << "x";
    translation.Add(Day(201));
    Select("201 Days", dir + "/Other.slmdl");
    EXPECT_EQ(bar->value(), 0);
    std::remove((dir + "/Other.slmdl").c_str());
}

// The screen scrolls as wide as the widest line drawn, never less than the
// six inches of the page; the title line keeps its date at the page's edge.
TEST_F(ReportOpening, TheWidestLineCanBeScrolledIntoView)
{
    AddDays(2);
    Select("2 Days");
    const int page = 6 * report->viewport()->logicalDpiX();
    RecordingDC dc;
    report->OnDraw(dc);
    int widest = 0;
    int dateEnd = 0;
    for (const auto& [y, cells] : dc.cells)
        for (const RecordingDC::Cell& cell : cells) {
            const int end = cell.x + RecordingDC::kCharWidth * static_cast<int>(cell.text.size());
            widest = std::max(widest, end);
            if (y == report->ScreenLineHeight())  // the title line: its title, then its date
                dateEnd = std::max(dateEnd, end);
        }
    ASSERT_GT(widest, page) << "the daily table is wider than the page";
    EXPECT_GE(report->horizontalScrollBar()->maximum() + report->viewport()->width(), widest);
    EXPECT_EQ(dateEnd, page);

    // A narrow report scrolls over the page alone.
    Select("1 .Sys Settings");
    RecordingDC narrow;
    report->OnDraw(narrow);
    EXPECT_EQ(report->horizontalScrollBar()->maximum(), std::max(0, page - report->viewport()->width()));
}

// A histogram whose counts are all 0: the screen shows its title, headings
// and the row below the low limit, and so does paper.
TEST_F(ReportOpening, AnEmptyHistogramPrintsWhatTheScreenShows)
{
    translation.Add(SystemRecord()).Add(OutputRecordBuilder(9).F32(HistogramRecordFields::kBaseLevel, 20.0f));
    Select("1 Histograms");
    ASSERT_EQ(report->GetReportType(), 9);
    const std::vector<std::string> screen = ScreenLines();
    ASSERT_GT(screen.size(), 16u);
    EXPECT_EQ(screen[14], "SPL Histogram");
    EXPECT_EQ(screen[16].substr(0, 8), "< 45.0 |");
    const auto [paper, pages] = FirstPage();
    EXPECT_EQ(pages, 1);
    for (const std::string& text : {screen[14], screen[15], screen[16]})
        EXPECT_NE(paper.find(text), std::string::npos) << text << "\n" << paper;
}

// The reports that only the exports fill: their title block on the screen,
// with no blank lines after it, and on paper under a title line that holds
// the title, the date and the page number apart.
TEST_F(ReportOpening, ExportOnlyReportsShowTheirTitleBlock)
{
    translation.Add(SystemRecord());
    for (uint32_t n = 1; n <= 50; ++n)
        translation.Add(OutputRecordBuilder(1).U32(RtaEventFields::kRecordNumber, n));
    for (const char* item : {"50 Events", "50 RTA Events"}) {
        SCOPED_TRACE(item);
        Select(item);
        ASSERT_NE(report->GetReportType(), 0);
        std::string screen;
        for (const std::string& line : ScreenLines())
            screen += line + "\n";
        EXPECT_EQ(report->GetLineCount(), 14);
        EXPECT_NE(screen.find("Site meter"), std::string::npos);

        RecordingDC probe(true, QRect(0, 0, 1000, 640));
        EXPECT_EQ(report->OnBeginPrinting(probe), 1);
        const RecordingDC paper = PrintedPage(1, 640);
        const auto title = paper.cells.begin()->second;  // the page's first line
        ASSERT_EQ(title.size(), 3u) << paper.At(paper.cells.begin()->first);
        std::vector<RecordingDC::Cell> cells(title.begin(), title.end());
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            EXPECT_LE(cells[i].x + RecordingDC::kCharWidth * static_cast<int>(cells[i].text.size()), cells[i + 1].x)
                << cells[i].text << " overprints " << cells[i + 1].text;
        EXPECT_EQ(cells.back().text, "Page 1");
        std::string text;
        for (const auto& [y, row] : paper.cells)
            text += paper.At(y) + "\n";
        EXPECT_NE(text.find("Site meter"), std::string::npos);
    }
}

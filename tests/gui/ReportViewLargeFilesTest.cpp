// The largest download files the format allows, translated by the library:
// their longest reports scroll to the last line, which the view paints.
#include <ctime>

#include <QScrollBar>

#include "BenchmarkFiles.h"
#include "ReportText.h"
#include "ReportViewTestSupport.h"

using namespace reporttest;

namespace {

struct LargeCase {
  fixtures::BenchmarkMode mode;
  const char *item;
  int reportType;
  bool
      pastOldRange; // longer than the 32,766 pixels the view once scrolled over
  fixtures::LastRecord fixtures::BenchmarkFile::*last; // the report's last line
};

const LargeCase kLargeCases[] = {
    {fixtures::BenchmarkMode::Log, "771 Intervals", 7, true,
     &fixtures::BenchmarkFile::lastInterval},
    {fixtures::BenchmarkMode::Log, "100 Run/Stops", 6, false,
     &fixtures::BenchmarkFile::lastRunStop},
    {fixtures::BenchmarkMode::SsaRuns, "5000 .Time Hist Samples", 8, true,
     &fixtures::BenchmarkFile::lastTimeHistory},
};

// How a line of these reports begins: record number, date and time.
std::string LineStart(const fixtures::LastRecord &last) {
  std::tm tm{};
  gmtime_r(&last.time, &tm);
  char stamp[40];
  std::strftime(stamp, sizeof stamp, "%d-%b-%Y | %H:%M:%S", &tm);
  return Printf("%zu | %s", last.number, stamp);
}

} // namespace

class ReportLargeFiles : public ReportFixture {};

TEST_F(ReportLargeFiles, LongestReportsScrollToTheirLastLine) {
  CDataReport::SetTranslator(nullptr);
  report = std::make_unique<CDataReport>(&doc, nullptr);
  report->resize(600, 400);
  report->OnInitialUpdate();
  const int h = report->ScreenLineHeight();
  for (const LargeCase &c : kLargeCases) {
    SCOPED_TRACE(c.item);
    const std::string path =
        dir + "/" + fixtures::BenchmarkModeName(c.mode) + ".slmdl";
    const fixtures::BenchmarkFile file = fixtures::BuildBenchmarkFile(c.mode);
    ASSERT_GT((file.*c.last).number, 0u);
    std::ofstream(path, std::ios::binary) << file.bytes;
    Select(c.item, path);
    std::remove(path.c_str());
    ASSERT_EQ(report->GetReportType(), c.reportType);
    if (c.pastOldRange) {
      EXPECT_GT(report->GetLineCount(), 32766 / h)
          << "a report longer than the old scroll range";
    }

    QScrollBar *bar = report->verticalScrollBar();
    bar->setValue(bar->maximum());
    const int top = bar->value();
    const int height = report->viewport()->height();
    ASSERT_GE(top + height, report->GetLineCount() * h)
        << "the last line is within reach";
    RecordingDC dc(false, QRect(0, top, report->viewport()->width(), height));
    report->OnDraw(dc);
    // The last record of the file, with its number and time, opens one of
    // the last lines on screen.
    const std::string start = LineStart(file.*c.last);
    bool found = false;
    for (int n = top / h; n < report->GetLineCount(); ++n)
      found = found || dc.Line(n, h).rfind(start, 0) == 0;
    EXPECT_TRUE(found) << start;
  }
  EXPECT_TRUE(prompter.Boxes().empty());
}

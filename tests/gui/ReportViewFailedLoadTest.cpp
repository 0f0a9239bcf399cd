// A download file whose translation fails shows no report: the view is
// empty, even after an earlier file loaded whole, and Print, Print Preview,
// Export Data and View Data in Spreadsheet are off from that moment, so
// nothing read before the failure reaches paper or a file. Intact files
// selected afterwards show, print and export as usual. Driven through the
// program's own file tree and menus, on the real translation library.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QImage>
#include <QSplitter>

#include "BenchmarkFiles.h"
#include "CDataReport.h"
#include "DownloadFileBuilder.h"
#include "PrintPreviewDialog.h"
#include "ShellTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFileCommands[] = {cmd::Print, cmd::PrintPreview, cmd::ExportData, cmd::ViewDataInSpreadsheet};

fixtures::BodyBuilder TimedBody(size_t n)
{
    fixtures::BodyBuilder b;
    b.BcdDate(9, 3, 3).BcdTime(14, 10, 0);
    return b.PadTo(n);
}

// A J61 file of intervals. The failing one ends in an interval record too
// short for its fields: the file tree counts it, and its translation stops
// there with "Read past end of SLM data record" after the intervals before.
std::string J61File(bool failing)
{
    fixtures::HeaderSpec h;
    h.model = 61;
    fixtures::DownloadFileBuilder f;
    f.AtLines("Quarry", "", "").Header(h).Q(5, "Quarry").Q(157, "12");
    f.Record('S', fixtures::BodyBuilder().PadTo(226));
    for (int i = 0; i < 3; ++i)
        f.Record(2, TimedBody(120));
    if (failing)
        f.Record(2, TimedBody(8));
    f.R(1, "Morvek-Audio Model J61").R(6, " 09Mar2003 14:05:30");
    return f.End().Bytes();
}

std::string IntactLog()
{
    return fixtures::BuildBenchmarkFile(fixtures::BenchmarkMode::Log, 40000).bytes;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FailedLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/failed-load-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        CBinTreeView::SetRootLister([this] { return std::vector<std::string>{root}; });
        platform::SetAppShellOpener(&opener);
        opener.registered = false;
        SetTranslatorVersionQuery([] { return 323; });
        log = root + "/north.slmdl";
        j61 = root + "/quarry.slmdl";
        WriteFile(log, IntactLog());
        WriteFile(j61, J61File(true));
        ASSERT_TRUE(f.Start());
        f.Frame().show();
        f.Frame().OnCommand(cmd::TranslateView);
        ASSERT_NE(f.Frame().GetSplitter(), nullptr);
        tree = qobject_cast<CBinTreeView*>(f.Frame().GetSplitter()->widget(0));
        report = f.Doc().GetReportView();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(report, nullptr);
    }
    void TearDown() override
    {
        platform::SetAppShellOpener(nullptr);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    QTreeWidgetItem* Item(const std::string& path) const
    {
        std::vector<QTreeWidgetItem*> pending;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            pending.push_back(tree->topLevelItem(i));
        while (!pending.empty()) {
            QTreeWidgetItem* item = pending.back();
            pending.pop_back();
            if (!item->text(0).isEmpty() && tree->GetItemPath(item) == path)
                return item;
            for (int i = 0; i < item->childCount(); ++i)
                pending.push_back(item->child(i));
        }
        return nullptr;
    }
    // Clicks the item, as the user does, after scrolling it into view.
    void Click(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ASSERT_EQ(tree->currentItem(), item);
    }
    // Selects the item and opens it with the plus key.
    void Open(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        if (item->isExpanded())
            return;
        Click(item);
        QTest::keyClick(tree, Qt::Key_Plus);
        ASSERT_TRUE(item->isExpanded());
    }
    // Opens the folder and the download file's node (its items are counted
    // then) and returns the item whose label ends so.
    QTreeWidgetItem* DataItem(const std::string& file, const std::string& labelEnd)
    {
        Open(Item(root));
        QTreeWidgetItem* node = Item(file);
        Open(node);
        if (!node)
            return nullptr;
        for (int i = 0; i < node->childCount(); ++i) {
            const std::string label = node->child(i)->text(0).toStdString();
            if (label.size() >= labelEnd.size() && label.compare(label.size() - labelEnd.size(), labelEnd.size(), labelEnd) == 0)
                return node->child(i);
        }
        ADD_FAILURE() << "no item ending in " << labelEnd << " under " << file;
        return nullptr;
    }

    // The command's actions (menu entry, toolbar button, accelerator) as they
    // stand now, without waiting for the frame's idle update.
    bool Enabled(int id)
    {
        bool enabled = false;
        for (QAction* action : f.Frame().ActionsOf(id))
            enabled = enabled || action->isEnabled();
        return enabled;
    }
    // The report pane as it is painted: true when it shows nothing.
    bool PaneIsBlank() const
    {
        const QImage image = report->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
        return true;
    }
    // Export Data from the File menu into that file; false when the entry is
    // greyed.
    bool ExportFromMenu(const std::string& path)
    {
        f.prompter.ExpectFile(path);
        return shelltest::ClickMenuEntry(f.Frame(), "&File", "&Export Data...");
    }

    // After a failed load: no report, nothing painted, every command on the
    // report off, and nothing reaches a file or paper by any way the user has.
    void ExpectNoReport(const std::string& name)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(report->HasReport());
        EXPECT_EQ(report->GetReportType(), 0);
        EXPECT_EQ(report->GetLineCount(), 0);
        EXPECT_EQ(report->ScrollHeight(), 0);
        for (int id : kFileCommands)
            EXPECT_FALSE(Enabled(id)) << "command " << id;
        EXPECT_TRUE(PaneIsBlank());

        const std::string exported = root + "/after-failure.txt";
        EXPECT_FALSE(shelltest::ClickMenuEntry(f.Frame(), "&File", "&Export Data..."));
        EXPECT_FALSE(shelltest::ClickMenuEntry(f.Frame(), "&File", "&Print...\tCtrl+P"));
        EXPECT_FALSE(shelltest::ClickMenuEntry(f.Frame(), "&File", "Print Pre&view"));
        EXPECT_FALSE(shelltest::ClickMenuEntry(f.Frame(), "&File", "V&iew Data in Spreadsheet"));
        // The accelerator and the command itself, reached some other way,
        // print and write nothing either.
        shelltest::ExpectNoDialog([&] {
            QTest::keyClick(&f.Frame(), Qt::Key_P, Qt::ControlModifier);
            f.Frame().OnCommand(cmd::ExportData);
            f.Frame().OnCommand(cmd::ViewDataInSpreadsheet);
            f.Frame().OnCommand(cmd::Print);
            f.Frame().OnCommand(cmd::PrintPreview);
        });
        EXPECT_FALSE(fs::exists(exported));
        EXPECT_TRUE(opener.opened.empty());
    }

    shelltest::ShellFixture f;
    shelltest::RecordingOpener opener;
    std::string root, log, j61;
    CBinTreeView* tree = nullptr;
    CDataReport* report = nullptr;
};

}  // namespace

TEST_F(FailedLoad, AFailedLoadLeavesNoReportAndIntactFilesShowTheirs)
{
    // An intact LOG file: its report, and the commands on at once.
    QTreeWidgetItem* logSettings = DataItem(log, ".Sys Settings");
    QTreeWidgetItem* logIntervals = DataItem(log, "Intervals");
    QTreeWidgetItem* j61Intervals = DataItem(j61, "Intervals");
    ASSERT_NE(logSettings, nullptr);
    ASSERT_NE(logIntervals, nullptr);
    ASSERT_NE(j61Intervals, nullptr);
    Click(logSettings);
    ASSERT_EQ(report->GetReportType(), 2);
    EXPECT_TRUE(Enabled(cmd::Print));
    EXPECT_TRUE(Enabled(cmd::PrintPreview));
    EXPECT_TRUE(Enabled(cmd::ExportData));
    EXPECT_FALSE(PaneIsBlank());

    // The J61 file fails in its last interval, after an intact load.
    f.prompter.Expect("Translation Error: Read past end of SLM data record", platform::IDOK);
    Click(j61Intervals);
    EXPECT_EQ(f.prompter.Pending(), 0u);
    ExpectNoReport("failing J61 file");

    // The LOG file is cut short after the tree listed it: its load fails at
    // the start. Selected after the intact file again, and then alone.
    Click(logSettings);
    ASSERT_TRUE(report->HasReport());
    const std::string whole = IntactLog();
    WriteFile(log, whole.substr(0, whole.size() / 2));
    f.prompter.Expect("Translation Error: unexpected end of file", platform::IDOK);
    Click(logIntervals);
    ExpectNoReport("cut LOG file after an intact one");
    f.prompter.Expect("Translation Error: unexpected end of file", platform::IDOK);
    Click(logSettings);
    ExpectNoReport("cut LOG file after a failed one");
    EXPECT_EQ(f.prompter.Pending(), 0u);

    // Intact files of each kind again: their usual outputs.
    WriteFile(log, whole);
    WriteFile(j61, J61File(false));
    Click(logIntervals);
    ASSERT_EQ(report->GetReportType(), 7);
    for (int id : {cmd::Print, cmd::PrintPreview, cmd::ExportData})
        EXPECT_TRUE(Enabled(id)) << "command " << id;
    EXPECT_FALSE(PaneIsBlank());
    const std::string logExport = root + "/log.txt";
    ASSERT_TRUE(ExportFromMenu(logExport));
    EXPECT_NE(ReadFile(logExport).find("Intervals"), std::string::npos) << ReadFile(logExport);
    int previewPages = 0;
    shelltest::DriveNextDialog<PrintPreviewDialog>(
        [&] { EXPECT_TRUE(shelltest::ClickMenuEntry(f.Frame(), "&File", "Print Pre&view")); },
        [&](PrintPreviewDialog* preview) {
            previewPages = preview->PageCount();
            preview->reject();
        });
    EXPECT_GE(previewPages, 1);

    Click(logSettings);
    ASSERT_EQ(report->GetReportType(), 2);
    const std::string settingsExport = root + "/settings.txt";
    ASSERT_TRUE(ExportFromMenu(settingsExport));
    EXPECT_NE(ReadFile(settingsExport).find("Model Number:     57"), std::string::npos) << ReadFile(settingsExport);

    Click(j61Intervals);
    EXPECT_EQ(report->GetReportType(), 34);
    EXPECT_TRUE(Enabled(cmd::Print));
    EXPECT_FALSE(PaneIsBlank());
    const std::string j61Export = root + "/j61.txt";
    ASSERT_TRUE(ExportFromMenu(j61Export));
    // Another model's file exports nothing but the line end.
    EXPECT_EQ(ReadFile(j61Export).find_first_not_of("\r\n"), std::string::npos) << ReadFile(j61Export);
}

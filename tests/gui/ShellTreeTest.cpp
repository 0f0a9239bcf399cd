// The file tree of the Translate view: folders and download files, the data
// items of a file with their counts, the selection handed to the report view
// and the last path kept in the profile.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>

#include "CBinTreeView.h"
#include "CDataReport.h"
#include "DataItemLabels.h"
#include "LongNames.h"
#include "Translator.h"
#include "DownloadFileBuilder.h"
#include "FileRecordCounter.h"
#include "ShellTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Starts from a value-initialised RecordCounts, so every slot not named stays zero; a slot named
// twice keeps its last count. For example, Counts({{15, 1}, {8, 12}}) sets slot 15 to 1 and slot 8
// to 12.
RecordCounts Counts(std::initializer_list<std::pair<int, uint32_t>> filled)
{
    RecordCounts counts{};
    for (const auto& [slot, count] : filled)
        counts[slot] = count;
    return counts;
}

// One row of the label table: the counts per slot and the model go in, and the labels the tree
// should show come out, in tree order. An empty list means no data item at all.
struct LabelCase {
    const char* name;
    RecordCounts counts;
    int model;
    std::vector<std::string> labels;
};

// gtest calls this overload to print the parameter in failure messages, so a failing row shows its
// name rather than the raw counts.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataItems : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DataItems, LabelsInTheTreeOrder)
{
    // Vector equality, so the labels must match in count, text and order; the order comes from
    // DataItemLabels, not from the order the slots were filled in Counts.
    EXPECT_EQ(DataItemLabels(GetParam().counts, GetParam().model), GetParam().labels);
}

// The last lambda names each generated test after its row, so every name must be unique and hold
// only letters, digits or underscores. The rows show that the model changes a label: with slot 15
// filled, model 57 gives "1 .Sys Settings" and model 46 gives "1 Sys Settings".
INSTANTIATE_TEST_SUITE_P(
    Table, DataItems,
    ::testing::Values(
        LabelCase{"J57SettingsCalibrationIntervals", Counts({{8, 3}, {0, 1}, {15, 1}}), 57,
                  {"1 .Sys Settings", "1 Calibrations", "3 Intervals"}},
        LabelCase{"J46PlainSettingsAndSummary", Counts({{15, 1}, {16, 2}, {13, 1}, {14, 40}}), 46,
                  {"1 Sys Settings", "2 Cal Settings", "40 Time Hist Samples", "1 _Summary"}},
        LabelCase{"FftSummaryWhateverTheModel", Counts({{26, 1}, {13, 1}}), 17,
                  {"1 FFT Settings", "1 FFT Summary"}},
        LabelCase{"OtherModelSummary", Counts({{13, 1}, {40, 2}}), 33, {"1 Summary", "2 SSA Summary"}},
        LabelCase{"RtaEventsGiveRt60Analyses", Counts({{4, 2}, {3, 1}}), 57,
                  {"1 Events", "2 RTA Events", "2 RT60 Analyses"}},
        LabelCase{"SlotsWithoutItems", Counts({{10, 5}, {12, 5}, {27, 5}, {29, 5}, {38, 5}}), 57, {}},
        LabelCase{"J57StreamsAndRuns", Counts({{14, 7}, {31, 8}, {34, 9}, {39, 1}, {11, 2}, {33, 4}}), 57,
                  {"2 Run/Stops", "4 SSA Run/Stops", "7 .Time Hist Samples", "8 .SSA Time Hist Samples",
                   "9 .TAL Time Hist Samples", "1 RTA Spatially Averaged Samples"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataItems, ImageByModel)
{
    // Each check streams its model, so a failure inside the loop says which model failed.
    for (int model : {5, 17, 33, 52})
        EXPECT_EQ(DataItemImage(model), 8) << model;
    EXPECT_EQ(DataItemImage(46), 7);
    EXPECT_EQ(DataItemImage(57), 7);
    // Models 61 and 0 both expect image 6.
    EXPECT_EQ(DataItemImage(61), 6);
    EXPECT_EQ(DataItemImage(0), 6);
}

// A folder tree of its own as the only root, a report view beside the tree,
// and a stand-in for the library's count unless a test uses the library.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the X's in place, so pattern holds the created folder's name
        // afterwards; the ASSERT ends SetUp if the folder could not be made.
        char pattern[] = "/tmp/shell-tree-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // The lister returns only the temporary folder, so the tree has exactly one root and
        // nothing outside the test folder shows.
        CBinTreeView::SetRootLister([this] { return std::vector<std::string>{root}; });
        platform::SetAppProfile(&profile);
        SetFileRecordCounter([this](const std::string& path) {
            ++counted;
            FileRecordCount result;
            result.status = status;
            result.model = 57;
            if (path.find("bad") == std::string::npos)
                result.counts = Counts({{15, 1}, {8, 12}});
            else
                result.status = -312;
            return result;
        });
    }
    void TearDown() override
    {
        // The views are destroyed while the profile hook is still set. The tree writes LastPath
        // when it is destroyed, as the LastPath test shows.
        report.reset();
        tree.reset();
        SetFileRecordCounter({});
        CBinTreeView::SetRootLister({});
        platform::SetAppProfile(nullptr);
        std::error_code ec;
        // The error_code overload reports a failure in ec instead of throwing from TearDown.
        fs::remove_all(root, ec);
    }
    std::string Touch(const std::string& relative)
    {
        const std::string path = root + "/" + relative;
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream writes one byte and closes at the end of the statement, so the file
        // exists with content before the tree reads the folder.
        std::ofstream(path) << "x";
        return path;
    }
    void MakeTree()
    {
        // Both views share doc; a selection in the tree reaches the report through it.
        tree = std::make_unique<CBinTreeView>(&doc, nullptr);
        report = std::make_unique<CDataReport>(&doc, nullptr);
    }
    QTreeWidgetItem* Item(const std::string& relative)
    {
        // An empty relative path stands for the root itself. Callers check for null where the item
        // may not be in the tree.
        return tree->FindItem(relative.empty() ? root : root + "/" + relative);
    }
    static std::vector<std::string> Children(const QTreeWidgetItem* item)
    {
        std::vector<std::string> texts;
        // The null check in the loop condition makes a missing item give an empty list.
        for (int i = 0; item && i < item->childCount(); ++i)
            texts.push_back(item->child(i)->text(0).toStdString());
        return texts;
    }

    std::string root;
    platform::MemoryProfile profile;
    testsupport::ScriptedPrompter prompter;
    CSdiDoc doc;
    std::unique_ptr<CBinTreeView> tree;
    std::unique_ptr<CDataReport> report;
    int counted = 0;
    int status = 0;
};

TEST_F(TreeTest, FoldersAndDownloadFilesInOrder)
{
    Touch("b.slmdl");
    Touch("A.SLMDL");
    Touch("notes.txt");
    Touch("Zeta/inner.slmdl");
    Touch("alpha/readme.txt");
    fs::create_directories(root + "/empty");
    fs::create_directories(root + "/.hidden");
    profile.WriteProfileString("Defaults", "LastPath", root);
    MakeTree();
    QTreeWidgetItem* top = Item("");
    ASSERT_NE(top, nullptr);
    top->setExpanded(true);
    // The expected order puts folders before files, each group sorted without regard to case, so
    // "Zeta" follows "empty" and "A.SLMDL" comes before "b.slmdl". The .txt file and the dot
    // folder are not listed.
    EXPECT_EQ(Children(top), (std::vector<std::string>{"alpha", "empty", "Zeta", "A.SLMDL", "b.slmdl"}));
    // Only a folder with something to show has an expand button.
    EXPECT_EQ(Item("alpha")->childCount(), 0);
    EXPECT_EQ(Item("empty")->childCount(), 0);
    EXPECT_EQ(Item("Zeta")->childCount(), 1);
    // File items take image 5.
    EXPECT_EQ(CBinTreeView::ImageOf(Item("b.slmdl")), 5);
}

// UTF-8 file names are shown as they are, and their items still lead to
// their files.
TEST_F(TreeTest, Utf8NamesAreShownAsTheyAre)
{
    Touch("Grüße/Straße.slmdl");
    profile.WriteProfileString("Defaults", "LastPath", root);
    MakeTree();
    QTreeWidgetItem* top = Item("");
    ASSERT_NE(top, nullptr);
    top->setExpanded(true);
    EXPECT_EQ(Children(top), std::vector<std::string>{"Grüße"});
    QTreeWidgetItem* folder = Item("Grüße");
    ASSERT_NE(folder, nullptr);
    folder->setExpanded(true);
    EXPECT_EQ(Children(folder), std::vector<std::string>{"Straße.slmdl"});
    // The full path is built back from the item's UTF-8 text, so it matches the path on disk byte
    // for byte.
    EXPECT_EQ(tree->GetItemPath(folder->child(0)), root + "/Grüße/Straße.slmdl");
}

TEST_F(TreeTest, FileItemsAndTheirSelectionReachTheReportView)
{
    const std::string file = Touch("site 1/J57 survey.slmdl");
    MakeTree();
    Item("")->setExpanded(true);
    Item("site 1")->setExpanded(true);
    QTreeWidgetItem* fileItem = Item("site 1/J57 survey.slmdl");
    ASSERT_NE(fileItem, nullptr);
    fileItem->setExpanded(true);
    EXPECT_EQ(Children(fileItem), (std::vector<std::string>{"1 .Sys Settings", "12 Intervals"}));
    EXPECT_EQ(CBinTreeView::ImageOf(fileItem->child(1)), 7);

    // The report view loads the selected item; the file is no download.
    prompter.Expect("Translation Error", platform::IDOK);
    tree->setCurrentItem(fileItem->child(1));
    EXPECT_EQ(report->FilePath(), file);
    EXPECT_EQ(report->ItemLabel(), "12 Intervals");

    // A folder selection is not data: the report view keeps what it has.
    tree->setCurrentItem(Item("site 1"));
    EXPECT_EQ(report->ItemLabel(), "12 Intervals");

    // Collapsing and expanding again counts again.
    fileItem->setExpanded(false);
    // A collapsed file item holds one child with empty text in place of its data items.
    EXPECT_EQ(Children(fileItem), std::vector<std::string>{""});
    fileItem->setExpanded(true);
    // Two calls: the first expansion and the expansion again.
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(fileItem->childCount(), 2);
}

TEST_F(TreeTest, FailedCountShowsTheErrorAndNoItems)
{
    Touch("bad.slmdl");
    MakeTree();
    Item("")->setExpanded(true);
    prompter.Expect(platform::IDOK);
    Item("bad.slmdl")->setExpanded(true);
    EXPECT_EQ(prompter.LastText(), "Translation Error: Unknown data type found in translator");
    EXPECT_FALSE(Item("bad.slmdl")->isExpanded());
    EXPECT_EQ(Item("bad.slmdl")->childCount(), 1);  // only the placeholder again
}

TEST_F(TreeTest, LastPathIsKeptAndRestoredWithItsCase)
{
    Touch("Data/2003/j57.slmdl");
    // "Data" and "data" are different folders here, so restoring LastPath must keep its exact
    // case.
    Touch("data/other.slmdl");
    MakeTree();
    Item("")->setExpanded(true);
    Item("Data")->setExpanded(true);
    Item("Data/2003")->setExpanded(true);
    tree->setCurrentItem(Item("Data/2003/j57.slmdl"));
    // Destroying the tree stores the selected path in the profile.
    tree.reset();
    EXPECT_EQ(profile.GetProfileString("Defaults", "LastPath", ""), root + "/Data/2003/j57.slmdl");

    MakeTree();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->GetItemPath(tree->currentItem()), root + "/Data/2003/j57.slmdl");

    // A file that has gone leaves the deepest folder that is still there.
    fs::remove(root + "/Data/2003/j57.slmdl");
    // The folder still holds a download file after the selected file is removed.
    Touch("Data/2003/other.slmdl");
    tree.reset();
    MakeTree();
    // The selection falls back to the deepest folder of LastPath that still exists.
    EXPECT_EQ(tree->GetItemPath(tree->currentItem()), root + "/Data/2003");
}

}  // namespace

// With the translation library itself: download files of the J57 and the J46.
namespace {

fixtures::BodyBuilder TimedBody(size_t n)
{
    // A fixed BCD date and time lead the body, which is then padded to n bytes.
    fixtures::BodyBuilder b;
    b.BcdDate(9, 3, 3).BcdTime(14, 10, 0);
    return b.PadTo(n);
}

// One 'S' record, one type-5 record, three type-2 records and a J57 trailer. The tests below
// expect the three type-2 records to show as "3 SSA Intvs".
std::string J57File(const fixtures::HeaderSpec& header = {})
{
    fixtures::DownloadFileBuilder f;
    f.AtLines("North gate", "Note one", "Note two").Header(header);
    f.Record('S', fixtures::BodyBuilder().PadTo(226));
    f.Record(5, TimedBody(40));
    for (int i = 0; i < 3; ++i)
        f.Record(2, TimedBody(40));
    f.J57Trailer("09Mar2003", "14:05:30", "0.0");
    return f.End().Bytes();
}

// Model 46 with an "OBA" mode line and no trailer; its two type-2 records are expected as "2 OBA
// Intvs".
std::string J46File()
{
    fixtures::HeaderSpec h;
    h.model = 46;
    h.modeLine = "OBA";
    h.line4 = "Meter J46";
    fixtures::DownloadFileBuilder f;
    f.AtLines("Quarry", "", "").Header(h);
    f.Record('S', fixtures::BodyBuilder().PadTo(226));
    for (int i = 0; i < 2; ++i)
        f.Record(2, TimedBody(40));
    return f.End().Bytes();
}

class LibraryTreeTest : public TreeTest {
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        SetFileRecordCounter({});
    }
};

TEST_F(LibraryTreeTest, DownloadFilesOfTheJ57AndTheJ46)
{
    std::ofstream(root + "/north.slmdl", std::ios::binary) << J57File();
    std::ofstream(root + "/quarry.SLMDL", std::ios::binary) << J46File();
    // Text with a download extension is listed like any download file, and expanding it shows the
    // error below.
    std::ofstream(root + "/broken.slmdl", std::ios::binary) << "this is no download file";
    MakeTree();
    Item("")->setExpanded(true);
    EXPECT_EQ(Children(Item("")), (std::vector<std::string>{"broken.slmdl", "north.slmdl", "quarry.SLMDL"}));

    Item("north.slmdl")->setExpanded(true);
    const std::vector<std::string> j57 = Children(Item("north.slmdl"));
    // Checked first so the three-element slice below stays in range.
    ASSERT_GE(j57.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(j57.begin(), j57.begin() + 3),
              (std::vector<std::string>{"1 .Sys Settings", "1 Calibrations", "3 SSA Intvs"}));
    EXPECT_EQ(CBinTreeView::ImageOf(Item("north.slmdl")->child(0)), 7);

    Item("quarry.SLMDL")->setExpanded(true);
    EXPECT_EQ(Children(Item("quarry.SLMDL")), (std::vector<std::string>{"1 Sys Settings", "2 OBA Intvs"}));

    // No prompt is scripted, so the J46 item loads into the report view without an error.
    tree->setCurrentItem(Item("quarry.SLMDL")->child(1));
    EXPECT_EQ(report->FilePath(), root + "/quarry.SLMDL");
    EXPECT_EQ(report->ItemLabel(), "2 OBA Intvs");

    prompter.Expect("Translation Error: ", platform::IDOK);
    Item("broken.slmdl")->setExpanded(true);
    EXPECT_EQ(Item("broken.slmdl")->childCount(), 1);
    // No scripted answer is left over, so the error prompt did come.
    EXPECT_EQ(prompter.Pending(), 0u);
}

// Header line 2 holds the model in its first three characters and the serial
// after them; a serial of digits runs on from the model.
TEST_F(LibraryTreeTest, EverySerialNumberOfAJ57OpensItsItems)
{
    struct Case {
        const char* name;
        std::string line2;
    } cases[] = {
        {"letter serial", "057A1234"},
        {"numeric serial", "05710427"},
        {"numeric serial after a blank", "057 10427"},
        {"model with fewer digits", "57 10427"},
        {"model after a blank", " 5710427"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::HeaderSpec h;
        h.line2 = c.line2;
        const std::string name = std::string(c.name) + ".slmdl";
        std::ofstream(root + "/" + name, std::ios::binary) << J57File(h);
        // Each case builds a new tree, which destroys the last one, and removes its file at the
        // end so only one file is listed per case.
        MakeTree();
        Item("")->setExpanded(true);
        QTreeWidgetItem* file = Item(name);
        ASSERT_NE(file, nullptr);
        file->setExpanded(true);
        const std::vector<std::string> items = Children(file);
        ASSERT_GE(items.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 3),
                  (std::vector<std::string>{"1 .Sys Settings", "1 Calibrations", "3 SSA Intvs"}));
        EXPECT_EQ(CBinTreeView::ImageOf(file->child(0)), 7);
        EXPECT_EQ(prompter.Pending(), 0u);
        fs::remove(root + "/" + name);
    }
}

}  // namespace

TEST_F(TreeTest, NamesAreNeverCutAndThePaneKeepsTheUsersWidth)
{
    const std::string longName = "a_download_file_with_a_long_name_from_the_north_gate_survey.slmdl";
    Touch(longName);
    MakeTree();
    Item("")->setExpanded(true);
    EXPECT_GE(CBinTreeView::PaneWidth(), 170) << "a typical name fits at first";

    // In a narrow pane the column keeps the whole name and the tree scrolls.
    QSplitter splitter;
    // The splitter takes the widget and destroys it with itself; tree is left null, so TearDown's
    // reset does nothing to it.
    splitter.addWidget(tree.release());
    splitter.addWidget(new QWidget);
    splitter.resize(600, 300);
    // The tree gets 150 pixels, narrower than the long name.
    splitter.setSizes({150, 450});
    splitter.show();
    // Lets the splitter lay out and show its widgets before any width is read.
    QApplication::processEvents();
    auto* shown = static_cast<CBinTreeView*>(splitter.widget(0));
    EXPECT_GE(shown->columnWidth(0), shown->fontMetrics().horizontalAdvance(QString::fromStdString(longName)));
    // A maximum above zero means the tree scrolls sideways instead of cutting the name.
    EXPECT_GT(shown->horizontalScrollBar()->maximum(), 0);

    // The width the user drags the pane to is the width of the next pane.
    splitter.setSizes({260, 340});
    QApplication::processEvents();
    EXPECT_GT(shown->width(), 200);
    // The stored pane width follows the width the splitter gave the tree.
    EXPECT_EQ(CBinTreeView::PaneWidth(), shown->width());
}

namespace {

// The translator opens paths of up to 255 bytes: a file at that length
// opens its items, one a byte longer says why it does not, in place of
// "Couldn't open download file".
TEST_F(LibraryTreeTest, APathTooLongForTheTranslatorSaysSo)
{
    // A folder name of 120 bytes made of a multibyte letter, so byte length and character count
    // differ.
    const std::string folder = testsupport::NameOfBytes(120, testsupport::kChineseLetter, "");
    fs::create_directories(root + "/" + folder);
    // Bytes left for the file name after the root, the folder and two slashes. With a kPathMax of
    // 255, as the expected message says, and a 22-byte root, that is 255 - (22 + 1 + 120 + 1) =
    // 111.
    const size_t nameRoom = TranslatorCodes::kPathMax - (root.size() + 1 + folder.size() + 1);
    const std::string fits = testsupport::NameOfBytes(nameRoom, "f", ".slmdl");
    const std::string over = testsupport::NameOfBytes(nameRoom + 1, "o", ".slmdl");
    for (const std::string& name : {fits, over})
        std::ofstream(root + "/" + folder + "/" + name, std::ios::binary) << J57File();
    // The name that fits makes the path exactly kPathMax bytes long; the other one is a byte over.
    ASSERT_EQ((root + "/" + folder + "/" + fits).size(), TranslatorCodes::kPathMax);
    MakeTree();
    Item("")->setExpanded(true);
    Item(folder)->setExpanded(true);
    Item(folder + "/" + fits)->setExpanded(true);
    EXPECT_GE(Item(folder + "/" + fits)->childCount(), 3);

    prompter.Expect("Translation Error: path too long (the translator opens paths of at most 255 bytes)",
                    platform::IDOK);
    Item(folder + "/" + over)->setExpanded(true);
    EXPECT_EQ(prompter.Pending(), 0u);
    // A file that cannot be opened falls back to collapsed.
    EXPECT_FALSE(Item(folder + "/" + over)->isExpanded());
}

}  // namespace

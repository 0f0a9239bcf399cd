// Folder and file names are shown as they are named: a folder "Prüfung 測定"
// reaches a message box, the report's "File Translated:" on the screen and
// on paper, the setup editor's file line and the exports; the instrument's
// Windows-1252 texts beside it still read as the instrument means them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>

#include "CSdiView.h"
#include "CSetupMessages.h"
#include "CommandIds.h"
#include "DownloadProgressDialog.h"
#include "PropSheetSetup.h"
#include "QtPrompter.h"
#include "ReportDC.h"
#include "ReportViewTestSupport.h"
#include "SetupBlockBuilder.h"
#include "SetupListCtrl.h"
#include "ShellTestSupport.h"

using namespace reporttest;

namespace {

const std::string kFolder = "Prüfung 測定";
// "Jürgen" as the instrument writes it: ü is the single byte 0xFC.
const std::string kInstrumentName = "J\xFCrgen";

// Asks the script for files and shows every box as the program shows it.
class RealBoxes : public platform::Prompter {
public:
    using platform::Prompter::Message;
    explicit RealBoxes(testsupport::ScriptedPrompter& files) : files_(files) { platform::SetAppPrompter(this); }
    ~RealBoxes() override { platform::SetAppPrompter(&files_); }
    platform::Answer Message(const platform::MessageBoxRequest& request) override { return boxes_.Message(request); }
    std::optional<std::string> AskText(const std::string& prompt, const std::string& caption,
                                       const std::string& initial) override
    {
        return files_.AskText(prompt, caption, initial);
    }
    std::optional<std::string> ChooseFile(const platform::FileRequest& request) override
    {
        return files_.ChooseFile(request);
    }

private:
    testsupport::ScriptedPrompter& files_;
    platform::QtPrompter boxes_;
};

// The text of the message box that action brings up (the test fails when
// none comes).
template <class Action>
QString BoxText(Action&& action)
{
    QString text;
    shelltest::DriveNextDialog<QMessageBox>(std::forward<Action>(action), [&text](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    return text;
}

// The first cell that holds this text, or null.
const RecordingDC::Cell* CellOf(const RecordingDC& dc, const std::string& text)
{
    for (const auto& [y, row] : dc.cells)
        for (const RecordingDC::Cell& cell : row)
            if (cell.text.find(text) != std::string::npos)
                return &cell;
    return nullptr;
}

class FolderNamesReport : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        folder = dir + "/" + kFolder;
        std::filesystem::create_directory(folder);
        path = folder + "/Survey.slmdl";
        std::ofstream(path) << "x";
        translation.Add(SystemRecord().Text(SystemFields::kName, kInstrumentName))
            .Add(OutputRecordBuilder(50).F32(CalibrationFields::kNoiseFloor, 18.5f));
        Select("1 .Sys Settings", path);
        ASSERT_EQ(report->GetReportType(), 2);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        ReportFixture::TearDown();
    }

    std::string folder;
    std::string path;
};

}  // namespace

// On the screen and on paper the path goes to the device as UTF-8 and the
// instrument's name as its own bytes; the device shows each as it is meant.
TEST_F(FolderNamesReport, FileTranslatedOnScreenAndPaperShowsThePathAsNamed)
{
    RecordingDC screen;
    report->OnDraw(screen);
    RecordingDC paper = PrintedPage(1, 2000);
    for (const RecordingDC* dc : {&screen, &paper}) {
        const RecordingDC::Cell* file = CellOf(*dc, path);
        ASSERT_NE(file, nullptr) << (dc == &paper ? "paper" : "screen");
        EXPECT_EQ(file->text, path);
        EXPECT_TRUE(file->utf8);
        const RecordingDC::Cell* name = CellOf(*dc, kInstrumentName);
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->utf8);
    }
}

TEST(FolderNamesDevice, ReportDeviceShowsUtf8AsItIsAndInstrumentTextsFromTheirCodePage)
{
    const auto paint = [](const std::function<void(QtReportDC&, QPainter&, QImage&)>& draw) {
        QImage image(600, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtReportDC dc(painter, image, false, image.rect());
        draw(dc, painter, image);
        return image;
    };
    const QImage drawn = paint([](QtReportDC& dc, QPainter&, QImage&) {
        dc.Utf8TextOut(0, 0, kFolder);
        dc.TextOut(0, 30, kInstrumentName);
    });
    const QImage expected = paint([](QtReportDC&, QPainter& painter, QImage& image) {
        const int ascent = QFontMetrics(painter.font(), &image).ascent();
        painter.drawText(0, ascent, QString::fromStdString(kFolder));
        painter.drawText(0, 30 + ascent, "Jürgen");
    });
    const QImage blank = paint([](QtReportDC&, QPainter&, QImage&) {});
    EXPECT_NE(drawn, blank);
    EXPECT_TRUE(drawn == expected);

    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtReportDC dc(painter, image, false, image.rect());
    EXPECT_EQ(dc.Utf8TextWidth(kFolder),
              QFontMetrics(painter.font(), &image).horizontalAdvance(QString::fromStdString(kFolder)));
}

// The exports keep their encoding: ü stays, a letter it cannot hold is '?'.
TEST_F(FolderNamesReport, ExportsKeepWhatTheirEncodingHolds)
{
    const std::string shown = dir + "/Prüfung ?" "?/Survey.slmdl";  // two letters the export cannot hold
    for (const char* extension : {".txt", ".csv"}) {
        const std::string text = Exported(extension);
        std::string line;
        for (const std::string& l : LinesOf(text))
            if (line.empty() && l.find("File Translated:") != std::string::npos)
                line = l;
        EXPECT_NE(line.find(shown), std::string::npos) << line;
        EXPECT_NE(text.find("Jürgen"), std::string::npos) << extension;
    }
}

// A message box that names a path in the folder shows it as it is named.
TEST_F(FolderNamesReport, MessageBoxShowsThePathAsNamed)
{
    RealBoxes boxes(prompter);
    const std::string target = folder + "/missing/out.txt";
    prompter.ExpectFile(target);
    const QString text = BoxText([this] { report->ExportData(); });
    EXPECT_TRUE(text.contains(QString::fromStdString(target))) << text.toStdString();
}

// The setup messages: an instrument's setup name from its code page, a path
// as it is.
TEST(FolderNamesMessages, SetupNamesAreConvertedAndPathsKept)
{
    testsupport::ScriptedPrompter files;
    RealBoxes boxes(files);
    CSetupMessages messages;
    EXPECT_EQ(BoxText([&] { messages.Show(CSetupMessages::Msg::AlreadyLocked, {kInstrumentName}); }),
              "The setup Jürgen\nis already locked.");
    const std::string path = "/tmp/" + kFolder + "/a.log";
    EXPECT_EQ(CSetupMessages::Text(CSetupMessages::Msg::CannotOpen, {path}),
              "The file\n\n" + path + "\n\ncould not be opened.");
    EXPECT_EQ(CSetupMessages::Text(CSetupMessages::Msg::MakeCurrent, {kInstrumentName, "\xC4nderung"}),
              "The J57 returned the following\nmessage while making the setup\nJürgen active:\n\nÄnderung");
}

// The setup editor's file line shows the file's name as it is named; a file
// in that folder that is not a setup file is named so in its message.
TEST(FolderNamesSetupEditor, FileLineAndRefusalShowTheNameAsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/" + kFolder;
    std::filesystem::create_directory(folder);
    const std::string file = folder + "/Prüfung.log";
    std::ofstream(file, std::ios::binary) << testsupport::SetupFileBuilder(
                                                 testsupport::SetupBlockBuilder(219).Version(3).Name("ROAD").Mode(2).Bytes())
                                                 .Key("CVJ57SetupLOG")
                                                 .BuildString();
    shelltest::ShellFixture f;
    ASSERT_TRUE(f.Start({}, dir.path().toStdString()));
    f.prompter.ExpectFile(file);
    f.Frame().OnCommand(cmd::OpenSetupFile);
    CSdiView& view = *f.Doc().GetSdiView();
    ASSERT_EQ(view.GetSetupList()->GetCount(), 1);
    view.SelectSetup(0);
    QWidget* page = view.GetSheet()->currentWidget();
    ASSERT_NE(page, nullptr);
    auto* line = page->findChild<QLabel*>("fileName");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "(Prüfung.log)");

    const std::string broken = folder + "/kaputt.log";
    std::ofstream(broken, std::ios::binary) << "not a setup";
    RealBoxes boxes(f.prompter);
    f.prompter.ExpectFile(broken);
    const QString text = BoxText([&f] { f.Frame().OnCommand(cmd::OpenSetupFile); });
    EXPECT_TRUE(text.contains(QString::fromStdString(broken))) << text.toStdString();
}

// The download's progress names the file it creates as it is named.
TEST(FolderNamesDownload, ProgressNamesTheFileAsNamed)
{
    int cancel = 0;
    DownloadProgressDialog dialog(nullptr, &cancel);
    const std::string file = "/home/me/" + kFolder + "/Messung.slmdl";
    dialog.SetByteCountText("Creating " + file);
    EXPECT_EQ(dialog.findChild<QLabel*>("byteCountLine")->text(), QString::fromStdString("Creating " + file));
}

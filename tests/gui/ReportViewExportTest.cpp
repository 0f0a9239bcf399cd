// The report view's export commands: Export Data as text and CSV with the
// viewer question, the spreadsheet copy in the temp folder, the SSA interval
// choice, and files that cannot be written.
#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "CSdiApp.h"
#include "Files.h"
#include "LongNames.h"
#include "ReportViewTestSupport.h"
#include "ShellTestSupport.h"
#include "TwoChoiceDialog.h"

using namespace reporttest;

namespace {

using shelltest::RecordingOpener;

// Reads the whole file in binary mode so every CR LF pair reaches the checks exactly as it is on
// disk; a file that cannot be opened gives an empty string, so the later prefix checks fail.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Scans for any '\n' without a '\r' directly before it, and a '\n' at index 0 counts as bare. For
// example, "a\r\nb\n" is fine at index 2 but returns true at index 4.
bool HasBareLineFeed(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return true;
    return false;
}

// Runs the command, whose two-choice dialog is answered with option 1 or 2,
// or Cancel (0). Keeps the texts it showed.
struct ChoiceAnswer {
    // Filled by the dialog handler while the command runs, so the test can check the caption, the
    // first line and the second option's label after the command returns.
    std::string caption, line1, option2;
    template <class Command>
    void Answer(int option, Command&& command)
    {
        shelltest::DriveNextDialog<TwoChoiceDialog>(command, [this, option](TwoChoiceDialog* dialog) {
            caption = dialog->windowTitle().toStdString();
            line1 = dialog->findChild<QLabel*>("line1")->text().toStdString();
            option2 = dialog->findChild<QRadioButton*>("option2")->text().toStdString();
            // The first option must be preselected, and this is checked for every answer, Cancel
            // included.
            EXPECT_TRUE(dialog->findChild<QRadioButton*>("option1")->isChecked());
            if (option == 2)
                dialog->findChild<QRadioButton*>("option2")->setChecked(true);
            // Option 0 presses Cancel; options 1 and 2 press OK, and option 2 first moves the
            // selection to option2.
            dialog->findChild<QPushButton*>(option ? "okButton" : "cancelButton")->click();
        });
    }
};

class ReportExport : public ReportFixture {
protected:
    // Every launch request and viewer query goes to opener. Because registered starts false, no
    // viewer question appears unless a test sets it.
    void SetUp() override
    {
        ReportFixture::SetUp();
        opener.registered = false;
        platform::SetAppShellOpener(&opener);
    }
    void TearDown() override
    {
        platform::SetAppShellOpener(nullptr);
        // Removes everything the tests wrote under dir, including the temp and long-name folders,
        // but keeps dir itself; dir is quoted and the glob left outside the quotes so the shell
        // expands it.
        std::system(("rm -rf '" + dir + "'/*").c_str());
        ReportFixture::TearDown();
    }
    void LoadSystemSettings()
    {
        // A record of type 50 carrying a noise floor follows the system record, and selecting
        // ".Sys Settings" must then give report type 2, the layout whose title the checks below
        // look for.
        translation.Add(SystemRecord()).Add(OutputRecordBuilder(50).F32(CalibrationFields::kNoiseFloor, 18.5f));
        Select("1 .Sys Settings");
        ASSERT_EQ(report->GetReportType(), 2);
    }
    RecordingOpener opener;
};

}  // namespace

TEST_F(ReportExport, TextAndCsvFilesCarryTitleHeaderAndReport)
{
    LoadSystemSettings();
    // The name has no extension, so ".txt" is appended and the text layout is written.
    prompter.ExpectFile(dir + "/plain");  // typed without an extension
    report->ExportData();
    const std::string text = ReadFile(dir + "/plain.txt");
    EXPECT_EQ(text.rfind("J57 System Settings", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("\r\n" + std::string(80, '-') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("File Translated:"), std::string::npos);
    EXPECT_NE(text.find("Site meter"), std::string::npos);
    EXPECT_FALSE(HasBareLineFeed(text));
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");  // the final empty line
    // The opener was asked about ".txt" but reports no registered viewer, so there is no question
    // and nothing is opened.
    EXPECT_EQ(opener.asked, std::vector<std::string>{".txt"});
    EXPECT_TRUE(opener.opened.empty());

    // A registered viewer is offered; Yes opens the file.
    opener.registered = true;
    prompter.ExpectFile(dir + "/sheet.Csv");
    // The extension in the question keeps the letters as typed, here ".Csv".
    prompter.Expect("Would you like to launch the default viewer\nfor file type .Csv?", platform::IDYES);
    report->ExportData();
    const std::string csv = ReadFile(dir + "/sheet.Csv");
    EXPECT_EQ(csv.rfind("\"J57 System Settings\",", 0), 0u) << csv.substr(0, 80);
    EXPECT_FALSE(HasBareLineFeed(csv));
    EXPECT_EQ(opener.opened, std::vector<std::string>{dir + "/sheet.Csv"});

    // Capitals and other extensions get the CSV layout and no question.
    prompter.ExpectFile(dir + "/upper.TXT");
    report->ExportData();
    EXPECT_EQ(ReadFile(dir + "/upper.TXT").rfind("\"J57 System Settings\",", 0), 0u);
    // Every expected prompt was used up, and the only box shown was the viewer question from the
    // ".Csv" export.
    EXPECT_EQ(prompter.Pending(), 0u);
    EXPECT_EQ(prompter.Boxes().size(), 1u);
}

TEST_F(ReportExport, UnwritableTargetsTellTheUserAndLeaveNoFile)
{
    LoadSystemSettings();
    opener.registered = true;
    // The "missing" folder is never created, so opening the file fails. The message carries the
    // full path, and nothing is opened although a viewer is registered.
    const std::string path = dir + "/missing/out.txt";
    prompter.ExpectFile(path);
    prompter.Expect("The export file\n\n" + path + "\n\ncould not be opened or created.", platform::IDOK);
    report->ExportData();
    EXPECT_TRUE(opener.opened.empty());

    // The spreadsheet copy falls back to the start folder when no temp
    // folder can be made there, and reports a file it cannot write.
    CSdiApp app(dir + "/nowhere");
    const std::string sheet = dir + "/nowhere/syssetss.csv";
    prompter.Expect("The temporary file\n\n" + sheet + "\n\ncould not be opened or created.", platform::IDOK);
    report->ViewDataInSpreadsheet();
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(prompter.Pending(), 0u);

    // Cancel in the file dialog writes nothing.
    prompter.ExpectFile(std::nullopt);
    report->ExportData();
    // The two boxes are the two failure messages above; the cancelled dialog added none.
    EXPECT_EQ(prompter.Boxes().size(), 2u);
}

// An export is written by the program, never opened by the translator: any
// name the system takes is written, in a folder of any depth.
TEST_F(ReportExport, NamesUpToTheSystemsLimitAreWrittenInAnyFolder)
{
    LoadSystemSettings();
    // The folder name is 250 bytes of the Chinese letter, so the paths below reach well past 255
    // bytes in total while each component stays within the system's limit.
    const std::string deep = dir + "/" + testsupport::NameOfBytes(250, testsupport::kChineseLetter, "");
    ASSERT_TRUE(std::filesystem::create_directory(deep));
    for (const std::string& folder : {dir, deep})
        for (const char* letter : {testsupport::kAsciiLetter, testsupport::kChineseLetter})
            for (size_t bytes : {240u, 248u, 255u}) {
                const std::string path = folder + "/" + testsupport::NameOfBytes(bytes, letter, ".txt");
                prompter.ExpectFile(path);
                report->ExportData();
                EXPECT_EQ(ReadFile(path).rfind("J57 System Settings", 0), 0u) << path.size() << " bytes";
            }
    EXPECT_EQ(prompter.Pending(), 0u);
    // No box at all means every one of the twelve writes succeeded.
    EXPECT_TRUE(prompter.Boxes().empty());
}

TEST_F(ReportExport, SpreadsheetCopyGoesToTheTempFolderAndOpens)
{
    LoadSystemSettings();
    CSdiApp app(dir);
    report->ViewDataInSpreadsheet();
    // With dir as the start folder, the copy goes to dir/temp under a fixed name for this report.
    const std::string path = dir + "/temp/syssetss.csv";
    const std::string csv = ReadFile(path);
    EXPECT_EQ(csv.rfind("\"J57 System Settings\",", 0), 0u) << csv.substr(0, 80);
    EXPECT_FALSE(HasBareLineFeed(csv));
    // Unlike Export Data, the spreadsheet copy has no final empty line.
    EXPECT_NE(csv.substr(csv.size() - 4), "\r\n\r\n");  // no final empty line
    EXPECT_EQ(opener.opened, std::vector<std::string>{path});
    // The copy opens without any viewer query, so asked stays empty.
    EXPECT_TRUE(opener.asked.empty());

    // With the launch made to fail, the command shows the launch error instead.
    opener.result = false;
    prompter.Expect("There was an error launching the spreadsheet application", platform::IDOK);
    report->ViewDataInSpreadsheet();
    EXPECT_EQ(prompter.Pending(), 0u);
}

TEST_F(ReportExport, SsaIntervalsAskForSpectraOrSpectralLns)
{
    // Setup record 51 with its spectral Ln field set makes the SSA interval report (type 18), and
    // both commands on it ask the two-choice question first.
    translation.Add(SystemRecord()).Add(OutputRecordBuilder(51).I16(SsaSetupFields::kSpectralLn, 2));
    Select("1 SSA Intvs");
    ASSERT_EQ(report->GetReportType(), 18);
    CSdiApp app(dir);

    // Cancel ends the command before the file dialog.
    ChoiceAnswer answer;
    answer.Answer(0, [this] { report->ExportData(); });
    EXPECT_EQ(answer.caption, "SSA Interval Report Options");
    EXPECT_EQ(answer.line1, "There is too much data to export.");
    EXPECT_EQ(answer.option2, "Spectral Ln's");
    // Cancel ends the command before the file dialog, so no file question was asked.
    EXPECT_TRUE(prompter.Questions().empty());

    answer.Answer(2, [this] { report->ViewDataInSpreadsheet(); });
    answer.Answer(1, [this] { report->ViewDataInSpreadsheet(); });
    // Option 2 (Spectral Ln's) writes ssaintlss.csv and option 1 writes ssaintvss.csv, and they
    // are opened in the order of the calls.
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{dir + "/temp/ssaintlss.csv", dir + "/temp/ssaintvss.csv"}));
    EXPECT_EQ(ReadFile(dir + "/temp/ssaintlss.csv").rfind("\"SSA Intervals\",", 0), 0u);
}

TEST_F(ReportExport, RunStopLogTakesEachCommandsTitle)
{
    // Time 86401 s is one day and one second after the epoch, so both outputs show 02-Jan-1970.
    // The CSV title has no "J57" prefix, but the text title does.
    translation.Add(SystemRecord())
        .Add(OutputRecordBuilder(63))
        .Add(OutputRecordBuilder(64)
                 .U32(RunStopFields::kTime, 86401)
                 .I16(RunStopFields::kCause, 1)
                 .U32(RunStopFields::kThRecordNumber, 41)
                 .I16(RunStopFields::kRunStopNumber, 7)
                 .U32(RunStopFields::kRecordNumber, 1)
                 .I16(RunStopFields::kState, 64));
    Select("1 FFT Run/Stops");
    ASSERT_EQ(report->GetReportType(), 26);
    CSdiApp app(dir);
    report->ViewDataInSpreadsheet();
    const std::string csv = ReadFile(dir + "/temp/fftrsss.csv");
    EXPECT_EQ(csv.rfind("\"FFT Run/Stop Log\",", 0), 0u) << csv.substr(0, 80);
    EXPECT_NE(csv.find("02-Jan-1970"), std::string::npos);

    prompter.ExpectFile(dir + "/fftrs.txt");
    report->ExportData();
    const std::string text = ReadFile(dir + "/fftrs.txt");
    EXPECT_EQ(text.rfind("J57 FFT Run/Stop Log", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("02-Jan-1970"), std::string::npos);
}

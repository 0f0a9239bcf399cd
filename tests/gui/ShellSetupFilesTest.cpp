// The Setup view's list and the document's setup commands on files: New from
// the default setup files, Open and Save Setup to File, Close Setup and Close
// All Setups, the context menus.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "CSdiView.h"
#include "CommandIds.h"
#include "DownloadFileBuilder.h"
#include "PropSheetSetup.h"
#include "SetupBlock.h"
#include "SetupBlockBuilder.h"
#include "SetupListCtrl.h"
#include "LongNames.h"
#include "ShellTestSupport.h"

namespace {

using testsupport::SetupBlockBuilder;
using testsupport::SetupFileBuilder;

// One row per setup type the program edits: its type number, file extension, the key written into
// the file, its mode byte, its block size in bytes and the name of its New Setup radio button.
// Tests pick rows by position (0 SSA, 2 LOG, 4 FFT, 5 RTA), so reordering kKinds changes what
// those tests exercise.
struct Kind {
    int type;
    const char* ext;
    const char* key;
    int mode;
    // RTA blocks are 216 bytes and the others 219; WithShownFieldsKept tells RTA apart by this
    // size alone.
    size_t size;
    const char* radio;
};

const Kind kKinds[] = {
    {5, "ssa", "CVJ57SetupSsa", 0, 219, "ssaRadio"}, {6, "ism", "CVJ57SetupIsm", 1, 219, "ismRadio"},
    {7, "log", "CVJ57SetupLOG", 2, 219, "logRadio"}, {8, "tal", "CVJ57SetupTal", 7, 219, "talRadio"},
    {9, "fft", "CVJ57SetupFft", 5, 219, "fftRadio"}, {10, "rta", "CVJ57SetupRta", 4, 216, "rtaRadio"},
};

// Builds a block of the kind's size with the version, the name, a title of "Title of " plus the
// name and the kind's mode, then Pattern over offsets 40 up to the size, seeded with the type.
// Version defaults to 3; tests pass 1 to be refused, 4 for the round trip and 5 for the wind case.
std::vector<uint8_t> Block(const Kind& k, const std::string& name, int version = 3)
{
    return SetupBlockBuilder(k.size).Version(version).Name(name).Title("Title of " + name).Mode(k.mode)
        .Pattern(40, k.size, k.type)
        .Bytes();
}

// The setup sheet saves the page it shows into the setup before the file is
// written, and a page writes back only values it can show: the fields of the
// first pages (the LOG sound level meter, SSA and TAL Ln, ISM, FFT and RTA pages) hold such
// values, so that the round trip leaves every byte as it was.
std::vector<uint8_t> WithShownFieldsKept(std::vector<uint8_t> block)
{
    // Offset and value pairs written over the pattern where the first pages read, each a value its
    // page can show and so writes back unchanged. Offsets 56 to 62 are the timer mode and the BCD
    // run and stop dates, for example 0x15, 0x06, 0x24 as day 15, month 6, year 24.
    const std::pair<size_t, uint8_t> fields[] = {
        {56, 1},    {57, 0x15}, {58, 0x06}, {59, 0x24}, {60, 0x16}, {61, 0x07}, {62, 0x25}, {63, 0x08},
        {64, 0x30}, {65, 0x17}, {66, 0x45}, {67, 0x09}, {68, 0x00}, {69, 0x10}, {70, 0x15}, {74, 1},
        {86, 1},    {87, 1},    {89, 2},    {90, 1},    {91, 2},    {93, 3},    {47, 1},    {104, 1},
        {110, 10},  {111, 0},   {112, 20},  {113, 0},   {114, 30},  {115, 0},   {116, 40},  {117, 0},
        {118, 50},  {119, 0},   {120, 90},  {121, 0},   {181, 45},  {94, 2},    {71, 1},    {72, 2},
        {73, 3},
    };
    // block.at throws instead of writing past the end; the largest offset, 181, lies below 216, so
    // blocks of both sizes take every pair.
    for (const auto& [offset, value] : fields)
        block.at(offset) = value;
    // The RTA page shows its linear detector time (bytes 74-76) to 0.0025 s:
    // 1.3325 s.
    if (block.size() == 216)
        block.at(76) = 30;
    return block;
}

// Reads the whole file as bytes; a missing or unreadable file gives an empty string, so a
// comparison against expected bytes fails instead of throwing.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the next line opens it; a path in a missing folder writes nothing and
    // reports nothing.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets a fresh temporary folder and a shell started with it; the default.<ext> files
// written there are the ones New Setup reads, as the paths checked in the first test show.
class SetupFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before its body, so no test runs against a shell that
        // did not start.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(f.Start({}, Dir()));
    }

    std::string Dir() const { return dir.path().toStdString(); }
    std::string Path(const std::string& name) const { return Dir() + "/" + name; }
    CSdiView& View() { return *f.Doc().GetSdiView(); }
    SetupListCtrl& List() { return *View().GetSetupList(); }

    // File, New Setup with the radio button of that name, then OK.
    void NewSetup(const char* radio)
    {
        // DriveNextDialog runs the command and hands the dialog it opens to the lambda; the radio
        // is clicked before OK so that the chosen type is the one New Setup builds.
        shelltest::DriveNextDialog([this] { f.Frame().OnCommand(cmd::NewSetup); },
                                   [radio](QDialog* dialog) {
                                       dialog->findChild<QRadioButton*>(radio)->click();
                                       dialog->findChild<QPushButton*>("okButton")->click();
                                   });
    }

    void Open(const std::string& path)
    {
        // The file path is queued with the prompter before the command, because Open asks for its
        // file through the prompter.
        f.prompter.ExpectFile(path);
        f.Frame().OnCommand(cmd::OpenSetupFile);
    }

    // Reads the enabled state the frame's update handler computes for the command, which reflects
    // the current selection.
    bool Enabled(int id) { return f.Frame().UpdateCommand(id).enabled; }

    // Declared before f, so the folder is made before the shell and removed only after the shell
    // that uses it is gone.
    QTemporaryDir dir;
    shelltest::ShellFixture f;
};

TEST_F(SetupFilesTest, NewSetupOfEachTypeComesFromItsDefaultFile)
{
    for (const Kind& k : kKinds) {
        const std::string name = std::string("DEF") + k.ext;
        WriteAll(Path(std::string("default.") + k.ext),
                 SetupFileBuilder(Block(k, name)).Key(k.key).BuildString());
        NewSetup(k.radio);
        EXPECT_EQ(f.Doc().GetNewSetupType(), k.type);

        // The row comes from the view's count while the ASSERT checks the document's list against
        // it, so the view and the document must grow in step; if they do not, the test ends here.
        const int row = List().GetCount() - 1;
        ASSERT_EQ(f.Doc().GetSetupList().GetCount(), row + 1) << k.ext;
        const SetupRec* record = f.Doc().GetSetupList().GetAt(row);
        EXPECT_EQ(List().GetSetupAt(row), record);
        EXPECT_EQ(List().GetSetupText(row).toStdString(), name);
        EXPECT_EQ(List().GetSetupImage(row), 4);  // NEW
        EXPECT_EQ(List().GetSetupType(row), k.type);
        EXPECT_EQ(record->GetType(), k.type);
        EXPECT_EQ(record->GetOrigin(), 6);
        EXPECT_EQ(record->GetFileName(), std::string("default.") + k.ext);
        EXPECT_EQ(record->GetPath(), Path(std::string("default.") + k.ext));
    }
    EXPECT_EQ(f.prompter.Boxes().size(), 0u);
}

TEST_F(SetupFilesTest, NewSetupCancelledAddsNothing)
{
    // Cancelling the dialog adds no row, and GetNewSetupType still reads 2, the value it has in a
    // fresh shell.
    shelltest::AnswerNextDialog(false, [this] { f.Frame().OnCommand(cmd::NewSetup); });
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_EQ(f.Doc().GetNewSetupType(), 2);
}

TEST_F(SetupFilesTest, RefusedFilesNameTheirFault)
{
    const Kind& log = kKinds[2];
    // FlipBodyByte changes one byte of the file body, so the file no longer matches its stored
    // CRC.
    const std::string badCrc = SetupFileBuilder(Block(log, "A")).FlipBodyByte(300).BuildString();
    const std::string version1 = SetupFileBuilder(Block(log, "A", 1)).BuildString();
    // Mode 3 is none of the modes in kKinds, so the file carries a type the program does not edit.
    const std::string env = SetupFileBuilder(SetupBlockBuilder(219).Version(3).Mode(3).Bytes()).BuildString();
    struct Case {
        const char* what;
        const std::string* bytes;  // null: no file
        const char* openText;
        const char* newText;
    } cases[] = {
        {"missing", nullptr, "could not be opened.", "The file that is used to create\na new J57 setup is missing."},
        {"crc", &badCrc, "is not an J57 setup file\nor has been damaged.", "To create a new default setup file:"},
        {"version", &version1, " contains setup version 1 data.\n This software supports setup\n version 2 .",
         " contains setup version 1 data.\n This software supports setup\n version 2 or greater."},
        {"type", &env, "for a valid instrument type\n(SSA, ISM, LOG, TAL, FFT)", "setup has been damaged.\nFor"},
    };
    for (const Case& c : cases) {
        // WriteAll leaves the previous case's default.log behind, so it is removed first; the
        // missing case then has no default file at all.
        std::remove(Path("default.log").c_str());
        if (c.bytes) {
            WriteAll(Path("default.log"), *c.bytes);
            WriteAll(Path("some.log"), *c.bytes);
        }
        // Expected boxes are queued in the order they appear, Open's first and then New Setup's,
        // because Open reads some.log and New Setup reads default.log with different messages;
        // Pending of 0 shows that both were shown.
        f.prompter.Expect(c.openText, platform::IDOK);
        Open(c.bytes ? Path("some.log") : Path("none.log"));
        f.prompter.Expect(c.newText, platform::IDOK);
        NewSetup(log.radio);
        EXPECT_EQ(f.prompter.Pending(), 0u) << c.what;
    }
    // No refused file, whether through Open or through New Setup, leaves a row in the view or a
    // record in the document.
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 0);
}

TEST_F(SetupFilesTest, OpenAndSaveRoundTripByteIdentical)
{
    for (const Kind& k : kKinds) {
        const std::string name = std::string("R") + k.ext;
        const std::string original = SetupFileBuilder(WithShownFieldsKept(Block(k, name, 4))).Key(k.key).BuildString();
        // Both the 219-byte and the 216-byte blocks are expected to give a 536-byte file.
        ASSERT_EQ(original.size(), 536u);
        WriteAll(Path(name + "." + k.ext), original);
        Open(Path(name + "." + k.ext));
        const int row = List().GetCount() - 1;
        ASSERT_GE(row, 0);
        EXPECT_EQ(List().GetSetupImage(row), 3);  // file
        EXPECT_EQ(f.Doc().GetSetupList().GetAt(row)->GetFileName(), name + "." + k.ext);

        // Selecting the row shows the setup in the sheet, which writes its page back before the
        // save; that write-back is why the block went through WithShownFieldsKept.
        View().SelectSetup(row);
        f.prompter.ExpectFile(Path("copy." + std::string(k.ext)));
        f.Frame().OnCommand(cmd::SaveSetupToFile);
        EXPECT_EQ(ReadAll(Path("copy." + std::string(k.ext))), original) << k.ext;
    }
    EXPECT_EQ(f.prompter.Boxes().size(), 0u);
}

TEST_F(SetupFilesTest, OldLogFileIsConvertedOnLoadAndTheFileIsKept)
{
    const Kind& log = kKinds[2];
    const std::vector<uint8_t> block =
        SetupBlockBuilder(219).Version(2).Name("OLD").Mode(2).Byte(183, 0x11).Byte(184, 0x22).Byte(185, 0x55)
            .Byte(186, 0x33).Byte(187, 0x44).Bytes();
    const std::string original = SetupFileBuilder(block).Key(log.key).BuildString();
    WriteAll(Path("old.log"), original);
    Open(Path("old.log"));
    View().SelectSetup(0);
    f.prompter.ExpectFile(Path("new.log"));
    f.Frame().OnCommand(cmd::SaveSetupToFile);

    const std::string saved = ReadAll(Path("new.log"));
    ASSERT_EQ(saved.size(), 536u);
    // The block starts 16 bytes into the saved file, so body[i] is block byte i. The conversion
    // raises version 2 to 3, moves 0x11 from 183 to 184 and 0x22 from 184 to 186, and zeroes 183,
    // 185 and 187.
    const char* body = saved.data() + 16;
    EXPECT_EQ(body[0], 3);
    EXPECT_EQ(body[186], 0x22);
    EXPECT_EQ(body[184], 0x11);
    EXPECT_EQ(body[183], 0);
    EXPECT_EQ(body[185], 0);
    EXPECT_EQ(body[187], 0);
    // Loading converts the setup only in memory; the file it came from is not rewritten.
    EXPECT_EQ(ReadAll(Path("old.log")), original);
}

TEST_F(SetupFilesTest, SaveToAFolderThatIsNotThereShowsCannotCreate)
{
    const Kind& ssa = kKinds[0];
    WriteAll(Path("a.ssa"), SetupFileBuilder(Block(ssa, "A")).Key(ssa.key).BuildString());
    Open(Path("a.ssa"));
    View().SelectSetup(0);
    const std::string target = Path("no/such/folder/a.ssa");
    f.prompter.ExpectFile(target);
    f.prompter.Expect("could not be opened or created.", platform::IDOK);
    f.Frame().OnCommand(cmd::SaveSetupToFile);
    // The box about the missing folder offers OK and Cancel, and no other box follows it.
    EXPECT_EQ(f.prompter.Boxes().back().buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

// A setup file is written by the program, never opened by the translator:
// any name the system takes is written, in a folder of any depth.
TEST_F(SetupFilesTest, NamesUpToTheSystemsLimitAreSavedInAnyFolder)
{
    const Kind& ssa = kKinds[0];
    const std::string original = SetupFileBuilder(WithShownFieldsKept(Block(ssa, "A", 4))).Key(ssa.key).BuildString();
    WriteAll(Path("a.ssa"), original);
    Open(Path("a.ssa"));
    View().SelectSetup(0);
    // A folder name of 250 bytes made of the Chinese letter, created with all its parents before
    // any save.
    const std::string deep = Path(testsupport::NameOfBytes(250, testsupport::kChineseLetter, ""));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(deep)));
    for (const std::string& folder : {Dir(), deep})
        for (const char* letter : {testsupport::kAsciiLetter, testsupport::kChineseLetter})
            for (size_t bytes : {240u, 248u, 255u}) {
                const std::string path = folder + "/" + testsupport::NameOfBytes(bytes, letter, ".ssa");
                f.prompter.ExpectFile(path);
                f.Frame().OnCommand(cmd::SaveSetupToFile);
                EXPECT_EQ(ReadAll(path), original) << path.size() << " bytes";
            }
    EXPECT_EQ(f.prompter.Pending(), 0u);
    EXPECT_TRUE(f.prompter.Boxes().empty());
}

TEST_F(SetupFilesTest, APageHoldingAValueItRefusesStopsTheSave)
{
    // The wind page of a LOG setup of the wind format, its wind input on.
    const Kind& log = kKinds[2];
    std::vector<uint8_t> block = Block(log, "WIND", 5);
    block.at(49) = 0x40;
    WriteAll(Path("w.log"), SetupFileBuilder(block).Key(log.key).BuildString());
    Open(Path("w.log"));
    View().SelectSetup(0);
    PropSheetSetup* sheet = View().GetSheet();
    // Leaves a wind scale the Advanced page refuses. The save then shows the page's own message
    // and then the not-saved message, writes no file, and brings the Advanced tab to the front.
    shelltest::TypeARefusedWindScale(*sheet);

    const std::string target = Path("w2.log");
    f.prompter.ExpectFile(target);
    f.prompter.Expect("Please enter a number.", platform::IDOK);
    f.prompter.Expect("The setup was not saved: the page \"Advanced\" holds a value it does not accept.",
                      platform::IDOK);
    f.Frame().OnCommand(cmd::SaveSetupToFile);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target)));
    EXPECT_EQ(sheet->tabText(sheet->currentIndex()), "Advanced");
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(SetupFilesTest, CloseSetupAndCloseAllRemoveRowsAndRecords)
{
    const Kind& fft = kKinds[4];
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        WriteAll(Path(std::string(name) + ".fft"), SetupFileBuilder(Block(fft, name)).Key(fft.key).BuildString());
        Open(Path(std::string(name) + ".fft"));
    }
    ASSERT_EQ(List().GetCount(), 5);
    // CloseSetup needs a selected row, whereas CloseAllSetups needs only a non-empty list.
    EXPECT_FALSE(Enabled(cmd::CloseSetup));  // nothing selected yet
    EXPECT_TRUE(Enabled(cmd::CloseAllSetups));

    View().SelectSetup(1);
    SetupRec* b = View().GetSelectedSetup();
    ASSERT_EQ(View().GetSheet()->ShownSetup(), b);
    ASSERT_TRUE(Enabled(cmd::CloseSetup));
    f.Frame().OnCommand(cmd::CloseSetup);
    EXPECT_EQ(List().GetCount(), 4);
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 4);
    // Closing the setup the sheet shows leaves the sheet with no setup, so it cannot keep a
    // pointer to a record that is gone.
    EXPECT_EQ(View().GetSheet()->ShownSetup(), nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(List().GetSetupText(i), "B");
        // After the close, row i of the view and entry i of the document are still the same
        // record, so order is kept on both sides.
        EXPECT_EQ(List().GetSetupAt(i), f.Doc().GetSetupList().GetAt(i));
    }

    f.Frame().OnCommand(cmd::CloseAllSetups);
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 0);
    EXPECT_FALSE(Enabled(cmd::CloseAllSetups));
}

TEST_F(SetupFilesTest, ListRowsKeepTheirSelectionAndImages)
{
    const Kind& rta = kKinds[5];
    for (const char* name : {"A", "B"}) {
        WriteAll(Path(std::string(name) + ".rta"), SetupFileBuilder(Block(rta, name)).Key(rta.key).BuildString());
        Open(Path(std::string(name) + ".rta"));
    }
    // The frame is shown so the list's viewport has a real height; the click three pixels above
    // its bottom lands below the two rows.
    f.Frame().show();
    View().SelectSetup(1);
    // A click below the last row keeps the selection.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(10, List().viewport()->height() - 3));
    EXPECT_EQ(View().GetSelectedIndex(), 1);

    EXPECT_TRUE(View().SetSetupImage(0, 2));
    EXPECT_EQ(View().GetSetupImage(0), 2);
    // An image index past the strip is accepted but reads back as 0; a row out of range, 5 or -1,
    // is refused or reads 0.
    EXPECT_TRUE(View().SetSetupImage(0, 40));  // beyond the strip reads as 0
    EXPECT_EQ(View().GetSetupImage(0), 0);
    EXPECT_FALSE(View().SetSetupImage(5, 1));
    EXPECT_EQ(View().GetSetupImage(-1), 0);

    // Removing a row gives its record back; the record stays in the list.
    SetupRec* first = f.Doc().GetSetupList().GetAt(0);
    // RemoveSetupAt takes the row out of the view only and returns its record, which the document
    // still owns, so the pointer stays valid.
    EXPECT_EQ(View().RemoveSetupAt(0), first);
    EXPECT_EQ(f.Doc().GetSetupList().GetAt(0), first);
    EXPECT_EQ(View().RemoveSetupAt(3), nullptr);
    View().DeleteAllSetups();
    // With no rows left, the selected index reads 0 and there is no selected setup.
    EXPECT_EQ(View().GetSelectedIndex(), 0);
    EXPECT_EQ(View().GetSelectedSetup(), nullptr);
}

TEST_F(SetupFilesTest, ContextMenus)
{
    const Kind& ssa = kKinds[0];
    WriteAll(Path("a.ssa"), SetupFileBuilder(Block(ssa, "A")).Key(ssa.key).BuildString());
    Open(Path("a.ssa"));
    View().SelectSetup(0);
    std::unique_ptr<QMenu> menu = View().MakeContextMenu(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(shelltest::MenuTexts(menu.get()),
              (std::vector<std::string>{"&Rename Setup", "Make Setup &Current", "&Lock Setup", "&Unlock Setup",
                                        "&Delete Setup"}));
    std::vector<int> ids;
    for (QAction* action : menu->actions())
        ids.push_back(action->data().toInt());
    // The command ids come from each action's data, in menu order.
    EXPECT_EQ(ids, (std::vector<int>{32808, 32811, 32809, 32807, 32810}));
    // A file setup: rename and delete, but nothing that needs the instrument.
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    // Action 2 is Lock Setup, which stays disabled for a setup from a file.
    EXPECT_FALSE(menu->actions()[2]->isEnabled());

    // The development menu needs the folder and its download file.
    const QByteArray home = qgetenv("HOME");
    // HOME points at the temporary folder so the development menu looks there. The menu appears
    // only once both KvorstSetupDir and its downloadfile exist.
    qputenv("HOME", dir.path().toUtf8());
    EXPECT_EQ(View().MakeContextMenu(false), nullptr);
    QDir(dir.path()).mkdir("KvorstSetupDir");
    EXPECT_EQ(View().MakeContextMenu(false), nullptr);
    WriteAll(Path("KvorstSetupDir/downloadfile"), "x");
    menu = View().MakeContextMenu(false);
    // HOME is restored before the ASSERT, so a failing ASSERT cannot leave it changed for later
    // tests.
    qputenv("HOME", home);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(shelltest::MenuTexts(menu.get()), (std::vector<std::string>{"&Create setup from download file"}));
}

TEST_F(SetupFilesTest, SetupFromTheDevelopmentDownloadFile)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", dir.path().toUtf8());
    QDir(dir.path()).mkdir("KvorstSetupDir");
    const std::string download = Path("KvorstSetupDir/downloadfile");
    // Writes a LOG download file with the given firmware and one mode record padded to 400 bytes,
    // runs the command and returns the text of the last box, or an empty string when none was
    // shown.
    auto run = [&](const std::string& firmware) {
        fixtures::HeaderSpec header;
        header.modeLine = "LOG";
        header.firmware = firmware;
        fixtures::DownloadFileBuilder file;
        file.Header(header).Record('M', fixtures::BodyBuilder().Text("MODE", SetupBlock::kMode).U8(2).PadTo(400));
        WriteAll(download, file.J57Trailer("09Mar2003", "14:05:30", "0.0").End().Bytes());
        // An expectation with no text answers OK to whatever box comes next.
        f.prompter.Expect(platform::IDOK);
        f.Frame().OnCommand(cmd::CreateSetupFromDownload);
        return f.prompter.Boxes().empty() ? std::string() : f.prompter.Boxes().back().text;
    };
    // The reader starts the translation and hands back no setup.
    EXPECT_EQ(run("3.116"), "Unable to read setup from download file; err = -1");
    // An old J57 file: the firmware warning with the file and its version.
    EXPECT_EQ(run("0.9"), "The data contained in the Slm download file\n" + download +
                              "\nwas created by an J57 with firmware version\n0.900\n"
                              "which is unsupported by the J57 utility.\nThe J57 utility translates J57 Slm download\n"
                              "files created by an J57 with firmware version\n1.000\nor greater.");
    // A missing file is the library's failure to start.
    QFile::remove(QString::fromStdString(download));
    f.prompter.Expect(platform::IDOK);
    f.Frame().OnCommand(cmd::CreateSetupFromDownload);
    EXPECT_EQ(f.prompter.Boxes().back().text, "Unable to read setup from download file; err = 1002");
    // HOME is restored before the last check, so a failure there cannot leave it pointing at the
    // temporary folder.
    qputenv("HOME", home);
    // None of the failed runs leaves a setupfile.type in the development folder.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("KvorstSetupDir/setupfile.type"))));
}

}  // namespace

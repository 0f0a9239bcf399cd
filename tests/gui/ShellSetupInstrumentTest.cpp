// The document's setup commands with the instrument, against the simulated
// J57: get setups, store, rename, make current, lock, unlock, delete.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "CSdiView.h"
#include "CharClassEdit.h"
#include "CommandIds.h"
#include "MeasurementSetupFields.h"
#include "PropSheetSetup.h"
#include "SetupBlockBuilder.h"
#include "SetupExistsDialog.h"
#include "SetupListCtrl.h"
#include "SetupNameDialog.h"
#include "SetupTypes.h"
#include "ShellSetupSimSupport.h"

namespace {

using testsupport::SetupBlockBuilder;

// A 219-byte LOG block of version 3 and mode 2, patterned from offset 41, under the given name.
std::vector<uint8_t> LogBlock(const std::string& name)
{
    return SetupBlockBuilder(219).Version(3).Name(name).Mode(2).Pattern(41, 219, 3).Bytes();
}

using shelltest::SimEntry;

// The simulated instrument's directory holds four entries. DEFAULT.RTA has the flags P, blank and
// A, and the tests treat it as permanent and active. LOCKED.LOG has the lock R, PLAIN.SSA has no
// flags, and ENVIRO.ENV is of mode 3. Each test starts connected.
class SetupInstrumentTest : public ::testing::Test, protected shelltest::SimShell {
protected:
    void SetUp() override
    {
        // The revision is set before SetUp connects, and UploadRules reconnects after changing it.
        j57.revision = "3.70";
        setups.setups = {
            SimEntry("DEFAULT.RTA", SetupBlockBuilder(216).Version(5).Name("DEFAULT").Mode(4).Bytes(), 'P', ' ', 'A'),
            SimEntry("LOCKED.LOG", LogBlock("LOCKED"), ' ', 'R'),
            SimEntry("PLAIN.SSA", SetupBlockBuilder(219).Version(5).Name("PLAIN").Mode(0).Bytes()),
            SimEntry("ENVIRO.ENV", SetupBlockBuilder(219).Version(5).Name("ENVIRO").Mode(3).Bytes()),
        };
        ActiveSetupFollowsDirectory();
        ASSERT_TRUE(f.Start());
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    }

    SetupListCtrl& List() { return *f.Doc().GetSdiView()->GetSetupList(); }
    // Linear search on the shown text; it returns -1 when no row has the name, which tests use to
    // check a rename or a delete.
    int RowOf(const std::string& name)
    {
        for (int i = 0; i < List().GetCount(); ++i)
            if (List().GetSetupText(i).toStdString() == name)
                return i;
        return -1;
    }
    void Select(const std::string& name)
    {
        const int row = RowOf(name);
        ASSERT_GE(row, 0) << name;
        f.Doc().GetSdiView()->SelectSetup(row);
    }
    // Call only with a listed name; otherwise RowOf's -1 goes to GetSetupAt.
    SetupRec* Record(const std::string& name) { return List().GetSetupAt(RowOf(name)); }

    // Runs the command, whose name dialog gets this name and OK; a dialog
    // still open afterwards is cancelled.
    void CommandWithName(int command, const std::string& name)
    {
        shelltest::DriveNextDialog<SetupNameDialog>([this, command] { f.Frame().OnCommand(command); },
                                                    [&name](SetupNameDialog* dialog) {
                                                        dialog->NameEdit()->setText(QString::fromStdString(name));
                                                        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"),
                                                                          Qt::LeftButton);
                                                    });
    }

    // Every Setup Exists question is answered with that button; the count.
    // A question is answered only after it has been up longer than the
    // frame's idle update interval, so the frame refreshes its commands from
    // the selected setup while the question is asked, as it does while a
    // person reads it.
    int AnswerExists(const char* button)
    {
        int asked = 0;
        QTimer timer;
        QWidget* shown = nullptr;
        QElapsedTimer up;
        // Polls every 5 ms. A dialog seen for the first time only starts the clock; once the same
        // dialog has been up 400 ms the button is clicked and shown is reset, so the next question
        // is timed from its own start.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<SetupExistsDialog*>(QApplication::activeModalWidget());
            if (dialog != shown) {
                shown = dialog;
                up.start();
                return;
            }
            if (dialog && up.elapsed() >= 400) {
                shown = nullptr;
                ++asked;
                dialog->findChild<QPushButton*>(button)->click();
            }
        });
        timer.start(5);
        // OnCommand returns only after GetSetups ends, its questions included; the timer fires
        // from those questions' modal loops, and it stops when the function returns.
        f.Frame().OnCommand(cmd::GetSetups);
        return asked;
    }

};

TEST_F(SetupInstrumentTest, GetSetupsListsFlagsAndTheCurrentSetup)
{
    // On the first Get Setups only the system setup is a duplicate, and it is replaced without a
    // question, so the count is 0.
    EXPECT_EQ(AnswerExists("yesButton"), 0);  // the system setup is replaced silently
    ASSERT_EQ(List().GetCount(), 4);          // ENV is not a setup the program edits
    EXPECT_EQ(List().GetSetupText(0), "System");
    EXPECT_EQ(List().GetSetupImage(0), 6);
    EXPECT_EQ(List().GetSetupImage(RowOf("DEFAULT")), 5);  // protected, and current
    EXPECT_EQ(Record("DEFAULT")->GetProtectFlag(), 1);
    EXPECT_EQ(Record("DEFAULT")->GetAFlag(), 1);
    EXPECT_TRUE(Record("DEFAULT")->IsCurrent());
    EXPECT_EQ(List().GetSetupImage(RowOf("LOCKED")), 2);
    EXPECT_EQ(List().GetSetupImage(RowOf("PLAIN")), 0);
    EXPECT_EQ(List().GetSetupType(RowOf("PLAIN")), SetupType::kSsa);
    EXPECT_EQ(f.Doc().GetSdiView()->GetSelectedIndex(), 0);

    // Again: one "Yes to All" replaces every duplicate.
    EXPECT_EQ(AnswerExists("yesToAllButton"), 1);
    EXPECT_EQ(List().GetCount(), 4);
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 4);
}

TEST_F(SetupInstrumentTest, SaveToJ57StoresUnderANewNameOrRefuses)
{
    auto file = std::make_unique<SetupRec>();
    file->SetType(7);
    file->SetOrigin(5);
    file->LoadLOGSetup(LogBlock("FROMFILE").data(), 219);
    SetupRec* record = file.get();
    f.Doc().GetSetupList().AddTail(std::move(file));
    // The record is added to the document directly, so the view is rebuilt for Select to find
    // FROMFILE.
    f.Doc().RebuildSetupView();

    // A permanent setup of that name: refused, nothing stored.
    setups.setups.push_back(SimEntry("PERM.LOG", LogBlock("PERM"), 'P'));
    Select("FROMFILE");
    f.prompter.Expect("is a permanent setup and\ncannot be changed.", platform::IDOK);
    CommandWithName(cmd::SaveSetupToJ57, "PERM");
    EXPECT_FALSE(Sent("&I5,"));

    Select("FROMFILE");
    CommandWithName(cmd::SaveSetupToJ57, "NEWLOG");
    EXPECT_TRUE(Sent("&I5,NEWLOG  .LOG"));
    EXPECT_GE(setups.receiver.packets.size(), 10u);  // 513 bytes in packets of 56
    const sim::SimSetup* stored = setups.Find("NEWLOG.LOG");
    ASSERT_NE(stored, nullptr);
    // The stored block starts with version 5 and the name padded to 8 characters. The record then
    // takes the new name and origin 7, and its row shows image 0.
    EXPECT_EQ(stored->block[0], 5);
    EXPECT_EQ(stored->block.substr(1, 8), "NEWLOG  ");
    EXPECT_EQ(record->GetName(), "NEWLOG");
    EXPECT_EQ(record->GetOrigin(), 7);
    EXPECT_EQ(List().GetSetupImage(RowOf("NEWLOG")), 0);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

// A page of the sheet that refuses its value stops Store in Instrument
// before the name dialog and before anything reaches the instrument; the
// sheet shows that page.
TEST_F(SetupInstrumentTest, APageThatRefusesItsValueStopsTheStore)
{
    auto file = std::make_unique<SetupRec>();
    file->SetType(7);
    file->SetOrigin(5);
    const std::vector<uint8_t> block =
        SetupBlockBuilder(219).Version(5).Name("WINDY").Mode(2).Bit(MeasurementSetupFields::kWindFlags, 6).Bytes();
    file->LoadLOGSetup(block.data(), block.size());
    f.Doc().GetSetupList().AddTail(std::move(file));
    f.Doc().RebuildSetupView();
    Select("WINDY");
    PropSheetSetup* sheet = f.Doc().GetSdiView()->GetSheet();
    shelltest::TypeARefusedWindScale(*sheet);

    // The transcript is cleared once setup is done, so an empty command list shows that the
    // refused store sent nothing. ExpectNoDialog checks that the name dialog never opens.
    sim.ClearTranscript();
    f.prompter.Expect("Please enter a number.", platform::IDOK);
    f.prompter.Expect("The setup was not saved: the page \"Advanced\" holds a value it does not accept.",
                      platform::IDOK);
    shelltest::ExpectNoDialog([this] { f.Frame().OnCommand(cmd::SaveSetupToJ57); });
    EXPECT_TRUE(sim.Commands().empty());
    EXPECT_EQ(sheet->tabText(sheet->currentIndex()), "Advanced");
}

TEST_F(SetupInstrumentTest, StoringALockedSetupUnderItsOwnNameAsksFirst)
{
    AnswerExists("yesButton");
    Select("LOCKED");
    // Answering No stops the store before anything is sent. A second attempt, answered Yes, sends
    // the block with bit 0x80 of byte 40 set.
    f.prompter.Expect("Would you like to overwrite\nthe locked setup?", platform::IDNO);
    CommandWithName(cmd::SaveSetupToJ57, "LOCKED");
    EXPECT_FALSE(Sent("&I5,"));

    Select("LOCKED");
    f.prompter.Expect("Would you like to overwrite\nthe locked setup?", platform::IDYES);
    CommandWithName(cmd::SaveSetupToJ57, "LOCKED");
    EXPECT_TRUE(Sent("&I5,LOCKED  .LOG"));
    EXPECT_EQ(setups.Find("LOCKED.LOG")->block[40] & 0x80, 0x80);  // sent with its lock flag
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(SetupInstrumentTest, UploadRulesChangeTheSentCopyOnly)
{
    struct Case {
        const char* revision;
        std::vector<uint8_t> block;
        int type;
        const char* name;
        std::function<void(const std::string&)> check;
        bool outOfDate;
    } cases[] = {
        {"3.0",
         SetupBlockBuilder(219).Version(5).Name("FFTA").Mode(5).Byte(78, 1).Byte(MeasurementSetupFields::kStoreFlags, 0x01)
             .Bytes(),
         9, "FFTA.FFT",
         [](const std::string& b) {
             EXPECT_EQ(b[0], 3);
             EXPECT_EQ(static_cast<uint8_t>(b[47]), 0x81);
         },
         false},
        {"2.01",
         SetupBlockBuilder(219).Version(3).Name("LOGA").Mode(2).Byte(MeasurementSetupFields::kThLiveA, 1)
             .Byte(MeasurementSetupFields::kThLevelC, 2).Byte(MeasurementSetupFields::kThLevelF, 3).Bytes(),
         7, "LOGA.LOG",
         [](const std::string& b) {
             EXPECT_EQ(b[0], 2);
             EXPECT_EQ(b[183], 2);
             EXPECT_EQ(b[184], 3);
         },
         true},
        {"3.2", SetupBlockBuilder(216).Version(5).Name("RTAA").Mode(4).Byte(130, 5).Bytes(), 10, "RTAA.RTA",
         [](const std::string& b) {
             EXPECT_EQ(b[0], 4);
             EXPECT_EQ(b[130], 5);  // version 4 keeps the longer list
         },
         false},
    };
    // Each case reconnects at its revision and stores twice. The check runs on the block the
    // instrument holds, while the record's own bytes, compared before and after, stay the same.
    for (Case& c : cases) {
        j57.revision = c.revision;
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        auto file = std::make_unique<SetupRec>();
        file->SetType(c.type);
        file->SetOrigin(5);
        // The loader is chosen by type, with 9 for FFT, 7 for LOG and anything else for RTA, and
        // the length matches each block size.
        if (c.type == 9)
            file->LoadFFTSetup(c.block.data(), 219);
        else if (c.type == 7)
            file->LoadLOGSetup(c.block.data(), 219);
        else
            file->LoadRTASetup(c.block.data(), 216);
        SetupRec* record = file.get();
        const std::vector<uint8_t> before = record->GetType() == 9   ? record->GetFFTSetup()->FileBytes()
                                            : record->GetType() == 7 ? record->GetLOGSetup()->FileBytes()
                                                                     : record->GetRTASetup()->FileBytes();
        for (int round = 0; round < 2; ++round) {
            // Revision 2.01 gets the out-of-date warning on each of the two rounds, so it is
            // queued once per round.
            if (c.outOfDate)
                f.prompter.Expect("Out-of-date firmware version (2.010 or earlier)", platform::IDOK);
            EXPECT_GE(f.Doc().StoreSetupInInstrument(*record), 0) << c.revision;
            const sim::SimSetup* stored = setups.Find(c.name);
            ASSERT_NE(stored, nullptr);
            c.check(stored->block);
        }
        const std::vector<uint8_t> after = record->GetType() == 9   ? record->GetFFTSetup()->FileBytes()
                                           : record->GetType() == 7 ? record->GetLOGSetup()->FileBytes()
                                                                    : record->GetRTASetup()->FileBytes();
        EXPECT_EQ(after, before) << c.revision;
        // The record joins the document only after both stores; until then file owns it, and
        // record stays valid.
        f.Doc().GetSetupList().AddTail(std::move(file));
    }
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(SetupInstrumentTest, LockUnlockMakeCurrentRenameAndDeleteChangeTheDirectory)
{
    AnswerExists("yesButton");
    Select("PLAIN");
    f.Frame().OnCommand(cmd::LockSetup);
    // A lock sets R in the directory and row image 2, and a second lock only reports "already
    // locked". Unlock restores the blank lock and image 0.
    EXPECT_EQ(setups.Find("PLAIN.SSA")->lock, 'R');
    EXPECT_EQ(List().GetSetupImage(RowOf("PLAIN")), 2);
    f.prompter.Expect("is already locked.", platform::IDOK);
    f.Frame().OnCommand(cmd::LockSetup);

    f.Frame().OnCommand(cmd::UnlockSetup);
    EXPECT_EQ(setups.Find("PLAIN.SSA")->lock, ' ');
    EXPECT_EQ(List().GetSetupImage(RowOf("PLAIN")), 0);

    f.Frame().OnCommand(cmd::MakeSetupCurrent);
    // Make Current marks PLAIN with A and image 5 and takes image 5 away from DEFAULT, so only one
    // row shows as current.
    EXPECT_EQ(setups.Find("PLAIN.SSA")->active, 'A');
    EXPECT_EQ(List().GetSetupImage(RowOf("PLAIN")), 5);
    EXPECT_NE(List().GetSetupImage(RowOf("DEFAULT")), 5);

    f.prompter.Expect("Would you like to rename\nthis J57 setup to\nNEWNAME?", platform::IDYES);
    CommandWithName(cmd::RenameSetup, "NEWNAME");
    EXPECT_EQ(setups.Find("PLAIN.SSA"), nullptr);
    ASSERT_NE(setups.Find("NEWNAME.SSA"), nullptr);
    ASSERT_GE(RowOf("NEWNAME"), 0);

    Select("NEWNAME");
    f.prompter.Expect("Do you want to remove the setup\nNEWNAME\nfrom the J57?", platform::IDYES);
    f.Frame().OnCommand(cmd::DeleteSetup);
    EXPECT_EQ(setups.Find("NEWNAME.SSA"), nullptr);
    EXPECT_EQ(RowOf("NEWNAME"), -1);
    // Four setups were listed, so the document keeps 3 after the delete.
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 3);

    Select("DEFAULT");
    f.prompter.Expect("is a permanent setup and\ncannot be deleted.", platform::IDOK);
    f.Frame().OnCommand(cmd::DeleteSetup);
    EXPECT_NE(setups.Find("DEFAULT.RTA"), nullptr);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(SetupInstrumentTest, TheCurrentMarkerFollowsTheInstrumentWhenMakeCurrentIsUpdated)
{
    AnswerExists("yesButton");
    // The active setup changes on the instrument only; the list still marks DEFAULT as current.
    MakeActiveAtInstrument("PLAIN.SSA");

    // The update run while the program is idle, and after each command,
    // leaves the instrument alone.
    Select("PLAIN");
    sim.ClearTranscript();
    f.Frame().UpdateCommandUI();
    // The idle update and the update after each command send no Q204 query, so PLAIN keeps image
    // 0.
    EXPECT_FALSE(Sent("Q204"));
    EXPECT_EQ(List().GetSetupImage(RowOf("PLAIN")), 0);

    // Opening the Setups menu asks once, and the marker follows.
    ASSERT_TRUE(shelltest::OpenMenu(f.Frame(), "&Setups"));
    int asked = 0;
    for (const std::string& c : sim.Commands())
        asked += c == "Q204";
    // Opening the Setups menu sends exactly one Q204 query, and PLAIN takes the current marker.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(List().GetSetupImage(RowOf("PLAIN")), 5);
    EXPECT_TRUE(Record("PLAIN")->IsCurrent());
    EXPECT_FALSE(f.Frame().UpdateCommand(cmd::MakeSetupCurrent).enabled);

    // The old active setup loses its marker once it is selected again, and
    // shows its own state.
    EXPECT_EQ(List().GetSetupImage(RowOf("DEFAULT")), 5);
    Select("DEFAULT");
    f.Frame().UpdateCommand(cmd::MakeSetupCurrent);
    // DEFAULT shows image 5 until it is selected and its command updated; it then shows its own
    // image 1 and is no longer current.
    EXPECT_EQ(List().GetSetupImage(RowOf("DEFAULT")), 1);
    EXPECT_FALSE(Record("DEFAULT")->IsCurrent());

    // A setup that is not active keeps its image; the system setup is never
    // compared.
    Select("LOCKED");
    f.Frame().UpdateCommand(cmd::MakeSetupCurrent);
    EXPECT_EQ(List().GetSetupImage(RowOf("LOCKED")), 2);
    f.Doc().GetSdiView()->SelectSetup(0);
    sim.ClearTranscript();
    f.Frame().UpdateCommand(cmd::MakeSetupCurrent);
    // Row 0 is the system setup; updating Make Current with it selected sends no query and leaves
    // image 6.
    EXPECT_FALSE(Sent("Q204"));
    EXPECT_EQ(List().GetSetupImage(0), 6);
}

TEST_F(SetupInstrumentTest, ARenameWhoseStoreFailsSaysSoAndKeepsTheSetup)
{
    AnswerExists("yesButton");
    Select("PLAIN");
    // The simulated receiver refuses three passes, so the store under the new name fails after the
    // old name has already gone from the instrument.
    setups.receiver.rejectPasses = 3;
    f.prompter.Expect("Would you like to rename", platform::IDYES);
    f.prompter.Expect("Instrument unable to accept setup", platform::IDOK);
    CommandWithName(cmd::RenameSetup, "OTHER");
    EXPECT_EQ(setups.Find("PLAIN.SSA"), nullptr);
    ASSERT_GE(RowOf("OTHER"), 0);
    // The row keeps the renamed record with type 5, SSA, so the setup is not lost from the
    // program.
    EXPECT_EQ(Record("OTHER")->GetType(), 5);
    EXPECT_EQ(f.prompter.Pending(), 0u);
}

TEST_F(SetupInstrumentTest, SystemSetupIsSentAtOnceAndARunningInstrumentRefuses)
{
    f.Doc().GetSdiView()->SelectSetup(0);
    f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
    f.Frame().OnCommand(cmd::SaveSetupToJ57);
    EXPECT_TRUE(Sent("&S2"));
    EXPECT_TRUE(Sent("S207,"));
    // The system block reaches the instrument at once, with no name dialog, and starts with
    // version 5.
    EXPECT_EQ(setups.system[0], 5);

    j57.running = true;
    sim.ClearTranscript();
    f.prompter.Expect("the J57 is running (collecting data).", platform::IDOK);
    f.Frame().OnCommand(cmd::SaveSetupToJ57);
    // A running instrument refuses, and the S2 command that would send the block is never sent.
    EXPECT_FALSE(Sent("&S2"));
    EXPECT_EQ(f.prompter.Pending(), 0u);
}


// Save Setup to J57 asks first whether the instrument runs. A reply with a
// stray byte, too short or without a letter second, or a refusal, is no
// answer: the command ends with the failure and sends nothing more. The
// instrument's own forms, busy ones included, read as they always were.
TEST_F(SetupInstrumentTest, AStoreEndsOnARunStateThatIsNoAnswer)
{
    const std::string stored = "System setup uploaded successfully";
    const std::string running = "the J57 is running (collecting data).";
    const struct {
        const char* what;
        std::string reply;
        std::string told;
    } cases[] = {
        {"0xFF before \" R\"", "\xff R", "Checksum failure"},
        {"0xFF inside \" R\"", " \xffR", "Checksum failure"},
        {"0xFF before \" O\"", "\xff O", "Checksum failure"},
        {"\"O\" alone", "O", "Checksum failure"},
        {"\"  O\"", "  O", "Checksum failure"},
        {"refused", "\x07" "Busy", "Function not available"},
        {"stopped", " O", stored},
        {"busy", " c", stored},
        {"busy, none active", "cO", stored},
        {"running", " R", running},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.Doc().GetSdiView()->SelectSetup(0);
        sim.ClearTranscript();
        // The reply to the run-state query R3,1 is replaced by the case's reply, and the box count
        // is taken so exactly one new box can be checked.
        sim.ReplaceReplyTo("R3,1", 1, c.reply);
        const size_t boxes = f.prompter.Boxes().size();
        f.prompter.Expect(c.told, platform::IDOK);
        f.Frame().UpdateCommandUI();  // as the idle update does
        shelltest::ClickToolbarButton(f.Frame(), cmd::SaveSetupToJ57);
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + 1);
        EXPECT_NE(f.prompter.LastText().find(c.told), std::string::npos) << f.prompter.LastText();
        if (c.told == stored) {
            EXPECT_TRUE(Sent("&S2"));
        } else {
            // For every reply that is no answer, the transcript holds only the run-state query, so
            // nothing else was sent.
            EXPECT_EQ(sim.Commands(), std::vector<std::string>{"R3,1"});
        }
    }
}

}  // namespace

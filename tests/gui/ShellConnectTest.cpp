// Connecting to the instrument through the document and the Connect dialog,
// against the simulated J57.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "CSdiView.h"
#include "CommandIds.h"
#include "ConnectDialog.h"
#include "Dispatch.h"
#include "GFTiming.h"
#include "J57Instrument.h"
#include "J57Setups.h"
#include "J57Sim.h"
#include "SetupTypes.h"
#include "ShellTestSupport.h"
#include "SlmLink.h"

namespace {

class ConnectTest : public ::testing::Test {
protected:
    // The scale shortens the simulator's pauses and answer waits for the whole test. Bind ties the
    // simulator to port 1 of the fixture's profile, so f must be declared, and so built, before
    // sim.
    ConnectTest() : scale(shelltest::kSimPauseScale, shelltest::kSimAnswerScale) { sim.Bind(f.profile, 1); }
    // Every test needs a started shell; ASSERT_TRUE stops the test here if it fails to start.
    void SetUp() override { ASSERT_TRUE(f.Start()); }

    // File, Connect; the dialog's Connect button with this rate index. A
    // dialog still open afterwards is closed.
    void ConnectThroughDialog(int baudIndex)
    {
        // The first lambda opens the Connect dialog through the frame's command; the second then
        // acts on that dialog while it is shown.
        shelltest::DriveNextDialog([this] { f.Frame().OnCommand(cmd::Connect); },
                                   [baudIndex](QDialog* dialog) {
                                       // The argument is a row of the rate combo, not a rate: row
                                       // 1 connects at 19200, and the profile keeps the row.
                                       dialog->findChild<QComboBox*>("baudCombo")->setCurrentIndex(baudIndex);
                                       dialog->findChild<QPushButton*>("connectButton")->click();
                                   });
    }

    shelltest::ShellFixture f;
    comm::ScopedTimeScale scale;
    sim::J57Sim sim;
    sim::J57Instrument j57{sim};
    sim::J57Setups setups{sim};
};

TEST_F(ConnectTest, GoodConnectKeepsPortAndRate)
{
    ConnectThroughDialog(1);
    ASSERT_TRUE(f.Doc().IsConnected());
    EXPECT_EQ(f.Doc().GetBaudRate(), 19200);
    EXPECT_EQ(f.profile.GetProfileInt("Defaults", "ComPort", 0), 1);
    // Baud holds the combo row, not 19200; the -1 default would show that nothing was written.
    EXPECT_EQ(f.profile.GetProfileInt("Defaults", "Baud", -1), 1);
    EXPECT_EQ(f.Doc().GetActiveSetupName(), "DEFAULT");
    EXPECT_EQ(f.Doc().GetInstrumentSetupType(), SetupType::kRta);
    // The setup name matches whatever its case, but the second argument must match too: 10 does
    // and 5 does not.
    EXPECT_TRUE(f.Doc().IsActiveInstrumentSetup("default", 10));
    EXPECT_FALSE(f.Doc().IsActiveInstrumentSetup("default", 5));
}

// The instrument's serial number and revision are shown as they read, in
// its code page: markup stays text, and a NUL does not end it.
TEST_F(ConnectTest, TheInstrumentsTextsAreShownAsPlainText)
{
    j57.serial = "<b>x</b>";
    // The explicit length of 15 keeps the NUL and the '!' after it: 8 bytes of "3.10 <b>", one
    // 0x80 byte, 4 of "</b>", the NUL and '!'. The 0x80 byte is expected back as the euro sign.
    j57.revision = std::string("3.10 <b>\x80</b>\0!", 15);
    shelltest::DriveNextDialog([this] { f.Frame().OnCommand(cmd::Connect); },
                               [](QDialog* dialog) {
                                   dialog->findChild<QPushButton*>("connectButton")->click();
                                   // Each label must be plain text, so markup in the instrument's
                                   // strings is shown literally and never rendered.
                                   for (const char* name : {"serialValue", "revisionValue", "modelValue", "statusText"})
                                       EXPECT_EQ(dialog->findChild<QLabel*>(name)->textFormat(), Qt::PlainText) << name;
                                   EXPECT_EQ(dialog->findChild<QLabel*>("serialValue")->text(), "<b>x</b>");
                                   EXPECT_EQ(dialog->findChild<QLabel*>("revisionValue")->text(),
                                             QString::fromUtf8("3.10 <b>\u20ac</b>") + QChar(0) + "!");
                               });
    ASSERT_TRUE(f.Doc().IsConnected());
    // The status bar names the instrument the same way.
    const auto* pane = f.Frame().statusBar()->findChild<QLabel*>("connectionPane");
    EXPECT_EQ(pane->textFormat(), Qt::PlainText);
    // The pane's text contains the serial's markup literally and names the port.
    EXPECT_EQ(pane->text(), "Connected: J57 serial <b>x</b> on COM1");
}

TEST_F(ConnectTest, ConnectInTheSetupViewReloadsTheSystemSetup)
{
    // Five characters at offset 9 of the simulated system setup are overwritten; they come back
    // below as the serial number.
    setups.system.replace(9, 5, "12345");
    // A return of 0 means connected; with no view switched, the setup view is the active one.
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    SetupMgrJ46& list = f.Doc().GetSetupList();
    ASSERT_EQ(list.GetCount(), 1);
    const SetupRec* system = list.GetAt(0);
    EXPECT_EQ(system->GetType(), 1);
    EXPECT_EQ(system->GetOrigin(), 7);
    EXPECT_EQ(system->GetInstrumentId(), "Morvek-Audio Model J57");
    EXPECT_EQ(system->GetRevisionText(), "1.07");
    EXPECT_FLOAT_EQ(system->GetParam207(), 12.5f);
    ASSERT_NE(system->GetSYSSetup(), nullptr);
    EXPECT_EQ(system->GetSYSSetup()->GetSerialNumber(), "12345");
    // The view points at the same record that sits in the list, not at a copy.
    EXPECT_EQ(f.Doc().GetSdiView()->GetCurrentSetup(), system);

    // A second connect replaces the record rather than adding one.
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(ConnectTest, ConnectInAnotherViewReadsNoSetups)
{
    // Switching view before connecting is the case under test; the check below is that "&Q2" is
    // never sent.
    f.Frame().SwitchView(CMainFrame::kDownloadView);
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    EXPECT_EQ(f.Doc().GetSetupList().GetCount(), 0);
    for (const std::string& command : sim.Commands())
        EXPECT_NE(command, "&Q2");
}

TEST_F(ConnectTest, InstrumentOfAnotherMakerIsRefused)
{
    // This differs from the accepted text only in the case of the maker's name.
    j57.identification = "MORVEK-AUDIO Model J57";
    f.prompter.Expect("This utility software is valid for use only with a Morvek Audio Model J57.", platform::IDOK);
    ConnectThroughDialog(0);
    EXPECT_FALSE(f.Doc().IsConnected());
    EXPECT_EQ(f.prompter.Pending(), 0u);
    // Baud still returns the -1 default, so a refused connect stores no rate.
    EXPECT_EQ(f.profile.GetProfileInt("Defaults", "Baud", -1), -1);
}

TEST_F(ConnectTest, OldFirmwareIsRefusedWithItsVersion)
{
    j57.revision = "0.999";
    f.prompter.Expect(platform::IDOK);
    // -202 is the code the document returns for firmware that is too old.
    EXPECT_EQ(f.Doc().ConnectInstrument(1, 9600), -202);
    EXPECT_EQ(f.prompter.LastText(),
              "The J57 firmware version  0.999\nis not compatable with J57 Utility software.\n\n"
              "The J57 Utility requires firmware version \n1.000 or greater.");
    EXPECT_FALSE(f.Doc().IsConnected());

    // "1.0" is accepted, so the version is compared as a number: as text, "1.0" would sort before
    // "1.000".
    j57.revision = "1.0";
    EXPECT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
}

TEST_F(ConnectTest, IdentificationRule)
{
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {{"Morvek-Audio Model J57", true}, {"Morvek J57", true}, {"MORVEK-Audio Model J57", false},
                 {"Morvek-Audio Model J46", false}, {"Morv", false}};
    for (const Case& c : cases) {
        j57.identification = c.id;
        // Each refusal shows one message box, so one OK is queued for each refused case.
        if (!c.ok)
            f.prompter.Expect(platform::IDOK);
        EXPECT_EQ(f.Doc().ConnectInstrument(1, 9600), c.ok ? 0 : -223) << c.id;
    }
}

TEST_F(ConnectTest, ConnectWhileConnectedDropsTheOldLinkFirst)
{
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    // COM2 names no device here: the new attempt fails, and the old link is
    // gone all the same.
    f.profile.WriteProfileString("Ports", "COM2", "/dev/null/none");
    EXPECT_NE(f.Doc().ConnectInstrument(2, 9600), 0);
    EXPECT_FALSE(f.Doc().IsConnected());
}

TEST_F(ConnectTest, ClosingTheProgramSendsNothing)
{
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    // The transcript is cleared so that only bytes sent during shutdown are counted.
    sim.ClearTranscript();
    f.app.reset();
    EXPECT_EQ(sim.Received(), "");
}

TEST_F(ConnectTest, WithoutAnInstrumentTheDialogShowsTheCodeAndStaysOpen)
{
    // The simulator stays silent, so the attempt ends without a response.
    sim.SilenceNext(1000);
    shelltest::DriveNextDialog([this] { f.Frame().OnCommand(cmd::Connect); },
                               [](QDialog* dialog) {
                                   dialog->findChild<QPushButton*>("connectButton")->click();
                                   // After a failed attempt the dialog must remain open so the
                                   // user can retry.
                                   EXPECT_TRUE(dialog->isVisible());
                                   EXPECT_EQ(dialog->findChild<QLabel*>("statusText")->text().toStdString(),
                                             "No response from instrument");
                               });
    EXPECT_FALSE(f.Doc().IsConnected());
}

// Close or Escape while an attempt waits on an instrument that never
// answers: the dialog goes at once. The connect is one command, which
// leaves the user's input to its dialog; the program's waits deliver it
// (they would hold it back for a lone exchange, which no offscreen click
// can show: the test reads the waits' own rule at the moment it acts).
TEST_F(ConnectTest, CloseOrEscapeDuringAnAttemptOnASilentInstrumentActsAtOnce)
{
    const shelltest::ProgramPump pump;
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Close");
        sim.SilenceNext(1000);
        bool acted = false, inputHeldBack = true, goneAtOnce = false;
        shelltest::DriveNextDialog<ConnectDialog>(
            [this] { shelltest::ClickToolbarButton(f.Frame(), cmd::Connect); },
            [&](ConnectDialog* dialog) {
                // The click below blocks while the attempt waits, so this 300 ms timer fires
                // inside the program's own wait loop.
                QTimer during;
                during.setSingleShot(true);
                QObject::connect(&during, &QTimer::timeout, [&] {
                    acted = true;

                    // The wait's rule on deferring input is read at the very moment of the press.
                    inputHeldBack = platform::InputDeferred();
                    if (escape)
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    else
                        QTest::mouseClick(dialog->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
                    // Visibility is read straight after the press, so a close that only happens
                    // after the attempt ends counts as a failure.
                    goneAtOnce = !dialog->isVisible();
                });
                during.start(300);

                QTest::mouseClick(dialog->findChild<QPushButton*>("connectButton"), Qt::LeftButton);
            });
        // If acted is false, the attempt ended before 300 ms and nothing else here was exercised.
        EXPECT_TRUE(acted) << "the attempt ended before the user acted";
        EXPECT_FALSE(inputHeldBack);
        EXPECT_TRUE(goneAtOnce);
        EXPECT_FALSE(f.Doc().IsConnected());
        // After the dialog closes, the frame must no longer report that it is busy.
        EXPECT_FALSE(f.Frame().IsBusy());
    }
}

}  // namespace

namespace {

TEST_F(ConnectTest, DownloadViewOnlyWithMeasurementsInTheInstrument)
{
    ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
    // With no measurement in the instrument, one message box is expected and the view does not
    // change.
    f.prompter.Expect(platform::IDOK);
    f.Frame().OnCommand(cmd::DownloadView);
    EXPECT_EQ(f.prompter.LastText(), "The J57 does not contain any\nmeasurement files.");
    EXPECT_TRUE(f.Doc().IsSetupViewActive());

    // Once the instrument holds a measurement, the switch succeeds without a second message box.
    j57.active = true;
    f.Frame().OnCommand(cmd::DownloadView);
    EXPECT_TRUE(f.Doc().IsDownloadViewActive());
    EXPECT_EQ(f.prompter.Boxes().size(), 1u);
}

TEST_F(ConnectTest, DownloadViewWithoutALinkAsksToConnectFirst)
{
    shelltest::DriveNextDialog<ConnectDialog>([this] { f.Frame().OnCommand(cmd::DownloadView); },
                                              [](ConnectDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(f.Doc().IsConnected());
    EXPECT_TRUE(f.Doc().IsSetupViewActive());
}

}  // namespace

// The histogram and RT60 option dialogs, run from the main frame's commands
// and driven by keystrokes; what they leave in the profile.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "CommandIds.h"
#include "FilteredEdit.h"
#include "HistogramOptionsDialog.h"
#include "RT60OptionsDialog.h"
#include "RangeEdit.h"
#include "ReportViewTestSupport.h"
#include "ShellTestSupport.h"

namespace {

// Each test starts the full program shell and runs an options dialog through the main frame's
// command. While that dialog is shown, a callback drives it with keystrokes and clicks, and the
// test then reads what it wrote to the profile.
class OptionsDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTranslatorVersionQuery([] { return 323; });
        // Every refused keystroke counts a beep, so tests can check exactly how many inputs were
        // rejected.
        FilteredEdit::SetBeepHook([this] { ++beeps; });
        ASSERT_TRUE(f.Start());
    }
    // Clearing the hook keeps a later beep from reaching a fixture that no longer exists.
    void TearDown() override { FilteredEdit::SetBeepHook({}); }

    // Runs the command; drive gets the dialog once it is shown.
    void Run(int command, std::function<void(QDialog*)> drive)
    {
        // DriveNextDialog issues the command and hands the dialog that opens to drive. A dialog
        // left open when drive returns ends without OK, and so writes nothing.
        shelltest::DriveNextDialog([this, command] { f.Frame().OnCommand(command); }, drive);
    }
    static void Type(QLineEdit* edit, const char* text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void ClickOk(QDialog* dialog)
    {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    // -1 tells that the key was never written.
    int Histogram(const char* key) { return f.profile.GetProfileInt("Histogram Options", key, -1); }

    shelltest::ShellFixture f;
    int beeps = 0;
};

TEST_F(OptionsDialogs, HistogramResolutionKeepsEvenSteps)
{
    f.profile.WriteProfileInt("Histogram Options", "SplHighLimit", 93);
    // An unlisted resolution shows as 1 dB, and OK writes that back as 1.
    f.profile.WriteProfileInt("Histogram Options", "PeakRes", 7);  // not in the list
    Run(cmd::HistogramOptions, [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Histogram Report Options");
        auto* spl = d->findChild<QComboBox*>("SPLRes");
        EXPECT_EQ(spl->currentText(), "1 dB");
        EXPECT_EQ(d->findChild<QComboBox*>("PeakRes")->currentText(), "1 dB");
        EXPECT_EQ(d->findChild<RangeEdit*>("SplHighLimit")->text(), "93");
        QTest::keyClick(spl, Qt::Key_Down);  // 2 dB: 48 dB is 24 steps
        EXPECT_EQ(d->findChild<RangeEdit*>("SplHighLimit")->text(), "93");
        QTest::keyClick(spl, Qt::Key_Down);  // 5 dB
        EXPECT_EQ(spl->currentText(), "5 dB");
        EXPECT_EQ(d->findChild<RangeEdit*>("SplHighLimit")->text(), "90");
        ClickOk(d);
    });
    // The resolution is stored in tenths of a dB, so 5 dB is written as 50.
    EXPECT_EQ(Histogram("SPLRes"), 50);
    EXPECT_EQ(Histogram("SplLowLimit"), 45);
    EXPECT_EQ(Histogram("SplHighLimit"), 90);
    EXPECT_EQ(Histogram("PeakRes"), 1);
    EXPECT_EQ(Histogram("LnTblRes"), 10);
    EXPECT_EQ(Histogram("LnTblHighLimit"), 95);
}

TEST_F(OptionsDialogs, HistogramLimitsAreExchangedAndKeptInRange)
{
    Run(cmd::HistogramOptions, [this](QDialog* d) {
        Type(d->findChild<RangeEdit*>("UwPkHighLimit"), "256");
        // The third digit would make 256, past the 255 limit, so it is dropped with one beep; the
        // "0" typed next then gives 250.
        EXPECT_EQ(d->findChild<RangeEdit*>("UwPkHighLimit")->text(), "25") << "a digit past 255 is refused";
        EXPECT_EQ(beeps, 1);
        QTest::keyClicks(d->findChild<RangeEdit*>("UwPkHighLimit"), "0");
        Type(d->findChild<RangeEdit*>("PeakLowLimit"), "100");
        Type(d->findChild<RangeEdit*>("PeakHighLimit"), "50");
        // Return ends the edit, which puts the pair in order, and presses OK.
        QTest::keyClick(d->findChild<RangeEdit*>("PeakHighLimit"), Qt::Key_Return);
    });
    EXPECT_EQ(Histogram("PeakLowLimit"), 50);
    EXPECT_EQ(Histogram("PeakHighLimit"), 100);
    EXPECT_EQ(Histogram("UwPkHighLimit"), 250);
}

TEST_F(OptionsDialogs, HistogramOkRefusesAnEmptyLimit)
{
    // One OK answer is queued for the message that refuses the empty field.
    f.prompter.Expect(platform::IDOK);
    Run(cmd::HistogramOptions, [this](QDialog* d) {
        auto* low = d->findChild<RangeEdit*>("LnTblLowLimit");
        low->selectAll();
        QTest::keyClick(low, Qt::Key_Backspace);
        ClickOk(d);
        // The refusal keeps the dialog open, and the drive then returns without OK, so nothing is
        // written.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(f.prompter.LastText(), "Please enter an integer.");
    });
    EXPECT_EQ(Histogram("SPLRes"), -1) << "Cancel writes nothing";
}

TEST_F(OptionsDialogs, HistogramLimitRefusesAFormattingCharacterTypedWithCtrl)
{
    // Some layouts give a zero-width joiner or a direction mark only with
    // Ctrl or Ctrl+Shift held, and the line edit inserts such text despite
    // Ctrl: before the number it would make the limit no number at all.
    for (const char16_t character : {u'\u200C', u'\u200D', u'\u200F'}) {
        for (const Qt::KeyboardModifiers held :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(character)
                                            << ((held & Qt::ShiftModifier) ? " with Ctrl+Shift" : " with Ctrl"));
            f.profile.WriteProfileInt("Histogram Options", "SplLowLimit", 40);
            beeps = 0;
            Run(cmd::HistogramOptions, [&](QDialog* d) {
                auto* low = d->findChild<RangeEdit*>("SplLowLimit");
                low->setFocus();
                // Ctrl+A selects the old text, so the next character would replace it.
                QTest::keyClick(low, Qt::Key_A, Qt::ControlModifier);
                // The key event carries the formatting character as its text with the modifiers
                // held; it must be refused with one beep and not inserted.
                QTest::sendKeyEvent(QTest::Click, low, Qt::Key_2, QString(QChar(character)), held);
                QTest::keyClicks(low, "45");
                EXPECT_EQ(low->text(), "45");
                // Nothing is written to the profile until OK.
                EXPECT_EQ(Histogram("SplLowLimit"), 40);
                ClickOk(d);
                EXPECT_FALSE(d->isVisible());
            });
            EXPECT_EQ(beeps, 1);
            EXPECT_EQ(Histogram("SplLowLimit"), 45);
        }
    }
}

TEST_F(OptionsDialogs, KeepEvenStepsCases)
{
    struct Case {
        int low, high;
        float resolution;
        int wantLow, wantHigh;
    } cases[] = {
        {45, 93, 5.0f, 45, 90}, {70, 120, 2.0f, 70, 120}, {100, 50, 1.0f, 50, 100}, {45, 93, 0.5f, 45, 93},
        {45, 99, 10.0f, 45, 95},
    };
    for (const Case& c : cases) {
        int low = c.low, high = c.high;
        // The pair is put in order and the high limit lowered to the low limit plus the largest
        // whole number of steps that fits. For example 45–93 at 5 dB spans 48, which holds 9 steps
        // of 5 (45), giving 90; 45–99 at 10 dB spans 54, giving 95. Spans of 50 at 2 dB and 48 at
        // 0.5 dB are already whole, so they stay.
        HistogramOptionsDialog::KeepEvenSteps(low, high, c.resolution);
        EXPECT_EQ(low, c.wantLow) << c.low << " " << c.high << " " << c.resolution;
        EXPECT_EQ(high, c.wantHigh) << c.low << " " << c.high << " " << c.resolution;
    }
}

TEST_F(OptionsDialogs, Rt60OctaveDataTakesTheLastOctaveForAThirdOctaveEnd)
{
    // Band flag 0 gives the octave list of 11 bands from 16 Hz to 16000 Hz.
    f.Frame().SetRt60BandFlag(0);
    Run(cmd::Rt60Options, [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Select RT60 dB down value.");
        auto* end = d->findChild<QComboBox*>("EndFreq");
        ASSERT_EQ(end->count(), 11);
        EXPECT_EQ(end->itemText(0), "16.0 Hz");
        EXPECT_EQ(end->currentText(), "16000 Hz");
        auto* dbDown = d->findChild<QComboBox*>("dBDown");
        EXPECT_EQ(dbDown->currentText(), "10");
        // Two steps down move dB down from 10 to 20, and Up on the end band moves it from the last
        // index, 10, to 9.
        QTest::keyClick(dbDown, Qt::Key_Down);
        QTest::keyClick(dbDown, Qt::Key_Down);
        QTest::keyClick(end, Qt::Key_Up);
        ClickOk(d);
    });
    EXPECT_EQ(f.profile.GetProfileString("RT60Settings", "dBDown", ""), "20");
    EXPECT_EQ(f.profile.GetProfileInt("RT60Settings", "StartFreq", -1), 0);
    EXPECT_EQ(f.profile.GetProfileInt("RT60Settings", "EndFreq", -1), 9);
}

TEST_F(OptionsDialogs, Rt60UnlistedDbDownGoesBackUnchanged)
{
    // Band flag 1 gives 33 third-octave bands ending at 20000 Hz.
    f.Frame().SetRt60BandFlag(1);
    f.profile.WriteProfileString("RT60Settings", "dBDown", "12");
    Run(cmd::Rt60Options, [](QDialog* d) {
        // The stored dB-down value of 12 is not in the list, so nothing is selected, and OK writes
        // the 12 back as it was.
        EXPECT_EQ(d->findChild<QComboBox*>("dBDown")->currentIndex(), -1);
        auto* start = d->findChild<QComboBox*>("StartFreq");
        ASSERT_EQ(start->count(), 33);
        EXPECT_EQ(start->itemText(32), "20000 Hz");
        EXPECT_EQ(d->findChild<QComboBox*>("EndFreq")->currentText(), "20000 Hz");
        QTest::keyClick(start, Qt::Key_Down);
        ClickOk(d);
    });
    EXPECT_EQ(f.profile.GetProfileString("RT60Settings", "dBDown", ""), "12");
    EXPECT_EQ(f.profile.GetProfileInt("RT60Settings", "StartFreq", -1), 1);
    EXPECT_EQ(f.profile.GetProfileInt("RT60Settings", "EndFreq", -1), 32);

    // This drive only changes the selection and never presses OK, so the dialog is cancelled.
    Run(cmd::Rt60Options, [](QDialog* d) { d->findChild<QComboBox*>("dBDown")->setCurrentIndex(0); });
    EXPECT_EQ(f.profile.GetProfileString("RT60Settings", "dBDown", ""), "12") << "Cancel writes nothing";
}

TEST_F(OptionsDialogs, Rt60DataShownInTheReportViewSetsTheBandsOfTheOptions)
{
    // An RTA measurement of octave data (kind 70, bandwidth flag clear) with
    // one event (kind 1).
    reporttest::ScriptedTranslation translation;
    translation.Add(reporttest::SystemRecord()).Add(reporttest::OutputRecordBuilder(70))
        .Add(reporttest::OutputRecordBuilder(1));
    CDataReport::SetTranslator(&translation);
    const std::string file = ::testing::TempDir() + "rt60-options.slmdl";
    // The report only needs the file to exist; its content is not read, since the scripted
    // translation supplies the records.
    std::ofstream(file) << "x";
    // -1 means no report has set the band flag yet.
    EXPECT_EQ(f.Frame().GetRt60BandFlag(), -1);
    f.Doc().OnTranslateView();
    ASSERT_NE(f.Doc().GetReportView(), nullptr);
    const ViewHint hint{file, "1 RT60 Analyses"};
    f.Doc().GetReportView()->OnUpdate(f.Doc().GetReportView(), &hint);
    EXPECT_EQ(f.Doc().GetReportView()->GetReportType(), 33);
    // Showing the RT60 octave data sets the flag to 0, and the options dialog then builds its
    // 11-band list from that flag.
    EXPECT_EQ(f.Frame().GetRt60BandFlag(), 0);

    int bands = 0;
    Run(cmd::Rt60Options, [&bands](QDialog* d) { bands = d->findChild<QComboBox*>("EndFreq")->count(); });
    EXPECT_EQ(bands, 11);
    // Leaving the Translate view and running the deferred deletes removes the report view before
    // its translator is cleared and the file removed.
    f.Frame().SwitchView(CMainFrame::kSetupView);
    shelltest::RunDeferredDeletes();
    CDataReport::SetTranslator(nullptr);
    std::remove(file.c_str());
}

}  // namespace

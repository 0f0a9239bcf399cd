// The octave band analyser pages: the analyser settings with the interval
// options, and the timer with its run and stop dates.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTextDocument>
#include <QRadioButton>
#include <QLayout>
#include <QToolTip>

#include "PropPageOba.h"
#include "PropPageObaTimer.h"
#include "SetupEditorTestSupport.h"

using namespace setupedittest;

namespace {

// The OBA block's own fields; the data model keeps them inside OBASetup.
constexpr size_t kObaIntervalFlags = 42;
// Each offset is a byte position in the block that Saved returns, so the tests index its result
// with the same numbers: saved[87] is the bandwidth and saved[98] the scan mode. In the interval
// flags, bit 7 (0x80) enables intervals, bit 5 (0x20) is time sync and bit 4 (0x10) is auto stop.
constexpr size_t kObaBandwidth = 87;
constexpr size_t kObaAcOutFilter = 89;
constexpr size_t kObaRange = 91;
constexpr size_t kObaScanMode = 98;
constexpr size_t kObaProfile = 99;

QComboBox* List(QWidget* page, const char* name)
{
    return Control<QComboBox>(page, name);
}

QCheckBox* Box(QWidget* page, const char* name)
{
    return Control<QCheckBox>(page, name);
}

// A page of the OBA set bound to an OBA setup and shown.
template <class Page>
struct ObaPage {
    // The page is bound before it is shown, and the tests read stored values without calling Load,
    // so binding and showing load the page from the setup.
    explicit ObaPage(const SetupBlockBuilder& block) : setup(ObaSetup(block))
    {
        page.SetSetup(setup.get());
        page.resize(500, 450);
        page.show();
    }
    // Each call saves the page again before reading the bytes, so two calls can differ when
    // controls change in between.
    std::vector<uint8_t> Saved()
    {
        page.Save();
        return BlockBytes(setup->GetOBASetup());
    }
    // setup is declared before page, so the record is built first and destroyed last: the page
    // never outlives the setup it points to.
    std::unique_ptr<SetupRec> setup;
    Page page;
};

}  // namespace

// The file line's tip shows the path as it is named, also a folder named
// like markup: the tip is read as Qt reads a tip (rich text when the text
// looks like markup), and what it shows is the path.
TEST(SetupEditorObaPagesTest, TheFileTipShowsAFolderNamedLikeMarkupAsNamed)
{
    ObaPage<PropPageOba> p(ObaBlock());
    // The folder holds a tag and an image element, so a tip rendered as rich text would show
    // neither the tag nor the quotes as written.
    const QString path = "/data/<h1>BIG<img src=\"x\">/plant.oba";
    p.setup->SetFileName("plant.oba");
    p.setup->SetPath(path.toStdString());
    p.page.Load();
    QLabel* fileName = Control<QLabel>(&p.page, "fileName");
    const QPoint over = fileName->geometry().center();
    QHelpEvent help(QEvent::ToolTip, over, p.page.mapToGlobal(over));
    ASSERT_TRUE(QApplication::sendEvent(&p.page, &help));
    QTextDocument shown;
    // Qt::mightBeRichText is the same test the tooltip uses to choose rich or plain rendering, so
    // shown holds what a user would read.
    if (Qt::mightBeRichText(QToolTip::text()))
        shown.setHtml(QToolTip::text());
    else
        shown.setPlainText(QToolTip::text());
    // Equality with the raw path holds only if the markup in the tip was escaped rather than
    // rendered.
    EXPECT_EQ(shown.toPlainText(), path);
    // Hiding the tip keeps its text from carrying over into later checks.
    QToolTip::hideText();
}

TEST(SetupEditorObaPagesTest, LoadShowsTheStoredSettings)
{
    // The stored codes map to list rows: scan mode 2 is "Timed", profile 3 "Custom", range 1
    // "Low", bandwidth 4 "1 / 3", filter 1 "Weighted". The interval is 100 h 5 min 59 s, and the
    // flags are 0x80 | 0x20 | 0x10.
    ObaPage<PropPageOba> p(ObaBlock()
                               .Title("Plant room")
                               .Byte(kObaScanMode, 2)
                               .Byte(kObaProfile, 3)
                               .Byte(kObaRange, 1)
                               .Byte(kObaBandwidth, 4)
                               .Byte(kObaAcOutFilter, 1)
                               .Byte(kIntervalPeriod, 100)
                               .Byte(kIntervalPeriod + 1, 5)
                               .Byte(kIntervalPeriod + 2, 59)
                               .Bit(kObaIntervalFlags, 7)
                               .Bit(kObaIntervalFlags, 5)
                               .Bit(kObaIntervalFlags, 4));
    // Load reads the file name and path, so both are set before it runs.
    p.setup->SetFileName("plant.oba");
    p.setup->SetPath("/data/setups/plant.oba");
    p.page.Load();
    // An OBA setup has no name: the prefix, a blank and nothing more.
    EXPECT_EQ(Control<QLabel>(&p.page, "header")->text(), "Octave Band Analyzer - ");
    EXPECT_EQ(Text(&p.page, "title"), "Plant room");
    QLabel* fileName = Control<QLabel>(&p.page, "fileName");
    EXPECT_EQ(fileName->text(), "(plant.oba)");
    // The file name line carries the whole path as its tip.
    const QPoint over = fileName->geometry().center();
    QHelpEvent help(QEvent::ToolTip, over, p.page.mapToGlobal(over));
    EXPECT_TRUE(QApplication::sendEvent(&p.page, &help));
    EXPECT_EQ(QToolTip::text(), "/data/setups/plant.oba");
    // The tip follows the line when the page's layout moves or widens it.
    const QRect before = fileName->geometry();
    p.page.resize(900, 450);
    // activate applies the new size to the layout at once, so the label's geometry is already
    // updated when it is read.
    p.page.layout()->activate();
    const QPoint widened(fileName->geometry().right() - 2, fileName->geometry().center().y());
    ASSERT_FALSE(before.contains(widened));
    // The first tip is hidden so that its text cannot satisfy the check after the second event.
    QToolTip::hideText();
    QHelpEvent moved(QEvent::ToolTip, widened, p.page.mapToGlobal(widened));
    EXPECT_TRUE(QApplication::sendEvent(&p.page, &moved));
    EXPECT_EQ(QToolTip::text(), "/data/setups/plant.oba");
    EXPECT_EQ(Control(&p.page, "title")->toolTip(), "Title: Enter up to 30 characters");
    EXPECT_EQ(Control(&p.page, "intervalSeconds")->toolTip(), "Interval Period Seconds: 0-59");
    EXPECT_EQ(List(&p.page, "scanMode")->currentText(), "Timed");
    EXPECT_EQ(List(&p.page, "profile")->currentText(), "Custom");
    EXPECT_EQ(List(&p.page, "range")->currentText(), "Low");
    EXPECT_EQ(List(&p.page, "bandwidth")->currentText(), "1 / 3");
    EXPECT_EQ(List(&p.page, "acOutFilter")->currentText(), "Weighted");
    // 100 hours is no interval hour: the field shows 00.
    EXPECT_EQ(Text(&p.page, "intervalHours"), "00");
    EXPECT_EQ(Text(&p.page, "intervalMinutes"), "05");
    EXPECT_EQ(Text(&p.page, "intervalSeconds"), "59");
    // Time sync and auto stop may both be on.
    EXPECT_TRUE(Box(&p.page, "timeSync")->isChecked());
    EXPECT_TRUE(Box(&p.page, "autoStop")->isChecked());
    EXPECT_TRUE(Box(&p.page, "timeSync")->isEnabled());
}

// Row 0 stores code 3 and row 1 stores code 4. Choosing a row replaces the stored code, while
// leaving the list untouched keeps it, even code 7, which no row shows.
TEST(SetupEditorObaPagesTest, BandwidthCodesAndTheirListRows)
{
    struct Case {
        int stored;
        QString shown;
        int chosen;  // -1: leave the list as loaded
        int saved;
    };
    const Case cases[] = {
        {3, "1 / 1", -1, 3}, {4, "1 / 3", -1, 4}, {3, "1 / 1", 1, 4}, {4, "1 / 3", 0, 3},
        {7, "", -1, 7},  // a code outside the list shows no row and is kept
    };
    for (const Case& c : cases) {
        ObaPage<PropPageOba> p(ObaBlock().Byte(kObaBandwidth, c.stored));
        QComboBox* list = List(&p.page, "bandwidth");
        EXPECT_EQ(list->currentText(), c.shown) << c.stored;
        if (c.chosen >= 0)
            list->setCurrentIndex(c.chosen);
        EXPECT_EQ(p.Saved()[87], c.saved) << c.stored << ' ' << c.chosen;
    }
}

// Intervals start enabled with 1 h 2 min 3 s. Minutes are retyped to 45 while the field is still
// open, and then the options are greyed.
TEST(SetupEditorObaPagesTest, DisabledIntervalsGreyTheOptionsButStoreThem)
{
    ObaPage<PropPageOba> p(ObaBlock()
                               .Bit(kObaIntervalFlags, 7)
                               .Byte(kIntervalPeriod, 1)
                               .Byte(kIntervalPeriod + 1, 2)
                               .Byte(kIntervalPeriod + 2, 3));
    Retype(&p.page, "intervalMinutes", "45");
    QCheckBox* enabled = Box(&p.page, "intervalsEnabled");
    enabled->click();
    EXPECT_FALSE(enabled->isChecked());
    EXPECT_TRUE(enabled->isEnabled());
    for (const char* name : {"timeSync", "autoStop", "intervalHours", "intervalMinutes", "intervalSeconds"})
        EXPECT_FALSE(Control<QWidget>(&p.page, name)->isEnabled()) << name;
    // The box is checked from code while it is disabled. The 0x20 bit in the saved byte shows that
    // greyed options are still written.
    Box(&p.page, "timeSync")->setChecked(true);
    const std::vector<uint8_t> saved = p.Saved();
    // Only bit 7 follows the unchecked box. Hours 1 and seconds 3 come from the block, and minutes
    // 45 come from the retyped field.
    EXPECT_EQ(saved[42] & 0x80, 0);
    EXPECT_EQ(saved[42] & 0x20, 0x20);
    EXPECT_EQ(saved[100], 1);
    EXPECT_EQ(saved[101], 45);
    EXPECT_EQ(saved[102], 3);
    // Checking the box again opens the options that unchecking greyed.
    enabled->click();
    EXPECT_TRUE(Box(&p.page, "autoStop")->isEnabled());
}

TEST(SetupEditorObaPagesTest, SaveWritesEveryFieldIntoTheBlock)
{
    // Codes 7, 9 and 5 are past each list, so each list shows its first row. Save then writes the
    // chosen row indexes rather than the old codes.
    ObaPage<PropPageOba> p(ObaBlock().Byte(kObaScanMode, 7).Byte(kObaProfile, 9).Byte(kObaRange, 5));
    // Stored codes past the lists read as their first rows.
    EXPECT_EQ(List(&p.page, "scanMode")->currentText(), "Manual");
    EXPECT_EQ(List(&p.page, "profile")->currentText(), "Normal");
    Retype(&p.page, "title", "North boundary");
    List(&p.page, "scanMode")->setCurrentIndex(1);
    List(&p.page, "profile")->setCurrentIndex(2);
    List(&p.page, "range")->setCurrentIndex(2);
    List(&p.page, "acOutFilter")->setCurrentIndex(1);
    Box(&p.page, "intervalsEnabled")->click();
    Retype(&p.page, "intervalHours", "12");
    Box(&p.page, "autoStop")->click();
    const std::vector<uint8_t> saved = p.Saved();
    // The title occupies bytes 9 to 38, padded with blanks to 30 characters: 14 letters plus 16
    // blanks.
    EXPECT_EQ(std::string(saved.begin() + 9, saved.begin() + 39), "North boundary                ");
    EXPECT_EQ(saved[98], 1);
    EXPECT_EQ(saved[99], 2);
    EXPECT_EQ(saved[91], 2);
    EXPECT_EQ(saved[89], 1);
    EXPECT_EQ(saved[100], 12);
    // Exactly 0x90 means intervals on and auto stop on, with the time sync bit left clear.
    EXPECT_EQ(saved[42], 0x80 | 0x10);
}

TEST(SetupEditorObaPagesTest, TimerKeepsRunAndStopDatesApart)
{
    // The timer page shares the OBA header prefix, and the setup has no name after it.
    ObaPage<PropPageObaTimer> p(ObaBlock().Byte(kTimerMode, 1));
    EXPECT_EQ(Control<QLabel>(&p.page, "header")->text(), "Octave Band Analyzer - ");
    Retype(&p.page, "runYear", "2004");
    Retype(&p.page, "runMonth", "Mar");
    Retype(&p.page, "runDay", "1");
    Retype(&p.page, "stopYear", "2004");
    Retype(&p.page, "stopMonth", "Mar");
    Retype(&p.page, "stopDay", "2");
    Retype(&p.page, "start1Hour", "7");
    Retype(&p.page, "stop2Minute", "30");
    const std::vector<uint8_t> saved = p.Saved();
    // The run date sits in bytes 57 to 59 as day, month, year, and the stop date in bytes 60 to
    // 62. Each value keeps its decimal digits as hex nibbles, so year 2004 becomes 0x04 and minute
    // 30 becomes 0x30.
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 57, saved.begin() + 63),
              (std::vector<uint8_t>{0x01, 0x03, 0x04, 0x02, 0x03, 0x04}));
    // Byte 56 holds the timer mode, and the start 1 hour sits at 63.
    EXPECT_EQ(saved[56], 1);
    EXPECT_EQ(saved[63], 0x07);
    EXPECT_EQ(saved[70], 0x30);
}

TEST(SetupEditorObaPagesTest, TimerLoadLeavesTheEnablingUntilAModeIsClicked)
{
    // Stored "Timer Off": loading greys nothing.
    ObaPage<PropPageObaTimer> p(
        ObaBlock().Byte(kTimerMode, 0).Byte(kRunDate + 2, 0x05).Byte(kRunDate + 1, 0x06).Byte(kRunDate, 0x07));
    EXPECT_TRUE(Control<QRadioButton>(&p.page, "mode0")->isChecked());
    EXPECT_EQ(Text(&p.page, "runYear"), "2005");
    EXPECT_TRUE(Control<QWidget>(&p.page, "runYear")->isEnabled());
    EXPECT_TRUE(Control<QWidget>(&p.page, "start2Hour")->isEnabled());
    // Mode 1 greys the second start time but keeps the run date open. Mode 0 then greys the first
    // start time as well.
    Control<QRadioButton>(&p.page, "mode1")->click();
    EXPECT_TRUE(Control<QWidget>(&p.page, "runYear")->isEnabled());
    EXPECT_FALSE(Control<QWidget>(&p.page, "start2Hour")->isEnabled());
    Control<QRadioButton>(&p.page, "mode0")->click();
    EXPECT_FALSE(Control<QWidget>(&p.page, "start1Hour")->isEnabled());
    // Loading a "2 / Daily" setup does not enable them again.
    p.setup->GetOBASetup()->SetTimerMode(3);
    // Loading mode 3 checks its button but does not change which fields are enabled: only a click
    // does.
    p.page.Load();
    EXPECT_TRUE(Control<QRadioButton>(&p.page, "mode3")->isChecked());
    EXPECT_FALSE(Control<QWidget>(&p.page, "start2Hour")->isEnabled());
}

TEST(SetupEditorObaPagesTest, TimerModePastTheListIsKeptUntilAModeIsClicked)
{
    // No button stands for mode 7, so mode 0 shows checked while Save still writes the stored 7.
    ObaPage<PropPageObaTimer> p(ObaBlock().Byte(kTimerMode, 7));
    EXPECT_TRUE(Control<QRadioButton>(&p.page, "mode0")->isChecked());
    EXPECT_EQ(p.Saved()[56], 7);
    // Going through mode 2 makes the click on mode 0 a change away from another mode, after which
    // the stored 7 is replaced by 0.
    Control<QRadioButton>(&p.page, "mode2")->click();
    Control<QRadioButton>(&p.page, "mode0")->click();
    EXPECT_EQ(p.Saved()[56], 0);
}

TEST(SetupEditorObaPagesTest, PagesWithoutAnObaBlockDoNothing)
{
    // The log block carries nonzero bytes at the timer and scan mode offsets, so any write by an
    // OBA page would change the compared bytes.
    auto log = LogSetup(LogBlock("LOG1").Byte(kTimerMode, 2).Byte(kObaScanMode, 2));
    const std::vector<uint8_t> before = LogBytes(*log);
    PropPageOba oba;
    PropPageObaTimer timer;
    // Both pages are driven through the shared SetupPage interface: window creation and Save run
    // against a setup that has no OBA block.
    for (SetupPage* page : {static_cast<SetupPage*>(&oba), static_cast<SetupPage*>(&timer)}) {
        page->SetSetup(log.get());
        page->CreatePageWindow();
        page->Save();
    }
    EXPECT_EQ(LogBytes(*log), before);
    // Without an OBA block the header keeps its unbound text instead of the prefix with a setup
    // name.
    EXPECT_EQ(Control<QLabel>(&oba, "header")->text(), "Octave Band Analyzer Settings");
}

// The pages of the instrument's system settings: what they show of a system
// block built field by field, what they store back, and the date and time
// page's clock against a scripted instrument clock.
#include <gtest/gtest.h>

#include <ctime>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "PageBitmaps.h"
#include "PageControls.h"
#include "PropPageSysTime.h"
#include "ScriptedPrompter.h"
#include "SetupEditorTestSupport.h"
#include "SystemSetupFields.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;
using testsupport::ScriptedPrompter;

namespace {

// The system block's size, 226 bytes, which SysSetup loads as a type-1 record.
SetupBlockBuilder SysBlock()
{
    return SetupBlockBuilder(226);
}

// A copy of the system block, so a snapshot taken before an edit can be compared whole with the
// block afterwards.
std::vector<uint8_t> SysBytes(const SetupRec& record)
{
    return BlockBytes(record.GetSYSSetup());
}

// Through Control, a missing control is reported as a test failure naming it, and the call returns
// null.
QCheckBox* Box(QWidget* page, const char* name)
{
    return Control<QCheckBox>(page, name);
}

QComboBox* List(QWidget* page, const char* name)
{
    return Control<QComboBox>(page, name);
}

// Qt emits activated only for a user's pick and not for setCurrentIndex, so the emit is what makes
// the page's handler run as it would for a real choice.
void Choose(QWidget* page, const char* name, int index)
{
    QComboBox* combo = List(page, name);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Ticks or unticks as a click does.
void Click(QAbstractButton* button)
{
    // QAbstractButton::click toggles a checkable button and emits clicked and toggled, so a
    // handler on either signal runs.
    button->click();
}

// A system setup shown in the sheet, one page opened.
struct SystemSheet {
    // record is declared before s, so it is built first and destroyed last: the sheet's pages,
    // which point at it, are gone before it is freed. The constructor body runs only after both
    // members exist.
    explicit SystemSheet(const SetupBlockBuilder& block) : record(SysSetup(block)) { s.sheet.ShowSetup(record.get()); }
    SetupPage* Open(Id id) { return s.Open(id); }
    // Drops SaveAll's result and returns the block afterwards, so a test can index one field of it
    // directly.
    std::vector<uint8_t> SaveAll()
    {
        s.sheet.SaveAll();
        return SysBytes(*record);
    }
    std::unique_ptr<SetupRec> record;
    ShownSheet s;
};

}  // namespace

TEST(SetupEditorSystemPagesTest, SetShowsTheSystemPagesInOrder)
{
    SystemSheet sys(SysBlock());
    // The six system pages, in the order the set adds them.
    EXPECT_EQ(sys.s.Tabs(), (std::vector<std::string>{"Title", "Calib", "Power", "Date/Time", "Controls", "Modem"}));
}

// The identity the instrument or the setup file gives is shown as plain
// text: a serial number that looks like markup reads as it is.
TEST(SetupEditorSystemPagesTest, TitlePageShowsTheIdentityAsPlainText)
{
    // The serial number field is 5 bytes wide, so "<b>12" fills it exactly.
    SystemSheet sys(SysBlock().Text(SystemSetupFields::kSerialNumber, 5, "<b>12"));
    SetupPage* page = sys.Open(Id::System);
    EXPECT_EQ(Control<QLabel>(page, "serialNumber")->text(), "<b>12");
    // Each identity label is checked for PlainText, not only the serial number, so markup in any
    // of them reads as written.
    for (const char* name : {"model", "serialNumber", "revision", "instrumentType", "activeSetup"})
        EXPECT_EQ(Control<QLabel>(page, name)->textFormat(), Qt::PlainText) << name;
}

TEST(SetupEditorSystemPagesTest, TitlePageShowsIdentityAndStoresLabels)
{
    SystemSheet sys(SysBlock()
                        .Text(SystemSetupFields::kSerialNumber, 5, "12345")
                        .Text(SystemSetupFields::kInstrumentName, 30, "Site A   ")
                        .Text(SystemSetupFields::kDescription1, 30, "North"));
    SetupPage* page = sys.Open(Id::System);
    EXPECT_EQ(Control<QLabel>(page, "serialNumber")->text(), "12345");
    // The trailing spaces of the stored name are not shown.
    EXPECT_EQ(Text(page, "instrumentName"), "Site A");
    EXPECT_EQ(Text(page, "description1"), "North");
    // No document, no instrument: nothing to say about its active setup.
    EXPECT_EQ(Control<QLabel>(page, "activeSetup")->text(), "");
    EXPECT_EQ(Control<QLabel>(page, "instrumentType")->text(), "");

    // 31 characters are typed and the field keeps 30, the width of the name in the block.
    Retype(page, "instrumentName", QString(31, 'n'));
    EXPECT_EQ(Text(page, "instrumentName"), QString(30, 'n'));
    Retype(page, "description2", "Dock");
    const std::vector<uint8_t> bytes = sys.SaveAll();
    EXPECT_EQ(std::string(bytes.begin() + SystemSetupFields::kInstrumentName,
                  bytes.begin() + SystemSetupFields::kInstrumentName + 30),
        std::string(30, 'n'));
    // The shorter description lands at bytes 79 to 82, and the byte just after it holds a space.
    EXPECT_EQ(std::string(bytes.begin() + 79, bytes.begin() + 83), "Dock");
    EXPECT_EQ(bytes[83], ' ');
}

TEST(SetupEditorSystemPagesTest, CalibPageAutoCheckRuleAndStoredFields)
{
    // Auto-calibration byte 2 ticks both the auto-check box and the noise-floor box. Hour 0x23 and
    // minute 0x59 show as "23" and "59", their hex digits read as decimal digits. Both scale bytes
    // at zero still show a factor of 1.
    SystemSheet sys(SysBlock()
                        .Byte(SystemSetupFields::kAutoCalibration, 2)
                        .Byte(SystemSetupFields::kAutoCalHour, 0x23)
                        .Byte(SystemSetupFields::kAutoCalMinute, 0x59)
                        .Fixed88(SystemSetupFields::kCalibratorLevel, 94, 0)
                        .Byte(SystemSetupFields::kEuScale, 0)
                        .Byte(SystemSetupFields::kEuScale + 1, 0)
                        .Text(SystemSetupFields::kEuLabel, 4, "Pa")
                        .Bit(SystemSetupFields::kFlags, 5));
    // The noise floor lives in the record and not in the block, so it is set here and read back
    // through GetParam207.
    sys.record->SetParam207(20.0f);
    SetupPage* page = sys.Open(Id::SysCalib);
    EXPECT_TRUE(Box(page, "autoCheck")->isChecked());
    EXPECT_TRUE(Box(page, "noiseFloorCheck")->isChecked());
    EXPECT_EQ(Text(page, "checkHour"), "23");
    EXPECT_EQ(Text(page, "checkMinute"), "59");
    EXPECT_EQ(Text(page, "calibratorLevel"), "94.00");
    EXPECT_EQ(Text(page, "noiseFloor"), "20.00");
    EXPECT_EQ(Text(page, "scaleFactor"), "1");
    EXPECT_EQ(List(page, "unitsLabel")->currentText(), "Pa");
    EXPECT_TRUE(Box(page, "randomIncidence")->isChecked());
    // A save without edits keeps auto-calibration at 2.
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kAutoCalibration], 2);

    // Unticking auto-check disables the noise-floor box and the check hour along with it.
    Click(Box(page, "autoCheck"));
    EXPECT_FALSE(Box(page, "noiseFloorCheck")->isEnabled());
    EXPECT_FALSE(Control(page, "checkHour")->isEnabled());
    Retype(page, "noiseFloor", "31.5");
    // "2k" is read as 2000. The stored factor is compared within 0.2%, so it need not come back
    // exactly.
    Retype(page, "scaleFactor", "2k");
    const std::vector<uint8_t> bytes = sys.SaveAll();
    EXPECT_EQ(bytes[SystemSetupFields::kAutoCalibration], 0);  // whatever the noise-floor box shows
    EXPECT_FLOAT_EQ(sys.record->GetParam207(), 31.5f);
    EXPECT_NEAR(sys.record->GetSYSSetup()->GetEuScaleFactor(), 2000.0, 2000.0 * 0.002);
    // The calibrator level, never edited, keeps its whole part 94.
    EXPECT_EQ(bytes[SystemSetupFields::kCalibratorLevel], 94);
}

TEST(SetupEditorSystemPagesTest, CalibPageRefusesAScaleFactorOfZeroOnLeavingIt)
{
    // The factor's setter stores no factor that is not above 0: the page
    // says so once, keeps the field focused, and the save stores nothing.
    for (const char* typed : {"0", "0.0", ""}) {
        SCOPED_TRACE(typed);
        SystemSheet sys(SysBlock());
        SetupPage* page = sys.Open(Id::SysCalib);
        const std::vector<uint8_t> before = SysBytes(*sys.record);
        ScriptedPrompter prompter;
        // The prompter expects exactly this message, answered with OK. A second box, or a
        // different text, fails the count checks below.
        prompter.Expect("Please enter a Scale Factor between 1u and 1M.", platform::IDOK);
        Retype(page, "scaleFactor", typed);
        LoseFocus(Control(page, "scaleFactor"));
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        // SaveAll reports failure without a second box, and every byte stays as it was.
        EXPECT_FALSE(sys.s.sheet.SaveAll());
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        EXPECT_EQ(SysBytes(*sys.record), before);
    }
}

TEST(SetupEditorSystemPagesTest, CalibPageMicPickAndTransducerRule)
{
    SystemSheet sys(SysBlock().Byte(SystemSetupFields::kTransducer, 0));
    SetupPage* page = sys.Open(Id::SysCalib);
    QComboBox* mic = List(page, "micFloor");
    EXPECT_TRUE(mic->isEnabled());
    // Picking a microphone row copies its noise floor into the field, and the list falls back to
    // row 0, so it acts as a one-shot picker and not as a stored choice.
    Choose(page, "micFloor", mic->findText("K150 / 18.00"));
    EXPECT_EQ(Text(page, "noiseFloor"), "18.00");
    EXPECT_EQ(mic->currentIndex(), 0);

    // Transducer row 1 disables the microphone list, and row 0 enables it again. Row 2 is then
    // stored as its index.
    Choose(page, "transducer", 1);
    EXPECT_FALSE(mic->isEnabled());
    Choose(page, "transducer", 0);
    EXPECT_TRUE(mic->isEnabled());
    Choose(page, "transducer", 2);
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kTransducer], 2);
}

TEST(SetupEditorSystemPagesTest, ControlsPageLoadsAndStoresTheOutputCode)
{
    // Output code 5 loads as enabled output with the event radio and the RMS and interval boxes
    // ticked, peak unticked. The stores below are consistent with RMS giving 1 and interval 4: 1 +
    // 4 = 5.
    SystemSheet sys(SysBlock()
                        .Byte(SystemSetupFields::kLogicOutput, 5)
                        .Byte(SystemSetupFields::kLogicOutputTime, 3)
                        .Byte(SystemSetupFields::kLogicInputMode, 2));
    SetupPage* page = sys.Open(Id::SysControls);
    EXPECT_TRUE(Box(page, "enableOutput")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(page, "eventRadio")->isChecked());
    EXPECT_TRUE(Box(page, "rms")->isChecked());
    EXPECT_FALSE(Box(page, "peak")->isChecked());
    EXPECT_TRUE(Box(page, "interval")->isChecked());
    EXPECT_EQ(List(page, "inputMode")->currentIndex(), 2);
    EXPECT_EQ(Text(page, "holdTime"), "3");
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicOutput], 5);

    // No event chosen under an enabled output stores "off".
    Click(Box(page, "rms"));
    Click(Box(page, "interval"));
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicOutput], 0);

    // The exceedance radio disables the event boxes and stores 17.
    Click(Control<QRadioButton>(page, "excdRadio"));
    EXPECT_FALSE(Box(page, "rms")->isEnabled());
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicOutput], 17);
    Click(Control<QRadioButton>(page, "eventRadio"));
    EXPECT_TRUE(Box(page, "rms")->isChecked());  // the event choice starts with RMS
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicOutput], 1);

    // Unticking forgets every choice.
    Click(Box(page, "enableOutput"));
    Click(Box(page, "enableOutput"));
    for (const char* name : {"eventRadio", "runRadio", "excdRadio"})
        EXPECT_FALSE(Control<QRadioButton>(page, name)->isChecked()) << name;
    EXPECT_FALSE(Box(page, "rms")->isEnabled());
}

TEST(SetupEditorSystemPagesTest, ControlsPageHoldTimeLimit)
{
    // Output code 16 loads as the run radio. It is checked again after the hold-time saves to show
    // those saves leave the code alone.
    SystemSheet sys(SysBlock().Byte(SystemSetupFields::kLogicOutput, 16));
    SetupPage* page = sys.Open(Id::SysControls);
    EXPECT_TRUE(Control<QRadioButton>(page, "runRadio")->isChecked());
    // The block would take 255 as 10 seconds: the field takes no 255.
    const struct {
        const char* typed;
        const char* shown;
        int stored;
    } cases[] = {{"255", "25", 25}, {"254", "254", 254}};
    for (const auto& c : cases) {
        Retype(page, "holdTime", c.typed);
        EXPECT_EQ(Text(page, "holdTime"), c.shown);
        EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicOutputTime], c.stored) << c.typed;
    }
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicOutput], 16);
}

TEST(SetupEditorSystemPagesTest, PowerPageModesTimesAndContrast)
{
    // Blank-LCD mode with a time of 4, a contrast byte of 55 and a backlight time of 15. The
    // backlight time field starts disabled.
    SystemSheet sys(SysBlock()
                        .Byte(SystemSetupFields::kPowerOffMode, 0)
                        .Byte(SystemSetupFields::kBlankLcdTime, 4)
                        .Byte(SystemSetupFields::kAutoOffTime, 20)
                        .Byte(SystemSetupFields::kLcdContrast, 55)
                        .Byte(SystemSetupFields::kBacklightTime, 15));
    SetupPage* page = sys.Open(Id::SysPower);
    EXPECT_EQ(List(page, "contrast")->currentText(), "54");
    // The blank time is shown with two digits, while the explanation uses the plain number.
    EXPECT_EQ(Text(page, "powerOffTime"), "04");
    EXPECT_EQ(Control<QLabel>(page, "explanation")->text(),
              "Blank LDC and turn off serial communications after 4 minutes of inactivity");
    EXPECT_FALSE(Control(page, "backlightTime")->isEnabled());

    // The 30 typed under blank-LCD mode never reaches its byte, which is still 4 after the save.
    // Switching mode loads the new mode's stored time instead.
    Retype(page, "powerOffTime", "30");
    Choose(page, "powerOffMode", 1);
    EXPECT_EQ(Text(page, "powerOffTime"), "20");  // the stored time of the new mode
    EXPECT_EQ(Control<QLabel>(page, "timeLabel")->text(), "Auto Off");
    Retype(page, "powerOffTime", "99");  // the block would take 99 as 12
    EXPECT_EQ(Text(page, "powerOffTime"), "9");
    std::vector<uint8_t> bytes = sys.SaveAll();
    EXPECT_EQ(bytes[SystemSetupFields::kAutoOffTime], 9);
    EXPECT_EQ(bytes[SystemSetupFields::kBlankLcdTime], 4);
    EXPECT_EQ(bytes[SystemSetupFields::kLcdContrast], 55);  // shown as its row "54", not edited

    // Mode 2 hides the time field. Both stored times keep their values through this save.
    Choose(page, "powerOffMode", 2);
    EXPECT_TRUE(Control(page, "powerOffTime")->isHidden());
    Click(Box(page, "backlightOn"));
    EXPECT_TRUE(Control(page, "backlightTime")->isEnabled());
    Choose(page, "externalPower", 1);
    bytes = sys.SaveAll();
    EXPECT_EQ(bytes[SystemSetupFields::kPowerOffMode], 2);
    EXPECT_EQ(bytes[SystemSetupFields::kAutoOffTime], 9);
    EXPECT_EQ(bytes[SystemSetupFields::kBlankLcdTime], 4);
    // After ticking the backlight box and picking external power row 1, the flags byte reads 0x06.
    EXPECT_EQ(bytes[SystemSetupFields::kFlags], 0x02 | 0x04);
}

TEST(SetupEditorSystemPagesTest, PowerPageReadsModeThreeAsAutoOff)
{
    // Mode 3 shows as Auto Off, and a save without edits keeps the stored 98 as it is.
    SystemSheet sys(SysBlock().Byte(SystemSetupFields::kPowerOffMode, 3).Byte(SystemSetupFields::kAutoOffTime, 98));
    SetupPage* page = sys.Open(Id::SysPower);
    EXPECT_EQ(List(page, "powerOffMode")->currentText(), "Auto Off");
    EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kAutoOffTime], 98);
}

TEST(SetupEditorSystemPagesTest, ModemPageKeepsTheHiddenFlagAndStoresFields)
{
    // Flag bits 6 and 7 are both set, one of them behind the hidden maker-modem box. Dial-out
    // flags 0x02 tick dial-on-alarm only.
    SystemSheet sys(SysBlock()
                        .Bit(SystemSetupFields::kFlags, 6)
                        .Bit(SystemSetupFields::kFlags, 7)
                        .Byte(SystemSetupFields::kDialOutFlags, 0x02)
                        .Text(SystemSetupFields::kTelephone, 30, "5551234")
                        .Byte(SystemSetupFields::kMonitorNumber, 7));
    SetupPage* page = sys.Open(Id::SysModem);
    EXPECT_TRUE(Box(page, "modemEnabled")->isChecked());
    EXPECT_TRUE(Box(page, "dialOnAlarm")->isChecked());
    EXPECT_FALSE(Box(page, "dialOnExceedance")->isChecked());
    EXPECT_TRUE(Box(page, "makerModem")->isHidden());
    EXPECT_EQ(Text(page, "telephone"), "5551234");

    Click(Box(page, "dialOnExceedance"));
    Retype(page, "monitorNumber", "255");
    Retype(page, "initString", "ATZ");
    const std::vector<uint8_t> bytes = sys.SaveAll();
    // Both flag bits survive the save, 0xC0, although one of them has no visible control.
    EXPECT_EQ(bytes[SystemSetupFields::kFlags], 0xC0);
    // Ticking dial-on-exceedance adds 0x01 to the 0x02 already there, giving 0x03.
    EXPECT_EQ(bytes[SystemSetupFields::kDialOutFlags], 0x03);
    // Unlike the hold time, this field takes 255 whole.
    EXPECT_EQ(bytes[SystemSetupFields::kMonitorNumber], 255);
    // The init string is stored at bytes 152 to 154.
    EXPECT_EQ(std::string(bytes.begin() + 152, bytes.begin() + 155), "ATZ");
}

namespace {

// The instrument's clock as the document reports it, and what was sent.
struct ScriptedClock : InstrumentClock {
    // The state lives outside the clock, so the test can still read and change it after the page
    // has taken ownership of the clock through unique_ptr.
    struct State {
        // The result that Get, Set and SetFromPC return. It starts at -6, which the first tick
        // shows as blank labels; tests set it to 0 to get a reading.
        int result = -6;
        // Year, month, day, hour, minute and second, in the order Get hands them out.
        int date[6] = {2026, 3, 14, 9, 26, 53};
        // The count of Get calls, so a test can tell whether the page asked the instrument.
        int reads = 0;
        std::vector<std::time_t> set;
        int setFromPc = 0;
    };
    explicit ScriptedClock(State& state) : s(state) {}
    // Always active, so only the sheet's current page decides whether a tick asks the instrument.
    bool IsSetupViewActive() const override { return true; }
    int Get(int& y, int& mo, int& d, int& h, int& mi, int& sec) const override
    {
        ++s.reads;
        y = s.date[0], mo = s.date[1], d = s.date[2], h = s.date[3], mi = s.date[4], sec = s.date[5];
        return s.result;
    }
    int Set(std::time_t t) override { s.set.push_back(t); return s.result; }
    int SetFromPC() override { ++s.setFromPc; return s.result; }
    State& s;
};

}  // namespace

TEST(SetupEditorSystemPagesTest, TimePageShowsTheInstrumentClock)
{
    SystemSheet sys(SysBlock());
    auto* page = static_cast<PropPageSysTime*>(sys.Open(Id::SysTime));
    ScriptedClock::State clock;
    page->SetClock(std::make_unique<ScriptedClock>(clock));

    page->OnClockTick();  // not connected
    EXPECT_EQ(Control<QLabel>(page, "clockDate")->text(), "");
    EXPECT_EQ(Control<QLabel>(page, "clockTime")->text(), "");

    // A zero result makes the tick draw the date with the month's short name and the time with two
    // digits per part.
    clock.result = 0;
    page->OnClockTick();
    EXPECT_EQ(Control<QLabel>(page, "clockDate")->text(), "2026 Mar 14");
    EXPECT_EQ(Control<QLabel>(page, "clockTime")->text(), "09:26:53");

    // The same second again draws nothing, although the minute differs.
    clock.date[4] = 27;
    page->OnClockTick();
    EXPECT_EQ(Control<QLabel>(page, "clockTime")->text(), "09:26:53");

    // Another page in front: the instrument is not asked.
    const int reads = clock.reads;
    // With the controls page in front, the time page's tick does not call Get, and the read count
    // stays the same.
    sys.Open(Id::SysControls);
    page->OnClockTick();
    EXPECT_EQ(clock.reads, reads);
}

TEST(SetupEditorSystemPagesTest, TimePageSetsTheClockFromTheComputerOrTypedFields)
{
    SystemSheet sys(SysBlock());
    auto* page = static_cast<PropPageSysTime*>(sys.Open(Id::SysTime));
    ScriptedClock::State clock;
    clock.result = 0;
    page->SetClock(std::make_unique<ScriptedClock>(clock));
    // The computer-time radio starts ticked with the date and time fields disabled, and Set then
    // calls SetFromPC once.
    EXPECT_TRUE(Control<QRadioButton>(page, "computerTime")->isChecked());
    EXPECT_FALSE(Control(page, "year")->isEnabled());
    Click(Control<QPushButton>(page, "set"));
    EXPECT_EQ(clock.setFromPc, 1);

    Click(Control<QRadioButton>(page, "manualTime"));
    // Manual time enables the fields, and the year starts at the computer's current year.
    EXPECT_TRUE(Control(page, "year")->isEnabled());
    EXPECT_EQ(Text(page, "year").toInt(), QDate::currentDate().year());
    Retype(page, "year", "2030");
    // The month is typed as its short name.
    Retype(page, "month", "Jun");
    Retype(page, "day", "5");
    Retype(page, "hour", "13");
    Retype(page, "minute", "07");
    Retype(page, "second", "09");
    Click(Control<QPushButton>(page, "set"));
    ASSERT_EQ(clock.set.size(), 1u);
    std::tm tm{};
    // localtime_r turns the sent time_t back into exactly the typed fields. The page therefore
    // builds the time as local time, and SetFromPC is not called again.
    localtime_r(&clock.set[0], &tm);
    EXPECT_EQ(tm.tm_year + 1900, 2030);
    EXPECT_EQ(tm.tm_mon + 1, 6);
    EXPECT_EQ(tm.tm_mday, 5);
    EXPECT_EQ(tm.tm_hour, 13);
    EXPECT_EQ(tm.tm_min, 7);
    EXPECT_EQ(tm.tm_sec, 9);
    EXPECT_EQ(clock.setFromPc, 1);
}

TEST(SetupEditorSystemPagesTest, EverySystemPageShowsTheSystemBadge)
{
    SystemSheet sys(SysBlock());
    for (Id id : {Id::System, Id::SysCalib, Id::SysPower, Id::SysTime, Id::SysControls, Id::SysModem}) {
        SetupPage* page = sys.Open(id);
        // Each system page has a BitmapStatic child with bitmap 156 and a pixmap that is not null.
        const auto* badge = page->findChild<BitmapStatic*>();
        ASSERT_NE(badge, nullptr) << page->Caption().toStdString();
        EXPECT_EQ(badge->GetBitmapId(), 156);
        EXPECT_FALSE(badge->pixmap().isNull()) << page->Caption().toStdString();
    }
}

TEST(SetupEditorSystemPagesTest, TypedInputModeStoresTheRowItNamesAndAddsNoRow)
{
    SystemSheet sys(SysBlock().Byte(SystemSetupFields::kLogicInputMode, 2));
    SetupPage* page = sys.Open(Id::SysControls);
    // The input mode is an editable list: text is typed into its line edit and confirmed with
    // Return.
    QComboBox* mode = List(page, "inputMode");
    const int rows = mode->count();
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"Level", 3}, {"Sometimes", 3}, {"alarm", 4}};
    for (const auto& c : cases) {
        mode->lineEdit()->selectAll();
        QTest::keyClicks(mode->lineEdit(), c.typed);
        QTest::keyClick(mode->lineEdit(), Qt::Key_Return);
        // Return adds no row for text the list does not hold.
        EXPECT_EQ(mode->count(), rows) << c.typed;
        EXPECT_EQ(sys.SaveAll()[SystemSetupFields::kLogicInputMode], c.stored) << c.typed;
    }
}

TEST(SetupEditorSystemPagesTest, TimePageSetButtonShowsThePicturesOfTheTickedRadio)
{
    SystemSheet sys(SysBlock());
    SetupPage* page = sys.Open(Id::SysTime);
    auto* set = Control<CMappedBitmapButton>(page, "set");
    EXPECT_TRUE(Control<QRadioButton>(page, "computerTime")->isChecked());
    // The Set button's bitmap follows the ticked radio: 177 for computer time, 176 for manual, and
    // back again.
    EXPECT_EQ(set->GetBitmapId(), 177);
    EXPECT_FALSE(set->grab().isNull());
    Click(Control<QRadioButton>(page, "manualTime"));
    EXPECT_EQ(set->GetBitmapId(), 176);
    Click(Control<QRadioButton>(page, "computerTime"));
    EXPECT_EQ(set->GetBitmapId(), 177);
    // Each listed bitmap id yields a pixmap that is not null under the page's palette.
    for (int id : {176, 207, 206, 205, 177, 179, 178, 180})
        EXPECT_FALSE(PageBitmaps::PageBitmap(id, page->palette()).isNull()) << id;
}

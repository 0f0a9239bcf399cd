// Decimal fields refuse, when they are left and when their page saves, a text
// that their own test refuses. Keys that delete are not tested as they are
// typed: Delete at the point of "12.5" leaves "125", which the field takes
// as it stands. Each case drives the field with keys, leaves it with Tab and
// saves the sheet, with the setup's bytes before and after.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "FloatEdit.h"
#include "RTASetup.h"
#include "ScriptedPrompter.h"
#include "SetupEditorPasteSupport.h"
#include "SetupEditorTestSupport.h"
#include "SystemSetupFields.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;
using testsupport::ScriptedPrompter;

namespace {

// The RTA block's linear detector time (24 bits) and, per condition, the
// mode byte, the 8.8 level and the 24-bit time.
constexpr size_t kRtaLinDetectorTime = 74;
constexpr size_t kRtaTriggeringFlags = 48;  // bit 7: triggering enabled
constexpr size_t kRtaArmMode = 95;
constexpr size_t kRtaTriggerMode = 103;
constexpr size_t kRtaEndMode = 111;
constexpr size_t kConditionTime = 3;

// An RTA block whose three conditions compare levels (mode "L >"), so that
// their level and time fields are open, with triggering on, and a linear
// detector time of 0.5 s.
SetupBlockBuilder TriggeredRta()
{
    return RtaBlock("SPECTRA")
        .Byte(kRtaLinDetectorTime + 1, 128)
        .Bit(kRtaTriggeringFlags, 7)
        .Byte(kRtaArmMode, 3)
        .Byte(kRtaTriggerMode, 3)
        .Byte(kRtaEndMode, 3);
}

std::unique_ptr<SetupRec> Rta()
{
    return RtaSetup(TriggeredRta());
}

std::unique_ptr<SetupRec> Log()
{
    return LogSetup(LogBlock("LOGA"));
}

std::unique_ptr<SetupRec> Ssa()
{
    return SsaSetup(SsaBlock("SSAA"));
}

// A ZU-Reru block with its Ln values enabled (both of its bits).
std::unique_ptr<SetupRec> Tal()
{
    return TalSetup(SetupBlockBuilder(219)
                        .Version(3)
                        .Name("TAL")
                        .Mode(7)
                        .Bit(MeasurementSetupFields::kModeFlags, 6)
                        .Bit(47, 1));
}

std::unique_ptr<SetupRec> Sys()
{
    return SysSetup(SetupBlockBuilder(226));
}

// What a save can change: the setup's block and, for the system settings,
// the noise floor that the record keeps beside it.
std::vector<uint8_t> Stored(const SetupRec& record)
{
    if (const SYSSetup* sys = record.GetSYSSetup()) {
        std::vector<uint8_t> bytes = BlockBytes(sys);
        const float floor = record.GetParam207();
        uint8_t raw[sizeof floor];
        std::memcpy(raw, &floor, sizeof floor);
        bytes.insert(bytes.end(), raw, raw + sizeof floor);
        return bytes;
    }
    if (const RTASetup* rta = record.GetRTASetup())
        return BlockBytes(rta);
    if (const TALSetup* tal = record.GetTALSetup())
        return BlockBytes(tal);
    if (const SSASetup* ssa = record.GetSSASetup())
        return BlockBytes(ssa);
    return LogBytes(record);
}

// A record shown in the sheet, the sheet's window active so that Tab moves
// the focus as it does on a screen.
struct DecimalSheet {
    explicit DecimalSheet(std::unique_ptr<SetupRec> shown) : record(std::move(shown))
    {
        s.sheet.ShowSetup(record.get());
        s.sheet.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s.sheet));
    }
    // The page's tab in front, and the field focused as a click does.
    QLineEdit* Field(Id page, const char* name)
    {
        QLineEdit* field = Control<QLineEdit>(s.Open(page), name);
        field->setFocus(Qt::MouseFocusReason);
        return field;
    }
    std::unique_ptr<SetupRec> record;
    ShownSheet s;
};

// The caret after the first count characters of the field.
void CaretAt(QLineEdit* field, int count)
{
    QTest::keyClick(field, Qt::Key_Home);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(field, Qt::Key_Right);
}

void Leave(QLineEdit* field)
{
    QTest::keyClick(field, Qt::Key_Tab);
}

struct RefusedCase {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    const char* typed;  // typed over the field's text, then left with Tab
    // Then, when key is not 0, the field is clicked again and key pressed
    // with the caret after that many characters.
    Qt::Key key;
    int caret;
    const char* refused;  // the text that the field then holds
    const char* message;
};

const char* const kLnMessage = "Please enter a Ln %d between 0 and 100.";

std::string LnMessage(int n)
{
    char text[64];
    std::snprintf(text, sizeof text, kLnMessage, n);
    return text;
}

const std::string kLn1 = LnMessage(1);
const std::string kLn3 = LnMessage(3);
const std::string kLn6 = LnMessage(6);

const RefusedCase kRefused[] = {
    {"SPL Exceedance Level 1, Delete at the point", Log, Id::Events, "splLevel1", "120.5", Qt::Key_Delete, 3,
     "1205", "Please enter a SPL Exceedance Level 1 between 0 and 255.99."},
    {"SSA Ln 1, Backspace after the point", Ssa, Id::SsaLn, "ln1", "12.5", Qt::Key_Backspace, 3, "125",
     kLn1.c_str()},
    {"LOG Ln 6, Delete at the point", Log, Id::LogLn, "ln6", "90.5", Qt::Key_Delete, 2, "905", kLn6.c_str()},
    {"ZU-Reru Ln 3, Delete at the point", Tal, Id::TalLn, "ln3", "33.33", Qt::Key_Delete, 2, "3333",
     kLn3.c_str()},
    {"Lin Detector Time, Delete at the point", Rta, Id::Rta, "linDetectorTime", "12.5", Qt::Key_Delete, 2, "125",
     "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025."},
    {"Lin Detector Time of 0", Rta, Id::Rta, "linDetectorTime", "0", Qt::Key(0), 0, "0",
     "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025."},
    {"Lin Detector Time emptied", Rta, Id::Rta, "linDetectorTime", "", Qt::Key(0), 0, "",
     "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025."},
    {"Arm Level, Delete at the point", Rta, Id::RtaArm, "level", "80.5", Qt::Key_Delete, 2, "805",
     "Please enter an Arm Level between 0 and 255.9."},
    {"Arm Time off the step", Rta, Id::RtaArm, "time", "0.001", Qt::Key(0), 0, "0.001",
     "Please enter an Arm Time between 0 and 99.9999 in steps of 0.0025."},
    {"Trigger Level, Backspace after the point", Rta, Id::RtaTrigger, "level", "80.5", Qt::Key_Backspace, 3, "805",
     "Please enter a Trigger Level between 0 and 255.9."},
    {"Trigger Time, Delete at the point", Rta, Id::RtaTrigger, "time", "1.25", Qt::Key_Delete, 1, "125",
     "Please enter a Trigger Time between 0 and 99.9999 in steps of 0.0025."},
    {"End Level, Delete at the point", Rta, Id::RtaEnd, "level", "99.5", Qt::Key_Delete, 2, "995",
     "Please enter an End Level between 0 and 255.9."},
    {"End Time, Delete at the point", Rta, Id::RtaEnd, "time", "12.5", Qt::Key_Delete, 2, "125",
     "Please enter an End Time between 0 and 99.9999 in steps of 0.0025."},
    {"End Time off the step", Rta, Id::RtaEnd, "time", "0.0030", Qt::Key(0), 0, "0.0030",
     "Please enter an End Time between 0 and 99.9999 in steps of 0.0025."},
    {"Calibrator Level, Delete at the point", Sys, Id::SysCalib, "calibratorLevel", "94.5", Qt::Key_Delete, 2,
     "945", "Please enter a Calibrator Level between 0 and 200."},
    {"NoiseFloor, Backspace after the point", Sys, Id::SysCalib, "noiseFloor", "31.5", Qt::Key_Backspace, 3, "315",
     "Please enter a NoiseFloor between 0 and 50."},
    {"EU Scale Factor, Delete at the point", Sys, Id::SysCalib, "scaleFactor", "1.0M", Qt::Key_Delete, 1, "10M",
     "Please enter a Scale Factor between 1u and 1M."},
};

// A case's own function: a failed step ends only that case.
void CheckRefused(const RefusedCase& c)
{
    {
        DecimalSheet d(c.setup());
        QLineEdit* field = d.Field(c.page, c.field);
        SetupPage* page = d.s.Page(c.page);
        const std::vector<uint8_t> before = Stored(*d.record);
        ScriptedPrompter prompter;
        prompter.Expect(c.message, platform::IDOK);
        Retype(field, c.typed);
        if (c.key) {
            Leave(field);
            ASSERT_TRUE(prompter.Boxes().empty()) << prompter.LastText();
            field->setFocus(Qt::MouseFocusReason);
            CaretAt(field, c.caret);
            QTest::keyClick(field, c.key);
        }
        ASSERT_EQ(field->text(), c.refused);
        // Leaving the field: the user is told, and the focus is back.
        Leave(field);
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        EXPECT_EQ(prompter.LastText(), c.message);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->text(), c.refused);
        // Another tab: the page keeps the user.
        d.s.sheet.setCurrentIndex(d.s.sheet.indexOf(page) == 0 ? 1 : 0);
        EXPECT_EQ(d.s.sheet.currentWidget(), page);
        // The sheet's save (before a setup is written to a file or stored
        // in the instrument): the page stores nothing and names itself.
        EXPECT_FALSE(d.s.sheet.SaveAll());
        EXPECT_EQ(d.s.sheet.RefusingPage(), page);
        EXPECT_EQ(Stored(*d.record), before);
        // Another setup selected, or the same one again: the sheet keeps the
        // setup and the page as they are, the refused text focused, and
        // nothing of it reaches the setup.
        std::unique_ptr<SetupRec> other = c.setup();
        EXPECT_FALSE(d.s.sheet.ShowSetup(other.get()));
        EXPECT_EQ(d.s.sheet.ShownSetup(), d.record.get());
        EXPECT_FALSE(d.s.sheet.ShowSetup(d.record.get()));
        EXPECT_EQ(d.s.sheet.currentWidget(), page);
        EXPECT_EQ(Text(page, c.field), c.refused);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(Stored(*d.record), before);
        // Each mistake is told once, however often it is checked.
        EXPECT_EQ(prompter.Boxes().size(), 1u);
    }
}

}  // namespace

TEST(SetupEditorDecimalFieldsTest, TextTheFieldRefusesIsNeverStored)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.what);
        CheckRefused(c);
    }
}

// An emptied field is left while the user retypes it; where 0 is in range it
// is taken, so clearing a field to type anew never traps the user.
TEST(SetupEditorDecimalFieldsTest, ClearingAndRetypingStaysPossible)
{
    const struct {
        const char* what;
        std::function<std::unique_ptr<SetupRec>()> setup;
        Id page;
        const char* field;
        bool leaveEmpty;  // Tab away from the empty field, and back
        const char* typed;
        size_t offset;  // where the stored value starts
        std::vector<uint8_t> stored;
    } cases[] = {
        {"Ln 1", Ssa, Id::SsaLn, "ln1", true, "33.33", MeasurementSetupFields::kLn1, {33, 84}},
        {"SPL Exceedance Level 1", Log, Id::Events, "splLevel1", true, "120.5",
         MeasurementSetupFields::kSplExceedanceLevel1, {120, 128}},
        {"Arm Time", Rta, Id::RtaArm, "time", true, "1.5", kRtaArmMode + kConditionTime, {1, 128, 0}},
        {"Lin Detector Time", Rta, Id::Rta, "linDetectorTime", false, "0.005", kRtaLinDetectorTime, {0, 1, 71}},
        {"Calibrator Level", Sys, Id::SysCalib, "calibratorLevel", true, "114", SystemSetupFields::kCalibratorLevel,
         {114, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DecimalSheet d(c.setup());
        QLineEdit* field = d.Field(c.page, c.field);
        ScriptedPrompter prompter;
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        if (c.leaveEmpty) {
            Leave(field);
            EXPECT_TRUE(prompter.Boxes().empty()) << prompter.LastText();
            field->setFocus(Qt::MouseFocusReason);
        }
        QTest::keyClicks(field, c.typed);
        Leave(field);
        EXPECT_TRUE(prompter.Boxes().empty()) << prompter.LastText();
        EXPECT_TRUE(d.s.sheet.SaveAll());
        const std::vector<uint8_t> bytes = Stored(*d.record);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + c.offset, bytes.begin() + c.offset + c.stored.size()),
                  c.stored);
    }
}

// A choice of the page greys a field after it was refused (the detector set
// to "Exponential", a condition's mode that does not use the field, each
// picked by a click, which first leaves the field): the field can no longer
// take the focus to be mended, so it is never refused while greyed. The
// greying tells nothing more, the field shows what the setup holds again,
// and saves go ahead and keep the stored value. Made editable again, the
// field is checked as ever.
TEST(SetupEditorDecimalFieldsTest, AGreyedFieldThatHeldARefusedTextIsNeverRefusedAgain)
{
    const struct {
        const char* what;
        Id page;
        const char* field;
        // Typed and left, then Delete with the caret after `caret`
        // characters (none when negative) makes the refused text.
        const char* typed;
        int caret;
        const char* message;
        // The list whose row greys the field, and the row that opens it.
        const char* list;
        int greys;
        int opens;
        size_t offset;
        std::vector<uint8_t> valid;  // "0.5" (a time) or "50.5" (a level) stored
    } cases[] = {
        {"Lin Detector Time", Id::Rta, "linDetectorTime", "0", -1,
         "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025.", "detector", 1, 0,
         kRtaLinDetectorTime, {0, 128, 0}},
        {"End Time, mode Count", Id::RtaEnd, "time", "0.001", -1,
         "Please enter an End Time between 0 and 99.9999 in steps of 0.0025.", "mode", 6, 3,
         kRtaEndMode + kConditionTime, {0, 128, 0}},
        {"Arm Level, mode Input", Id::RtaArm, "level", "99.9", 2, "Please enter an Arm Level between 0 and 255.9.",
         "mode", 4, 3, kRtaArmMode + 1, {50, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DecimalSheet d(Rta());
        QLineEdit* field = d.Field(c.page, c.field);
        const std::vector<uint8_t> before = Stored(*d.record);
        auto bytes = [&c](const std::vector<uint8_t>& block) {
            return std::vector<uint8_t>(block.begin() + c.offset, block.begin() + c.offset + c.valid.size());
        };
        const QString loaded = field->text();
        ScriptedPrompter prompter;
        prompter.Expect(c.message, platform::IDOK);
        prompter.Expect(c.message, platform::IDOK);
        auto refuse = [&] {
            Retype(field, c.typed);
            if (c.caret >= 0) {
                Leave(field);
                field->setFocus(Qt::MouseFocusReason);
                CaretAt(field, c.caret);
                QTest::keyClick(field, Qt::Key_Delete);
            }
            Leave(field);
        };
        refuse();
        ASSERT_EQ(prompter.Boxes().size(), 1u);
        auto* list = Control<QComboBox>(d.s.Page(c.page), c.list);
        list->setFocus(Qt::MouseFocusReason);
        PickEntry(list, c.greys);
        ASSERT_FALSE(field->isEnabled());
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        EXPECT_EQ(field->text(), loaded);
        EXPECT_TRUE(d.s.sheet.SaveAll());
        EXPECT_TRUE(d.s.sheet.SaveAll());
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        // The pick is stored; the field keeps its stored bytes.
        EXPECT_EQ(bytes(Stored(*d.record)), bytes(before));

        PickEntry(list, c.opens);
        ASSERT_TRUE(field->isEnabled());
        field->setFocus(Qt::MouseFocusReason);
        refuse();
        EXPECT_EQ(prompter.Boxes().size(), 2u);
        Retype(field, c.valid.size() == 2 ? "50.5" : "0.5");
        Leave(field);
        EXPECT_TRUE(d.s.sheet.SaveAll());
        EXPECT_EQ(prompter.Boxes().size(), 2u);
        EXPECT_EQ(bytes(Stored(*d.record)), c.valid);
    }
}

// A decimal field holds one number: digits with at most one point, blanks
// only before or after them. A keystroke, a paste or a drop that would make
// a second point or put a digit into the padding away from the number is
// refused whole with the beep; a text of two numbers that came another way
// is refused when the field is left and when its page saves. The padded
// fields of the RTA conditions keep showing their stored values padded.

namespace {

struct Field {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* name;
};

const Field kLn1Field{"Ln 1", Log, Id::LogLn, "ln1"};
const Field kLinTimeField{"Lin Detector Time", Rta, Id::Rta, "linDetectorTime"};
const Field kEndTimeField{"End Time", Rta, Id::RtaEnd, "time"};
const Field kArmLevelField{"Arm Level", Rta, Id::RtaArm, "level"};

struct Entry {
    const Field& field;
    // The field is emptied first (select all, Delete), else the caret goes
    // after this many characters of the loaded text.
    bool clear;
    int caret;
    const char* text;
    const char* shown;  // the field's text afterwards
    int beeps;
};

// The entry's field on its page in a sheet of its own, focused, the caret
// placed.
struct EntrySheet {
    explicit EntrySheet(const Entry& e) : record(e.field.setup())
    {
        s.sheet.ShowSetup(record.get());
        edit = Control(s.Open(e.field.page), e.field.name);
        if (!edit)
            return;
        EXPECT_TRUE(edit->isEnabled());
        edit->setFocus();
        if (e.clear) {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            CaretAt(edit, e.caret);
        }
    }
    std::unique_ptr<SetupRec> record;
    ShownSheet s;
    QLineEdit* edit = nullptr;
};

}  // namespace

// Typed key by key: each refused key beeps and leaves the field as it was.
TEST(SetupEditorDecimalFieldsTest, TypedTextsOfTwoNumbersAreRefused)
{
    const Entry kTyped[] = {
        {kLn1Field, true, 0, "10..5", "10.5", 1},
        {kLinTimeField, true, 0, "12.50.0", "12.500", 1},
        {kEndTimeField, true, 0, "12..5", "12.5", 1},
        // The Arm Level loads as "  0.0": a digit in the padding joins the
        // number only just before its first digit.
        {kArmLevelField, false, 1, "8", "  0.0", 1},
        {kArmLevelField, false, 0, "8", "  0.0", 1},
        {kArmLevelField, false, 2, "8", "  80.0", 0},
        {kArmLevelField, false, 5, ".", "  0.0", 1},
        // Controls: a blank or a sign is no character of a number field.
        {kLn1Field, true, 0, "12.5 ", "12.5", 1},
        {kLn1Field, true, 0, "1 2", "12", 1},
        {kLn1Field, true, 0, "-5", "5", 1},
    };
    for (const Entry& e : kTyped) {
        SCOPED_TRACE(std::string(e.field.what) + ", \"" + e.text + "\" at " + std::to_string(e.caret));
        EntrySheet d(e);
        if (!d.edit)
            continue;
        BeepCounter beeps;
        QTest::keyClicks(d.edit, e.text);
        EXPECT_EQ(d.edit->text(), e.shown);
        EXPECT_EQ(beeps.beeps, e.beeps);
    }
}

// Pasted or dropped whole: a text of two numbers is refused whole, with one
// beep, the field keeping what it held.
TEST(SetupEditorDecimalFieldsTest, PastedAndDroppedTextsOfTwoNumbersAreRefusedWhole)
{
    const Entry kPasted[] = {
        {kLn1Field, true, 0, "10..5", "", 1},
        {kLinTimeField, true, 0, "12.50.0", "", 1},
        {kEndTimeField, true, 0, "12..5", "", 1},
        {kArmLevelField, false, 1, "8", "  0.0", 1},
        {kArmLevelField, false, 0, "8", "  0.0", 1},
        {kArmLevelField, false, 2, "8", "  80.0", 0},
        {kArmLevelField, false, 2, "8.5", "  0.0", 1},
        // Controls.
        {kArmLevelField, true, 0, " 8 0.0", "", 1},
        {kArmLevelField, true, 0, "8  0.0", "", 1},
        {kLn1Field, true, 0, "12.5 ", "", 1},
        {kLn1Field, true, 0, "1 2", "", 1},
        {kLn1Field, true, 0, "-5", "", 1},
        {kLn1Field, true, 0, "12.5", "12.5", 0},
    };
    for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop, Way::InputMethod}) {
        for (const Entry& e : kPasted) {
            SCOPED_TRACE(std::string(e.field.what) + ", " + WayName(way) + ", \"" + e.text + "\" at " +
                         std::to_string(e.caret));
            EntrySheet d(e);
            if (!d.edit)
                continue;
            BeepCounter beeps;
            Deliver(d.edit, way, QString::fromLatin1(e.text));
            EXPECT_EQ(d.edit->text(), e.shown);
            EXPECT_EQ(beeps.beeps, e.beeps);
        }
    }
}

// A stored value shows in the padded form of its field and counts as valid:
// no stored value shows its fallback.
TEST(SetupEditorDecimalFieldsTest, StoredValuesShowPadded)
{
    const struct {
        const char* what;
        std::function<void(RTASetup&)> store;
        Id page;
        const char* name;
        const char* shown;
    } kLoaded[] = {
        {"Arm Level 0", [](RTASetup& r) { r.SetArmLevel(0.0f); }, Id::RtaArm, "level", "  0.0"},
        {"Arm Level 8", [](RTASetup& r) { r.SetArmLevel(8.0f); }, Id::RtaArm, "level", "  8.0"},
        {"Arm Level 80.5", [](RTASetup& r) { r.SetArmLevel(80.5f); }, Id::RtaArm, "level", " 80.5"},
        {"End Time 0.0025", [](RTASetup& r) { r.SetEndTime(0.0025f); }, Id::RtaEnd, "time", " 0.0025"},
        {"End Time 12.5", [](RTASetup& r) { r.SetEndTime(12.5f); }, Id::RtaEnd, "time", "12.5000"},
    };
    for (const auto& l : kLoaded) {
        SCOPED_TRACE(l.what);
        const std::unique_ptr<SetupRec> record = Rta();
        l.store(*record->GetRTASetup());
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        auto* edit = Control<FloatEdit>(s.Open(l.page), l.name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), l.shown);
        EXPECT_TRUE(edit->IsValid(edit->text()));
    }
}

// A text of two numbers that came another way than the keystrokes the field
// tests (here set as an edit the field did not see) is refused when the
// field is left and when the page saves, with the field's message, and
// stores nothing.
TEST(SetupEditorDecimalFieldsTest, TwoNumbersAreRefusedOnLeavingAndOnSave)
{
    const struct {
        const Field& field;
        const char* text;
        const char* message;
    } kTexts[] = {
        {kLn1Field, "10..5", "Please enter a Ln 1 between 0 and 100."},
        {kLinTimeField, "12.50.0", "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025."},
        {kEndTimeField, "12..5", "Please enter an End Time between 0 and 99.9999 in steps of 0.0025."},
        {kArmLevelField, " 8 0.0", "Please enter an Arm Level between 0 and 255.9."},
        {kArmLevelField, "8  0.0", "Please enter an Arm Level between 0 and 255.9."},
    };
    for (const auto& t : kTexts) {
        SCOPED_TRACE(std::string(t.field.what) + ", \"" + t.text + "\"");
        DecimalSheet d(t.field.setup());
        QLineEdit* edit = d.Field(t.field.page, t.field.name);
        if (!edit)
            continue;
        const std::vector<uint8_t> before = Stored(*d.record);
        edit->setText(t.text);
        edit->setModified(true);
        ScriptedPrompter prompter;
        prompter.Expect(t.message, platform::IDOK);
        Leave(edit);
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_FALSE(d.s.sheet.SaveAll());
        EXPECT_EQ(Stored(*d.record), before);
    }
}

// A decimal field holds one number: digits with at most one point, blanks
// only before or after them. A keystroke, a paste or a drop that would make
// a second point or put a digit into the padding away from the number is
// refused whole with the beep; a text of two numbers that came another way
// is refused when the field is left and when its page saves. The padded
// fields of the RTA conditions keep showing their stored values padded.
#include <functional>

#include <gtest/gtest.h>

#include "FloatEdit.h"
#include "RTASetup.h"
#include "ScriptedPrompter.h"
#include "SetupEditorPasteSupport.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;
using testsupport::ScriptedPrompter;

namespace {

constexpr size_t kRtaLinDetectorTime = 74;
constexpr size_t kRtaTriggeringFlags = 48;  // bit 7: triggering enabled
constexpr size_t kRtaArmMode = 95;
constexpr size_t kRtaEndMode = 111;

// Triggering on, the Arm and End conditions comparing levels, so that their
// level and time fields are open; a linear detector time of 0.5 s.
SetupBlockBuilder TriggeredRta()
{
    return RtaBlock("SPECTRA")
        .Byte(kRtaLinDetectorTime + 1, 128)
        .Bit(kRtaTriggeringFlags, 7)
        .Byte(kRtaArmMode, 3)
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

struct Field {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* name;
};

const Field kLn1{"Ln 1", Log, Id::LogLn, "ln1"};
const Field kLinTime{"Lin Detector Time", Rta, Id::Rta, "linDetectorTime"};
const Field kEndTime{"End Time", Rta, Id::RtaEnd, "time"};
const Field kArmLevel{"Arm Level", Rta, Id::RtaArm, "level"};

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

void Open(ShownSheet& s, const Field& f, QLineEdit*& edit)
{
    edit = Control(s.Open(f.page), f.name);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    edit->setFocus();
}

void PlaceCaret(QLineEdit* edit, const Entry& e)
{
    if (e.clear) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < e.caret; ++i)
        QTest::keyClick(edit, Qt::Key_Right);
}

}  // namespace

// Typed key by key: each refused key beeps and leaves the field as it was.
TEST(SetupEditorOneNumberTest, TypedTexts)
{
    const Entry kTyped[] = {
        {kLn1, true, 0, "10..5", "10.5", 1},
        {kLinTime, true, 0, "12.50.0", "12.500", 1},
        {kEndTime, true, 0, "12..5", "12.5", 1},
        // The Arm Level loads as "  0.0": a digit in the padding joins the
        // number only just before its first digit.
        {kArmLevel, false, 1, "8", "  0.0", 1},
        {kArmLevel, false, 0, "8", "  0.0", 1},
        {kArmLevel, false, 2, "8", "  80.0", 0},
        {kArmLevel, false, 5, ".", "  0.0", 1},
        // Controls: a blank or a sign is no character of a number field.
        {kLn1, true, 0, "12.5 ", "12.5", 1},
        {kLn1, true, 0, "1 2", "12", 1},
        {kLn1, true, 0, "-5", "5", 1},
    };
    for (const Entry& e : kTyped) {
        SCOPED_TRACE(std::string(e.field.what) + ", \"" + e.text + "\" at " + std::to_string(e.caret));
        const std::unique_ptr<SetupRec> record = e.field.setup();
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        QLineEdit* edit = nullptr;
        Open(s, e.field, edit);
        if (!edit)
            continue;
        PlaceCaret(edit, e);
        BeepCounter beeps;
        QTest::keyClicks(edit, e.text);
        EXPECT_EQ(edit->text(), e.shown);
        EXPECT_EQ(beeps.beeps, e.beeps);
    }
}

// Pasted or dropped whole: a text of two numbers is refused whole, with one
// beep, the field keeping what it held.
TEST(SetupEditorOneNumberTest, PastedAndDroppedTexts)
{
    const Entry kPasted[] = {
        {kLn1, true, 0, "10..5", "", 1},
        {kLinTime, true, 0, "12.50.0", "", 1},
        {kEndTime, true, 0, "12..5", "", 1},
        {kArmLevel, false, 1, "8", "  0.0", 1},
        {kArmLevel, false, 0, "8", "  0.0", 1},
        {kArmLevel, false, 2, "8", "  80.0", 0},
        {kArmLevel, false, 2, "8.5", "  0.0", 1},
        // Controls.
        {kArmLevel, true, 0, " 8 0.0", "", 1},
        {kArmLevel, true, 0, "8  0.0", "", 1},
        {kLn1, true, 0, "12.5 ", "", 1},
        {kLn1, true, 0, "1 2", "", 1},
        {kLn1, true, 0, "-5", "", 1},
        {kLn1, true, 0, "12.5", "12.5", 0},
    };
    for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop, Way::InputMethod}) {
        for (const Entry& e : kPasted) {
            SCOPED_TRACE(std::string(e.field.what) + ", " + WayName(way) + ", \"" + e.text + "\" at " +
                         std::to_string(e.caret));
            const std::unique_ptr<SetupRec> record = e.field.setup();
            ShownSheet s;
            s.sheet.ShowSetup(record.get());
            QLineEdit* edit = nullptr;
            Open(s, e.field, edit);
            if (!edit)
                continue;
            PlaceCaret(edit, e);
            BeepCounter beeps;
            Deliver(edit, way, QString::fromLatin1(e.text));
            EXPECT_EQ(edit->text(), e.shown);
            EXPECT_EQ(beeps.beeps, e.beeps);
        }
    }
}

// A stored value shows in the padded form of its field and counts as valid:
// no stored value shows its fallback.
TEST(SetupEditorOneNumberTest, LoadedPaddedTexts)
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
TEST(SetupEditorOneNumberTest, TwoNumbersAreRefusedOnLeavingAndOnSave)
{
    const struct {
        const Field& field;
        const char* text;
        const char* message;
    } kTexts[] = {
        {kLn1, "10..5", "Please enter a Ln 1 between 0 and 100."},
        {kLinTime, "12.50.0", "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025."},
        {kEndTime, "12..5", "Please enter an End Time between 0 and 99.9999 in steps of 0.0025."},
        {kArmLevel, " 8 0.0", "Please enter an Arm Level between 0 and 255.9."},
        {kArmLevel, "8  0.0", "Please enter an Arm Level between 0 and 255.9."},
    };
    for (const auto& t : kTexts) {
        SCOPED_TRACE(std::string(t.field.what) + ", \"" + t.text + "\"");
        const std::unique_ptr<SetupRec> record = t.field.setup();
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        s.sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s.sheet));
        QLineEdit* edit = nullptr;
        Open(s, t.field, edit);
        if (!edit)
            continue;
        const std::vector<uint8_t> before = BlockBytes(record->GetRTASetup()
                                                           ? static_cast<const SetupObject*>(record->GetRTASetup())
                                                           : record->GetLOGSetup());
        edit->setText(t.text);
        edit->setModified(true);
        ScriptedPrompter prompter;
        prompter.Expect(t.message, platform::IDOK);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(prompter.Boxes().size(), 1u);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_FALSE(s.sheet.SaveAll());
        EXPECT_EQ(BlockBytes(record->GetRTASetup() ? static_cast<const SetupObject*>(record->GetRTASetup())
                                                   : record->GetLOGSetup()),
                  before);
    }
}

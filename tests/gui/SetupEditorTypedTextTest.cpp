// What the setup pages' fields take of the text that reaches them, beyond
// plain keys: keys held with Ctrl whose text is a formatting character, and
// characters the setup's code page cannot hold. Each case edits a field of a
// shown setup and saves: nothing is stored before the save, and the save
// stores the text the field shows.
//
// Some keyboard layouts and input methods give a formatting character (a
// zero-width non-joiner or joiner, a right-to-left mark, the soft hyphen)
// only with Ctrl or Ctrl+Shift held, and the line edit inserts such text
// despite Ctrl: the field's rules decide on it as on any typed character.
//
// The setup keeps its free texts (titles, names, the modem's number, units)
// in Windows-1252; a character that code page cannot hold would be stored as
// '?', so every free-text field refuses it with one beep, however it comes:
// typed, pasted, dropped or committed by an input method.
#include <gtest/gtest.h>

#include <optional>

#include <QComboBox>
#include <QTabWidget>

#include "CharClassEdit.h"
#include "PPAdvanced.h"
#include "PropPageOba.h"
#include "PropPageSysMarkers.h"
#include "QtPlatform.h"
#include "SetupBlock.h"
#include "SetupEditorPasteSupport.h"
#include "SetupNameDialog.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;

namespace {

struct FieldCase {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    bool freeText;
    // What the field's text stores.
    std::function<void(SetupRec&, const std::string& text)> store;
};

// The block a case edits: the system's, an ISM or a LOG block.
std::vector<uint8_t> RecordBytes(const SetupRec& record)
{
    return record.GetISMSetup() ? BlockBytes(record.GetISMSetup()) : SetupBytes(record);
}

// Shows the case's setup with the caret at the end of its field; edit
// edits the field and returns the text the field must then show. The beeps
// are counted, the field is left and the sheet saved.
void CheckEditAndSave(const FieldCase& f, const std::function<QString(QLineEdit*)>& edit, int wantBeeps)
{
    const std::unique_ptr<SetupRec> record = f.setup();
    const std::unique_ptr<SetupRec> expected = f.setup();
    const std::vector<uint8_t> before = RecordBytes(*record);
    ShownSheet s;
    s.sheet.ShowSetup(record.get());
    QLineEdit* field = Control(s.Open(f.page), f.field);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    BeepCounter beeps;
    const QString want = edit(field);
    EXPECT_EQ(field->text(), want);
    EXPECT_EQ(beeps.beeps, wantBeeps);
    LoseFocus(field);
    EXPECT_EQ(Differences(RecordBytes(*record), before), "") << "nothing is stored before the save";
    EXPECT_TRUE(s.sheet.SaveAll());
    f.store(*expected, platform::ToAnsi(want));
    EXPECT_EQ(Differences(RecordBytes(*record), RecordBytes(*expected)), "");
}

FieldCase LogTitle()
{
    return {"LOG title",
            [] { return LogSetup(LogBlock("DOSE").Text(SetupBlock::kTitle, SetupBlock::kTitleLength, "PLANT NORTH")); },
            Id::Log, "title", true,
            [](SetupRec& r, const std::string& text) { r.GetLOGSetup()->SetTitle(text); }};
}

// The character typed as a key of a layout that gives it.
void TypeCharacter(QWidget* edit, char16_t code, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, edit, key, QString(QChar(code)), held);
}

void TypeCharacter(QWidget* edit, char16_t code)
{
    TypeCharacter(edit, code, static_cast<Qt::Key>(QChar(code).toUpper().unicode()));
}

struct Character {
    const char* name;
    char16_t code;
};

constexpr char16_t kSoftHyphen = u'\u00AD';

}  // namespace

TEST(SetupEditorTypedTextTest, AFormattingCharacterWithCtrlMeetsTheFieldsRules)
{
    namespace M = MeasurementSetupFields;
    const FieldCase fields[] = {
        {"LOG TWA Criterion Level", [] { return LogSetup(LogBlock("DOSE").Byte(M::kCriterionLevel, 85)); },
         Id::LogTwa, "criterionLevel", false,
         [](SetupRec& r, const std::string&) { r.GetLOGSetup()->SetCriterionLevel(99); }},
        {"ISM Threshold", [] { return IsmSetup(IsmBlock("ISM").Byte(M::kThreshold, 0x50)); }, Id::Ism, "threshold",
         false, [](SetupRec& r, const std::string&) { r.GetISMSetup()->SetThreshold(99); }},
        LogTitle(),
    };
    // The soft hyphen is the control case: the code page holds it, and a
    // title takes it.
    const Character characters[] = {
        {"U+200C", u'\u200C'}, {"U+200D", u'\u200D'}, {"U+200F", u'\u200F'}, {"U+00AD", kSoftHyphen}};
    for (const FieldCase& f : fields) {
        for (const Character& c : characters) {
            for (const Qt::KeyboardModifiers held :
                 {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
                SCOPED_TRACE(std::string(f.what) + ", " + ((held & Qt::ShiftModifier) ? "Ctrl+Shift " : "Ctrl ") +
                             c.name);
                const bool taken = f.freeText && c.code == kSoftHyphen;
                // Select all, the key, then 99.
                CheckEditAndSave(
                    f,
                    [&](QLineEdit* edit) {
                        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                        TypeCharacter(edit, c.code, Qt::Key_2, held);
                        QTest::keyClicks(edit, "99");
                        return (taken ? QString(QChar(c.code)) : QString()) + "99";
                    },
                    taken ? 0 : 1);
            }
        }
    }
}

TEST(SetupEditorTypedTextTest, CtrlWithAKeypadDigitStaysACommand)
{
    // The line edit counts the keypad flag as a modifier of its own, and
    // would take the digit as typed past the field's limit.
    const std::unique_ptr<SetupRec> record = IsmSetup(IsmBlock("ISM").Byte(MeasurementSetupFields::kThreshold, 0x50));
    ShownSheet s;
    s.sheet.ShowSetup(record.get());
    QLineEdit* edit = Control(s.Open(Id::Ism), "threshold");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_5, "5", Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), "80");
}

TEST(SetupEditorTypedTextTest, ACharacterTheCodePageCannotHoldIsRefusedTypedOrPasted)
{
    const FieldCase fields[] = {
        LogTitle(),
        {"modem telephone number",
         [] { return SysSetup(SetupBlockBuilder(226).Text(SystemSetupFields::kTelephone, 30, "5551234")); },
         Id::SysModem, "telephone", true,
         [](SetupRec& r, const std::string& text) { r.GetSYSSetup()->SetTelephoneNumber(text); }},
    };
    // The soft hyphen is the control case, which the code page holds.
    const Character characters[] = {{"U+200C zero-width non-joiner", u'\u200C'},
                                    {"U+0663 Arabic-Indic digit three", u'\u0663'},
                                    {"U+4E2D a Chinese letter", u'\u4E2D'},
                                    {"U+00AD soft hyphen", kSoftHyphen}};
    // No way: typed as a key.
    const std::optional<Way> ways[] = {std::nullopt, Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop,
                                       Way::InputMethod};
    for (const FieldCase& f : fields) {
        for (const Character& c : characters) {
            for (const std::optional<Way>& way : ways) {
                SCOPED_TRACE(std::string(f.what) + ", " + c.name + ", " + (way ? WayName(*way) : "typed"));
                const bool held = c.code == kSoftHyphen;
                // A paste carries the character among letters the field takes;
                // a 1 typed after it shows the field still takes keys.
                CheckEditAndSave(
                    f,
                    [&](QLineEdit* edit) {
                        const QString shown = edit->text();
                        const QString text = way ? "A" + QString(QChar(c.code)) + "B" : QString(QChar(c.code));
                        if (way)
                            Deliver(edit, *way, text);
                        else
                            TypeCharacter(edit, c.code);
                        QTest::keyClicks(edit, "1");
                        return shown + (held ? text : QString()) + "1";
                    },
                    held ? 0 : 1);
            }
        }
    }
}

namespace {

// A character outside the code page, typed and pasted, leaves the field as
// it was with one beep each; a letter is still taken.
void ExpectRefusesWhatTheCodePageCannotHold(QLineEdit* edit, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    edit->del();
    BeepCounter beeps;
    TypeCharacter(edit, u'\u4E2D');
    Deliver(edit, Way::CtrlV, QString::fromUtf8("K\u0663"));
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(beeps.beeps, 2);
    QTest::keyClicks(edit, "K");
    EXPECT_EQ(edit->text(), "K");
    EXPECT_EQ(beeps.beeps, 2);
}

}  // namespace

TEST(SetupEditorTypedTextTest, EveryFreeTextFieldRefusesWhatTheCodePageCannotHold)
{
    const struct {
        const char* what;
        std::function<std::unique_ptr<SetupRec>()> setup;
        Id page;
    } titles[] = {
        {"LOG", [] { return LogSetup(LogBlock("L")); }, Id::Log},
        {"SSA", [] { return SsaSetup(SsaBlock("S")); }, Id::Ssa},
        {"ISM", [] { return IsmSetup(IsmBlock("I")); }, Id::Ism},
        {"TAL", [] { return TalSetup(SetupBlockBuilder(219).Version(3).Name("T").Mode(7)); }, Id::Tal},
        {"FFT", [] { return FftSetup(FftBlock("F")); }, Id::Fft},
        {"RTA", [] { return RtaSetup(RtaBlock("R")); }, Id::Rta},
    };
    for (const auto& t : titles) {
        const std::unique_ptr<SetupRec> record = t.setup();
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        ExpectRefusesWhatTheCodePageCannotHold(Control(s.Open(t.page), "title"), std::string(t.what) + " title");
    }
    {
        // An OBA record takes no page set of the sheet: its page stands alone.
        const std::unique_ptr<SetupRec> record = ObaSetup(ObaBlock());
        PropPageOba page;
        page.SetSetup(record.get());
        page.resize(500, 450);
        page.show();
        ExpectRefusesWhatTheCodePageCannotHold(Control(&page, "title"), "OBA title");
    }
    {
        const std::unique_ptr<SetupRec> record = SysSetup(SetupBlockBuilder(226));
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        for (const char* name : {"instrumentName", "description1", "description2"})
            ExpectRefusesWhatTheCodePageCannotHold(Control(s.Open(Id::System), name), name);
        for (const char* name : {"telephone", "initString"})
            ExpectRefusesWhatTheCodePageCannotHold(Control(s.Open(Id::SysModem), name), name);
        SetupPage* calib = s.Open(Id::SysCalib);
        ExpectRefusesWhatTheCodePageCannotHold(Control(calib, "calibratorSerial"), "calibratorSerial");
        ExpectRefusesWhatTheCodePageCannotHold(Control<QComboBox>(calib, "unitsLabel")->lineEdit(), "unitsLabel");
    }
    {
        const std::unique_ptr<SetupRec> record =
            LogSetup(LogBlock("WIND").Version(5).Bit(MeasurementSetupFields::kWindFlags, 6));
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        auto* advanced = static_cast<PPAdvanced*>(s.Open(Id::Advanced));
        advanced->NestedSheet()->setCurrentIndex(0);
        ExpectRefusesWhatTheCodePageCannotHold(Control(advanced->NestedSheet()->currentWidget(), "windUnits"),
                                               "windUnits");
    }
    {
        // The markers page is never shown by the sheet.
        PropPageSysMarkers page;
        page.resize(500, 450);
        page.show();
        ExpectRefusesWhatTheCodePageCannotHold(Control(&page, "marker1"), "marker1");
    }
    {
        RenameSetupDialog dialog([](const std::string&) { return 0; }, "OLDNAME", ".LOG", nullptr);
        dialog.show();
        ExpectRefusesWhatTheCodePageCannotHold(dialog.NameEdit(), "setup name");
    }
}

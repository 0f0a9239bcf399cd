// What the user typed is known by what a field holds, not by the edit steps
// that led to it: a text that an undo across a save brings back and the
// keys then empty is corrected as leaving corrects it, whether Tab leaves
// the field or a command takes the page with the user still in it. A field
// that holds what the program put there is taken as it stands. And a menu
// opened over a field is not leaving it: the field keeps what it holds until
// the user moves on.
#include <ctime>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRadioButton>

#include "ShellSetupFieldSupport.h"

namespace {

using namespace fieldtest;

int Bcd(int value) { return value / 10 * 16 + value % 10; }

int CurrentMonthNumber()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mon + 1;
}

// Six months from now: a month taken uncorrected shows.
int OtherMonth() { return (CurrentMonthNumber() + 5) % 12 + 1; }

// A LOG block timer run in the other month; an FFT count of 3 averages.
std::unique_ptr<SetupRec> LogTimer()
{
    return FileSetup(SetupType::kLog, TimerBlock(2).Byte(kRunDate + 1, Bcd(OtherMonth())));
}
std::unique_ptr<SetupRec> FewAverages() { return FileSetup(SetupType::kFft, Block(5).Be16(kAverageCount, 3)); }

// The user's first edits, which a save then takes: the month's last two
// letters deleted, or a 2 typed before the count.
void CutMonth(QLineEdit* field)
{
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Delete);
}
void TwoFirst(QLineEdit* field)
{
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_2);
}

// In the field: the first edits, then save, then Ctrl+Z back to what the
// field held before them, then End and Backspace until it is empty. The
// field keeps the focus.
void EmptyAfterUndoAcrossSave(QLineEdit* field, const std::function<void(QLineEdit*)>& edit,
                              const std::function<void()>& save)
{
    QTest::mouseClick(field, Qt::LeftButton);
    const QString before = field->text();
    edit(field);
    const QString edited = field->text();
    ASSERT_NE(edited, before);
    save();
    ASSERT_EQ(field->text(), edited);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(field->text(), before);
    QTest::keyClick(field, Qt::Key_End);
    for (qsizetype i = 0; i < before.size(); ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_EQ(field->text(), "");
}

struct TypedField {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    const char* extension;
    std::function<void(QLineEdit*)> edit;
    // The field's byte in the block, what leaving the emptied field shows
    // and stores there.
    size_t offset;
    std::function<std::string()> left;
    std::function<int()> stored;
};

const TypedField kTypedFields[] = {
    {"LOG Timer Run Month", LogTimer, Id::LogTimer, "runMonth", "LOG", CutMonth, kRunDate + 1, CurrentMonth,
     [] { return Bcd(CurrentMonthNumber()); }},
    {"FFT Count Averaging", FewAverages, Id::Fft, "averageCount", "FFT", TwoFirst, kAverageCount + 1,
     [] { return std::string("1"); }, [] { return 1; }},
};

// A way that takes the field: the block it stores.
struct Taking {
    const char* what;
    bool connected;
    std::function<std::string(Shell&, QLineEdit*, const TypedField&)> take;
};

const Taking kTakings[] = {
    {"Tab, then Save Setup to File", false,
     [](Shell& s, QLineEdit* field, const TypedField&) {
         QTest::keyClick(field, Qt::Key_Tab);
         EXPECT_FALSE(field->hasFocus());
         return FileBlock(s.SaveToFile());
     }},
    {"Save Setup to File", false, [](Shell& s, QLineEdit*, const TypedField&) { return FileBlock(s.SaveToFile()); }},
    {"Save Setup to J57", true,
     [](Shell& s, QLineEdit*, const TypedField& c) { return s.SaveToJ57("TYPED", c.extension); }},
};

// The right-click menu over the field, as a person opens it: the click goes
// to the window, whose platform part turns it into the menu's event. Null
// (and the test failed) when no menu came.
QMenu* RightClick(QLineEdit* field)
{
    QWidget* window = field->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, field->mapTo(window, QPoint(4, field->height() / 2)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no menu came";
    return menu;
}

QAction* PasteEntry(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            return action;
    ADD_FAILURE() << "the menu has no Paste";
    return nullptr;
}

}  // namespace

TEST(ShellSetupTypedTextTest, AFieldEmptiedAfterAnUndoAcrossASaveIsCorrectedWhateverTakesIt)
{
    for (const TypedField& c : kTypedFields)
        for (const Taking& way : kTakings) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            Shell s;
            // Firmware that stores a LOG setup without a warning.
            s.j57.revision = "3.2";
            QLineEdit* field = s.StartOn(c.setup, c.page, c.field, way.connected);
            ASSERT_NE(field, nullptr);
            EmptyAfterUndoAcrossSave(field, c.edit, [&s] { EXPECT_FALSE(s.SaveToFile().empty()); });
            const std::string block = way.take(s, field, c);
            EXPECT_EQ(field->text().toStdString(), c.left());
            ASSERT_GT(block.size(), c.offset);
            EXPECT_EQ(static_cast<uint8_t>(block[c.offset]), c.stored());
            EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
        }
}

// The System setup's Date/Time page, "Enter Date / Time manually": a month
// typed, cut to a letter, the setup saved to the J57, the cut undone and the
// month emptied; Set sends the current month.
TEST(ShellSetupTypedTextTest, ADateTimeMonthEmptiedAfterAnUndoAcrossASaveIsSetAsTheCurrentMonth)
{
    Shell s;
    s.StartOnSystem();
    QLineEdit* month = s.FieldOn(Id::SysTime, "month");
    ASSERT_NE(month, nullptr);
    auto* manual = s.Sheet().GetPage(Id::SysTime)->findChild<QRadioButton*>("manualTime");
    ASSERT_NE(manual, nullptr);
    QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(6, manual->height() / 2));
    ASSERT_TRUE(month->isEnabled());
    Keys(month, MonthName(OtherMonth()).c_str(), true);
    EmptyAfterUndoAcrossSave(month, CutMonth, [&s] {
        s.f.prompter.Expect("System setup uploaded successfully", platform::IDOK);
        s.f.Frame().UpdateCommandUI();
        shelltest::ClickToolbarButton(s.f.Frame(), cmd::SaveSetupToJ57);
        EXPECT_EQ(s.f.prompter.Boxes().size(), 1u) << s.f.prompter.LastText();
    });
    ClickSet(s);
    ASSERT_GE(s.j57.date.size(), 2u);
    EXPECT_EQ(std::stoi(s.j57.date.substr(0, 2)), CurrentMonthNumber()) << s.j57.date;
    EXPECT_EQ(month->text().toStdString(), CurrentMonth());
    EXPECT_EQ(s.f.prompter.Boxes().size(), 1u) << s.f.prompter.LastText();
}

// A month the user never changed is stored as loaded, through an undo
// across a save back to it too.
TEST(ShellSetupTypedTextTest, AMonthTheUserLeftAsLoadedIsStoredAsLoaded)
{
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "cut, saved, the cut undone" : "clicked into and left");
        Shell s;
        QLineEdit* field = s.StartOn(LogTimer, Id::LogTimer, "runMonth");
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field, Qt::LeftButton);
        if (undone) {
            CutMonth(field);
            EXPECT_FALSE(s.SaveToFile().empty());
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        }
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text().toStdString(), MonthName(OtherMonth()));
        EXPECT_EQ(SavedByte(s, kRunDate + 1), Bcd(OtherMonth()));
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}

// Count Averaging emptied; its right-click menu opened as a person opens it
// is not leaving the field: it stays empty while the menu shows, Paste puts
// the clipboard's 5 in, and the 5 is stored. Closed by Escape, the menu
// leaves the field to Tab, which corrects it.
TEST(ShellSetupTypedTextTest, OpeningAFieldsMenuIsNotLeavingIt)
{
    for (const bool paste : {true, false}) {
        SCOPED_TRACE(paste ? "Paste" : "Escape, then Tab");
        Shell s;
        QLineEdit* field = s.StartOn(FewAverages, Id::Fft, "averageCount");
        ASSERT_NE(field, nullptr);
        Keys(field, "", false);
        QApplication::clipboard()->setText("5");
        QMenu* menu = RightClick(field);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(field->text(), "");
        if (paste) {
            QAction* entry = PasteEntry(menu);
            ASSERT_NE(entry, nullptr);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            EXPECT_EQ(field->text(), "5");
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
            EXPECT_EQ(field->text(), "");
            ASSERT_TRUE(field->hasFocus());
            QTest::keyClick(field, Qt::Key_Tab);
            EXPECT_EQ(field->text(), "1");
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(SavedByte(s, kAverageCount + 1), paste ? 5 : 1);
        EXPECT_EQ(field->text(), paste ? "5" : "1");
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}

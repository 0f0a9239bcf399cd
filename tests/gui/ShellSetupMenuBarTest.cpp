// The menu bar is a menu: when it takes the focus from a field the user is
// in (Alt pressed and released alone, a menu opened from the keyboard, or
// Escape out of a menu opened with the mouse, after which the bar keeps the
// focus until a second Escape), the field keeps what it holds, selected or
// not, and its page says nothing; the user is still in the field when the
// bar gives the focus back. Leaving is what it ever was: Tab, a click on
// another field (from the bar too), and a menu entry that takes the page.
//
// Keys and clicks go to the main window as the window system gives them:
// the window passes them to its focus widget or to the menu open over it,
// and the menu bar watches them there (Alt alone, Alt+F).
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QMenuBar>

#include "ShellSetupFieldSupport.h"

namespace {

using namespace fieldtest;

void Key(Shell& s, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(s.f.Frame().windowHandle(), key, modifiers);
}

void ClickAt(Shell& s, const QWidget* widget, QPoint at)
{
    QWidget* window = &s.f.Frame();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

// A menu of the bar opened by a click on its title.
void ClickMenuTitle(Shell& s, const char* title)
{
    QMenuBar* bar = s.f.Frame().menuBar();
    QMenu* menu = s.f.Frame().GetMenu(title);
    ASSERT_NE(menu, nullptr) << title;
    ClickAt(s, bar, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible()) << title << " did not open";
}

void ExpectMenuOpen(Shell& s, const char* title)
{
    QMenu* menu = s.f.Frame().GetMenu(title);
    ASSERT_TRUE(menu && menu->isVisible()) << title << " did not open";
}

// The menu's entry whose text begins with entry, chosen with the mouse.
void ChooseFromMenu(Shell& s, const char* title, const char* entry)
{
    ASSERT_NO_FATAL_FAILURE(ClickMenuTitle(s, title));
    QMenu* menu = s.f.Frame().GetMenu(title);
    for (QAction* action : menu->actions())
        if (action->text().startsWith(entry)) {
            ASSERT_TRUE(action->isEnabled()) << entry;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    FAIL() << "no entry " << entry;
}

// The menu opened with Alt and its key, then the entry's key.
void ChooseByKeys(Shell& s, Qt::Key menuKey, const char* title, Qt::Key entryKey)
{
    Key(s, menuKey, Qt::AltModifier);
    ASSERT_NO_FATAL_FAILURE(ExpectMenuOpen(s, title));
    Key(s, entryKey);
}

// A way the menu bar takes the focus from the field the user is in.
struct BarWay {
    const char* what;
    std::function<void(Shell&)> take;
};

const BarWay kBarWays[] = {
    {"Alt+F, Escape",
     [](Shell& s) {
         Key(s, Qt::Key_F, Qt::AltModifier);
         ASSERT_NO_FATAL_FAILURE(ExpectMenuOpen(s, "&File"));
         Key(s, Qt::Key_Escape);
     }},
    {"Alt alone", [](Shell& s) { Key(s, Qt::Key_Alt); }},
    {"File clicked, Escape",
     [](Shell& s) {
         ASSERT_NO_FATAL_FAILURE(ClickMenuTitle(s, "&File"));
         Key(s, Qt::Key_Escape);
     }},
};

// The way taken: the bar holds the focus, no menu open.
void ToBar(Shell& s, const BarWay& way)
{
    ASSERT_NO_FATAL_FAILURE(way.take(s));
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr) << "the menu bar has not the focus";
}

// Escape: the bar gives the focus back to the field.
void BackFromBar(Shell& s, const QLineEdit* field)
{
    Key(s, Qt::Key_Escape);
    ASSERT_TRUE(field->hasFocus()) << "the focus did not come back to the field";
}

std::function<std::string()> Text(const char* text)
{
    return [text] { return std::string(text); };
}

// Six months from now: a month that a correction to the current month
// would not give.
std::string OtherMonth() { return MonthName(QDate::currentDate().month() + 6); }

// A LOG block timer run from 15 Jun 2024.
std::unique_ptr<SetupRec> LogTimer() { return FileSetup(SetupType::kLog, TimerBlock(2)); }

// An RTA setup with triggering on, whose Logic Out map (0 to 32767) writes
// itself to the block, and the boxes, when it is left; the map 9.
std::unique_ptr<SetupRec> RtaLogicOut()
{
    constexpr size_t kLogicFlags = 48;  // triggering on is bit 7
    constexpr size_t kLogicOutMap = 80;
    SetupBlockBuilder block(216);
    block.Version(5).Name("UNLEFT").Mode(4).Bit(kLogicFlags, 7).Be16(kLogicOutMap, 9);
    return FileSetup(SetupType::kRta, block);
}

// In a field, all of it selected and deleted (or only selected); then keys
// typed.
struct InField {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    bool emptied;
    std::function<std::string()> keys;
    // What the field shows after the keys.
    std::function<std::string()> shows;
};

const InField kInFields[] = {
    {"FFT Count Averaging emptied", Fft, Id::Fft, "averageCount", true, Text("5"), Text("5")},
    {"FFT Count Averaging selected", Fft, Id::Fft, "averageCount", false, Text("5"), Text("5")},
    {"LOG Timer Run Day emptied", LogTimer, Id::LogTimer, "runDay", true, Text("5"), Text("05")},
    {"LOG Timer Run Month emptied", LogTimer, Id::LogTimer, "runMonth", true, OtherMonth, OtherMonth},
    {"RTA Logic Out Map emptied", RtaLogicOut, Id::RtaLogicOut, "logicOutMap", true, Text("5"), Text("5")},
};

// The field selected (and emptied); the menu bar's way, if any, and the
// focus back in the field; the keys; Save Setup to File by its toolbar
// button. The file and what the field then shows.
void SavedAfter(const InField& c, const BarWay* way, std::string& file, std::string& shown)
{
    Shell s;
    QLineEdit* field = s.StartOn(c.setup, c.page, c.field);
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    Key(s, Qt::Key_A, Qt::ControlModifier);
    if (c.emptied)
        Key(s, Qt::Key_Delete);
    const QString held = field->text();
    const QString selected = field->selectedText();
    if (way) {
        ASSERT_NO_FATAL_FAILURE(ToBar(s, *way));
        EXPECT_EQ(field->text(), held);
        ASSERT_NO_FATAL_FAILURE(BackFromBar(s, field));
        EXPECT_EQ(field->text(), held);
        EXPECT_EQ(field->selectedText(), selected);
    }
    QTest::keyClicks(field, c.keys().c_str());
    file = s.SaveToFile();
    shown = field->text().toStdString();
    EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
}

// The TAL setup's Ln tab: Ln 1 "125", which the page refuses when the
// field is left, typed and not left.
QLineEdit* LnOneTyped(Shell& s)
{
    QLineEdit* field = s.StartOn(Tal, Id::TalLn, "ln1");
    if (field)
        TypeOverHundred(field, false);
    return field;
}

constexpr const char* kLnOneRefused = "Please enter a Ln 1 between 0 and 100.";

}  // namespace

// The field, its text and its selection are as they were when the bar gives
// the focus back; the keys then typed and Save Setup to File give what they
// give without the menu.
TEST(ShellSetupMenuBarTest, AFieldIsSavedAsThoughTheMenuBarNeverTookTheFocus)
{
    for (const InField& c : kInFields) {
        SCOPED_TRACE(c.what);
        std::string plainFile;
        std::string plainShown;
        ASSERT_NO_FATAL_FAILURE(SavedAfter(c, nullptr, plainFile, plainShown));
        ASSERT_FALSE(plainFile.empty());
        ASSERT_EQ(plainShown, c.shows());
        for (const BarWay& way : kBarWays) {
            SCOPED_TRACE(way.what);
            std::string file;
            std::string shown;
            ASSERT_NO_FATAL_FAILURE(SavedAfter(c, &way, file, shown));
            EXPECT_EQ(shown, plainShown);
            EXPECT_TRUE(SameBytes(file, plainFile));
        }
    }
}

// Ln 1 "125": nothing is told while the bar holds the focus, nor when it
// gives it back.
TEST(ShellSetupMenuBarTest, ARefusedTextIsNotToldWhenTheMenuBarTakesTheFocus)
{
    for (const BarWay& way : kBarWays) {
        SCOPED_TRACE(way.what);
        Shell s;
        QLineEdit* field = LnOneTyped(s);
        ASSERT_NE(field, nullptr);
        ASSERT_NO_FATAL_FAILURE(ToBar(s, way));
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
        ASSERT_NO_FATAL_FAILURE(BackFromBar(s, field));
        EXPECT_EQ(field->text(), "125");
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}

// After the menu bar took the focus, leaving the field corrects and checks
// it as ever: Tab once the bar gave the focus back, or a click on another
// field straight from the bar.
namespace {

struct LeftField {
    const char* what;
    std::function<QLineEdit*(Shell&)> type;
    // The field of the same page clicked to leave it.
    Id page;
    const char* other;
    // Told before the field is left, and checked after.
    std::function<void(Shell&)> expect;
    std::function<void(Shell&, QLineEdit*)> left;
};

const LeftField kLeftFields[] = {
    {"FFT Count Averaging emptied",
     [](Shell& s) {
         QLineEdit* field = s.StartOn(Fft, Id::Fft, "averageCount");
         if (field)
             Keys(field, "", false);
         return field;
     },
     Id::Fft, "title", [](Shell&) {},
     [](Shell& s, QLineEdit* field) {
         EXPECT_EQ(field->text(), "1");
         EXPECT_EQ(SavedByte(s, kAverageCount + 1), 1);
         EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
     }},
    {"TAL Ln 1 \"125\"", LnOneTyped, Id::TalLn, "ln2",
     [](Shell& s) { s.f.prompter.Expect(kLnOneRefused, platform::IDOK); },
     [](Shell& s, QLineEdit* field) {
         EXPECT_EQ(s.f.prompter.Boxes().size(), 1u);
         // The refusal gives the field the focus back.
         EXPECT_TRUE(field->hasFocus());
         EXPECT_EQ(field->text(), "125");
     }},
};

struct Leaving {
    const char* what;
    std::function<void(Shell&, QLineEdit* field, QLineEdit* other)> leave;
};

const Leaving kLeavings[] = {
    {"Escape, then Tab",
     [](Shell& s, QLineEdit* field, QLineEdit*) {
         ASSERT_NO_FATAL_FAILURE(BackFromBar(s, field));
         Key(s, Qt::Key_Tab);
     }},
    {"a click on another field",
     [](Shell& s, QLineEdit*, QLineEdit* other) { ClickAt(s, other, QPoint(4, other->height() / 2)); }},
};

}  // namespace

TEST(ShellSetupMenuBarTest, LeavingAFieldAfterTheMenuBarStillCorrectsAndChecksIt)
{
    for (const LeftField& c : kLeftFields)
        for (const BarWay& way : kBarWays)
            for (const Leaving& leaving : kLeavings) {
                SCOPED_TRACE(std::string(c.what) + ", " + way.what + ", " + leaving.what);
                Shell s;
                QLineEdit* field = c.type(s);
                ASSERT_NE(field, nullptr);
                auto* other = s.Sheet().GetPage(c.page)->findChild<QLineEdit*>(c.other);
                ASSERT_TRUE(other && other->isVisible() && other->isEnabled()) << c.other;
                const QString typed = field->text();
                ASSERT_NO_FATAL_FAILURE(ToBar(s, way));
                ASSERT_EQ(field->text(), typed);
                c.expect(s);
                ASSERT_NO_FATAL_FAILURE(leaving.leave(s, field, other));
                c.left(s, field);
            }
}

// Count Averaging emptied and not left: Save Setup to File chosen from the
// File menu, by the mouse or by the keyboard (Alt+F, S), takes the page and
// the field as leaving gives it.
TEST(ShellSetupMenuBarTest, AMenuEntryThatSavesTakesTheFieldAsLeavingGivesIt)
{
    const struct {
        const char* what;
        std::function<void(Shell&)> choose;
    } entries[] = {
        {"clicked", [](Shell& s) { ChooseFromMenu(s, "&File", "&Save Setup to File"); }},
        {"Alt+F, S", [](Shell& s) { ChooseByKeys(s, Qt::Key_F, "&File", Qt::Key_S); }},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.what);
        Shell s;
        QLineEdit* field = s.StartOn(Fft, Id::Fft, "averageCount");
        ASSERT_NE(field, nullptr);
        Keys(field, "", false);
        EXPECT_EQ(SavedByte(s, kAverageCount + 1, [&] { entry.choose(s); }), 1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(field->text(), "1");
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}

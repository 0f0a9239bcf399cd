// The menu bar is a menu: when it takes the focus from a field the user is
// in (Alt pressed and released alone, a menu opened from the keyboard, or
// Escape out of a menu opened with the mouse, after which the bar keeps the
// focus until a second Escape), the field keeps what it holds, selected or
// not, and its page says nothing; the user is still in the field when the
// bar gives the focus back. Leaving is what it ever was: Tab, a click on
// another field (from the bar too), a menu entry that takes the page, and
// the field's view, page or setup going while the bar holds the focus.
//
// Keys and clicks go to the main window as the window system gives them:
// the window passes them to its focus widget or to the menu open over it,
// and the menu bar watches them there (Alt alone, Alt+F).
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>

#include "CMeasView.h"
#include "FilteredEdit.h"
#include "PropPageDownload.h"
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

// While the menu bar holds the focus, the field it took the focus from
// goes off the screen: its view switched, its page or its setup taken off.
// The field is left then, as it is with the focus in it: corrected and
// checked once, in its own view; the hidden field cannot take the focus
// back, and a click in what is in front afterwards tells nothing.
namespace {

// A field typed into and not left.
struct TypedField {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
    const char* field;
    std::function<void(QLineEdit*)> type;
    // What the field shows as typed, and once left; what is told then.
    const char* typed;
    const char* left;
    const char* told;
};

const TypedField kLnOne = {"TAL Ln 1 \"125\"", Tal, Id::TalLn, "ln1",
                           [](QLineEdit* field) { TypeOverHundred(field, false); }, "125", "125", kLnOneRefused};
const TypedField kCountEmptied = {"FFT Count Averaging emptied", Fft, Id::Fft, "averageCount",
                                  [](QLineEdit* field) { Keys(field, "", false); }, "", "1", nullptr};
const TypedField kRunDayEmptied = {"LOG Timer Run Day emptied", LogTimer, Id::LogTimer, "runDay",
                                   [](QLineEdit* field) { Keys(field, "", false); }, "", "01", nullptr};

// After a step: what the field shows ("(gone)" once deleted), what was
// told, and how often the field was left, as its correction and its page's
// check know leaving.
struct Step {
    std::string shown;
    std::vector<std::string> told;
    int left = 0;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << '"' << step.shown << "\" left " << step.left << " told {";
    for (const std::string& text : step.told)
        *out << " \"" << text << '"';
    *out << " }";
}

// The steps of one run, as the user sees them.
class StepLog : public QObject {
public:
    StepLog(Shell& s, QLineEdit* field) : s_(s), field_(field) { field->installEventFilter(this); }

    void Take()
    {
        Step step{field_ ? field_->text().toStdString() : std::string("(gone)"), {}, std::exchange(left_, 0)};
        for (; told_ < s_.f.prompter.Boxes().size(); ++told_)
            step.told.push_back(s_.f.prompter.Boxes()[told_].text);
        steps.push_back(step);
    }

    std::vector<Step> steps;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && FilteredEdit::IsLeaving(*static_cast<QFocusEvent*>(event)))
            ++left_;
        return false;
    }

private:
    Shell& s_;
    QPointer<QLineEdit> field_;
    size_t told_ = 0;
    int left_ = 0;
};

// A way the field goes off the screen, with the focus in it or not.
struct OffScreen {
    const char* what;
    std::function<void(Shell&)> take;
    // The field is left (or refused) as it goes.
    bool leaves;
    // The widget in front afterwards that the user clicks next; none when
    // the window has gone.
    std::function<QWidget*(Shell&)> next;
};

QWidget* NoteOne(Shell& s)
{
    CMeasView* view = s.f.Doc().GetMeasView();
    return view ? view->GetPage()->findChild<QLineEdit*>("note1") : nullptr;
}

QWidget* TreeView(Shell& s)
{
    QSplitter* splitter = s.f.Frame().GetSplitter();
    auto* tree = splitter ? qobject_cast<QAbstractItemView*>(splitter->widget(0)) : nullptr;
    return tree ? tree->viewport() : nullptr;
}

QWidget* SetupList(Shell& s) { return s.List().viewport(); }

// The first text field of the page in front that the user did not type
// into.
QWidget* OtherField(Shell& s)
{
    for (QLineEdit* edit : s.Sheet().currentWidget()->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->isModified())
            return edit;
    return nullptr;
}

// The field typed into, in a program connected to a J57 that holds a
// measurement file, so that the Download view opens; the bar's way, if
// any, and then Escape, if asked, which gives the field back as it was,
// selection included; the way off the screen; a click in what is then in
// front. The refusal of Ln 1 is answered as often as it comes.
void StepsOffScreen(const TypedField& c, const BarWay* way, bool escape, const OffScreen& off,
                    std::vector<Step>& steps)
{
    Shell s;
    s.j57.files = {{shelltest::StoredFileInfo("RUN1", "LOG"), "1"}};
    QLineEdit* field = s.StartOn(c.setup, c.page, c.field, true);
    ASSERT_NE(field, nullptr);
    c.type(field);
    for (int i = 0; i < 3; ++i)
        s.f.prompter.MayCome(kLnOneRefused, platform::IDOK);
    StepLog log(s, field);
    if (way) {
        const QString text = field->text();
        const QString selected = field->selectedText();
        ASSERT_NO_FATAL_FAILURE(ToBar(s, *way));
        if (escape) {
            ASSERT_NO_FATAL_FAILURE(BackFromBar(s, field));
            EXPECT_EQ(field->text(), text);
            EXPECT_EQ(field->selectedText(), selected);
        }
    }
    log.Take();
    ASSERT_NO_FATAL_FAILURE(off.take(s));
    log.Take();
    if (off.next) {
        QWidget* next = off.next(s);
        ASSERT_TRUE(next && next->isVisible());
        ClickAt(s, next, QPoint(4, next->height() / 2));
        log.Take();
    }
    steps = log.steps;
}

// The steps without the bar, and the same after each of the bar's ways
// (and Escape, if asked) equal to them.
void StepsAsWithoutBar(const TypedField& c, const OffScreen& off, bool escapeToo, std::vector<Step>& plain)
{
    ASSERT_NO_FATAL_FAILURE(StepsOffScreen(c, nullptr, false, off, plain));
    for (const BarWay& way : kBarWays)
        for (const bool escape : {false, true}) {
            if (escape && !escapeToo)
                continue;
            SCOPED_TRACE(std::string(way.what) + (escape ? ", Escape" : ""));
            std::vector<Step> steps;
            ASSERT_NO_FATAL_FAILURE(StepsOffScreen(c, &way, escape, off, steps));
            EXPECT_EQ(steps, plain);
        }
}

// The views a way brings to the front.
void DownloadViewIn(Shell& s) { ASSERT_TRUE(s.f.Doc().IsDownloadViewActive()); }
void TranslateViewIn(Shell& s) { ASSERT_TRUE(s.f.Doc().IsTranslateViewActive()); }

const OffScreen kDownloadView[] = {
    {"Download View on the toolbar",
     [](Shell& s) {
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::DownloadView);
         DownloadViewIn(s);
     },
     true, NoteOne},
    {"Alt+V, D",
     [](Shell& s) {
         ASSERT_NO_FATAL_FAILURE(ChooseByKeys(s, Qt::Key_V, "&View", Qt::Key_D));
         DownloadViewIn(s);
     },
     true, NoteOne},
};

}  // namespace

// What is corrected and told, step by step, equals the same steps without
// the bar: the field left once, at the switch (Ln 1 told then, Count
// Averaging corrected then), nothing at the click in Note 1. Escape after
// the bar still gives the field back untouched, and the switch then leaves
// it as ever.
TEST(ShellSetupMenuBarTest, AFieldTheMenuBarTookTheFocusFromIsLeftWhenTheDownloadViewOpens)
{
    for (const TypedField* c : {&kLnOne, &kCountEmptied})
        for (const OffScreen& view : kDownloadView) {
            SCOPED_TRACE(std::string(c->what) + ", " + view.what);
            std::vector<Step> plain;
            ASSERT_NO_FATAL_FAILURE(StepsAsWithoutBar(*c, view, true, plain));
            const std::vector<std::string> told =
                c->told ? std::vector<std::string>{c->told} : std::vector<std::string>{};
            EXPECT_EQ(plain, (std::vector<Step>{{c->typed, {}, 0}, {c->left, told, 1}, {c->left, {}, 0}}));
        }
}

// The other ways the field goes off the screen while the bar holds the
// focus, or the way back from it: the Translate view; the Download view
// chosen with the mouse, and another tab clicked, where the bar gives the
// field the focus back first; its setup closed, or all setups; the
// program closed, which leaves no field. With the bar, each gives what it
// gives without it; a click in what is then in front tells nothing.
namespace {

const OffScreen kOffScreen[] = {
    {"Translate View on the toolbar",
     [](Shell& s) {
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::TranslateView);
         TranslateViewIn(s);
     },
     true, TreeView},
    {"Alt+V, T",
     [](Shell& s) {
         ASSERT_NO_FATAL_FAILURE(ChooseByKeys(s, Qt::Key_V, "&View", Qt::Key_T));
         TranslateViewIn(s);
     },
     true, TreeView},
    {"View, Download View clicked",
     [](Shell& s) {
         ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(s, "&View", "&Download View"));
         DownloadViewIn(s);
     },
     true, NoteOne},
    {"the first tab clicked", [](Shell& s) { s.ClickTab(static_cast<SetupPage*>(s.Sheet().widget(0))); }, true,
     OtherField},
    {"Alt+F, L", [](Shell& s) { ChooseByKeys(s, Qt::Key_F, "&File", Qt::Key_L); }, true, SetupList},
    {"File, Close Setup clicked", [](Shell& s) { ChooseFromMenu(s, "&File", "C&lose Setup"); }, true, SetupList},
    {"Alt+F, A", [](Shell& s) { ChooseByKeys(s, Qt::Key_F, "&File", Qt::Key_A); }, true, SetupList},
    {"Alt+F, X",
     [](Shell& s) {
         ChooseByKeys(s, Qt::Key_F, "&File", Qt::Key_X);
         ASSERT_FALSE(s.f.Frame().isVisible());
     },
     false, nullptr},
};

}  // namespace

TEST(ShellSetupMenuBarTest, AFieldTheMenuBarTookTheFocusFromIsLeftWhenItGoesOffTheScreen)
{
    for (const TypedField* c : {&kLnOne, &kRunDayEmptied})
        for (const OffScreen& off : kOffScreen) {
            SCOPED_TRACE(std::string(c->what) + ", " + off.what);
            std::vector<Step> plain;
            ASSERT_NO_FATAL_FAILURE(StepsAsWithoutBar(*c, off, false, plain));
            ASSERT_EQ(plain.size(), off.next ? 3u : 2u);
            EXPECT_EQ(plain[1].left > 0, off.leaves) << ::testing::PrintToString(plain);
            if (off.next) {
                EXPECT_TRUE(plain[2].told.empty()) << ::testing::PrintToString(plain);
            }
        }
}

// The validated edit fields of the setup pages: keystrokes, focus loss and
// the validity tests the pages use when they show stored values.
#include <ctime>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include "DateEdits.h"
#include "EngFloatEdit.h"
#include "FloatEdit.h"
#include "RangeEdit.h"
#include "SetupEditorTestSupport.h"

using namespace setupedittest;

namespace {

// One row drives a fresh RangeEdit: the limits, step and power rule are set, the start text
// placed, the keys typed at its start, then the text is checked once after typing and once after
// focus loss.
struct RangeCase {
    const char* what;
    uint32_t minimum, maximum, step;
    bool power;
    const char* start;  // the text before typing, as a page shows it
    const char* keys;   // typed at the start of the text; "\x7f" deletes
    const char* typed;  // after the keys
    const char* left;   // after focus loss
};

}  // namespace

TEST(SetupEditorEditsTest, RangeEditTypesWithinLimitsAndCorrectsOnFocusLoss)
{
    // Worked rows: with a maximum of 255, "256" loses its 6 as typed and stays "25". With step
    // 160, "200" is kept while typing and becomes "160" on leaving. With the power rule on, 48 and
    // 200 become "2".
    const RangeCase cases[] = {
        {"out of range refused", 0, 255, 1, false, "", "256", "25", "25"},
        {"leading 0 under minimum 1", 1, 255, 1, false, "", "0", "", ""},
        {"a field the user empties gets the minimum", 1, 255, 1, false, "5", "\x7f", "", "1"},
        {"not a multiple becomes the step", 1, 255, 160, false, "", "200", "200", "160"},
        {"0 is a multiple but below the minimum", 1, 255, 160, false, "10", "\x7f", "0", "1"},
        {"a shown value the user left alone stays", 1, 255, 160, false, "200", "", "200", "200"},
        {"no power of two becomes the base", 0, 255, 1, true, "", "48", "48", "2"},
        {"a power of two stays", 0, 255, 1, true, "", "64", "64", "64"},
        {"typing ignores the power rule", 0, 255, 1, true, "", "200", "200", "2"},
        {"letters and signs refused", 0, 255, 1, false, "", "-1.a 2", "12", "12"},
    };
    // Each row builds its own edit, so no range, step or text carries over from the row before.
    for (const RangeCase& c : cases) {
        RangeEdit edit;
        edit.SetRange(c.minimum, c.maximum);
        edit.SetStep(c.step);
        // The second argument is 2 only when the rule is on; the power rows expect a failing text
        // to become "2" on leaving.
        edit.SetPowerRule(c.power, c.power ? 2 : 1);
        // Three characters are all that 0..255 needs; typing a fourth cannot reach the range test.
        edit.setMaxLength(3);
        edit.setText(c.start);
        // The caret goes to the start, so the keys land before the start text: Delete turns "5"
        // into "" and "10" into "0".
        edit.home(false);
        for (const char* k = c.keys; *k; ++k) {
            // The "\x7f" character stands for the Delete key; every other character is typed as
            // one key of its own.
            if (*k == '\x7f')
                QTest::keyClick(&edit, Qt::Key_Delete);
            else
                QTest::keyClicks(&edit, QString(QChar(*k)));
        }
        EXPECT_EQ(edit.text(), c.typed) << c.what;
        // Focus loss is when the edit corrects a changed text: an emptied field gets the minimum
        // and an off-step value gets the step.
        LoseFocus(&edit);
        EXPECT_EQ(edit.text(), c.left) << c.what;
    }
}

TEST(SetupEditorEditsTest, RangeEditBeepsOnRefusalAndTypingReplacesTheSelection)
{
    // The counter counts beeps only while it lives, so it must be made before the keys that should
    // beep.
    BeepCounter counter;
    RangeEdit edit;
    edit.setMaxLength(3);
    // With the default range, only the 6 is refused: one beep and "25".
    QTest::keyClicks(&edit, "256");
    EXPECT_EQ(edit.text(), "25");
    EXPECT_EQ(counter.beeps, 1);
    // A key typed over a selection replaces it, and the result is tested as a whole: "9" replaces
    // "25".
    edit.selectAll();
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "9");

    // With base 2, 0 and 96 (64 + 32) are not powers of two, while 128 is.
    edit.SetPowerRule(true, 2);
    EXPECT_FALSE(edit.IsValid("0"));
    EXPECT_TRUE(edit.IsValid("128"));
    EXPECT_FALSE(edit.IsValid("96"));
}

TEST(SetupEditorEditsTest, APageThatAnswersMinusOneSilencesTheBeep)
{
    // The page is the edit's parent, so the edit reports a refused key to it through
    // OnEditRefused. Answering -1 means the page handles the refusal itself, and the edit stays
    // silent. As the parent, the page also deletes the edit.
    struct QuietPage : QWidget, EditRefusalListener {
        int OnEditRefused(QWidget*) override
        {
            ++told;
            return -1;
        }
        int told = 0;
    } page;
    BeepCounter counter;
    auto* edit = new RangeEdit(&page);
    // The letter "x" is refused: the page is told once and no beep sounds.
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(page.told, 1);
    EXPECT_EQ(counter.beeps, 0);
}

TEST(SetupEditorEditsTest, FloatEditLimitsDecimalsAndStep)
{
    FloatEdit level;
    // The third argument is the number of decimals. In "12.345" the 5 is a third decimal and is
    // refused. "256" loses its 6 because 256 would pass 255.99.
    level.SetRange(0.0f, 255.99f, 2);
    QTest::keyClicks(&level, "12.345");
    EXPECT_EQ(level.text(), "12.34");
    level.clear();
    QTest::keyClicks(&level, ".");
    // A lone point is kept while typing, since a number can still follow it.
    EXPECT_EQ(level.text(), ".");
    level.clear();
    QTest::keyClicks(&level, "256");
    EXPECT_EQ(level.text(), "25");

    FloatEdit time;
    time.SetRange(0.0025f, 99.9999f, 4);
    time.SetStep(0.0025f);
    QTest::keyClicks(&time, "0.00");
    EXPECT_EQ(time.text(), "0.00");
    // With a step of 0.0025, 0.0060 is 2.4 steps and is refused, while 0.0050 is exactly 2 steps.
    EXPECT_FALSE(time.IsValid("0.0060"));
    EXPECT_TRUE(time.IsValid("0.0050"));
    EXPECT_FALSE(time.IsValid("0.00250"));  // one decimal too many
    EXPECT_FALSE(time.IsValid("0"));        // below the minimum
}

TEST(SetupEditorEditsTest, EngFloatEditTypesExponentsAndMultipliers)
{
    const struct {
        const char* keys;
        const char* typed;
    } cases[] = {
        {"1.5k", "1.5k"}, {"2E-3", "2E-3"}, {"2E", "2E"}, {"2E13", "2E1"},
        {"-1", "1"},      {"1k5", "1k"},    {"1K", "1"},  {"1.2.3", "1.23"},
    };
    for (const auto& c : cases) {
        EngFloatEdit edit;
        edit.SetRange(1e-6f, 1e6f, 9);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), c.typed) << c.keys;
    }
    EngFloatEdit edit;
    edit.SetRange(1e-6f, 1e6f, 9);
    // IsValid takes the text by reference. A valid 1500 is rewritten as "1.5k". "2M" lies above
    // the 1e6 maximum, so it is refused and left unchanged.
    QString text = "1500";
    EXPECT_TRUE(edit.IsValid(text));
    EXPECT_EQ(text, "1.5k");
    text = "2M";
    EXPECT_FALSE(edit.IsValid(text));
    EXPECT_EQ(text, "2M");
}

TEST(SetupEditorEditsTest, YearEditTakesOnlyPrefixesOfYearsInRange)
{
    YearEdit year;
    year.setMaxLength(4);
    // Each key must leave a prefix of some year in the range. In "2197", the 1, 9 and 7 are
    // refused one after another.
    QTest::keyClicks(&year, "2099");
    EXPECT_EQ(year.text(), "2099");
    year.clear();
    QTest::keyClicks(&year, "2197");
    EXPECT_EQ(year.text(), "2");  // no year of the range starts 21, 29 or 27
    year.clear();
    QTest::keyClicks(&year, "3");
    EXPECT_EQ(year.text(), "");
    EXPECT_FALSE(year.IsValid("2100"));
    EXPECT_TRUE(year.IsValid("19"));

    // Only a year the user changed is corrected: one shown as stored stays.
    year.setText("1970");
    LoseFocus(&year);
    EXPECT_EQ(year.text(), "1970");
    year.setText("1985");
    year.end(false);
    QTest::keyClick(&year, Qt::Key_Backspace);
    LoseFocus(&year);
    // A changed year that no longer passes the test is corrected on leaving to the current local
    // year: "198" here.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(year.text(), QString::number(local.tm_year + 1900));
}

TEST(SetupEditorEditsTest, DayEditKeepsItsRangeAndWritesTwoDigits)
{
    DayEdit hour;
    // The hour runs from 0 to 23. A leading 0 can be typed, since 00 to 09 lie in range.
    hour.SetRange(0, 23);
    hour.setMaxLength(2);
    QTest::keyClicks(&hour, "0");
    EXPECT_EQ(hour.text(), "0");
    hour.setText("7");
    LoseFocus(&hour);
    EXPECT_EQ(hour.text(), "7");  // shown, not typed: left as it stands
    // Typed again, the shown text is still what the program put there.
    Retype(&hour, "7");
    LoseFocus(&hour);
    EXPECT_EQ(hour.text(), "7");
    Retype(&hour, "5");
    LoseFocus(&hour);
    // A changed hour is written with two digits on leaving: "5" becomes "05" and an emptied field
    // becomes "00".
    EXPECT_EQ(hour.text(), "05");
    Retype(&hour, "");
    LoseFocus(&hour);
    EXPECT_EQ(hour.text(), "00");
    hour.clear();
    QTest::keyClicks(&hour, "24");
    EXPECT_EQ(hour.text(), "2");

    // With its default range, the day refuses a leading "0" outright, so the field stays empty.
    DayEdit day;
    day.setMaxLength(2);
    QTest::keyClicks(&day, "0");
    EXPECT_EQ(day.text(), "");
    // Typed back to the empty text the field was given, it is taken as it
    // stands; emptied from a shown day, it gets the least day.
    QTest::keyClicks(&day, "5");
    QTest::keyClick(&day, Qt::Key_Backspace);
    LoseFocus(&day);
    EXPECT_EQ(day.text(), "");
    day.setText("12");
    QTest::keyClick(&day, Qt::Key_Backspace);
    QTest::keyClick(&day, Qt::Key_Backspace);
    LoseFocus(&day);
    // "12" emptied by two Backspaces gets the least day, written with two digits as "01".
    EXPECT_EQ(day.text(), "01");
}

TEST(SetupEditorEditsTest, MonthEditCompletesNamesAndSetMonthClamps)
{
    BeepCounter counter;
    MonthEdit month;
    month.setMaxLength(3);
    // "M" completes to the first month name that starts with M, and the completed part stays
    // selected. "a" therefore keeps "Mar", while "y" replaces the selection to make "May".
    QTest::keyClicks(&month, "M");
    EXPECT_EQ(month.text(), "Mar");
    EXPECT_EQ(month.selectedText(), "ar");
    QTest::keyClicks(&month, "a");
    EXPECT_EQ(month.text(), "Mar");
    QTest::keyClicks(&month, "y");
    EXPECT_EQ(month.text(), "May");
    EXPECT_EQ(month.GetMonth(), 5);
    // A digit is no part of a month name: one beep.
    QTest::keyClicks(&month, "1");
    EXPECT_EQ(counter.beeps, 1);

    month.clear();
    QTest::keyClicks(&month, "jul");
    EXPECT_EQ(month.text(), "Jul");
    EXPECT_EQ(month.GetMonth(), 7);

    // SetMonth clamps its input: 0 shows January and 13 shows December.
    month.SetMonth(0);
    EXPECT_EQ(month.text(), "Jan");
    EXPECT_EQ(month.GetMonth(), 1);
    month.SetMonth(13);
    EXPECT_EQ(month.text(), "Dec");
    EXPECT_EQ(month.GetMonth(), 12);
    QString name = "unchanged";
    // GetMonthText counts from 0, so 1 gives "Feb", and 12 lies out of range and leaves the string
    // as it was.
    month.GetMonthText(12, name);
    EXPECT_EQ(name, "unchanged");
    month.GetMonthText(1, name);
    EXPECT_EQ(name, "Feb");

    // Only a month the user emptied gets the current month, on leaving or
    // when a page takes the field: one the program left empty stays so.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    MonthEdit untouched;
    untouched.setMaxLength(3);
    LoseFocus(&untouched);
    untouched.CorrectAsLeft();
    EXPECT_EQ(untouched.text(), "");
    for (const bool left : {true, false}) {
        // tm_mon counts from 0, so 5 is June. The month set is always one other than the current
        // one, so the expected correction can be seen.
        month.SetMonth(local.tm_mon == 5 ? 1 : 6);
        Retype(&month, "");
        if (left)
            LoseFocus(&month);
        else
            month.CorrectAsLeft();
        EXPECT_EQ(month.GetMonth(), local.tm_mon + 1) << (left ? "left" : "taken");
    }
}

TEST(SetupEditorEditsTest, PastedAndDroppedTextMeetsTheKeystrokeRules)
{
    // Only '0' to '9' are digits. Typed keys are tested one by one: a refused
    // key is left out and the rest stay. A pasted or dropped text goes through
    // the same test, character by character, but is taken whole or not at
    // all, so that "1,5" never becomes 15; line ends are no part of it.
    const struct {
        const char* what;
        const char* text;
        const char* range;    // typed into a 0..59 field
        const char* percent;  // typed into a 0.00..100.00 field
        const char* pastedRange;
        const char* pastedPercent;
        int pastedBeeps;  // of both fields: one for each refused text
    } cases[] = {
        {"sign and letter", "-7x", "7", "7", "", "", 2},
        {"exponent", "1e9", "19", "19", "", "", 2},
        {"superscript", "1\u00b2", "1", "1", "", "", 2},
        {"fraction sign", "5\u00bd", "5", "5", "", "", 2},
        {"decimal comma", "1,5", "15", "15", "", "", 2},
        {"line break", "12\n", "12", "12", "12", "12", 0},
        {"number", "42", "42", "42", "42", "42", 0},
        {"decimals", "12.75", "12", "12.75", "", "12.75", 1},
    };
    // Typed sends each character as a key event with no key code; Keys pastes with Ctrl+V; Menu
    // uses the context menu's Paste; Drop drags the text in.
    enum Way { Typed, Keys, Menu, Drop };
    for (const auto& c : cases) {
        for (Way way : {Typed, Keys, Menu, Drop}) {
            RangeEdit minutes;
            minutes.SetRange(0, 59);
            minutes.setMaxLength(2);
            FloatEdit percent;
            percent.SetRange(0.0f, 100.0f, 2);
            BeepCounter beeps;
            // Both edits share one counter, so pastedBeeps adds their refusals: "12.75" is refused
            // only by the minutes field, giving one beep.
            for (FilteredEdit* edit : std::initializer_list<FilteredEdit*>{&minutes, &percent}) {
                const QString text = QString::fromUtf8(c.text);
                // The clipboard is set for every edit, because Keys and Menu paste from it.
                QApplication::clipboard()->setText(text);
                edit->show();
                switch (way) {
                case Typed:
                    for (const QChar ch : text) {
                        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                        QApplication::sendEvent(edit, &key);
                    }
                    break;
                case Keys: QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); break;
                case Menu: {
                    // The menu is opened as if from the keyboard, at a point inside the edit.
                    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
                    QApplication::sendEvent(edit, &event);
                    // The menu is found as the active popup; a missing menu ends the whole test.
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    ASSERT_NE(menu, nullptr);
                    for (QAction* action : menu->actions())
                        if (action->text().startsWith(QLineEdit::tr("&Paste")))
                            action->trigger();
                    menu->close();
                    break;
                }
                case Drop: {
                    QMimeData data;
                    data.setText(text);
                    // A drop is preceded by a drag-enter carrying the same data, as it is on a
                    // real screen.
                    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(edit, &enter);
                    QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(edit, &event);
                    break;
                }
                }
            }
            if (way == Typed) {
                EXPECT_EQ(minutes.text(), c.range) << c.what;
                EXPECT_EQ(percent.text(), c.percent) << c.what;
            } else {
                // The way is printed as its enum number.
                EXPECT_EQ(minutes.text(), c.pastedRange) << c.what << ' ' << way;
                EXPECT_EQ(percent.text(), c.pastedPercent) << c.what << ' ' << way;
                EXPECT_EQ(beeps.beeps, c.pastedBeeps) << c.what << ' ' << way;
            }
        }
    }
}

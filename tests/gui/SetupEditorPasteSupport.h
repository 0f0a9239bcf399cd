#pragma once
// Text that reaches a validated field whole (pasted, dropped, committed by an
// input method): one field of each class that refuses characters, on its
// page in the sheet, with a text it takes and texts with one character it
// refuses. The ways the text arrives are driven as a person does; the field's
// text and the stored bytes are checked.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

#include "SYSSetup.h"
#include "SetupEditorTestSupport.h"
#include "SystemSetupFields.h"

namespace setupedittest {

enum class Way { CtrlV, ShiftInsert, Menu, Drop, InputMethod, MiddleClick, CtrlShiftInsert };

inline const char* WayName(Way way)
{
    switch (way) {
    case Way::CtrlV: return "Ctrl+V";
    case Way::ShiftInsert: return "Shift+Insert";
    case Way::Menu: return "context menu";
    case Way::Drop: return "drop";
    case Way::InputMethod: return "input method";
    case Way::MiddleClick: return "middle click";
    case Way::CtrlShiftInsert: return "Ctrl+Shift+Insert";
    }
    return "";
}

struct PasteCase {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    PropSheetSetup::PageId page;
    const char* field;
    // Where the text goes: the caret after Home and this many Right keys
    // (-1: End); with clear, the field is emptied first (select all, Delete).
    int caret;
    bool clear;
    const char* good;
    const char* goodText;  // the field's text after it
    // What the good text stores, and what leaving the field stores after a
    // refused text (nothing unless it was emptied first).
    std::function<void(SetupRec&)> goodStore;
    std::function<void(SetupRec&)> refusedStore;
    std::vector<const char*> refused;
};

// The bytes where two blocks differ, as "offset: got/expected" in hex.
inline std::string Differences(const std::vector<uint8_t>& got, const std::vector<uint8_t>& expected)
{
    std::string out;
    char line[48];
    for (size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
        const int a = i < got.size() ? got[i] : -1;
        const int b = i < expected.size() ? expected[i] : -1;
        if (a != b) {
            std::snprintf(line, sizeof line, "%zu: %02X/%02X ", i, a & 0xFF, b & 0xFF);
            out += line;
        }
    }
    return out;
}

inline int CurrentMonth()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mon + 1;
}

inline std::vector<PasteCase> PasteCases()
{
    using Id = PropSheetSetup::PageId;
    namespace Sys = SystemSetupFields;
    const auto twa = [] { return LogSetup(LogBlock("DOSE").Byte(MeasurementSetupFields::kCriterionTime, 1)); };
    // A calibrator of 94 dB, an EU factor of 1, the backlight on for 5 s.
    const auto sys = [] {
        return SysSetup(SetupBlockBuilder(226)
                             .Fixed88(Sys::kCalibratorLevel, 94, 0)
                             .Bit(Sys::kFlags, 1)
                             .Byte(Sys::kBacklightTime, 5));
    };
    // Started by date on 10 March 2024.
    const auto timer = [] {
        return LogSetup(LogBlock("TIMER")
                            .Byte(kTimerMode, 3)
                            .Byte(kRunDate, 0x10)
                            .Byte(kRunDate + 1, 0x03)
                            .Byte(kRunDate + 2, 0x24));
    };
    return {
        {"RangeEdit", twa, Id::LogTwa, "criterionTime", -1, false, "2", "12",
         [](SetupRec& r) { r.GetLOGSetup()->SetCriterionTime(12); }, nullptr, {"1,5"}},
        {"FloatEdit", sys, Id::SysCalib, "calibratorLevel", 0, false, "1", "194.00",
         [](SetupRec& r) { r.GetSYSSetup()->SetCalibratorLevel(194.0); }, nullptr, {"1,5"}},
        {"EngFloatEdit", sys, Id::SysCalib, "scaleFactor", -1, false, "5m", "15m",
         [](SetupRec& r) { r.GetSYSSetup()->SetEuScaleFactor(0.015); }, nullptr, {"1,5"}},
        {"DigitRangeEdit", sys, Id::SysPower, "backlightTime", 0, true, "45", "45",
         [](SetupRec& r) { r.GetSYSSetup()->SetBacklightTime(45); },
         [](SetupRec& r) { r.GetSYSSetup()->SetBacklightTime(0); }, {"1,5"}},
        // Digits are no month letters at all; "J,un" has one refused
        // character among letters a month name takes.
        {"MonthEdit", timer, Id::LogTimer, "runMonth", 0, true, "May", "May",
         [](SetupRec& r) { r.GetLOGSetup()->SetRunDate(2024, 5, 10); },
         [](SetupRec& r) { r.GetLOGSetup()->SetRunDate(2024, CurrentMonth(), 10); }, {"1,5", "J,un"}},
    };
}

// A point of the field where a click or a drop puts the caret at position.
inline QPoint PointAt(QLineEdit* edit, int position)
{
    const int y = edit->height() / 2;
    for (int x = 1; x < edit->width() - 1; ++x)
        if (edit->cursorPositionAt(QPoint(x, y)) == position)
            return {x, y};
    ADD_FAILURE() << "no point of the field puts the caret at " << position;
    return {1, y};
}

// The text reaches the field the given way, at its caret.
inline void Deliver(QLineEdit* edit, Way way, const QString& text)
{
    switch (way) {
    case Way::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::Menu: {
        QApplication::clipboard()->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                paste = action;
        ASSERT_NE(paste, nullptr);
        menu->close();
        paste->trigger();
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = PointAt(edit, edit->cursorPosition());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        break;
    }
    case Way::InputMethod: {
        // The method shows the text while it is composed, which is no part
        // of the field yet, then commits it.
        const QString before = edit->text();
        QInputMethodEvent composing(text, {});
        QApplication::sendEvent(edit, &composing);
        EXPECT_EQ(edit->text(), before);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
        break;
    }
    case Way::MiddleClick:
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, PointAt(edit, edit->cursorPosition()));
        break;
    case Way::CtrlShiftInsert:
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    }
}

// Runs every case the given way: the good text is taken and stored as its
// setter stores it; each refused text leaves the field as it was, with one
// beep, and stores nothing the user did not type.
inline void CheckPasteCases(Way way)
{
    for (const PasteCase& c : PasteCases()) {
        std::vector<std::pair<const char*, bool>> texts{{c.good, true}};
        for (const char* refused : c.refused)
            texts.push_back({refused, false});
        for (const auto& [pasted, good] : texts) {
            SCOPED_TRACE(std::string(c.what) + ", " + WayName(way) + ", \"" + pasted + "\"");
            const std::unique_ptr<SetupRec> record = c.setup();
            const std::unique_ptr<SetupRec> expected = c.setup();
            ShownSheet s;
            s.sheet.ShowSetup(record.get());
            SetupPage* page = s.Open(c.page);
            QLineEdit* edit = Control(page, c.field);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            edit->setFocus();
            const QString shown = edit->text();
            if (c.clear) {
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Delete);
            }
            if (c.caret < 0) {
                QTest::keyClick(edit, Qt::Key_End);
            } else {
                QTest::keyClick(edit, Qt::Key_Home);
                for (int i = 0; i < c.caret; ++i)
                    QTest::keyClick(edit, Qt::Key_Right);
            }
            const QString before = edit->text();
            const int caret = edit->cursorPosition();
            const bool modified = edit->isModified();
            BeepCounter beeps;
            Deliver(edit, way, QString::fromUtf8(pasted));
            if (good) {
                EXPECT_EQ(edit->text(), c.goodText);
                EXPECT_EQ(beeps.beeps, 0);
                c.goodStore(*expected);
            } else {
                EXPECT_EQ(edit->text(), before);
                EXPECT_EQ(edit->cursorPosition(), caret);
                EXPECT_FALSE(edit->hasSelectedText());
                EXPECT_EQ(edit->isModified(), modified);
                EXPECT_EQ(beeps.beeps, 1);
                if (c.refusedStore)
                    c.refusedStore(*expected);
            }
            // Undo and redo move only between texts the field held: never
            // to a part of the pasted text.
            const QString after = edit->text();
            QTest::keySequence(edit, QKeySequence::Undo);
            EXPECT_TRUE(edit->text() == before || edit->text() == shown || edit->text() == after)
                << edit->text().toStdString();
            QTest::keySequence(edit, QKeySequence::Redo);
            EXPECT_EQ(edit->text(), after);
            LoseFocus(edit);
            EXPECT_TRUE(s.sheet.SaveAll());
            EXPECT_EQ(Differences(SetupBytes(*record), SetupBytes(*expected)), "");
        }
    }
}

}  // namespace setupedittest

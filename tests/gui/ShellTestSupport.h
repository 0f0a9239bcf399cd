#pragma once
// What the shell's GUI tests share: an application object on an in-memory
// profile with a scripted prompter, and small helpers for modal dialogs and
// deferred deletes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QAbstractButton>
#include <QToolBar>
#include <QTimer>

#include "CBinTreeView.h"
#include "CMainFrame.h"
#include "CSdiApp.h"
#include "CSdiDoc.h"
#include "Clock.h"
#include "CommandIds.h"
#include "Files.h"
#include "Profile.h"
#include "QtPlatform.h"
#include "PropSheetSetup.h"
#include "ScriptedPrompter.h"
#include "TranslatorVersion.h"

namespace shelltest {

// The shell's tests against the simulated J57 run the instrument's pauses
// twenty times faster, but leave it half its real time to answer: a wait for
// an answer ends as soon as the answer comes, and on a busy machine the
// simulator's thread may get its turn 100 ms and more after the command.
constexpr double kSimPauseScale = 0.05;
constexpr double kSimAnswerScale = 0.5;

// Stands in for the program registered for a file type: records what would
// be opened and which extensions were asked about.
class RecordingOpener : public platform::ShellOpener {
public:
    bool Open(const std::string& path) override
    {
        opened.push_back(path);
        return result;
    }
    bool IsViewerRegistered(const std::string& extension) override
    {
        asked.push_back(extension);
        return registered;
    }
    std::vector<std::string> opened;
    std::vector<std::string> asked;
    bool registered = true;
    bool result = true;
};

// The pump hook and the wait cursor exactly as the program has them, for
// its life: the waits let the window run, its timers and the user's input.
class ProgramPump {
public:
    ProgramPump() { platform::InstallQtPump(); }
    ~ProgramPump()
    {
        platform::SetPumpHook({});
        platform::WaitCursor::SetHook({});
    }
    ProgramPump(const ProgramPump&) = delete;
    ProgramPump& operator=(const ProgramPump&) = delete;
};

class ShellFixture {
public:
    ShellFixture()
    {
        platform::SetAppProfile(&profile);
        // The file tree shows the test's temporary folder, not the machine.
        CBinTreeView::SetRootLister([] { return std::vector<std::string>{QDir::tempPath().toStdString()}; });
    }
    ~ShellFixture()
    {
        app.reset();
        platform::SetAppProfile(nullptr);
        SetTranslatorVersionQuery({});
        CBinTreeView::SetRootLister({});
    }

    // Starts the program with these command-line words in startDir.
    bool Start(const std::vector<std::string>& args = {}, const std::string& startDir = "/start/folder")
    {
        app = std::make_unique<CSdiApp>(startDir);
        return app->InitInstance(args);
    }
    CMainFrame& Frame() { return *app->GetMainFrame(); }
    CSdiDoc& Doc() { return *app->GetDocument(); }

    platform::MemoryProfile profile;
    testsupport::ScriptedPrompter prompter;
    std::unique_ptr<CSdiApp> app;
};

// Texts of a menu's items, separators as "-".
inline std::vector<std::string> MenuTexts(const QMenu* menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

// Runs action, during which the program must open a modal dialog of type
// Dialog: drive gets it once it shows, as a person meets it, and a dialog
// that drive leaves open is cancelled. The test fails when no dialog came,
// or a window of another kind came in its place (which is closed).
template <class Dialog = QDialog, class Action, class Drive>
void DriveNextDialog(Action&& action, Drive&& drive)
{
    bool came = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            poll.setInterval(5);  // the command may wait on the instrument first
            return;
        }
        poll.stop();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " came in place of the dialog";
            modal->close();
            return;
        }
        came = true;
        drive(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start(0);
    action();
    EXPECT_TRUE(came) << "the dialog never came";
}

// Runs action, during which no modal dialog may open: one that does fails
// the test and is closed.
template <class Action>
void ExpectNoDialog(Action&& action)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " came";
            modal->close();
        }
    });
    poll.start(5);
    action();
}

// Runs action, which must open a modal dialog, and answers it with accept
// (true) or reject.
template <class Action>
void AnswerNextDialog(bool accept, Action&& action)
{
    DriveNextDialog(std::forward<Action>(action),
                    [accept](QDialog* dialog) { accept ? dialog->accept() : dialog->reject(); });
}

// Clicks the toolbar button of a command, as the user does.
// A click on the drop-down list, which takes the focus and opens it, then
// its entry picked with the arrow keys and Return (an opened list takes no
// click for a moment after it opened, lest the click that opened it pick).
inline void ClickListEntry(QComboBox* combo, int index)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* popup = combo->view();
    ASSERT_TRUE(popup->isVisible()) << "the list did not open";
    for (int at = combo->currentIndex(); at != index; at += at < index ? 1 : -1)
        QTest::keyClick(popup, at < index ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_EQ(combo->currentIndex(), index);
}

// The ways a person presses a dialog's button. Qt delivers some of them
// through the button's own timer (QAbstractButton::animateClick): a
// mnemonic, which some desktop themes give the standard buttons, and an
// assistive technology's press.
enum class Press { kMouse, kSpace, kMnemonic, kAnimateClick };

inline const char* PressName(Press press)
{
    switch (press) {
    case Press::kMouse: return "Mouse";
    case Press::kSpace: return "Space";
    case Press::kMnemonic: return "Mnemonic";
    default: return "AnimateClick";
    }
}

// Presses the button in that way. The press may act later, from the event
// loop: the caller waits for what it does.
inline void PressButton(QPushButton* button, Press press)
{
    ASSERT_NE(button, nullptr);
    switch (press) {
    case Press::kMouse: QTest::mouseClick(button, Qt::LeftButton); break;
    case Press::kSpace:
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        break;
    case Press::kMnemonic: {
        // As a theme labels it: the first letter marked, pressed with Alt.
        const QString text = button->text().remove('&');
        button->setText("&" + text);
        // A mnemonic acts in the active window: the dialog, as a person
        // sees it.
        QWidget* window = button->window();
        window->activateWindow();
        QDeadlineTimer deadline(5000);
        while (QApplication::activeWindow() != window && !deadline.hasExpired())
            QTest::qWait(5);
        ASSERT_EQ(QApplication::activeWindow(), window) << "the dialog never became the active window";
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key(Qt::Key_A + (text.at(0).toUpper().toLatin1() - 'A')),
                        Qt::AltModifier);
        break;
    }
    case Press::kAnimateClick: button->animateClick(); break;
    }
}

// The toolbar button of a command, or null.
inline QAbstractButton* ToolbarButton(CMainFrame& frame, int id)
{
    auto* toolBar = frame.findChild<QToolBar*>("toolBar");
    for (QAction* action : frame.ActionsOf(id))
        if (auto* button = qobject_cast<QAbstractButton*>(toolBar ? toolBar->widgetForAction(action) : nullptr))
            return button;
    return nullptr;
}

inline void ClickToolbarButton(CMainFrame& frame, int id)
{
    if (QAbstractButton* button = ToolbarButton(frame, id))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        ADD_FAILURE() << "no toolbar button for command " << id;
}

// New Setup on the toolbar, the mode's radio button and OK: the user makes
// a setup of that mode.
inline void ClickNewSetup(CMainFrame& frame, const char* radio)
{
    DriveNextDialog([&frame] { ClickToolbarButton(frame, cmd::NewSetup); },
                    [radio](QDialog* dialog) {
                        dialog->findChild<QRadioButton*>(radio)->click();
                        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
                    });
}

// Opens a menu of the menu bar with a click on its title, as a person does;
// true when it opened. It is closed again afterwards.
inline bool OpenMenu(CMainFrame& frame, const QString& title)
{
    QMenuBar* bar = frame.menuBar();
    QMenu* menu = frame.GetMenu(title);
    if (!menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    const bool opened = menu->isVisible();
    menu->hide();
    return opened;
}

// Opens a menu of the menu bar with a click on its title, which brings its
// entries up to date, and clicks its entry of that text, as a person does.
// False, with the menu closed, when the entry is missing or greyed.
inline bool ClickMenuEntry(CMainFrame& frame, const QString& title, const QString& entry)
{
    QMenuBar* bar = frame.menuBar();
    QMenu* menu = frame.GetMenu(title);
    if (!menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    for (QAction* action : menu->actions())
        if (action->text() == entry && menu->isVisible() && action->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return true;
        }
    menu->hide();
    return false;
}

// On the Wind/Tach page of a setup whose wind input is on (the last tab,
// the first inner page), the scale field gets a text the page refuses. The
// page has not yet said so: the field is not left.
inline void TypeARefusedWindScale(PropSheetSetup& sheet)
{
    sheet.setCurrentIndex(sheet.count() - 1);
    auto* inner = sheet.currentWidget()->findChild<QTabWidget*>("advancedSheet");
    ASSERT_NE(inner, nullptr);
    auto* scale = inner->currentWidget()->findChild<QLineEdit*>("windScale");
    ASSERT_NE(scale, nullptr);
    scale->selectAll();
    scale->del();
    QTest::keyClicks(scale, "x");
}

inline void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace shelltest

#include "FilteredEdit.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

std::function<void()>& BeepHook()
{
    static std::function<void()> hook;
    return hook;
}

bool IsCommand(const QKeyEvent& key)
{
    // A key held with Ctrl (Ctrl+A, Ctrl+Z) is a command, never text, even
    // where the window system gives it the letter as its text. A formatting
    // character (a zero-width joiner, a direction mark, the soft hyphen) is
    // text also with Ctrl: some layouts and input methods give it only so,
    // and the line edit inserts it.
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
    return ctrl && !(!key.text().isEmpty() && key.text()[0].category() == QChar::Other_Format);
}

}  // namespace

namespace {

// The longest text a field fits its width to; a longer one takes the width
// of a text field.
constexpr int kShortText = 12;
// QLineEdit's margin on either side of its text.
constexpr int kTextMargin = 2;

// The menu bar takes the focus from a field the user is still in (Alt
// alone, a menu opened from the keyboard, Escape out of a menu opened with
// the mouse), and keeps it until the user moves on. It gives it back to the
// field on Escape or when an entry is chosen; it passes it on to another
// widget when the user clicks one: the field is left then, and is sent the
// focus-out it was spared, so that its correction, its page's check and
// whatever else watches it for leaving run as though the user had left it
// directly. Another window taking the focus from the bar meanwhile changes
// nothing: the bar has it again when the window comes back.
//
// A toolbar button, an accelerator or a menu entry chosen from the
// keyboard can take the field off the screen while the bar keeps the
// focus: its view switched, its page or its sheet taken off, its setup
// closed. The bar gives the field the focus back as it goes, as it does
// for an entry chosen with the mouse, and Qt leaves it as it leaves any
// field with the focus in it that goes: at that moment, once, in the view
// it belongs to.
class MenuBarPassOn : public QObject {
public:
    static void Watch()
    {
        static QPointer<MenuBarPassOn> watch;
        if (!watch && qApp)
            watch = new MenuBarPassOn(qApp);
    }

private:
    explicit MenuBarPassOn(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &MenuBarPassOn::OnFocusChanged);
    }

    void OnFocusChanged(QWidget* from, QWidget* to)
    {
        if (qobject_cast<QMenuBar*>(to)) {
            // From no widget, the window came back to the bar.
            if (from)
                Remember(qobject_cast<QLineEdit*>(from));
            return;
        }
        if (!field_ || !to || to->window() != field_->window())
            return;
        QPointer<QLineEdit> field = field_;
        Forget();
        if (to == field)
            return;
        QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &left);
    }

    // Whatever takes the field off the screen hides it: its view, page or
    // sheet hidden, its tab taken off, a widget it lies in given another
    // parent. The field gets a Hide of its own before Qt moves on the focus
    // of what was hidden, and so has the focus to be moved on from. A
    // window minimised hides its widgets as the window system tells, which
    // is no leaving; a window closed moves no focus within it. A field
    // deleted unseen goes unheard, as it does with the focus in it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field_ && event->type() == QEvent::Hide && !event->spontaneous()) {
            QPointer<QLineEdit> field = field_;
            Forget();
            field->setFocus(Qt::MenuBarFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

    void Remember(QLineEdit* field)
    {
        Forget();
        field_ = field;
        if (field_)
            field_->installEventFilter(this);
    }

    void Forget()
    {
        if (field_)
            field_->removeEventFilter(this);
        field_ = nullptr;
    }

    QPointer<QLineEdit> field_;
};

}  // namespace

FilteredEdit::FilteredEdit(QWidget* parent) : QLineEdit(parent)
{
    // Any change of the text that is not the user's is the program's: the
    // text it shows from then on.
    connect(this, &QLineEdit::textEdited, this, [this] { userChange_ = !classTyping_; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!std::exchange(userChange_, false) && !classTyping_) {
            shownText_ = text();
            usersText_ = false;
        }
    });
}

void FilteredEdit::TakeAsShown()
{
    shownText_ = text();
    usersText_ = false;
}

void FilteredEdit::PutBackTyped(const QString& typed)
{
    setText(typed);
    usersText_ = true;
    setModified(true);
}

void FilteredEdit::FitWidthToText()
{
    fitWidth_ = true;
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

QString FilteredEdit::Digits(qsizetype count) const
{
    return QString(std::min<qsizetype>(count, std::max(TextLimit(), 1)), QLatin1Char('0'));
}

QSize FilteredEdit::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    const QString widest = fitWidth_ ? WidestText() : QString();
    if (widest.isEmpty() || widest.size() > kShortText)
        return hint;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(widest) + 2 * kTextMargin + text.left() + text.right() +
                      contents.left() + contents.right();
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                   QSize(width, fontMetrics().height()), this);
    return {framed.width(), hint.height()};
}

void FilteredEdit::changeEvent(QEvent* event)
{
    // The highlight of a greyed field would read as a choice still open.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        deselect();
    QLineEdit::changeEvent(event);
}

unsigned FilteredEdit::ClassOf(QChar c)
{
    if (c.unicode() < 32 || c.unicode() == 127)
        return Control;
    if (c.isLetter())
        return Letter;
    // Only '0' to '9' are digits: the numbers are read as such, and "²" or
    // "½" would be read as nothing.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Digit;
    return Other;
}

QString FilteredEdit::CandidateText(QChar c) const
{
    QString candidate = text();
    if (hasSelectedText())
        candidate.replace(selectionStart(), selectedText().size(), c);
    else
        candidate.insert(cursorPosition(), c);
    return candidate;
}

void FilteredEdit::SetBeepHook(std::function<void()> hook)
{
    BeepHook() = std::move(hook);
}

FilteredEdit::Snapshot FilteredEdit::TakeSnapshot() const
{
    return {text(),     cursorPosition(), selectionStart(), static_cast<int>(selectedText().size()),
            isModified(), usersText_,     ExtraState()};
}

void FilteredEdit::RestoreSnapshot(const Snapshot& shown)
{
    setText(shown.text);
    if (shown.selectionLength > 0) {
        // The caret goes back to the end of the selection it was at.
        if (shown.cursor == shown.selectionStart)
            setSelection(shown.selectionStart + shown.selectionLength, -shown.selectionLength);
        else
            setSelection(shown.selectionStart, shown.selectionLength);
    } else {
        setCursorPosition(shown.cursor);
    }
    setModified(shown.modified);
    usersText_ = shown.usersText;
    RestoreExtraState(shown.extra);
}

bool FilteredEdit::TypeText(const QString& text)
{
    return ReplayText(text, TakeSnapshot());
}

bool FilteredEdit::ReplayText(const QString& typed, const Snapshot& before)
{
    // The page hears of the text once, when it has been taken whole; the
    // steps in between are no text the user entered.
    const bool blocked = blockSignals(true);
    replaying_ = true;
    refused_.reset();
    for (const QChar c : typed) {
        // Line breaks and other control characters of a pasted text are
        // nothing the fields hold.
        if (ClassOf(c) == Control)
            continue;
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&key);
        if (refused_)
            break;
    }
    replaying_ = false;
    if (refused_) {
        RestoreSnapshot(before);
        blockSignals(blocked);
        Refuse(*refused_);
        return false;
    }
    blockSignals(blocked);
    if (text() != before.text) {
        setModified(true);
        emit textEdited(text());
        emit textChanged(text());
    }
    return true;
}

void FilteredEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // A submenu of characters to insert (Qt offers one of Unicode
        // control characters on some systems) would put them in unchecked.
        if (action->menu()) {
            menu->removeAction(action);
            continue;
        }
        // The line edit's own paste entry, by name or by its text.
        if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(QLineEdit::tr("&Paste"))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { TypeText(QApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FilteredEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        // The press has put the caret where the text goes.
        if (!isReadOnly()) {
            deselect();
            TypeText(clipboard->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text being composed is not yet in the field, and a replacement without
    // a commit only deletes: both are the line edit's own.
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const Snapshot before = TakeSnapshot();
    if (event->replacementLength() > 0) {
        // The committed text takes the place of characters around the caret.
        const int start = std::clamp(cursorPosition() + event->replacementStart(), 0, static_cast<int>(text().size()));
        setSelection(start, std::min(event->replacementLength(), static_cast<int>(text().size()) - start));
    }
    ReplayText(event->commitString(), before);
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

void FilteredEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    deselect();
    TypeText(event->mimeData()->text());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FilteredEdit::CorrectAsLeft()
{
    if (IsTyped())
        CorrectTyped();
}

bool FilteredEdit::IsLeaving(const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    // The focus goes to the menu bar: by its own reason, or by whatever
    // moved it there. The focus widget is already the one that gets it.
    if (reason == Qt::MenuBarFocusReason || qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        MenuBarPassOn::Watch();
        return false;
    }
    return true;
}

void FilteredEdit::focusOutEvent(QFocusEvent* event)
{
    if (IsLeaving(*event)) {
        CorrectAsLeft();
        QLineEdit::focusOutEvent(event);
        return;
    }
    // The user is still in the field: what is selected stays selected, so
    // that the next key replaces it. The line edit keeps it for a popup
    // menu and another window, not for the menu bar.
    const int start = selectionStart();
    const int end = selectionEnd();
    const bool backwards = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && !hasSelectedText())
        backwards ? setSelection(end, start - end) : setSelection(start, end - start);
}

void FilteredEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste) {
        event->accept();
        if (isReadOnly())
            return;
        // Ctrl+Shift+Insert pastes the window system's selection where
        // there is one, as the line edit does.
        QClipboard* clipboard = QApplication::clipboard();
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               clipboard->supportsSelection();
        TypeText(clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
        return;
    }
    const QString typed = event->text();
    if (IsCommand(*event)) {
        // The line edit gets the command without its text, so that it
        // inserts nothing untested: it takes the text of some keys held with
        // Ctrl as typed (a keypad digit, whose keypad flag it counts as
        // another modifier).
        QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                          event->count(), event->device());
        QLineEdit::keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        return;
    }
    if (typed.isEmpty() || ClassOf(typed[0]) == Control) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // Composed input of several characters cannot be tested as one keystroke.
    if (typed.size() != 1) {
        Refuse(typed[0]);
        return;
    }
    const QChar c = typed[0];
    // The field's text limit refuses before any test.
    if (CandidateText(c).size() > TextLimit()) {
        Refuse(c);
        return;
    }
    classTyping_ = true;
    const Outcome outcome = OnChar(c, ClassOf(c));
    if (outcome == Outcome::Handled) {
        // The class set the text itself, which the line edit does not count
        // as the user's edit.
        setModified(true);
        emit textEdited(text());
    }
    classTyping_ = false;
    if (outcome == Outcome::Pass)
        QLineEdit::keyPressEvent(event);
    else if (outcome == Outcome::Refuse)
        Refuse(c);
}

void FilteredEdit::Refuse(QChar c)
{
    if (replaying_) {
        refused_ = c;
        return;
    }
    emit Refused(c);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* listener = dynamic_cast<EditRefusalListener*>(w)) {
            if (listener->OnEditRefused(this) == -1)
                return;
            break;
        }
    }
    if (BeepHook())
        BeepHook()();
    else
        QApplication::beep();
}

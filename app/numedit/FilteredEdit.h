#pragma once
// The keystroke scheme that every validated edit field of the setup pages
// shares. Each typed character is classified (control, digit, letter, other);
// control characters always reach the field, any other character is offered
// to the class's own test, usually on the text the field would hold with the
// current selection replaced by the character. A refused character never
// reaches the field: the field tells its page (an EditRefusalListener among
// its ancestors), which may answer -1 to silence the beep; otherwise the
// field beeps.
//
// Text that arrives whole (pasted by keys, by the context menu or by a
// middle click, dropped, or committed by an input method) is offered to the
// same rules character by character, but taken only whole: when any of its
// characters is refused, the field keeps what it held and the refusal is
// told once. Dropping the refused characters and keeping the rest would
// make "1,5" into "15", a value the field then accepts.
#include <functional>
#include <optional>

#include <QFocusEvent>
#include <QLineEdit>

#include "EditRefusalListener.h"

class FilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    // Character classes; a control character counts as every class.
    enum CharClass : unsigned { Digit = 1, Letter = 2, Other = 4, Control = 0xFFFF };
    static unsigned ClassOf(QChar c);

    // The text the field would hold with c typed: the selection replaced by
    // c, or c inserted at the caret.
    QString CandidateText(QChar c) const;

    // The most characters that can be typed; by default the field's maximum
    // length. Unlike that length it leaves longer texts set by the program
    // whole.
    void SetTextLimit(int limit) { textLimit_ = limit; }
    int TextLimit() const { return textLimit_ >= 0 ? textLimit_ : maxLength(); }

    // Offers each character of text to the keystroke rules in turn, as if
    // typed at the caret; control characters (line ends of a copied line)
    // are left out. When a character is refused, the field gets back its
    // text, caret, selection and unedited state, and the refusal is told
    // once for the whole text. False when the text was refused.
    bool TypeText(const QString& text);

    // Gives the text what leaving the field gives it: the class's own
    // correction (CorrectTyped), of a text the user typed only (IsTyped). A
    // text the program put there (a stored value, a fallback, a field it
    // left empty) is shown and taken as it stands, greyed or not. Leaving
    // the field runs it; a page that takes the field's value while the user
    // is still in it (a save by a toolbar button, which takes no focus) runs
    // it first, so that a value taken is never one that leaving would not
    // give.
    void CorrectAsLeft();

    // The field holds a text of the user's: not the text the program last
    // put in it (loaded, filled, corrected, or taken as shown: TakeAsShown),
    // or one of the user's that the program put back (PutBackTyped). It is
    // judged by the text alone, never by the edit steps that led to it:
    // keys, paste, drop, cut, an input method, undo and redo, across a save
    // or not, come to a text that is the program's or is not. Ctrl+Z after
    // a save steps back through the user's edits as ever, to a text other
    // than the one shown after the save: a text of the user's.
    bool IsTyped() const { return usersText_ || text() != shownText_; }
    // The text the field holds counts as the program's from now on: its page
    // showed it as what the setup holds (after a load or a save).
    void TakeAsShown();
    // Puts back a text of the user's that a reload of the page replaced: it
    // stays the user's, whatever it reads.
    void PutBackTyped(const QString& text);

    // The loss of focus leaves the field: the focus moves to another field
    // or control. A menu opening over the field (its own context menu among
    // them), the menu bar taking the focus (Alt, a menu opened from the
    // keyboard, Escape out of a menu opened with the mouse) and another
    // window being activated are no leaving: the user is still in the field
    // when the menu closes, the bar gives the focus back or the window comes
    // back. When the bar passes the focus on to another widget of the window
    // instead, the field is left then: it is sent a focus-out of its own.
    // When the field goes off the screen while the bar holds the focus (its
    // view switched, its page or its setup taken off by a toolbar button or
    // a menu entry chosen from the keyboard), the bar gives it the focus
    // back as it goes, and it is left as any field with the focus in it.
    static bool IsLeaving(const QFocusEvent& event);

    // Tests replace the beep of a refused keystroke.
    static void SetBeepHook(std::function<void()> hook);

    // A field that fits its width to its text (see FitWidthToText) is as
    // wide as its widest text, when that is a short one. The classes tell
    // the layout when their range changes that text.
    QSize sizeHint() const override;

signals:
    void Refused(QChar c);

protected:
    explicit FilteredEdit(QWidget* parent);

    enum class Outcome {
        Pass,     // the field takes the character as typed
        Refuse,   // refused: notification and beep
        Handled,  // the class changed the text itself
    };
    virtual Outcome OnChar(QChar c, unsigned charClass) = 0;

    // The class's correction of a text the user typed (IsTyped). None by
    // default.
    virtual void CorrectTyped() {}
    // Leaving the field (IsLeaving) corrects what the user typed; a loss of
    // focus that is no leaving keeps the text and its selection.
    void focusOutEvent(QFocusEvent* event) override;

    // A number or a month of a few characters is as wide as they are, not
    // as the page: the field keeps the width of its widest text.
    void FitWidthToText();
    // The widest text the field takes; empty for any text.
    virtual QString WidestText() const { return {}; }
    // That many digits, or as many as the text limit if it is lower.
    QString Digits(qsizetype count) const;

    // What a class keeps beside the text (the month of a month field), put
    // back with the text when a pasted text is refused.
    virtual int ExtraState() const { return 0; }
    virtual void RestoreExtraState(int) {}

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A middle click pastes the selection of the X11 window system.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // An input method's committed text; the text being composed is shown as
    // the method gives it.
    void inputMethodEvent(QInputMethodEvent* event) override;
    // A greyed field shows no selection.
    void changeEvent(QEvent* event) override;

private:
    // What the field shows and holds, to be put back whole.
    struct Snapshot {
        QString text;
        int cursor;
        int selectionStart;
        int selectionLength;
        bool modified;
        bool usersText;
        int extra;
    };
    Snapshot TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& shown);
    bool ReplayText(const QString& text, const Snapshot& before);
    void Refuse(QChar c);

    // Set while a whole text is offered: the first refused character.
    bool replaying_ = false;
    std::optional<QChar> refused_;

    int textLimit_ = -1;
    bool fitWidth_ = false;

    // The text the program last put in the field, and whether the text it
    // put back is the user's.
    QString shownText_;
    bool usersText_ = false;
    // The line edit tells a change of the user's by textEdited just before
    // its textChanged: set in between.
    bool userChange_ = false;
    // Set while a keystroke's class sets the text itself (a completed month
    // name): a change of the user's too.
    bool classTyping_ = false;
};

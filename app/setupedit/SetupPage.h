#pragma once
// What every page of the setup property sheet offers the sheet: it is bound
// to one setup record, fills its controls from it (Load) and writes them back
// (Save). A page's controls exist from construction, but the page counts as
// having a window only from its first display on (when its dialog
// initialisation runs): until then Load and Save do nothing, so a page the
// user never looked at leaves its fields of the setup untouched.
//
// A setup from the instrument is the user's field configuration: Save writes
// a field only when the user edited it since the last Load (typed or pasted
// into it, picked a list row, clicked a box, or changed what it shows by
// another control), so that a value the page cannot show as stored is never
// replaced behind the user's back. A field the user edited is written even
// when it shows what it showed before: the stored value may be one the page
// shows through a fallback.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "EditRefusalListener.h"
#include "ListSelection.h"

class BitmapStatic;
class CPageToolTip;
class CharClassEdit;
class DurationEdits;
class FloatEdit;
class PropSheetSetup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class SetupObject;
class SetupRec;

class SetupPage : public QWidget, public EditRefusalListener {
    Q_OBJECT
public:
    explicit SetupPage(const QString& caption);
    ~SetupPage() override;

    // The tab caption.
    const QString& Caption() const { return caption_; }

    // Binds the page to setup; when the window exists, loads it at once.
    virtual void SetSetup(SetupRec* setup);
    SetupRec* GetSetup() const { return setup_; }
    // Setup -> controls and controls -> setup. Save is false when a field
    // holds a value the page does not accept (the page said so and has the
    // field focused); what the page did write stays written.
    virtual void Load() = 0;
    virtual bool Save() = 0;
    // Save, after which what the page shows counts as what its setup holds:
    // a field changed back after a save is written again.
    bool Commit();
    // Rewrites the header line (mode text and setup name).
    virtual void SetHeader() {}
    // The user leaves the page for another tab; false keeps the page. The
    // sheet calls it before the new page's OnSetActive. A page keeps the
    // user while a checked field holds a text it refuses (CheckFields).
    virtual bool OnKillActive() { return CheckFields(); }
    // The page has become the sheet's active tab: its window is made on the
    // first call; pages that show values of other pages refresh them here.
    virtual void OnSetActive();
    // Only the advanced page has pages of its own to bind and to take off.
    virtual void AddNestedPages() {}
    virtual void RemoveNestedPages() {}

    bool HasWindow() const { return initialised_; }
    // A field of the page, or of a page inside it, no longer shows what the
    // last Load put there, or a list row was picked since.
    bool AnyEdited() const;
    // Runs the dialog initialisation now, as the first display does.
    void CreatePageWindow();

    int OnEditRefused(QWidget*) override { return 0; }

    // A field whose text the keystroke rules cannot keep valid (a key that
    // deletes, such as Delete at a decimal point, is not tested) is checked
    // when the user leaves it, when the user leaves the page and when the
    // page saves. refusal gives what to tell the user about the field's
    // text, or nothing when the field takes it.
    using Refusal = std::function<std::optional<std::string>()>;
    void CheckOnLeave(QLineEdit* field, Refusal refusal);
    // A decimal field refuses what its own test refuses, naming label and
    // the field's range.
    void CheckOnLeave(FloatEdit* field, const QString& label);
    // Every checked field the user edited holds a text it takes; at the
    // first that does not, the user is told (RefuseField) and false
    // returned. A page's Save asks before it writes anything, so a refused
    // page stores nothing. A field the page greys is never refused: see
    // CheckField.
    bool CheckFields();
    // Every field of the page gets what leaving it gives (its own
    // correction): the field the user is still in is taken as if left.
    // Commit and CheckFields run it first, so that no path that takes the
    // page's values (a save, another setup, another tab, a command) takes a
    // text that leaving the field would have corrected. A correction acts
    // on what the user typed only: a field the user never typed in since it
    // was loaded or filled keeps what it shows, greyed or not.
    void CorrectFieldsAsLeft();

    // The user edited the field since the last Load (or Commit): typed into
    // it, picked a list row or clicked a box or button, or its text, check
    // state or selection differs from what was shown, or it holds a text of
    // the user's (Typed).
    bool Edited(const QWidget* field) const;
    // One of the fields was changed.
    bool Edited(std::initializer_list<const QWidget*> fields) const;
    // The row of list when the user changed the list since the last Load;
    // none when not, or when the list shows no selection: a stored code
    // outside the list is kept.
    std::optional<int> EditedRow(const QComboBox* list) const
    {
        return Edited(list) ? SelectedRow(list) : std::nullopt;
    }

    // One of several fields that a setter takes together: the value the
    // block holds for it and the value the field shows.
    struct SharedField {
        const QWidget* field;
        int stored;
        int shown;
    };
    // Writes fields that share one setter, when one of them was edited: set
    // gets the edited fields' shown values and the other fields' stored
    // values. A byte that an edited field's value reaches keeps what the
    // setter wrote, even where it is what the stored value would write too;
    // every other byte keeps what it held, even where the setter would
    // encode a stored value differently (a byte the getter could not read).
    void WriteShared(SetupObject* block, const std::vector<SharedField>& fields,
                     const std::function<void(const std::vector<int>& values)>& set) const;
    // A duration whose hours, minutes and seconds share one setter; stored()
    // gives the block's parts.
    void WriteDuration(SetupObject* block, const DurationEdits& duration,
                       const std::function<std::array<int, 3>()>& stored,
                       const std::function<void(int hours, int minutes, int seconds)>& set) const;

protected:
    // The page's dialog initialisation, run once on its first display.
    virtual void OnInitDialog() = 0;
    void showEvent(QShowEvent* event) override;

    // The sheet that holds the page; null outside a sheet.
    PropSheetSetup* GetSheet() const;

    // Refuses the value of field: says why in a message, unless the field
    // still holds the text already refused with it (one message per
    // mistake, however often the value is checked again), and gives the
    // field the focus with its text selected. Returns false.
    bool RefuseField(QLineEdit* field, const std::string& message);
    // While a refusal moves the focus back, no field counts as left.
    bool Refusing() const { return refusing_; }
    // The page greys field by a choice of its own (wind off, an older
    // block). A field greyed only because a window above the page is
    // disabled for a moment (another view in front, a command's progress
    // window) still holds what the user typed, and is checked as ever.
    bool Greyed(const QWidget* field) const { return !field->isEnabledTo(this); }
    // event is the focus-out of a field the user leaves, as the field's own
    // correction knows it (FilteredEdit::IsLeaving: the focus moves to
    // another field or control, not to a menu, the menu bar or another
    // window, the message of a refusal among them), and not because the
    // sheet is taking its pages off.
    bool IsLeaving(const QEvent* event) const;
    // The field holds a text of the user's: FilteredEdit::IsTyped, the one
    // notion its correction acts on; a plain line edit's modified state.
    static bool Typed(const QLineEdit* field);
    // Puts back a text of the user's that a reload replaced; it still
    // counts as typed.
    static void PutBackTyped(QLineEdit* field, const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Records what every field of the page shows now, as what Load showed.
    // SetSetup and the page window's creation do so after their Load; a page
    // that loads again on its own calls it after that Load.
    void RememberShown();

    // "%s %s" of prefix and the bound setup's name.
    QString HeaderText(const char* prefix) const;

    // The page's layout: a top row with the picture and the header line, the
    // page's own controls below.
    QVBoxLayout* Body() const { return body_; }
    QLabel* Header() const { return header_; }
    // The "Title" edit and the "Filename" line under the header, in one
    // grid; a page that shows only one of them passes null for the other.
    void AddTitleRows(CharClassEdit** title, QLabel** fileName);
    // A file-name line for a page that places it itself.
    QLabel* MakeFileNameLine();
    // The file-name line: "(name)" of the bound setup's file, or empty; true
    // when there is a name. With toolTip, the first setup shown with a path
    // puts that path as a tip over the line (tool 1000); a setup bound later
    // keeps the first path's tip.
    bool ShowFileName(QLabel* fileName, CPageToolTip* toolTip = nullptr);
    // Shows the picture id in the page's top left corner.
    void CreateBitmap(BitmapStatic& bitmap, int id);

private:
    // The state Edited compares: text, check state or row and text.
    static QVariant FieldState(const QWidget* field);
    // The fields that belong to this page itself (not to a page inside it).
    QList<QWidget*> OwnFields() const;

    QString caption_;
    SetupRec* setup_ = nullptr;
    bool initialised_ = false;
    QHash<const QWidget*, QVariant> shown_;
    QSet<const QWidget*> picked_;
    QSet<const QWidget*> watched_;
    QVBoxLayout* body_;
    QHBoxLayout* top_;
    QLabel* header_;
    bool fileNameToolAdded_ = false;
    bool refusing_ = false;
    // The fields CheckOnLeave checks, in the order they were given.
    struct CheckedField {
        QLineEdit* field;
        Refusal refusal;
    };
    std::vector<CheckedField> checked_;
    bool CheckField(const CheckedField& checked);
    // The field shows again what the last Load (or Commit) showed, and
    // counts as not edited.
    void ShowAsLoaded(QLineEdit* field);
    // What the field holds is what the page shows as the setup's: no text
    // of the user's.
    static void TakeAsShown(QLineEdit* field);
    // The field and text of the last refusal the user was told of.
    const QLineEdit* toldField_ = nullptr;
    QString toldText_;
};

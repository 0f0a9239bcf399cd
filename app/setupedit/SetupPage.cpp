#include "SetupPage.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include "CharClassEdit.h"
#include "DateEdits.h"
#include "DurationEdits.h"
#include "FilteredEdit.h"
#include "FloatEdit.h"
#include "PageControls.h"
#include "PageLayout.h"
#include "PropSheetSetup.h"
#include "Prompter.h"
#include "QtPlatform.h"
#include "SetupRec.h"

namespace {

// The characters of a setup's title.
constexpr int kTitleLength = 30;

}  // namespace

SetupPage::SetupPage(const QString& caption) : caption_(caption)
{
    body_ = new QVBoxLayout(this);
    top_ = new QHBoxLayout;
    body_->addLayout(top_);
    header_ = new QLabel(this);
    header_->setObjectName("header");
    // Setup names and titles come from setup files and the instrument.
    header_->setTextFormat(Qt::PlainText);
    top_->addWidget(header_, 1);
}

void SetupPage::AddTitleRows(CharClassEdit** title, QLabel** fileName)
{
    auto* grid = new QGridLayout;
    int row = 0;
    if (title) {
        *title = MakeEdit<CharClassEdit>(this, "title");
        // The block keeps 30 characters of a title: the field takes no more,
        // so that it never shows what the save would cut.
        (*title)->setMaxLength(kTitleLength);
        (*title)->setToolTip("Title: Enter up to 30 characters");
        AddRow(grid, row++, "Title", *title);
    }
    if (fileName) {
        *fileName = MakeFileNameLine();
        AddRow(grid, row++, "Filename", *fileName);
    }
    body_->addLayout(grid);
}

QLabel* SetupPage::MakeFileNameLine()
{
    auto* line = new QLabel(this);
    line->setObjectName("fileName");
    line->setTextFormat(Qt::PlainText);
    return line;
}

bool SetupPage::ShowFileName(QLabel* fileName, CPageToolTip* toolTip)
{
    const std::string file = setup_ ? setup_->GetFileName() : std::string();
    // A file's name is shown as it is named (a path is UTF-8).
    fileName->setText(file.empty() ? QString() : '(' + QString::fromStdString(file) + ')');
    if (file.empty())
        return false;
    if (toolTip && !fileNameToolAdded_) {
        const std::string path = setup_->GetPath();
        // The line's place is taken when the tip is asked for: the page's
        // layout moves it after the tool was added.
        if (!path.empty()) {
            toolTip->AddControlRectTool(this, QString::fromStdString(path), fileName, 1000);
            fileNameToolAdded_ = true;
        }
    }
    return true;
}

void SetupPage::CreateBitmap(BitmapStatic& bitmap, int id)
{
    bitmap.Create(this, id);
    top_->insertWidget(0, &bitmap);
}

SetupPage::~SetupPage() = default;

void SetupPage::SetSetup(SetupRec* setup)
{
    setup_ = setup;
    if (HasWindow()) {
        Load();
        RememberShown();
    }
}

void SetupPage::CreatePageWindow()
{
    if (initialised_)
        return;
    initialised_ = true;
    OnInitDialog();
    RememberShown();
}

bool SetupPage::Commit()
{
    CorrectFieldsAsLeft();
    if (!Save())
        return false;
    if (HasWindow())
        RememberShown();
    return true;
}

void SetupPage::OnSetActive()
{
    CreatePageWindow();
}

void SetupPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing loads nothing but a page's first window. Within the sheet a
    // tab change is the sheet's to announce (the page left saves first), and
    // a page that merely comes into view again (another view was in front,
    // the window was minimised) already has its window.
    const PropSheetSetup* sheet = GetSheet();
    if (!sheet) {
        CreatePageWindow();
        return;
    }
    if (sheet->IsRebuilding())
        return;
    if (!sheet->IsActiveTab(this))
        return;
    CreatePageWindow();
}

QList<QWidget*> SetupPage::OwnFields() const
{
    QList<QWidget*> fields;
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool field = qobject_cast<QLineEdit*>(w) ? !qobject_cast<QComboBox*>(w->parentWidget())
                           : qobject_cast<QComboBox*>(w) ? true
                           : qobject_cast<QAbstractButton*>(w) ? static_cast<QAbstractButton*>(w)->isCheckable()
                                                               : false;
        if (!field)
            continue;
        const SetupPage* owner = nullptr;
        for (QWidget* p = w->parentWidget(); p && !owner; p = p->parentWidget())
            owner = qobject_cast<SetupPage*>(p);
        if (owner == this)
            fields.push_back(w);
    }
    return fields;
}

QVariant SetupPage::FieldState(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(field))
        return QStringList{QString::number(list->currentIndex()), list->currentText()};
    if (const auto* box = qobject_cast<const QAbstractButton*>(field))
        return box->isChecked();
    return {};
}

void SetupPage::RememberShown()
{
    shown_.clear();
    picked_.clear();
    toldField_ = nullptr;
    for (QWidget* field : OwnFields()) {
        shown_.insert(field, FieldState(field));
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            TakeAsShown(edit);
        if (watched_.contains(field))
            continue;
        watched_.insert(field);
        // What the user does is noted as it happens: a program's later
        // correction of the text (on leaving a field) clears the line edit's
        // own modified state.
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            connect(edit, &QLineEdit::textEdited, this, [this, edit] {
                picked_.insert(edit);
                // A refused value typed again is a new mistake.
                if (toldField_ == edit)
                    toldField_ = nullptr;
            });
        } else if (auto* list = qobject_cast<QComboBox*>(field)) {
            connect(list, &QComboBox::activated, this, [this, list] { picked_.insert(list); });
            if (list->lineEdit())
                connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list] { picked_.insert(list); });
        } else if (auto* box = qobject_cast<QAbstractButton*>(field)) {
            connect(box, &QAbstractButton::clicked, this, [this, box] { picked_.insert(box); });
        }
    }
}

bool SetupPage::Edited(const QWidget* field) const
{
    const auto it = shown_.constFind(field);
    if (it == shown_.constEnd())
        return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(field); edit && Typed(edit))
        return true;
    return picked_.contains(field) || FieldState(field) != it.value();
}

bool SetupPage::Edited(std::initializer_list<const QWidget*> fields) const
{
    for (const QWidget* field : fields)
        if (Edited(field))
            return true;
    return false;
}

void SetupPage::WriteShared(SetupObject* block, const std::vector<SharedField>& fields,
                            const std::function<void(const std::vector<int>& values)>& set) const
{
    if (!block || !block->HasBlock())
        return;
    std::vector<int> values;
    std::vector<size_t> edited;
    for (size_t i = 0; i < fields.size(); ++i) {
        const bool user = Edited(fields[i].field);
        values.push_back(user ? fields[i].shown : fields[i].stored);
        if (user)
            edited.push_back(i);
    }
    if (edited.empty())
        return;
    uint8_t* bytes = block->GetSetupBlock();
    const size_t size = block->BlockSize();
    const std::vector<uint8_t> stored(bytes, bytes + size);
    const auto write = [&](const std::vector<int>& with) {
        std::copy(stored.begin(), stored.end(), bytes);
        set(with);
        return std::vector<uint8_t>(bytes, bytes + size);
    };
    const std::vector<uint8_t> written = write(values);
    // The bytes an edited field reaches are those that change with its value
    // alone: another value next to it (the one below, or above where the
    // setter takes the one below as its own) shows them.
    std::vector<bool> reached(size, false);
    for (const size_t i : edited) {
        for (const int step : {-1, 1}) {
            std::vector<int> other = values;
            other[i] += step;
            const std::vector<uint8_t> moved = write(other);
            bool any = false;
            for (size_t b = 0; b < size; ++b) {
                if (moved[b] != written[b]) {
                    reached[b] = true;
                    any = true;
                }
            }
            if (any)
                break;
        }
    }
    for (size_t b = 0; b < size; ++b)
        bytes[b] = reached[b] ? written[b] : stored[b];
}

void SetupPage::WriteDuration(SetupObject* block, const DurationEdits& duration,
                              const std::function<std::array<int, 3>()>& stored,
                              const std::function<void(int hours, int minutes, int seconds)>& set) const
{
    const auto f = duration.Fields();
    if (!Edited({f[0], f[1], f[2]}))
        return;
    const std::array<int, 3> parts = stored();
    WriteShared(block,
                {{f[0], parts[0], duration.Hours()}, {f[1], parts[1], duration.Minutes()},
                 {f[2], parts[2], duration.Seconds()}},
                [&](const std::vector<int>& v) { set(v[0], v[1], v[2]); });
}

bool SetupPage::AnyEdited() const
{
    for (const QWidget* field : OwnFields())
        if (Edited(field))
            return true;
    for (const SetupPage* inner : findChildren<SetupPage*>())
        if (inner->AnyEdited())
            return true;
    return false;
}

bool SetupPage::RefuseField(QLineEdit* field, const std::string& message)
{
    refusing_ = true;
    if (toldField_ != field || toldText_ != field->text()) {
        toldField_ = field;
        toldText_ = field->text();
        platform::AppPrompter().Message(message, platform::Icon::Warning, platform::Buttons::Ok);
    }
    field->setFocus();
    field->selectAll();
    refusing_ = false;
    return false;
}

void SetupPage::CheckOnLeave(QLineEdit* field, Refusal refusal)
{
    checked_.push_back({field, std::move(refusal)});
    field->installEventFilter(this);
}

void SetupPage::CheckOnLeave(FloatEdit* field, const QString& label)
{
    CheckOnLeave(field, [field, label]() -> std::optional<std::string> {
        if (field->IsValid(field->text()))
            return std::nullopt;
        return field->RefusalMessage(label);
    });
}

bool SetupPage::CheckField(const CheckedField& checked)
{
    // A text shown as loaded passed the field's test, or is the fallback
    // that does; only what the user changed can be refused.
    if (!HasWindow() || !Edited(checked.field))
        return true;
    const std::optional<std::string> message = checked.refusal();
    if (!message)
        return true;
    // A field the page greys by a choice of its own (another of its
    // controls, after the text was refused) cannot take the focus that
    // would let the user mend it: refusing it again at every step would
    // hold the whole setup for a value the user switched off. It is never
    // refused; the refused text goes, and the field shows what the setup
    // holds, which is what stays stored. Made editable again, it is checked
    // as ever.
    if (Greyed(checked.field)) {
        ShowAsLoaded(checked.field);
        return true;
    }
    return RefuseField(checked.field, *message);
}

void SetupPage::ShowAsLoaded(QLineEdit* field)
{
    const auto it = shown_.constFind(field);
    if (it != shown_.constEnd())
        field->setText(it.value().toString());
    TakeAsShown(field);
    picked_.remove(field);
    if (toldField_ == field)
        toldField_ = nullptr;
}

void SetupPage::CorrectFieldsAsLeft()
{
    if (!HasWindow())
        return;
    for (QWidget* field : OwnFields())
        if (auto* edit = qobject_cast<FilteredEdit*>(field))
            edit->CorrectAsLeft();
}

bool SetupPage::CheckFields()
{
    CorrectFieldsAsLeft();
    for (const CheckedField& checked : checked_)
        if (!CheckField(checked))
            return false;
    return true;
}

bool SetupPage::IsLeaving(const QEvent* event) const
{
    if (event->type() != QEvent::FocusOut || refusing_)
        return false;
    const PropSheetSetup* sheet = GetSheet();
    return FilteredEdit::IsLeaving(*static_cast<const QFocusEvent*>(event)) && !(sheet && sheet->IsRebuilding());
}

bool SetupPage::Typed(const QLineEdit* field)
{
    const auto* filtered = qobject_cast<const FilteredEdit*>(field);
    return filtered ? filtered->IsTyped() : field->isModified();
}

void SetupPage::TakeAsShown(QLineEdit* field)
{
    field->setModified(false);
    if (auto* filtered = qobject_cast<FilteredEdit*>(field))
        filtered->TakeAsShown();
}

void SetupPage::PutBackTyped(QLineEdit* field, const QString& text)
{
    if (auto* filtered = qobject_cast<FilteredEdit*>(field)) {
        filtered->PutBackTyped(text);
        return;
    }
    field->setText(text);
    field->setModified(true);
}

bool SetupPage::eventFilter(QObject* watched, QEvent* event)
{
    const auto checked = std::find_if(checked_.begin(), checked_.end(),
                                      [watched](const CheckedField& c) { return c.field == watched; });
    if (checked != checked_.end()) {
        // Left, the field is checked. Greyed by the page while it holds a
        // refused text, its refusal ends at once, not at the next check.
        const bool greyed = event->type() == QEvent::EnabledChange && !refusing_ && Greyed(checked->field);
        if (greyed || IsLeaving(event))
            CheckField(*checked);
    }
    return QWidget::eventFilter(watched, event);
}

PropSheetSetup* SetupPage::GetSheet() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<PropSheetSetup*>(w))
            return sheet;
    return nullptr;
}

QString SetupPage::HeaderText(const char* prefix) const
{
    const std::string name = setup_ ? setup_->GetName() : std::string();
    return QString::fromLatin1(prefix) + ' ' + platform::FromAnsi(name);
}

/*
 * Hosts the wind/tach, report and controls pages in an inner tab widget and gives that inner sheet
 * the outer sheet's rule: a page with a refused field cannot be left. OnNestedChanged and
 * OnKillActive ask the page in front to let go. Save commits all three pages and brings the first
 * one that refuses to the front. activeNested_ tracks the page the user is on. The flag
 * nestedRebuilding_ wraps each tab change this class makes itself, so OnNestedChanged only records
 * those changes.
 */
#include "PPAdvanced.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "PageText.h"

PPAdvanced::PPAdvanced(int setupType) : SetupPage("Advanced"), type_(setupType)
{
    Header()->setText("Sound Level Meter / Real Time Analyzer Settings");
    Body()->addWidget(new QLabel("Advanced settings", this));
    nested_ = new QTabWidget(this);
    nested_->setObjectName("advancedSheet");
    Body()->addWidget(nested_, 1);
    connect(nested_, &QTabWidget::currentChanged, this, &PPAdvanced::OnNestedChanged);
}

AdvancedNestedPage* PPAdvanced::NestedInFront() const
{
    auto* page = qobject_cast<AdvancedNestedPage*>(nested_->currentWidget());
    // A page without its window has no fields to check, so it counts as no page.
    return page && page->HasWindow() ? page : nullptr;
}

// Qt brings the new inner tab to the front before it says so; a refusal puts
// the page left back in front, its refused field focused.
void PPAdvanced::OnNestedChanged()
{
    QWidget* now = nested_->currentWidget();
    // Changes made by this class, repeated notices for the same page, and a left page that is no
    // longer on the sheet are only recorded, not checked.
    if (nestedRebuilding_ || activeNested_ == now || nested_->indexOf(activeNested_) < 0) {
        activeNested_ = now;
        return;
    }
    auto* left = qobject_cast<AdvancedNestedPage*>(activeNested_);
    if (left && left->HasWindow() && !left->OnKillActive()) {
        // Putting the left page back raises currentChanged again. The flag turns that notice into
        // a mere record, so the check does not run twice.
        nestedRebuilding_ = true;
        nested_->setCurrentWidget(left);
        nestedRebuilding_ = false;
        return;
    }
    activeNested_ = now;
}

bool PPAdvanced::OnKillActive()
{
    // The page's own fields are checked first, then the inner page in front, if there is one.
    if (!CheckFields())
        return false;
    AdvancedNestedPage* page = NestedInFront();
    return !page || page->OnKillActive();
}

// The pages inside leave the inner sheet before they end.
PPAdvanced::~PPAdvanced()
{
    RemoveNestedPages();
}

void PPAdvanced::SetSetup(SetupRec* setup)
{
    windTach_.SetSetup(setup, type_);
    controls_.SetSetup(setup, type_);
    report_.SetSetup(setup, type_);
    SetupPage::SetSetup(setup);
}

void PPAdvanced::OnInitDialog()
{
    CreateBitmap(bitmap_, type_ == 7 ? 234 : 228);
    toolTip_.Create(this);
    if (GetSetup())
        SetHeader();
}

void PPAdvanced::Load()
{
    SetHeader();
}

void PPAdvanced::SetHeader()
{
    if (!GetSetup() || !HasWindow())
        return;
    // Type 7 needs a LOG block and other types an SSA block. Without that block the header keeps
    // the text it had.
    const bool hasBlock = type_ == 7 ? GetSetup()->GetLOGSetup() != nullptr : GetSetup()->GetSSASetup() != nullptr;
    if (hasBlock)
        Header()->setText(HeaderText(kSlmHeaderPrefix));
}

bool PPAdvanced::Save()
{
    // Every page writes what it accepts; the first that refuses is shown.
    AdvancedNestedPage* refusing = nullptr;
    // Every page commits even after one has refused, so all accepted fields are written. Only the
    // first refusal is kept, in the order report, wind/tach, controls.
    for (AdvancedNestedPage* page : std::initializer_list<AdvancedNestedPage*>{&report_, &windTach_, &controls_})
        if (!page->Commit() && !refusing)
            refusing = page;
    if (!refusing)
        return true;
    // A refusing page that is not on the inner sheet cannot be brought forward, but Save still
    // returns false.
    if (nested_->indexOf(refusing) >= 0) {
        nestedRebuilding_ = true;
        nested_->setCurrentWidget(refusing);
        nestedRebuilding_ = false;
    }
    return false;
}

void PPAdvanced::OnSetActive()
{
    SetupPage::OnSetActive();
    // The page in front of the inner sheet came into view with this one.
    if (auto* page = qobject_cast<AdvancedNestedPage*>(nested_->currentWidget()); page && page->isVisible())
        page->CreatePageWindow();
}

void PPAdvanced::AddNestedPages()
{
    windTach_.SetSetup(GetSetup(), type_);
    AddNestedPage(&windTach_);
    report_.SetSetup(GetSetup(), type_);
    AddNestedPage(&report_);
    controls_.SetSetup(GetSetup(), type_);
    AddNestedPage(&controls_);
}

void PPAdvanced::RemoveNestedPages()
{
    RemoveNestedPage(&report_);
    RemoveNestedPage(&windTach_);
    RemoveNestedPage(&controls_);
}

void PPAdvanced::AddNestedPage(AdvancedNestedPage* page)
{
    // A page already on the sheet is skipped, so AddNestedPages can run more than once.
    if (nested_->indexOf(page) >= 0)
        return;
    nestedRebuilding_ = true;
    nested_->addTab(page, page->Caption());
    nestedRebuilding_ = false;
}

void PPAdvanced::RemoveNestedPage(AdvancedNestedPage* page)
{
    const int index = nested_->indexOf(page);
    if (index < 0)
        return;
    nestedRebuilding_ = true;
    nested_->removeTab(index);
    nestedRebuilding_ = false;
    // Tracking moves to the new front page, so activeNested_ does not keep pointing at a page that
    // is off the sheet.
    if (activeNested_ == page)
        activeNested_ = nested_->currentWidget();
}

bool PPAdvanced::UpdateData(bool save)
{
    AdvancedNestedPage* page = NestedInFront();
    return !page || page->UpdateData(save);
}

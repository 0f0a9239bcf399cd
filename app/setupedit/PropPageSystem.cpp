/*
 * Shows the instrument's identity from the bound setup's system block, its record and the
 * document, and edits the instrument name and two description lines. OnInitDialog takes the
 * document from the sheet before it loads, so the active setup and instrument type rows can be
 * filled. Save writes back only those of the three edit fields that were edited. The read-only
 * rows are never written.
 */
#include "PropPageSystem.h"

#include <string>

#include <QGridLayout>

#include "CharClassEdit.h"
#include "PageLayout.h"
#include "PropSheetSetup.h"
#include "QtPlatform.h"
#include "SetupDocument.h"

namespace {

// Makes one read-only value label and gives it the row's object name.
QLabel* MakeValue(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The instrument's and the setup file's texts: never markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

PropPageSystem::PropPageSystem() : SysSetupPage("Title", "Instrument Labels")
{
    auto* grid = new QGridLayout;
    model_ = MakeValue(this, "model");
    serialNumber_ = MakeValue(this, "serialNumber");
    revision_ = MakeValue(this, "revision");
    instrumentType_ = MakeValue(this, "instrumentType");
    activeSetup_ = MakeValue(this, "activeSetup");
    name_ = MakeEdit<CharClassEdit>(this, "instrumentName");
    description1_ = MakeEdit<CharClassEdit>(this, "description1");
    description2_ = MakeEdit<CharClassEdit>(this, "description2");
    AddRow(grid, 0, "Model", model_);
    AddRow(grid, 1, "Serial Number", serialNumber_);
    AddRow(grid, 2, "Revision", revision_);
    AddRow(grid, 3, "Instrument Type", instrumentType_);
    AddRow(grid, 4, "Active Setup", activeSetup_);
    AddRow(grid, 5, "Instrument Name", name_);
    AddRow(grid, 6, "Description 1", description1_);
    AddRow(grid, 7, "Description 2", description2_);
    Body()->addLayout(grid);
    Body()->addStretch(1);
}

void PropPageSystem::OnInitDialog()
{
    CreateSystemBitmap();
    toolTip_.Create(this);
    const PropSheetSetup* sheet = GetSheet();
    // Without a sheet the document stays null, and Load then leaves the active setup and
    // instrument type rows empty.
    doc_ = sheet ? sheet->GetDocument() : nullptr;
    for (CharClassEdit* edit : {name_, description1_, description2_})
        edit->setMaxLength(30);
    // With no setup bound yet, the rows stay as built until Load is called later.
    if (GetSetup())
        Load();
}

void PropPageSystem::Load()
{
    // BoundSys returns null when no system block is bound, and Load then leaves every field as it
    // was.
    const SYSSetup* sys = BoundSys();
    if (!sys)
        return;
    const SetupRec* record = GetSetup();
    model_->setText(platform::FromAnsi(record->GetInstrumentId()));
    serialNumber_->setText(platform::FromAnsi(sys->GetSerialNumber()));
    // The record's revision text takes the place of the block's own.
    revision_->setText(platform::FromAnsi(sys->GetRevision()));
    revision_->setText(platform::FromAnsi(record->GetRevisionText()));
    name_->setText(platform::FromAnsi(sys->GetInstrumentName()));
    description1_->setText(platform::FromAnsi(sys->GetDescription1()));
    description2_->setText(platform::FromAnsi(sys->GetDescription2()));
    // Both texts start empty, so without a document these two rows are cleared and do not keep a
    // previous setup's values.
    QString active;
    QString type;
    if (doc_) {
        active = platform::FromAnsi(doc_->GetActiveSetupName());
        std::string text;
        // The document's setup type becomes its mode text through SYSSetup::ModeText, which is
        // given the local string to work with.
        type = platform::FromAnsi(SYSSetup::ModeText(doc_->GetInstrumentSetupType(), text));
    }
    activeSetup_->setText(active);
    instrumentType_->setText(type);
}

bool PropPageSystem::Save()
{
    // Without a bound block nothing is written, yet Save still reports success so the sheet can go
    // on.
    SYSSetup* sys = BoundSys();
    if (!sys)
        return true;
    // Only edited fields are written, so a field the user did not touch keeps its stored text as
    // it is.
    if (Edited(name_))
        sys->SetInstrumentName(platform::ToAnsi(name_->text()));
    if (Edited(description1_))
        sys->SetDescription1(platform::ToAnsi(description1_->text()));
    if (Edited(description2_))
        sys->SetDescription2(platform::ToAnsi(description2_->text()));
    return true;
}

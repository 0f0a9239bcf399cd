/*
 * A page of two check boxes that edit the heater and calibration tone flags of the bound setup
 * block. Load reads the block into heater_ and calTone_ and pushes them to the boxes through
 * UpdateData(false). Save pulls the boxes back and writes only the boxes the user changed. Both do
 * nothing while no block is bound.
 */
#include "CControlPP.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "PageLayout.h"

CControlPP::CControlPP() : AdvancedNestedPage("Controls")
{
    heaterBox_ = MakeButton<QCheckBox>(this, "heater", "Heater");
    calToneBox_ = MakeButton<QCheckBox>(this, "calTone", "E.A. Cal Tone");
    // The boxes carry their text on the left.
    for (QCheckBox* box : {heaterBox_, calToneBox_}) {
        box->setLayoutDirection(Qt::RightToLeft);
        Body()->addWidget(box, 0, Qt::AlignLeft);
    }
    Body()->addStretch(1);
}

void CControlPP::OnInitDialog()
{
    Load();
}

bool CControlPP::UpdateData(bool save)
{
    if (save) {
        heater_ = heaterBox_->isChecked() ? 1 : 0;
        calTone_ = calToneBox_->isChecked() ? 1 : 0;
    } else {
        heaterBox_->setChecked(heater_ != 0);
        calToneBox_->setChecked(calTone_ != 0);
    }
    return true;
}

void CControlPP::Load()
{
    MeasurementSetup* block = BoundBlock();
    if (!block)
        return;
    // Any nonzero stored value is shown as a checked box.
    heater_ = block->GetHeater() != 0;
    calTone_ = block->GetCalTone() != 0;
    UpdateData(false);
}

bool CControlPP::Save()
{
    MeasurementSetup* block = BoundBlock();
    // With no bound block, nothing is written and Save still returns true.
    if (!block || !UpdateData(true))
        return true;
    // An untouched box is not written back, so the stored value stays exactly as loaded.
    if (Edited(heaterBox_))
        block->SetHeater(heater_);
    if (Edited(calToneBox_))
        block->SetCalTone(calTone_);
    return true;
}

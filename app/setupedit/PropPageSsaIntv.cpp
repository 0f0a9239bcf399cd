/*
 * Edits the interval settings of the sound level meter block. The shared interval group gets a
 * spectra list added as its last row. The interval_ member owns the group, loads and saves its own
 * fields, and exposes a threshold field, which this page shows and writes itself together with the
 * spectra choice.
 */
#include "PropPageSsaIntv.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "PageLayout.h"
#include "PageText.h"
#include "RangeEdit.h"
#include "SetupRec.h"

PropPageSsaIntv::PropPageSsaIntv() : SetupPage("Intervals"), interval_(this, "interval")
{
    Header()->setText("Sound Level Meter / Real Time Analyzer Settings");
    spectra_ = MakeList(interval_.Group(), "spectra", {"None", "At Max", "Min of Min"});
    interval_.AddRow("Spectra", spectra_);
    Body()->addWidget(interval_.Group());
    Body()->addStretch(1);
}

SSASetup* PropPageSsaIntv::BoundSsa() const
{
    return GetSetup() && HasWindow() ? GetSetup()->GetSSASetup() : nullptr;
}

void PropPageSsaIntv::OnInitDialog()
{
    CreateBitmap(bitmap_, 228);
    // Attach runs before Load so the group is set up when its fields are filled.
    interval_.Attach();
    if (GetSetup())
        Load();
}

// The composed header is kept off the page: the header line keeps its fixed
// text.
void PropPageSsaIntv::SetHeader()
{
    if (BoundSsa())
        (void)HeaderText(kSlmHeaderPrefix);
}

void PropPageSsaIntv::Load()
{
    SSASetup* ssa = BoundSsa();
    if (!ssa)
        return;
    // The threshold falls back to "80" through ShowChecked. The spectra row equals the stored
    // code, and a code beyond the three rows shows no selection.
    ShowChecked(interval_.Threshold(), ssa->GetIntervalThreshold(), "80");
    SetSelection(spectra_, ssa->GetSpectra());
    interval_.Load(*ssa);
}

bool PropPageSsaIntv::Save()
{
    SSASetup* ssa = BoundSsa();
    if (!ssa)
        return true;
    interval_.Save(*ssa);
    if (Edited(interval_.Threshold()))
        ssa->SetIntervalThreshold(AtoI(interval_.Threshold()->text()));
    if (const auto row = EditedRow(spectra_))
        ssa->SetSpectra(*row);
    return true;
}

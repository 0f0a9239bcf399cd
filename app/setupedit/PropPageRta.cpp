/*
 * Builds two RTA pages on a shared base: the main RTA page with gain, bandwidth, RT60 step,
 * detector and detector-time settings, and the AutoStore page. Each sets its fields' limits in
 * OnInitDialog, then Load shows the bound block and Save writes only changed controls. On both
 * pages an enable handler greys dependent controls, run from user action and again at the end of
 * Load so loaded values and greying agree.
 */
#include "PropPageRta.h"

#include <QGridLayout>

#include "CharClassEdit.h"
#include "FloatEdit.h"
#include "PageLayout.h"
#include "PageText.h"
#include "QtPlatform.h"
#include "RangeEdit.h"
#include "ReportNumbers.h"
#include "SetupRec.h"
#include "SetupValueTexts.h"

namespace {

// The RT60 dB-down steps of a setup format, as the report names them but
// without " dB": format 4 and later know 15 and 25 dB too.
QStringList Rt60Steps(int version)
{
    QStringList steps;
    // The condition declares db, so the list grows while RT60DbDownFromIndex returns a nonzero
    // step and stops at the first zero.
    for (unsigned index = 0; const int db = RT60DbDownFromIndex(static_cast<float>(version), index); ++index)
        steps << QString::number(db);
    return steps;
}

}  // namespace

PropPageRta::PropPageRta() : RtaSetupPage("RTA", "RTA")
{
    AddTitleRows(&title_, nullptr);

    auto* columns = new QHBoxLayout;
    auto* left = new QGridLayout;
    gain_ = MakeRtaList(this, "gain", kGainEntries);
    bandwidth_ = MakeRtaList(this, "bandwidth", {"1/1", "1/3"});
    // Filled with the format-0 steps for now; Load rebuilds the list for the bound block's format.
    rt60DbDown_ = MakeRtaList(this, "rt60DbDown", Rt60Steps(0));
    AddRow(left, 0, "Gain", gain_);
    AddRow(left, 1, "Bandwidth", bandwidth_);
    AddRow(left, 2, "RT60 dB Down", rt60DbDown_);
    auto* right = new QGridLayout;
    detector_ = MakeRtaList(this, "detector", {"Linear", "Exponential"});
    linDetectorTime_ = MakeEdit<FloatEdit>(this, "linDetectorTime");
    expDetectorTime_ = MakeRtaList(this, "expDetectorTime", CodeEntries(RTAValueTexts::ExpDetectorTimeText));
    expStoreRate_ = MakeRtaList(this, "expStoreRate", {"1/2", "1/8"});
    AddRow(right, 0, "Detector", detector_);
    AddRow(right, 1, "Lin Detector Time", linDetectorTime_);
    AddRow(right, 2, "Exp Detector Time", expDetectorTime_);
    AddRow(right, 3, "Exp Store Rate", expStoreRate_);
    columns->addLayout(left);
    columns->addLayout(right);
    Body()->addLayout(columns);
    Body()->addStretch(1);

    connect(detector_, &QComboBox::activated, this, &PropPageRta::OnDetectorSelChange);
}

void PropPageRta::OnInitDialog()
{
    // Detector time takes 0.0025 to 99.9999 in four decimals, stepping by 0.0025.
    linDetectorTime_->SetRange(0.0025f, 99.9999f, 4);
    linDetectorTime_->SetStep(0.0025f);
    CheckOnLeave(linDetectorTime_, "Lin Detector Time");
    CreateBadge();
    if (GetSetup())
        Load();
}

void PropPageRta::Load()
{
    RTASetup* rta = BoundRta();
    if (!rta)
        return;
    SetHeader();
    title_->setText(platform::FromAnsi(rta->GetTitle()));
    SetSelection(gain_, rta->GetGain());
    // Any nonzero bandwidth shows 1/3; a stored 2 thus shows as 1/3 and is saved as 1 only if the
    // list is changed.
    bandwidth_->setCurrentIndex(rta->GetBandwidth() ? 1 : 0);
    // Clearing first keeps earlier loads' steps from piling up, and the rows are rebuilt before
    // the stored step is selected so its index refers to this format's list.
    rt60DbDown_->clear();
    rt60DbDown_->addItems(Rt60Steps(rta->GetVersion()));
    SetSelection(rt60DbDown_, rta->GetRt60DbDown());
    SetSelection(detector_, rta->GetDetector());
    // Shown with four decimals, so 0.125 reads 0.1250.
    ShowChecked(linDetectorTime_, QString::asprintf("%.4f", rta->GetLinDetectorTime()), "0.0000");
    SetSelection(expDetectorTime_, rta->GetExpDetectorTime());
    SetSelection(expStoreRate_, rta->GetExpStoreRate());
    // Brings the greying in line with the loaded detector.
    OnDetectorSelChange();
    ShowRtaFileName();
}

bool PropPageRta::Save()
{
    RTASetup* rta = BoundRta();
    if (!rta)
        return true;
    // A field failing its check stops the save before anything is written.
    if (!CheckFields())
        return false;
    if (Edited(title_))
        rta->SetTitle(platform::ToAnsi(title_->text()));
    // A stored code beyond its list shows no selection and is kept as it
    // is, rather than replaced by a code the user never chose.
    if (const auto row = EditedRow(gain_))
        rta->SetGain(*row);
    if (Edited(bandwidth_))
        rta->SetBandwidth(bandwidth_->currentIndex() == 1 ? 1 : 0);
    if (const auto row = EditedRow(rt60DbDown_))
        rta->SetRt60DbDown(*row);
    if (const auto row = EditedRow(detector_))
        rta->SetDetector(*row);
    if (Edited(linDetectorTime_))
        rta->SetLinDetectorTime(static_cast<float>(AtoF(linDetectorTime_->text())));
    if (const auto row = EditedRow(expDetectorTime_))
        rta->SetExpDetectorTime(*row);
    if (const auto row = EditedRow(expStoreRate_))
        rta->SetExpStoreRate(*row);
    return true;
}

void PropPageRta::OnDetectorSelChange()
{
    // Linear (0) enables only the lin time and Exponential (1) only the two exp lists; with no row
    // selected both stay greyed.
    const int detector = detector_->currentIndex();
    linDetectorTime_->setEnabled(detector == 0);
    EnableAll({expDetectorTime_, expStoreRate_}, detector == 1);
}

PropPageRtaAutoStore::PropPageRtaAutoStore() : RtaSetupPage("AutoStore", "AutoStore")
{
    auto* grid = new QGridLayout;
    enableAutoStore_ = MakeButton<QCheckBox>(this, "enableAutoStore", "Enable AutoStore");
    pretrigger_ = MakeEdit<RangeEdit>(this, "pretrigger");
    saveByTime_ = MakeButton<QCheckBox>(this, "saveByTime", "Save ByTime");
    grid->addWidget(enableAutoStore_, 0, 0, 1, 2);
    pretriggerLabel_ = AddNamedRow(grid, 1, "Pretrigger number", pretrigger_, "pretrigger");
    grid->addWidget(saveByTime_, 2, 0, 1, 2);
    Body()->addLayout(grid);
    Body()->addStretch(1);

    connect(enableAutoStore_, &QCheckBox::clicked, this, &PropPageRtaAutoStore::OnEnableAutoStore);
}

void PropPageRtaAutoStore::OnInitDialog()
{
    // Pretrigger counts take 0 to 400 in three characters.
    pretrigger_->SetRange(0, 400);
    pretrigger_->setMaxLength(3);
    CreateBadge();
    if (GetSetup())
        Load();
}

void PropPageRtaAutoStore::Load()
{
    RTASetup* rta = BoundRta();
    if (!rta)
        return;
    SetHeader();
    // Enable AutoStore is kept in the interval time-sync flag and Save ByTime in the
    // interval-history flag; only a stored 1 ticks either box.
    enableAutoStore_->setChecked(rta->GetIntervalTimeSync() == 1);
    ShowChecked(pretrigger_, rta->GetPretriggerCount(), "0");
    saveByTime_->setChecked(rta->GetIntervalHistoryEnabled() == 1);
    ShowRtaFileName();
    // Greying follows the loaded box.
    OnEnableAutoStore();
}

bool PropPageRtaAutoStore::Save()
{
    RTASetup* rta = BoundRta();
    if (!rta)
        return true;
    if (Edited(enableAutoStore_))
        rta->SetIntervalTimeSync(enableAutoStore_->isChecked() ? 1 : 0);
    if (Edited(pretrigger_))
        rta->SetPretriggerCount(AtoI(pretrigger_->text()));
    if (Edited(saveByTime_))
        rta->SetIntervalHistoryEnabled(saveByTime_->isChecked() ? 1 : 0);
    return true;
}

void PropPageRtaAutoStore::OnEnableAutoStore()
{
    // Without a window the controls are left untouched.
    if (!HasWindow())
        return;
    EnableAll({saveByTime_, pretriggerLabel_, pretrigger_}, enableAutoStore_->isChecked());
}

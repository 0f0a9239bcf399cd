/*
 * Edits the modem settings of the bound system block: the enable and dial-out flags, the telephone
 * number, the monitor number and the initialisation string. Load copies each value into its
 * control, converting the block's ANSI strings with platform::FromAnsi. Save writes back only the
 * controls that Edited reports as changed, converting text with platform::ToAnsi and flags to 0 or
 * 1. OnInitDialog sets the monitor number's range before Load fills it.
 */
#include "PropPageSysModem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "CharClassEdit.h"
#include "PageLayout.h"
#include "PageText.h"
#include "QtPlatform.h"
#include "RangeEdit.h"

namespace {

// Any non-zero flag ticks the box, so a stored 2 is written back as 1 if the box is saved after an
// edit.
void SetCheck(QCheckBox* box, int on)
{
    box->setChecked(on != 0);
}

// Flags are always written as exactly 0 or 1.
int Checked(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

}  // namespace

PropPageSysModem::PropPageSysModem() : SysSetupPage("Modem", "Modem")
{
    modemEnabled_ = MakeButton<QCheckBox>(this, "modemEnabled", "Enable Modem Control");
    Body()->addWidget(modemEnabled_);
    auto* dialGroup = new QGroupBox("Dial Out Mode", this);
    auto* dialColumn = new QVBoxLayout(dialGroup);
    dialOnExceedance_ = MakeButton<QCheckBox>(dialGroup, "dialOnExceedance", "Exceedance");
    dialOnAlarm_ = MakeButton<QCheckBox>(dialGroup, "dialOnAlarm", "Alarm");
    dialColumn->addWidget(dialOnExceedance_);
    dialColumn->addWidget(dialOnAlarm_);
    Body()->addWidget(dialGroup);
    // Kept for the modem the maker once sold: never offered, but its bit
    // travels back to the instrument as it came.
    makerModem_ = MakeButton<QCheckBox>(this, "makerModem", "Morvek Audio Modem");
    // Hidden and disabled, the box cannot be changed by the user, but Load still sets it from the
    // block.
    makerModem_->setVisible(false);
    makerModem_->setEnabled(false);
    Body()->addWidget(makerModem_);

    auto* grid = new QGridLayout;
    telephone_ = MakeEdit<CharClassEdit>(this, "telephone");
    // Both text fields stop at 30 characters.
    telephone_->setMaxLength(30);
    monitorNumber_ = MakeEdit<RangeEdit>(this, "monitorNumber");
    initString_ = MakeEdit<CharClassEdit>(this, "initString");
    initString_->setMaxLength(30);
    AddRow(grid, 0, "Telephone Number", telephone_);
    AddRow(grid, 1, "Monitor Number", monitorNumber_);
    AddRow(grid, 2, "Modem Initialization String", initString_);
    Body()->addLayout(grid);
    Body()->addStretch(1);
}

void PropPageSysModem::OnInitDialog()
{
    CreateSystemBitmap();
    // The field takes 0 to 255 in at most three digits, and Save checks the same range again.
    monitorNumber_->SetRange(0, 255);
    monitorNumber_->setMaxLength(3);
    if (GetSetup())
        Load();
}

void PropPageSysModem::Load()
{
    const SYSSetup* sys = BoundSys();
    if (!sys)
        return;
    SetCheck(modemEnabled_, sys->GetModemEnabled());
    SetCheck(dialOnAlarm_, sys->GetDialOnAlarm());
    SetCheck(dialOnExceedance_, sys->GetDialOnExceedance());
    SetCheck(makerModem_, sys->GetMakerModem());
    initString_->setText(platform::FromAnsi(sys->GetModemInitString()));
    ShowChecked(monitorNumber_, sys->GetMonitorNumber(), "0");
    telephone_->setText(platform::FromAnsi(sys->GetTelephoneNumber()));
}

bool PropPageSysModem::Save()
{
    SYSSetup* sys = BoundSys();
    if (!sys)
        return true;
    if (Edited(modemEnabled_))
        sys->SetModemEnabled(Checked(modemEnabled_));
    if (Edited(dialOnAlarm_))
        sys->SetDialOnAlarm(Checked(dialOnAlarm_));
    if (Edited(dialOnExceedance_))
        sys->SetDialOnExceedance(Checked(dialOnExceedance_));
    if (Edited(makerModem_))
        sys->SetMakerModem(Checked(makerModem_));
    if (Edited(initString_))
        sys->SetModemInitString(platform::ToAnsi(initString_->text()));
    if (Edited(monitorNumber_)) {
        const int number = AtoI(monitorNumber_->text());
        // A number outside 0 to 255 is stored as 0: a typed 300 saves 0, and a typed 42 saves 42.
        sys->SetMonitorNumber(number >= 0 && number <= 255 ? number : 0);
    }
    if (Edited(telephone_))
        sys->SetTelephoneNumber(platform::ToAnsi(telephone_->text()));
    return true;
}

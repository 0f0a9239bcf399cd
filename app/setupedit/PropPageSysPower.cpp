/*
 * Edits the power settings of the bound system block: the power-off mode and its time, the
 * backlight, the external power source and the LCD contrast. Load selects the mode first and calls
 * ApplyModeRule, which fills the time field and the explanation from that mode's stored time;
 * ApplyBacklightRule then enables the backlight-time row to match its box. Save writes only what
 * Edited reports as changed. The time field goes to whichever of the blank-LCD or auto-off times
 * the selected mode names. Contrast rows map to even contrast values.
 */
#include "PropPageSysPower.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>

#include "DateEdits.h"
#include "PageLayout.h"
#include "PageText.h"

namespace {

// The values match the rows of the power-off mode list, so a row index is stored directly as the
// mode.
enum PowerOffMode { kBlankLcd = 0, kAutoOff = 1, kManualOff = 2 };

// Used while no system block is bound.
constexpr int kDefaultBlankLcdTime = 4;
constexpr int kDefaultAutoOffTime = 12;

// The contrast list offers 14 even values, 54, 56 and so on up to 80; row r stands for 54 + 2r.
constexpr int kLowestContrast = 54;
constexpr int kContrastRows = 14;

// Replaces each %d in the format with the minutes: 12 turns the auto-off text into "Turn off
// instrument after 12 minutes of inactivity".
QString WithMinutes(const char* format, int minutes)
{
    return QString::fromLatin1(format).replace("%d", IntText(minutes));
}

}  // namespace

PropPageSysPower::PropPageSysPower() : SysSetupPage("Power", "Power Monitor")
{
    auto* grid = new QGridLayout;
    powerOffMode_ = MakeList(this, "powerOffMode", {"Blank LCD", "Auto Off", "Manual Off"});
    AddRow(grid, 0, "Power Off Mode", powerOffMode_);
    powerOffTime_ = MakeEdit<DayEdit>(this, "powerOffTime");
    timeLabel_ = AddRow(grid, 1, "Auto Off Time ", powerOffTime_);
    timeLabel_->setObjectName("timeLabel");
    minutesLabel_ = new QLabel("minutes", this);
    minutesLabel_->setObjectName("minutes");
    grid->addWidget(minutesLabel_, 1, 2);
    explanation_ = new QLabel(this);
    explanation_->setObjectName("explanation");
    grid->addWidget(explanation_, 2, 0, 1, 3);
    Body()->addLayout(grid);

    backlightOn_ = MakeButton<QCheckBox>(this, "backlightOn", "Turn Backlight On");
    Body()->addWidget(backlightOn_);
    auto* backlightRow = new QHBoxLayout;
    backlightBefore_ = new QLabel("Backlight Time - Turn off backlight after ", this);
    backlightTime_ = MakeEdit<DayEdit>(this, "backlightTime");
    backlightAfter_ = new QLabel("seconds of inactivity", this);
    backlightRow->addWidget(backlightBefore_);
    backlightRow->addWidget(backlightTime_);
    backlightRow->addWidget(backlightAfter_);
    Body()->addLayout(backlightRow);

    auto* lower = new QGridLayout;
    externalPower_ = MakeList(this, "externalPower", {"AC Power", "Battery"});
    contrast_ = MakeList(this, "contrast", {});
    for (int row = 0; row < kContrastRows; ++row)
        contrast_->addItem(IntText(kLowestContrast + 2 * row));
    AddRow(lower, 0, "External Power", externalPower_);
    AddRow(lower, 1, "LCD Contrast", contrast_);
    Body()->addLayout(lower);
    Body()->addStretch(1);

    connect(powerOffMode_, &QComboBox::activated, this, [this] { ApplyModeRule(); });
    connect(backlightOn_, &QCheckBox::clicked, this, [this] { ApplyBacklightRule(); });
}

void PropPageSysPower::OnInitDialog()
{
    CreateSystemBitmap();
    toolTip_.Create(this);
    // The block takes 99 as its default time: the fields offer what it
    // keeps.
    powerOffTime_->SetRange(1, 98);
    powerOffTime_->setMaxLength(2);
    backlightTime_->SetRange(0, 98);
    backlightTime_->setMaxLength(2);
    if (GetSetup())
        Load();
}

void PropPageSysPower::Load()
{
    const SYSSetup* sys = BoundSys();
    if (!sys)
        return;
    // A stored contrast of 60 selects row (60 - 54) / 2 = 3. An odd 61 also lands on row 3,
    // because of integer division.
    SetSelection(contrast_, (sys->GetLcdContrast() - kLowestContrast) / 2);
    SetSelection(powerOffMode_, sys->GetPowerOffMode());
    // ApplyModeRule runs here so that the time field shows the loaded mode's own time.
    ApplyModeRule();
    ShowChecked(backlightTime_, TwoDigitText(sys->GetBacklightTime()), "30");
    backlightOn_->setChecked(sys->GetBacklightOn() != 0);
    externalPower_->setCurrentIndex(sys->GetExternalPower() ? 1 : 0);
    ApplyBacklightRule();
}

bool PropPageSysPower::Save()
{
    SYSSetup* sys = BoundSys();
    if (!sys)
        return true;
    const int mode = powerOffMode_->currentIndex();
    if (Edited(powerOffMode_) && mode >= 0)
        sys->SetPowerOffMode(mode);
    // A mode change shows that mode's stored time: only a time the user
    // changed is written.
    if (Edited(powerOffTime_)) {
        const int minutes = AtoI(powerOffTime_->text());
        // Manual Off keeps no time, so a time typed under it is dropped. A time equal to the
        // stored one is not written again.
        if (mode == kBlankLcd && minutes != sys->GetBlankLcdTime())
            sys->SetBlankLcdTime(minutes);
        else if (mode == kAutoOff && minutes != sys->GetAutoOffTime())
            sys->SetAutoOffTime(minutes);
    }
    if (Edited(backlightOn_))
        sys->SetBacklightOn(backlightOn_->isChecked() ? 1 : 0);
    if (Edited(backlightTime_))
        sys->SetBacklightTime(AtoI(backlightTime_->text()));
    if (Edited(externalPower_))
        sys->SetExternalPower(externalPower_->currentIndex() != 0 ? 1 : 0);
    // Row 3 saves 3 * 2 + 54 = 60.
    if (const auto row = EditedRow(contrast_))
        sys->SetLcdContrast(*row * 2 + kLowestContrast);
    return true;
}

// Each mode shows its own stored time: a mode change drops what was typed.
void PropPageSysPower::ApplyModeRule()
{
    // With no block bound, the defaults of 4 minutes for Blank LCD and 12 for Auto Off are shown.
    const SYSSetup* sys = GetSetup() ? GetSetup()->GetSYSSetup() : nullptr;
    const int mode = powerOffMode_->currentIndex();
    const bool timed = mode == kBlankLcd || mode == kAutoOff;
    if (timed) {
        const bool blank = mode == kBlankLcd;
        const int minutes = blank ? (sys ? sys->GetBlankLcdTime() : kDefaultBlankLcdTime)
                                  : (sys ? sys->GetAutoOffTime() : kDefaultAutoOffTime);
        timeLabel_->setText(blank ? "Blank LCD" : "Auto Off");
        powerOffTime_->setText(TwoDigitText(minutes));
        explanation_->setText(
            blank ? WithMinutes("Blank LDC and turn off serial communications after %d minutes of inactivity", minutes)
                  : WithMinutes("Turn off instrument after %d minutes of inactivity", minutes));
    } else {
        explanation_->setText("The J57 will remain on until powered off manually");
    }
    // Manual Off hides the time row, and only the explanation stays.
    for (QWidget* w : std::initializer_list<QWidget*>{timeLabel_, powerOffTime_, minutesLabel_})
        w->setVisible(timed);
}

// The backlight time and its two labels are greyed while the backlight box is clear; their values
// are kept.
void PropPageSysPower::ApplyBacklightRule()
{
    const bool on = backlightOn_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{backlightBefore_, backlightTime_, backlightAfter_})
        w->setEnabled(on);
}

/*
 * Builds one page that edits a single condition of an RTA setup block, used for the arm, trigger
 * and end pages, each with its own table of member-function pointers. The constructor places the
 * mode and logic lists on the left and the level, time and sample edits on the right. OnInitDialog
 * sets the field ranges and calls Load once a setup is attached. Load reads each value through the
 * Fields table into the widgets, and Save writes back only the widgets the user edited. Which
 * widgets are enabled depends first on the stored triggering flag, through EnableAdvanced, and
 * then on the chosen mode, through kModeUse.
 */
#include "PropPageRtaCondition.h"

#include <iterator>

#include <QComboBox>
#include <QGridLayout>

#include "FloatEdit.h"
#include "PageLayout.h"
#include "PageText.h"
#include "RangeEdit.h"
#include "SetupRec.h"
#include "SetupValueTexts.h"

namespace {

// The three logic bits sit side by side in byte 48; each condition has its
// own pair of accessors.
const RtaConditionPage::Fields kArm = {
    &RTASetup::GetArmMode,    &RTASetup::SetArmMode,    &RTASetup::GetArmLogic,    &RTASetup::SetExceedanceTime,
    &RTASetup::GetArmLevel,   &RTASetup::SetArmLevel,   &RTASetup::GetArmTime,     &RTASetup::SetArmTime,
    &RTASetup::GetArmSamples, &RTASetup::SetArmSamples,
};
const RtaConditionPage::Fields kTrigger = {
    &RTASetup::GetTriggerMode,    &RTASetup::SetTriggerMode,    &RTASetup::GetTriggerLogic,
    &RTASetup::SetTriggerLogic,   &RTASetup::GetTriggerLevel,   &RTASetup::SetTriggerLevel,
    &RTASetup::GetTriggerTime,    &RTASetup::SetTriggerTime,    &RTASetup::GetTriggerSamples,
    &RTASetup::SetTriggerSamples,
};
const RtaConditionPage::Fields kEnd = {
    &RTASetup::GetEndMode,    &RTASetup::SetEndMode,    &RTASetup::GetEndLogic, &RTASetup::SetEndLogic,
    &RTASetup::GetEndLevel,   &RTASetup::SetEndLevel,   &RTASetup::GetEndTime,  &RTASetup::SetEndTime,
    &RTASetup::GetEndSamples, &RTASetup::SetEndSamples,
};

// Which parameters each mode uses: level, time, samples, logic.
struct ModeUse {
    bool level, time, samples, logic;
};
// Indexed by the mode list's current row. A row at or past its seven entries makes OnModeSelChange
// return without touching any enable state. Row 4, for example, enables only the logic list.
const ModeUse kModeUse[] = {
    {false, false, false, false},  // Now
    {true, true, false, false},    // L <
    {true, true, false, false},    // L =
    {true, true, false, false},    // L >
    {false, false, false, true},   // Input
    {false, true, false, false},   // Time
    {false, false, true, false},   // Count
};

// The list spaces the level comparisons of the reports' mode texts: "L<"
// shows as "L <".
std::string SpacedMode(std::string mode)
{
    // Texts of other lengths, or not starting with 'L', pass unchanged, so "Now" keeps its three
    // characters.
    if (mode.size() == 2 && mode[0] == 'L')
        mode.insert(1, 1, ' ');
    return mode;
}

}  // namespace

// fields_ is a reference, so the table passed in must outlive the page; the three subclasses pass
// the file-level constants. The caption goes to RtaSetupPage twice, the second time as Latin-1
// bytes.
RtaConditionPage::RtaConditionPage(const QString& caption, const Fields& fields)
    : RtaSetupPage(caption, caption.toLatin1().constData()), fields_(fields)
{
    auto* columns = new QHBoxLayout;
    auto* left = new QGridLayout;
    mode_ = MakeRtaList(this, "mode", CodeEntries(RTAValueTexts::TriggerModeText, SpacedMode));
    logic_ = MakeRtaList(this, "logic", {"Low", "High"});
    modeLabel_ = AddNamedRow(left, 0, "Mode", mode_, "mode");
    logicLabel_ = AddNamedRow(left, 1, "Logic", logic_, "logic");
    auto* right = new QGridLayout;
    level_ = MakeEdit<FloatEdit>(this, "level");
    time_ = MakeEdit<FloatEdit>(this, "time");
    samples_ = MakeEdit<RangeEdit>(this, "samples");
    levelLabel_ = AddNamedRow(right, 0, "Level (dB)", level_, "level");
    timeLabel_ = AddNamedRow(right, 1, "Time (s)", time_, "time");
    samplesLabel_ = AddNamedRow(right, 2, "Samples", samples_, "samples");
    columns->addLayout(left);
    columns->addLayout(right);
    Body()->addLayout(columns);
    Body()->addStretch(1);
    FollowTriggering();

    // activated fires only on a user pick, not on setCurrentIndex from Load, which is why
    // EnableAdvanced calls OnModeSelChange itself.
    connect(mode_, &QComboBox::activated, this, &RtaConditionPage::OnModeSelChange);
}

void RtaConditionPage::OnInitDialog()
{
    CreateBadge();
    // Level runs from 0.0 to 255.9 with one decimal, and time from 0 to 99.9999 with four decimals
    // in steps of 0.0025 s. These match the precisions of the "%5.1f" and "%7.4f" texts Load
    // shows.
    level_->SetRange(0.0f, 255.9f, 1);
    time_->SetRange(0.0f, 99.9999f, 4);
    time_->SetStep(0.0025f);
    CheckOnLeave(level_, Caption() + " Level");
    CheckOnLeave(time_, Caption() + " Time");
    samples_->SetRange(0, 65535);
    samples_->setMaxLength(5);
    if (GetSetup())
        Load();
}

void RtaConditionPage::Load()
{
    // With no bound block the widgets keep whatever they showed before.
    RTASetup* rta = BoundRta();
    if (!rta)
        return;
    SetHeader();
    SetSelection(mode_, (rta->*fields_.getMode)());
    // Any nonzero logic value shows as High, row 1.
    logic_->setCurrentIndex((rta->*fields_.getLogic)() ? 1 : 0);
    ShowChecked(level_, QString::asprintf("%5.1f", (rta->*fields_.getLevel)()), "0.0");
    ShowChecked(time_, QString::asprintf("%7.4f", (rta->*fields_.getTime)()), "0.0000");
    samples_->setText(IntText((rta->*fields_.getSamples)()));
    ShowRtaFileName();
    // Only a stored flag of exactly 1 counts as on; any other value disables every widget on the
    // page.
    EnableAdvanced(rta->GetTriggeringEnabled() == 1);
}

bool RtaConditionPage::Save()
{
    RTASetup* rta = BoundRta();
    // With no bound block there is nothing to write, and the result is the same true a successful
    // save returns.
    if (!rta)
        return true;
    // A failed field check returns false before any setter runs, so no value is written.
    if (!CheckFields())
        return false;
    // A mode beyond the list shows no selection and is kept; the level and
    // the time are shown rounded and written only when the user changed
    // them.
    if (const auto row = EditedRow(mode_))
        (rta->*fields_.setMode)(*row);
    if (Edited(logic_))
        (rta->*fields_.setLogic)(logic_->currentIndex() == 1 ? 1 : 0);
    if (Edited(level_))
        (rta->*fields_.setLevel)(static_cast<float>(AtoF(level_->text())));
    if (Edited(time_))
        (rta->*fields_.setTime)(static_cast<float>(AtoF(time_->text())));
    if (Edited(samples_))
        (rta->*fields_.setSamples)(AtoI(samples_->text()));
    return true;
}

void RtaConditionPage::EnableAdvanced(bool enabled)
{
    if (!HasWindow())
        return;
    // With triggering on, the mode's kModeUse row decides the four parameter groups. With it off,
    // every parameter widget is disabled along with the mode.
    EnableAll({modeLabel_, mode_}, enabled);
    if (enabled)
        OnModeSelChange();
    else
        EnableAll({timeLabel_, samplesLabel_, logicLabel_, levelLabel_, level_, time_, samples_, logic_}, false);
}

void RtaConditionPage::OnModeSelChange()
{
    const int mode = mode_->currentIndex();
    // currentIndex is -1 when no row is selected, as when Load meets a stored mode beyond the
    // list; the enables then stay as they were.
    if (mode < 0 || mode >= static_cast<int>(std::size(kModeUse)))
        return;
    const ModeUse& use = kModeUse[mode];
    EnableAll({levelLabel_, level_}, use.level);
    EnableAll({timeLabel_, time_}, use.time);
    EnableAll({samplesLabel_, samples_}, use.samples);
    EnableAll({logicLabel_, logic_}, use.logic);
}

// Each subclass binds one of the file-level accessor tables, so the fields_ reference stays valid
// for the page's life.
PropPageRtaArm::PropPageRtaArm() : RtaConditionPage("Arm", kArm) {}

PropPageRtaTrigger::PropPageRtaTrigger() : RtaConditionPage("Trigger", kTrigger) {}

PropPageRtaEnd::PropPageRtaEnd() : RtaConditionPage("End", kEnd) {}

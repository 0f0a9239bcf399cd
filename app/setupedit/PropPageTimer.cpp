/*
 * Builds and runs the timer page: four mode buttons, a run date and a stop date, and four times of
 * day on one grid. The page edits the LOG block when its type is 7 and the SSA block for any other
 * type. Load clamps the stored mode and shows every value through checked fields with fixed
 * fallbacks; it may also apply the mode rule. Save writes the mode only when a button was edited.
 * It writes each date and each time through one setter, so unedited parts keep their stored
 * values. ApplyModeRule greys the groups that the chosen mode does not use.
 */
#include "PropPageTimer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DateEdits.h"
#include "PageLayout.h"
#include "PageText.h"
#include "SetupRec.h"
#include "SetupTypes.h"

namespace {

// Indexed by timer mode, 0 to 3; the same index picks the button in modes_.
const char* const kModeTexts[] = {"Timer Off", "Block Timer", "1 / Daily", "2 / Daily"};
// Indexed like times_ (start 1, stop 1, start 2, stop 2); these give the edits their object names.
const char* const kTimeNames[] = {"start1", "stop1", "start2", "stop2"};
const char* const kTimeLabels[] = {"Start Time 1", "Stop Time 1", "Start Time 2", "Stop Time 2"};

}  // namespace

// A SetupType::kLog page gets bitmap id 234 and any other type 228. Both use the sound level meter
// header prefix and apply the mode rule on load.
PropPageTimer::PropPageTimer(int setupType)
    : PropPageTimer(setupType, setupType == SetupType::kLog ? 234 : 228, kSlmHeaderPrefix, true)
{
}

PropPageTimer::PropPageTimer(int setupType, int bitmapId, const char* headerPrefix,
                             bool modeRuleOnLoad)
    : SetupPage("Timer"),
      type_(setupType),
      bitmapId_(bitmapId),
      headerPrefix_(headerPrefix),
      modeRuleOnLoad_(modeRuleOnLoad)
{
    auto* modeGroup = new QGroupBox("Timer Mode", this);
    auto* modeColumn = new QVBoxLayout(modeGroup);
    for (int i = 0; i < 4; ++i) {
        modes_[i] = MakeButton<QRadioButton>(modeGroup, QString("mode%1").arg(i), kModeTexts[i]);
        modeColumn->addWidget(modes_[i]);
        // i is captured by value, so each button reports its own mode.
        connect(modes_[i], &QRadioButton::clicked, this, [this, i] { OnModeClicked(i); });
    }
    Body()->addWidget(modeGroup);

    auto* grid = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    QLabel* yearLabel = label("Year");
    QLabel* monthLabel = label("Month");
    QLabel* dayLabel = label("Day");
    grid->addWidget(yearLabel, 0, 1);
    grid->addWidget(monthLabel, 0, 2);
    grid->addWidget(dayLabel, 0, 3);
    QLabel* runLabel = label("Run Date");
    QLabel* stopLabel = label("Stop Date");
    // These labels and the six date edits added below are greyed together by ApplyModeRule.
    dateGroup_ = {yearLabel, monthLabel, dayLabel, runLabel, stopLabel};
    int row = 1;
    // Rows 1 and 2 hold the run and stop dates; each edit's name joins the prefix and the part,
    // for example runYear or stopDay.
    for (auto [fields, text, prefix] : {std::tuple{&run_, runLabel, "run"}, std::tuple{&stop_, stopLabel, "stop"}}) {
        fields->year = MakeEdit<YearEdit>(this, (QByteArray(prefix) + "Year").constData());
        fields->month = MakeEdit<MonthEdit>(this, (QByteArray(prefix) + "Month").constData());
        fields->day = MakeEdit<DayEdit>(this, (QByteArray(prefix) + "Day").constData());
        grid->addWidget(text, row, 0);
        grid->addWidget(fields->year, row, 1);
        grid->addWidget(fields->month, row, 2);
        grid->addWidget(fields->day, row, 3);
        dateGroup_.insert(dateGroup_.end(), {fields->year, fields->month, fields->day});
        ++row;
    }
    // Each pair gets one row of hh and mm headings, then two rows of times. Pair 0 holds times 0
    // and 1, and pair 1 holds times 2 and 3. So the headings sit on rows 3 and 6, and the times on
    // rows 4, 5, 7 and 8.
    for (int pair = 0; pair < 2; ++pair) {
        QLabel* hh = label("hh");
        QLabel* mm = label("mm");
        grid->addWidget(hh, row, 1);
        grid->addWidget(mm, row, 2);
        ++row;
        // A pair's headings and edits go into one group, so the mode rule can grey them together.
        std::vector<QWidget*>& group = pair == 0 ? firstTimes_ : secondTimes_;
        group = {hh, mm};
        for (int k = pair * 2; k < pair * 2 + 2; ++k) {
            times_[k].hour = MakeEdit<DayEdit>(this, (QByteArray(kTimeNames[k]) + "Hour").constData());
            times_[k].minute = MakeEdit<DayEdit>(this, (QByteArray(kTimeNames[k]) + "Minute").constData());
            QLabel* text = label(kTimeLabels[k]);
            grid->addWidget(text, row, 0);
            grid->addWidget(times_[k].hour, row, 1);
            grid->addWidget(times_[k].minute, row, 2);
            group.insert(group.end(), {text, times_[k].hour, times_[k].minute});
            ++row;
        }
    }
    Body()->addLayout(grid);
    Body()->addStretch(1);
}

NamedSetup* PropPageTimer::BoundBlock() const
{
    // With no setup, or before the window exists, there is no block, and Load and Save then do
    // nothing.
    if (!GetSetup() || !HasWindow())
        return nullptr;
    // Type 7 uses the LOG block; any other type gets the SSA block.
    if (type_ == 7)
        return GetSetup()->GetLOGSetup();
    return GetSetup()->GetSSASetup();
}

void PropPageTimer::OnInitDialog()
{
    CreateBitmap(bitmap_, bitmapId_);
    for (TimeFields& time : times_) {
        time.hour->SetRange(0, 23);
        time.minute->SetRange(0, 59);
        time.hour->setMaxLength(2);
        time.minute->setMaxLength(2);
    }
    for (DateFields* date : {&run_, &stop_}) {
        date->year->SetRange(1980, 2099);
        date->year->setMaxLength(4);
        date->month->setMaxLength(3);
        date->day->setMaxLength(2);
    }
    if (GetSetup())
        Load();
}

void PropPageTimer::SetHeader()
{
    // The sound analyser's timer page also says "Sound Level Meter".
    if (BoundBlock())
        Header()->setText(HeaderText(headerPrefix_));
}

void PropPageTimer::ApplyModeRule(int mode)
{
    // Mode 0 (Timer Off) greys everything. Modes 1 to 3 enable the dates and the first times, and
    // only mode 3 (2 / Daily) also enables the second times. For example, mode 2 leaves the second
    // pair grey.
    const bool dates = mode >= 1 && mode <= 3;
    const bool second = mode == 3;
    for (QWidget* w : dateGroup_)
        w->setEnabled(dates);
    for (QWidget* w : firstTimes_)
        w->setEnabled(dates);
    for (QWidget* w : secondTimes_)
        w->setEnabled(second);
}

void PropPageTimer::OnModeClicked(int mode)
{
    // The rule follows only a button that is checked after the click.
    if (modes_[mode]->isChecked())
        ApplyModeRule(mode);
}

void PropPageTimer::LoadDate(const DateFields& fields, int year, int month, int day)
{
    // A date the fields refuse shows fixed fallbacks, never what the
    // previous setup left in them; Save writes them only when edited.
    ShowChecked(fields.year, IntText(year), "2000");
    // The month goes through the month field's own setter rather than through a checked text.
    fields.month->SetMonth(month);
    ShowChecked(fields.day, TwoDigitText(day), "01");
}

void PropPageTimer::Load()
{
    NamedSetup* block = BoundBlock();
    if (!block)
        return;
    SetHeader();
    int mode = block->GetTimerMode();
    // A stored mode outside 0 to 3 shows as Timer Off; Save writes the mode only if a button is
    // edited.
    if (mode < 0 || mode > 3)
        mode = 0;
    // Ticking one button unticks the others.
    modes_[mode]->setChecked(true);
    int year = 0, month = 0, day = 0;
    block->GetRunDate(year, month, day);
    LoadDate(run_, year, month, day);
    block->GetStopDate(year, month, day);
    LoadDate(stop_, year, month, day);
    // Member pointers in the order of times_, so index k reads into times_[k].
    void (NamedSetup::*getters[])(int&, int&) const = {&NamedSetup::GetStartTime1, &NamedSetup::GetStopTime1,
                                                        &NamedSetup::GetStartTime2, &NamedSetup::GetStopTime2};
    for (int k = 0; k < 4; ++k) {
        int hour = 0, minute = 0;
        (block->*getters[k])(hour, minute);
        // Times show as two digits, with 00 for a value that the field refuses.
        ShowChecked(times_[k].hour, TwoDigitText(hour), "00");
        ShowChecked(times_[k].minute, TwoDigitText(minute), "00");
    }
    // A page made with modeRuleOnLoad false keeps its previous enabling until a mode button is
    // clicked.
    if (modeRuleOnLoad_)
        ApplyModeRule(mode);
}

bool PropPageTimer::Save()
{
    NamedSetup* block = BoundBlock();
    if (!block)
        return true;
    // If any of the four buttons was edited, the mode is rewritten from the checked button. With
    // none checked, mode 0 is written.
    if (Edited({modes_[0], modes_[1], modes_[2], modes_[3]})) {
        int mode = 0;
        for (int i = 0; i < 4; ++i) {
            if (modes_[i]->isChecked()) {
                mode = i;
                break;
            }
        }
        block->SetTimerMode(mode);
    }
    // A date or a time is written through one setter: its parts the user
    // did not edit go back as stored.
    using DateGetter = void (NamedSetup::*)(int&, int&, int&) const;
    using DateSetter = void (NamedSetup::*)(int, int, int);
    // Pairs each date's fields with its getter and setter, so the run and stop dates go through
    // the same loop.
    const struct {
        const DateFields& fields;
        DateGetter get;
        DateSetter set;
    } dates[] = {{run_, &NamedSetup::GetRunDate, &NamedSetup::SetRunDate},
                 {stop_, &NamedSetup::GetStopDate, &NamedSetup::SetStopDate}};
    for (const auto& d : dates) {
        int year = 0, month = 0, day = 0;
        (block->*d.get)(year, month, day);
        // Each entry is a field, its stored value and its typed value; v holds year, month and day
        // in entry order.
        WriteShared(block,
                    {{d.fields.year, year, AtoI(d.fields.year->text())},
                     {d.fields.month, month, d.fields.month->GetMonth()},
                     {d.fields.day, day, AtoI(d.fields.day->text())}},
                    [&](const std::vector<int>& v) { (block->*d.set)(v[0], v[1], v[2]); });
    }
    // Same order as in Load, so getters[k] and setters[k] pair with times_[k].
    void (NamedSetup::*getters[])(int&, int&) const = {&NamedSetup::GetStartTime1, &NamedSetup::GetStopTime1,
                                                        &NamedSetup::GetStartTime2, &NamedSetup::GetStopTime2};
    void (NamedSetup::*setters[])(int, int) = {&NamedSetup::SetStartTime1, &NamedSetup::SetStopTime1,
                                               &NamedSetup::SetStartTime2, &NamedSetup::SetStopTime2};
    for (int k = 0; k < 4; ++k) {
        const TimeFields& time = times_[k];
        int hour = 0, minute = 0;
        (block->*getters[k])(hour, minute);
        const auto set = setters[k];
        WriteShared(block,
                    {{time.hour, hour, AtoI(time.hour->text())}, {time.minute, minute, AtoI(time.minute->text())}},
                    [&](const std::vector<int>& v) { (block->*set)(v[0], v[1]); });
    }
    return true;
}

/*
 * Shows the instrument's clock once a second and sets it either from the computer's date and time
 * or from fields the user types in. All talk with the instrument goes through an InstrumentClock:
 * SetClock may supply one before OnInitDialog, and otherwise OnInitDialog wraps the sheet's
 * SetupDocument in a DocumentClock. OnInitDialog starts a one-second timer whose ticks reach
 * OnClockTick, which queries the clock only under its listed conditions and redraws the read-out.
 * The radios choose the source and enable or disable the fields, and the Set button sends the
 * result. The busy_ flag keeps ticks off the line while OnSetClicked talks to the instrument.
 */
#include "PropPageSysTime.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>

#include "DateEdits.h"
#include "Dispatch.h"
#include "PageLayout.h"
#include "PageText.h"
#include "Prompter.h"
#include "PropSheetSetup.h"
#include "SetupDocument.h"

namespace {

// Forwards each InstrumentClock call to the matching SetupDocument method and returns its result
// unchanged.
class DocumentClock : public InstrumentClock {
public:
    explicit DocumentClock(SetupDocument* doc) : doc_(doc) {}
    bool IsSetupViewActive() const override { return doc_->IsSetupViewActive(); }
    bool MayTalk() const override { return doc_->MayTalkToInstrument(); }
    int Get(int& year, int& month, int& day, int& hour, int& minute, int& second) const override
    {
        return doc_->GetInstrumentClock(year, month, day, hour, minute, second);
    }
    int Set(std::time_t localTime) override { return doc_->SetInstrumentClock(localTime); }
    int SetFromPC() override { return doc_->SetInstrumentClockFromPC(); }

private:
    SetupDocument* doc_;
};

// One tick a second, so the read-out can advance by one second per tick.
constexpr int kTickMs = 1000;

}  // namespace

PropPageSysTime::PropPageSysTime() : SysSetupPage("Date/Time", "J57 Internal Clock Date / Time")
{
    auto* readout = new QGridLayout;
    readout->addWidget(new QLabel("J57 Internal Date / Time:", this), 0, 0);
    date_ = new QLabel("00-000-0000", this);
    date_->setObjectName("clockDate");
    time_ = new QLabel("00:00:00", this);
    time_->setObjectName("clockTime");
    readout->addWidget(date_, 0, 1);
    readout->addWidget(time_, 0, 2);
    Body()->addLayout(readout);

    computerTime_ = MakeButton<QRadioButton>(this, "computerTime", "Use computer Date / Time to set J57 Date / Time");
    manual_ = MakeButton<QRadioButton>(this, "manualTime", "Enter Date / Time manually");
    Body()->addWidget(computerTime_);
    Body()->addWidget(manual_);

    auto* fields = new QHBoxLayout;
    auto* dateGroup = new QGroupBox("Date", this);
    auto* dateGrid = new QGridLayout(dateGroup);
    auto* timeGroup = new QGroupBox("Time", this);
    auto* timeGrid = new QGridLayout(timeGroup);
    year_ = MakeEdit<YearEdit>(dateGroup, "year");
    month_ = MakeEdit<MonthEdit>(dateGroup, "month");
    day_ = MakeEdit<DayEdit>(dateGroup, "day");
    hour_ = MakeEdit<DayEdit>(timeGroup, "hour");
    minute_ = MakeEdit<DayEdit>(timeGroup, "minute");
    second_ = MakeEdit<DayEdit>(timeGroup, "second");
    fieldGroup_ = {dateGroup, timeGroup};
    const struct {
        QGridLayout* grid;
        const char* label;
        QWidget* field;
    } columns[] = {
        {dateGrid, "Year", year_}, {dateGrid, "Month", month_}, {dateGrid, "Day", day_},
        {timeGrid, "hh", hour_},   {timeGrid, "mm", minute_},   {timeGrid, "ss", second_},
    };
    // The column count restarts at 3, so the time fields sit in columns 0 to 2 of their own grid,
    // just as the date fields do in theirs.
    int column = 0;
    for (const auto& c : columns) {
        if (column == 3)
            column = 0;
        auto* label = new QLabel(QString::fromLatin1(c.label), c.field->parentWidget());
        c.grid->addWidget(label, 0, column);
        c.grid->addWidget(c.field, 1, column++);
        // Each label joins fieldGroup_ with its field, so EnableFields greys the labels, the
        // fields and both groups together.
        fieldGroup_.insert(fieldGroup_.end(), {label, c.field});
    }
    fields->addWidget(dateGroup);
    fields->addWidget(timeGroup);
    Body()->addLayout(fields);

    set_ = new CMappedBitmapButton("Set", this);
    set_->setObjectName("set");
    Body()->addWidget(set_, 0, Qt::AlignLeft);
    Body()->addStretch(1);

    connect(computerTime_, &QRadioButton::clicked, this, [this] { OnComputerTimeClicked(); });
    connect(manual_, &QRadioButton::clicked, this, [this] { OnManualClicked(); });
    connect(set_, &QPushButton::clicked, this, [this] { OnSetClicked(); });
}

PropPageSysTime::~PropPageSysTime()
{
    // startTimer returns 0 on failure, so a zero id means there is no timer to kill.
    if (timerId_)
        killTimer(timerId_);
}

void PropPageSysTime::SetClock(std::unique_ptr<InstrumentClock> clock)
{
    clock_ = std::move(clock);
}

void PropPageSysTime::OnInitDialog()
{
    // A clock given through SetClock before this point is kept. Without a sheet or a document,
    // clock_ stays empty and the page never talks to the instrument.
    if (!clock_) {
        const PropSheetSetup* sheet = GetSheet();
        if (SetupDocument* doc = sheet ? sheet->GetDocument() : nullptr)
            clock_ = std::make_unique<DocumentClock>(doc);
    }
    CreateSystemBitmap();
    toolTip_.Create(this);
    // The year takes 1980 to 2099 in four digits, and the day and time fields are limited to their
    // calendar ranges below.
    year_->SetRange(1980, 2099);
    year_->setMaxLength(4);
    month_->setMaxLength(3);
    day_->SetRange(1, 31);
    hour_->SetRange(0, 23);
    minute_->SetRange(0, 59);
    second_->SetRange(0, 59);
    for (DayEdit* edit : {day_, hour_, minute_, second_})
        edit->setMaxLength(2);
    set_->AutoLoadMapped(176, 207, 206, 205);
    timerId_ = startTimer(kTickMs);
    // Without a timer the read-out cannot update, so the page reports it and skips Load.
    if (timerId_ == 0) {
        platform::AppPrompter().Message("Can't display system time", platform::Icon::Error, platform::Buttons::Ok,
                                        "Timer Error");
        return;
    }
    if (GetSetup())
        Load();
}

void PropPageSysTime::Load()
{
    // Each load starts with the computer-time source and the typed fields greyed.
    computerTime_->setChecked(true);
    OnComputerTimeClicked();
}

void PropPageSysTime::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timerId_) {
        // The tick is the program's own: inside another conversation's wait
        // its question is kept off the line.
        platform::BackgroundDispatch background;
        OnClockTick();
    } else
        SysSetupPage::timerEvent(event);
}

// At most one clock query a second reaches the instrument, and only while
// the user looks at this page in the Setup view.
void PropPageSysTime::OnClockTick()
{
    const PropSheetSetup* sheet = GetSheet();
    if (!sheet || sheet->currentWidget() != this || window()->isMinimized() || !clock_ ||
        !clock_->IsSetupViewActive() || busy_ || !clock_->MayTalk())
        return;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int result = clock_->Get(year, month, day, hour, minute, second);
    // Losing the connection blanks the read-out and sets lastSecond_ and lastDay_ to -1, so the
    // first reading after reconnection redraws both the time and the date.
    if (result == kNotConnected) {
        date_->clear();
        time_->clear();
        lastSecond_ = -1;
        lastDay_ = -1;
        return;
    }
    // A question that failed, or that another command's conversation kept
    // off the line, read no time: the read-out keeps what it shows, and the
    // next tick asks again.
    if (result != 0)
        return;
    // The time is redrawn only when the second has changed, and the date only when the day has
    // changed as well. Going from 23:59:59 on day 4 to 00:00:00 on day 5 changes both lines.
    if (second != lastSecond_) {
        time_->setText(QString::asprintf("%02d:%02d:%02d", hour, minute, second));
        if (day != lastDay_) {
            QString name;
            // GetMonthText takes a zero-based month, so month 3 from the instrument asks for index
            // 2.
            month_->GetMonthText(month - 1, name);
            date_->setText(QString::asprintf("%04d ", year) + name + QString::asprintf(" %02d", day));
        }
    }
    lastSecond_ = second;
    lastDay_ = day;
}

void PropPageSysTime::EnableFields(bool on)
{
    for (QWidget* w : fieldGroup_)
        w->setEnabled(on);
}

void PropPageSysTime::OnComputerTimeClicked()
{
    if (!computerTime_->isChecked())
        return;
    set_->LoadMappedBitmaps(177, 179, 178, 180);
    // The instrument will take the computer's time, so the typed fields are greyed.
    EnableFields(false);
}

void PropPageSysTime::OnManualClicked()
{
    if (!manual_->isChecked())
        return;
    set_->LoadMappedBitmaps(176, 207, 206, 205);
    EnableFields(true);
    // Choosing manual entry fills the fields with the computer's current date and time as a
    // starting point.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    ShowChecked(year_, date.year(), "1998");
    month_->SetMonth(date.month());
    day_->setText(IntText(date.day()));
    ShowChecked(hour_, TwoDigitText(time.hour()), "00");
    ShowChecked(minute_, TwoDigitText(time.minute()), "00");
    ShowChecked(second_, TwoDigitText(time.second()), "00");
}

// The instrument's answer is not reported: the read-out shows what took.
// Day and month are not checked against each other: mktime carries a 31st
// of February into March.
void PropPageSysTime::OnSetClicked()
{
    // A press that reaches Set while another conversation waits on the line
    // (an assistive technology's, a mnemonic's delivered late) sets nothing
    // and tells nothing: a message would hold that conversation up.
    if (clock_ && !clock_->MayTalk())
        return;
    // A date or time the user is still in is sent as leaving it gives it.
    CorrectFieldsAsLeft();
    // busy_ makes OnClockTick skip its query while the set is in progress.
    busy_ = true;
    if (clock_ && manual_->isChecked()) {
        std::tm tm{};
        // tm counts years from 1900 and months from 0: the year 2024 and month 3 become tm_year
        // 124 and tm_mon 2.
        tm.tm_year = AtoI(year_->text()) - 1900;
        tm.tm_mon = month_->GetMonth() - 1;
        tm.tm_mday = AtoI(day_->text());
        tm.tm_hour = AtoI(hour_->text());
        tm.tm_min = AtoI(minute_->text());
        tm.tm_sec = AtoI(second_->text());
        // -1 lets mktime decide whether daylight saving applies to the typed local time.
        tm.tm_isdst = -1;
        clock_->Set(std::mktime(&tm));
    } else if (clock_ && computerTime_->isChecked()) {
        // Setting from the computer leaves it to the document to read the computer's clock; none
        // of the typed fields is read.
        clock_->SetFromPC();
    }
    busy_ = false;
}

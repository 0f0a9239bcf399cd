/*
 * Builds and runs one time-history page for one of three setup blocks. The variant's type chooses
 * which block is bound, which grid rows and extra items appear, and whether the other-level list
 * and the wind items exist. The constructor builds every widget and files each one in basic_,
 * advanced_, items_ or wind_. Load copies the bound block into them, and Save writes back only
 * what was edited, each checkbox through the byte offset and bit mask recorded beside it. The
 * loading_ flag keeps the list handlers quiet during Load, which ends by applying the enable rules
 * once; the period's minimum and step follow the LAFTM5 box and the period unit.
 */
#include "ThSetupPage.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "PageLayout.h"
#include "PageText.h"
#include "Prompter.h"
#include "RangeEdit.h"
#include "SetupRec.h"

namespace {

constexpr int kLevelA = 182;  // the level items of A; C and Flat follow two bytes apart
constexpr int kLiveA = 183;   // the live items and the extra quantities of A; likewise
constexpr int kWindVersion = 5;

struct GridRow {
    const char* label;
    int offset;  // kLevelA or kLiveA
    int mask;
};

// Each row's A box uses the row's offset, its C box adds 2 and its Flat box adds 4. For example,
// Leq is bit 0x80 of bytes 182, 184 and 186.
const GridRow kFullGrid[] = {
    {"Leq", kLevelA, 0x80},      {"Peak", kLevelA, 0x40},     {"Slow Max", kLevelA, 0x20},
    {"Fast Max", kLevelA, 0x10}, {"Impl Max", kLevelA, 0x08}, {"Slow Min", kLevelA, 0x04},
    {"Fast Min", kLevelA, 0x02}, {"Impl Min", kLevelA, 0x01}, {"Slow Live", kLiveA, 0x80},
    {"Fast Live", kLiveA, 0x40}, {"Impl Live", kLiveA, 0x20},
};

// The ZU-Reru page keeps its Leq items apart from the grid and offers no
// Peak or Min items.
const GridRow kTalGrid[] = {
    {"Slow Max", kLevelA, 0x20}, {"Fast Max", kLevelA, 0x10}, {"Impl Max", kLevelA, 0x08},
    {"Slow Live", kLiveA, 0x80}, {"Fast Live", kLiveA, 0x40}, {"Impl Live", kLiveA, 0x20},
};

const char* const kColumns[] = {"A", "C", "Flat"};

struct ExtraItem {
    const char* text;
    int offset;
    int mask;
};

// Each extra item is a single bit outside the grid. Every list, including kTalExtras, holds LAFTM5
// at 183/0x04, so every variant gets an LAFTM5 box.
const ExtraItem kSsaExtras[] = {{"RTA Leq", 187, 0x02},     {"RTA Live", 187, 0x01},  {"LAFTM5", 183, 0x04},
                                {"Batt. Volts", 185, 0x04}, {"Ext. Volts", 185, 0x02}, {"Temp", 185, 0x01}};
const ExtraItem kLogExtras[] = {
    {"LAFTM5", 183, 0x04}, {"Batt. Volts", 185, 0x04}, {"Ext. Volts", 185, 0x02}, {"Temp", 185, 0x01}};
const ExtraItem kTalExtras[] = {
    {"LAFTM5", 183, 0x04}, {"LAIeq", 187, 0x04}, {"LAeq", 182, 0x80}, {"LCeq", 184, 0x80}, {"LFeq", 186, 0x80}};
// These are not filed in items_: Load and Save touch them only when the block's version is at
// least kWindVersion.
const ExtraItem kWindItems[] = {{"Wind Spd", 183, 0x02}, {"Wind Dir", 183, 0x01}};

// Row indexes of the period-unit list built in the constructor.
constexpr int kUnit32nd = 0;
constexpr int kUnitSecond = 1;

}  // namespace

ThSetupPage::ThSetupPage(const Variant& variant) : SetupPage("Time History"), variant_(variant)
{
    Header()->setText(QString::fromLatin1(variant.dialogHeader));
    enabled_ = MakeButton<QCheckBox>(this, "thEnabled", "Enable Time History");
    Body()->addWidget(enabled_);

    auto* grid = new QGridLayout;
    period_ = MakeEdit<RangeEdit>(this, "period");
    unit_ = MakeList(this, "periodUnit", {"1/32 second", "1 second", "10 seconds", "60 seconds"});
    resolution_ = MakeList(this, "resolution", {"0.1 dB", "1.0 dB"});
    int row = 0;
    // The three controls go in first; each AddRow result joins them, so that the whole row greys
    // with the enable box.
    basic_ = {period_, unit_, resolution_};
    basic_.push_back(AddRow(grid, row, "Period", period_));
    auto* units = new QLabel("units", this);
    grid->addWidget(units, row++, 2);
    basic_.push_back(units);
    basic_.push_back(AddRow(grid, row++, "Period Unit", unit_));
    basic_.push_back(AddRow(grid, row++, "Resolution", resolution_));
    // Only the logging page has the other-level list. Elsewhere otherLevel_ stays null, which
    // Load, OnSelchangeOtherLevel and Save each test.
    if (IsLog()) {
        otherLevel_ = MakeList(this, "otherLevel", {"None", "Peak-II", "Peak-I", "Lmax", "Advanced"});
        basic_.push_back(otherLevel_);
        basic_.push_back(AddRow(grid, row++, "Other Level", otherLevel_));
        connect(otherLevel_, &QComboBox::currentIndexChanged, this, &ThSetupPage::OnSelchangeOtherLevel);
    }
    Body()->addLayout(grid);

    group_ = new QGroupBox("Advanced Time History", this);
    advanced_.push_back(group_);
    // BuildGrid must run first: it gives the group the vertical layout that BuildOtherItems casts
    // and appends its row to.
    BuildGrid(group_);
    BuildOtherItems(group_);
    Body()->addWidget(group_);
    Body()->addStretch(1);

    connect(enabled_, &QCheckBox::clicked, this, &ThSetupPage::OnEnableTimeHistory);
    // laftm5_ is set by BuildOtherItems, and every extras list contains LAFTM5, so it is non-null
    // here.
    connect(laftm5_, &QCheckBox::clicked, this, &ThSetupPage::OnLaftm5);
    connect(unit_, &QComboBox::currentIndexChanged, this, &ThSetupPage::OnSelchangePeriodUnit);
    // Only the sound analyser's extras hold the RTA boxes; on the other pages both stay null.
    if (rtaLeq_) {
        connect(rtaLeq_, &QCheckBox::clicked, this, [this] { OnRtaClicked(rtaLeq_, rtaLive_); });
        connect(rtaLive_, &QCheckBox::clicked, this, [this] { OnRtaClicked(rtaLive_, rtaLeq_); });
    }
}

// Records the box with its offset and mask for Load and Save, and puts it under the advanced
// enable rule.
QCheckBox* ThSetupPage::AddItem(QWidget* parent, const char* text, int offset, int mask)
{
    auto* box = MakeButton<QCheckBox>(parent, text, text);
    items_.push_back({box, offset, mask});
    advanced_.push_back(box);
    return box;
}

void ThSetupPage::BuildGrid(QGroupBox* group)
{
    auto* layout = new QGridLayout;
    const GridRow* rows = IsTal() ? kTalGrid : kFullGrid;
    const int rowCount = IsTal() ? std::size(kTalGrid) : std::size(kFullGrid);
    const char* const columnLabels[] = {"A Wt", "C Wt", "Flat Wt"};
    for (int column = 0; column < 3; ++column) {
        auto* label = new QLabel(QString::fromLatin1(columnLabels[column]), group);
        layout->addWidget(label, 0, column + 1);
        advanced_.push_back(label);
    }
    for (int r = 0; r < rowCount; ++r) {
        const char* text = IsLog() && r == 0 ? "Leq/TWA" : rows[r].label;
        auto* label = new QLabel(QString::fromLatin1(text), group);
        layout->addWidget(label, r + 1, 0);
        advanced_.push_back(label);
        for (int column = 0; column < 3; ++column) {
            // The grid boxes carry no text; their names say column and row.
            const QByteArray name = QByteArray(kColumns[column]) + ' ' + rows[r].label;
            // For example, the C box of the "Fast Live" row gets offset 183 + 2 = 185 and mask
            // 0x40.
            QCheckBox* box = AddItem(group, name.constData(), rows[r].offset + 2 * column, rows[r].mask);
            box->setText(QString());
            layout->addWidget(box, r + 1, column + 1);
        }
    }
    auto* column = new QVBoxLayout(group);
    column->addLayout(layout);
}

void ThSetupPage::BuildOtherItems(QGroupBox* group)
{
    auto* row = new QGridLayout;
    // Sound analyser first, then logging; any other variant takes the ZU-Reru list.
    const ExtraItem* extras = IsSsa() ? kSsaExtras : IsLog() ? kLogExtras : kTalExtras;
    const int count = IsSsa() ? std::size(kSsaExtras) : IsLog() ? std::size(kLogExtras) : std::size(kTalExtras);
    int cell = 0;
    for (int i = 0; i < count; ++i) {
        QCheckBox* box = AddItem(group, extras[i].text, extras[i].offset, extras[i].mask);
        // Three items to a row: cell 4 lands in row 1, column 1.
        row->addWidget(box, cell / 3, cell % 3);
        ++cell;
        if (QByteArray(extras[i].text) == "LAFTM5")
            laftm5_ = box;
        else if (QByteArray(extras[i].text) == "RTA Leq")
            rtaLeq_ = box;
        else if (QByteArray(extras[i].text) == "RTA Live")
            rtaLive_ = box;
    }
    if (!IsTal()) {
        for (const ExtraItem& item : kWindItems) {
            auto* box = MakeButton<QCheckBox>(group, item.text, item.text);
            wind_.push_back(box);
            row->addWidget(box, cell / 3, cell % 3);
            ++cell;
        }
    }
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
}

// Returns null while nothing is bound or no window exists; Load and Save then do nothing.
MeasurementSetup* ThSetupPage::Bound() const
{
    if (!GetSetup() || !HasWindow())
        return nullptr;
    if (IsSsa())
        return GetSetup()->GetSSASetup();
    if (IsLog())
        return GetSetup()->GetLOGSetup();
    return GetSetup()->GetTALSetup();
}

void ThSetupPage::OnInitDialog()
{
    CreateBitmap(bitmap_, variant_.bitmapId);
    if (!IsTal())
        toolTip_.Create(this);
    // This is only the starting range; Load narrows it through ApplyPeriodLimits once the LAFTM5
    // state is known.
    period_->SetRange(0, 255);
    period_->setMaxLength(3);
    if (GetSetup())
        Load();
}

void ThSetupPage::SetHeader()
{
    if (Bound())
        Header()->setText(HeaderText(variant_.headerPrefix));
}

// With LAFTM5, the 1/32-second unit gives 160 (160/32 = 5 s) and the 1-second unit gives 5. The
// 10- and 60-second units give 1, since any count of them is already a multiple of 5 s. Without
// LAFTM5, the analyser's 1/32 unit gives 4 (an eighth of a second).
int ThSetupPage::UnitStep(bool laftm5) const
{
    const int unit = unit_->currentIndex();
    if (laftm5)
        return unit == kUnit32nd ? 160 : unit == kUnitSecond ? 5 : 1;
    // Only the sound analyser samples in whole eighths of a second.
    return unit == kUnit32nd && IsSsa() ? 4 : 1;
}

void ThSetupPage::ApplyPeriodLimits()
{
    const bool laftm5 = laftm5_->isChecked();
    period_->SetRange(laftm5 ? 1 : 0, 255);
    period_->SetStep(UnitStep(laftm5));
}

void ThSetupPage::Load()
{
    MeasurementSetup* setup = Bound();
    if (!setup)
        return;
    // Keeps the list handlers from acting on the selections set below.
    loading_ = true;
    // The ZU-Reru page leaves version_ at 0; it has no wind boxes.
    if (!IsTal())
        version_ = setup->GetVersion();
    SetHeader();
    enabled_->setChecked(setup->GetTimeHistoryEnabled() != 0);
    SetSelection(unit_, setup->GetTimeHistoryPeriodUnit());
    if (otherLevel_)
        SetSelection(otherLevel_, setup->GetOtherLevel());
    resolution_->setCurrentIndex(setup->GetThResolution() ? 1 : 0);
    for (const ItemBox& item : items_)
        item.box->setChecked(setup->IsFlagSet(item.offset, item.mask));
    if (version_ >= kWindVersion)
        for (size_t i = 0; i < wind_.size(); ++i)
            wind_[i]->setChecked(setup->IsFlagSet(kWindItems[i].offset, kWindItems[i].mask));
    // The stored period is shown as it stands, whatever the limits.
    ApplyPeriodLimits();
    period_->setText(IntText(setup->GetTimeHistoryPeriod()));
    loading_ = false;
    // Called after loading_ is cleared, so that the logging page's other-level rule runs too.
    OnEnableTimeHistory();
}

void ThSetupPage::OnEnableTimeHistory()
{
    const bool on = enabled_->isChecked();
    for (QWidget* w : basic_)
        w->setEnabled(on);
    if (IsLog())
        OnSelchangeOtherLevel();
    else
        EnableAdvancedItems(on);
}

// The logging page records the advanced items only with the other level
// "Advanced".
void ThSetupPage::OnSelchangeOtherLevel()
{
    if (loading_ || !otherLevel_)
        return;
    // Index 4 is "Advanced" in the list built in the constructor.
    EnableAdvancedItems(enabled_->isChecked() && otherLevel_->currentIndex() == 4);
}

void ThSetupPage::EnableAdvancedItems(bool on)
{
    for (QWidget* w : advanced_)
        w->setEnabled(on);
    for (QCheckBox* box : wind_) {
        // Below format 5 the wind boxes are hidden, not just greyed.
        box->setVisible(version_ >= kWindVersion);
        box->setEnabled(on);
    }
}

// LAFTM5 is the 5-second Leq: the sampling period must then be a whole
// multiple of 5 seconds.
void ThSetupPage::OnLaftm5()
{
    if (!laftm5_->isChecked()) {
        ApplyPeriodLimits();
        return;
    }
    period_->SetRange(1, 255);
    int p = AtoI(period_->text());
    const int s = UnitStep(true);
    // A period of 0 does not count as a multiple here, because the minimum is now 1.
    if (p != 0 && p % s == 0) {
        period_->SetStep(s);
        return;
    }
    const platform::Answer answer = platform::AppPrompter().Message(
        "LAFTM5 requires that the sampling rate be a multiple of 5 seconds.\n"
        "Click OK to automatically adjust the Period.\n"
        "Click Cancel to deselect the LAFTM5 checkbox.",
        platform::Icon::Warning, platform::Buttons::OkCancel);
    if (answer != platform::IDOK) {
        laftm5_->setChecked(false);
        ApplyPeriodLimits();
        return;
    }
    // Rounds to the nearest multiple. With s = 5, p = 7 leaves r = 2, below 2.5, so p becomes 5; p
    // = 8 leaves r = 3, so p becomes 10. With s = 160, r = 80 rounds up.
    const int r = p % s;
    if (static_cast<double>(r) < s / 2.0)
        p -= r;
    else
        p += s - r;
    // An empty or zero field stays 0 after rounding and is raised to one step.
    if (p == 0)
        p = s;
    // Rounding up may pass what the one-byte field holds (240 and more of
    // 1/32 second make 320): take the largest multiple that fits.
    while (p > 255)
        p -= s;
    period_->SetStep(s);
    period_->setText(IntText(p));
}

void ThSetupPage::OnSelchangePeriodUnit()
{
    if (loading_)
        return;
    // currentIndex already holds the newly picked unit, so the step below is that unit's step.
    const int p = AtoI(period_->text());
    const int step = UnitStep(laftm5_->isChecked());
    ApplyPeriodLimits();
    // The adjusted period is one the field takes: never below its minimum.
    const int fallback = std::max<int>(step == 1 ? p : step, static_cast<int>(period_->GetMinimum()));
    // Text that fits the new limits is left unchanged.
    if (period_->IsValid(period_->text()))
        return;
    platform::AppPrompter().Message(
        QString("Invalid value in Period field; adjusting it to %1").arg(fallback).toStdString(),
        platform::Icon::Warning, platform::Buttons::Ok);
    period_->setText(IntText(fallback));
}

void ThSetupPage::OnRtaClicked(QCheckBox* clicked, QCheckBox* other)
{
    // Checking one RTA box clears the other; clearing one leaves the other as it is.
    if (clicked->isChecked() && other->isChecked())
        other->setChecked(false);
}

bool ThSetupPage::Save()
{
    MeasurementSetup* setup = Bound();
    // An unbound page has nothing to store and does not stop the save.
    if (!setup)
        return true;
    // What the user changed is stored, greyed or not, valid for the limits
    // or not; a stored code outside a list stays until a row is picked.
    if (Edited(enabled_))
        setup->SetTimeHistoryEnabled(enabled_->isChecked() ? 1 : 0);
    if (Edited(period_))
        setup->SetTimeHistoryPeriod(AtoI(period_->text()));
    if (const auto row = EditedRow(unit_))
        setup->SetTimeHistoryPeriodUnit(*row);
    if (otherLevel_) {
        if (const auto row = EditedRow(otherLevel_))
            setup->SetOtherLevel(*row);
    } else if (AnyEdited()) {
        // Pages without the list record the advanced items: the level goes
        // with a time history the user set up here.
        setup->SetOtherLevelAdvanced();
    }
    if (Edited(resolution_))
        setup->SetThResolution(resolution_->currentIndex() == 1 ? 1 : 0);
    // Wind items are stored only for blocks of format 5 or later, matching Load.
    if (version_ >= kWindVersion)
        for (size_t i = 0; i < wind_.size(); ++i)
            if (Edited(wind_[i]))
                setup->SetThItem(kWindItems[i].offset, kWindItems[i].mask, wind_[i]->isChecked() ? 1 : 0);
    for (const ItemBox& item : items_)
        if (Edited(item.box))
            setup->SetThItem(item.offset, item.mask, item.box->isChecked() ? 1 : 0);
    // Always true: this page never refuses a save.
    return true;
}

/*
 * Edits calibration settings of the system block: the transducer type, random incidence
 * correction, an automatic calibration check with its time, the calibrator level and serial, and a
 * linear engineering unit scale factor and label. It also edits a noise floor that lives in the
 * setup itself. A microphone pick only fills the noise floor field, the transducer list enables
 * that pick, and the auto-check box enables its time and option. Save first checks the fields and
 * then writes only the edited ones, pairing fields whose setter takes two values.
 */
#include "PropPageSysCalib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "CharClassEdit.h"
#include "EngFloatEdit.h"
#include "EngineeringText.h"
#include "FloatEdit.h"
#include "PageLayout.h"
#include "PageText.h"
#include "PropSheetSetup.h"
#include "QtPlatform.h"
#include "RangeEdit.h"

namespace {

// Microphone types with their noise floor in dB: a pick only fills the
// noise floor field, the list itself is stored nowhere.
const char* const kMics[] = {
    "- Select Mic -", "K110 / 30.00", "K210 / 30.00", "K120 / 31.00", "K220 / 31.00", "K130 / 20.00",
    "K230 / 20.00",   "K131 / 15.00", "K141 / 15.00", "K231 / 15.00", "K150 / 18.00", "K250 / 18.00",
    "K160 / 15.00",   "K260 / 15.00", "K170 / 10.00", "K180 / 10.00",
};

// Rows offered by the editable units list; its editor accepts at most four characters, and Save
// also cuts the text to four.
const char* const kUnits[] = {"", "V", "Pa", "m", "m/s", "m/s2", "g", "inch", "\"/s", "\"/s2", "Unit"};

QString Fixed2(double value)
{
    // Two decimals, matching the two-decimal ranges of the calibrator level and noise floor
    // fields.
    return QString::number(value, 'f', 2);
}

// The scale factor in engineering form with seven significant digits: the
// factor is stored to a 256th of a dB, and a text read back from the field
// gives the same stored value ("94.40609u" for 80.5 dB). At most nine
// characters, so the field's ten take it whole.
QString EuFactorText(double factor)
{
    // Zero, negative and NaN factors all show as "1"; the negated comparison is what catches NaN.
    if (!(factor > 0.0))
        return QString("1");
    struct Scale {
        double below;
        double factor;
        const char* letter;
    };
    // The first scale whose bound exceeds the factor wins. 2500 is not below 1e3 but is below 1e6,
    // so it becomes 2.5 with "k". Factors of 1e6 and more keep the "M" default set above.
    const Scale scales[] = {{1e-3, 1e6, "u"}, {1.0, 1e3, "m"}, {1e3, 1.0, ""}, {1e6, 1e-3, "k"}};
    double scaled = factor * 1e-6;
    const char* letter = "M";
    for (const Scale& sc : scales) {
        if (factor < sc.below) {
            scaled = factor * sc.factor;
            letter = sc.letter;
            break;
        }
    }
    // The digits before the point set the decimals so that seven significant digits show. For
    // example 2.5 gets six decimals, "2.500000".
    const int whole = scaled >= 100.0 ? 3 : scaled >= 10.0 ? 2 : 1;
    QString text = QString::number(scaled, 'f', 7 - whole);
    // Trailing zeros and then a bare point are removed while a point remains: "2.500000" becomes
    // "2.5", and "100.0000" becomes "100" and stops there.
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text + QString::fromLatin1(letter);
}

}  // namespace

PropPageSysCalib::PropPageSysCalib() : SysSetupPage("Calib", "Calibration")
{
    auto* transducerGroup = new QGroupBox("Transducer", this);
    auto* grid = new QGridLayout(transducerGroup);
    transducer_ = MakeList(transducerGroup, "transducer", {"Condensor", "Electret", "Direct"});
    mic_ = new QComboBox(transducerGroup);
    mic_->setObjectName("micFloor");
    // Row 0 is a prompt; each other row ends in the five-character floor that OnMicChanged copies.
    for (const char* row : kMics)
        mic_->addItem(QString::fromLatin1(row));
    noiseFloor_ = MakeEdit<FloatEdit>(transducerGroup, "noiseFloor");
    AddRow(grid, 0, "Transducer", transducer_);
    AddRow(grid, 1, "Mic-based Floor", mic_);
    AddRow(grid, 2, "NoiseFloor", noiseFloor_, "dB");
    Body()->addWidget(transducerGroup);

    randomIncidence_ = MakeButton<QCheckBox>(this, "randomIncidence", "Random Incidence Correction");
    Body()->addWidget(randomIncidence_);

    auto* checkGroup = new QGroupBox("Auto Calibration Check", this);
    auto* checkGrid = new QGridLayout(checkGroup);
    autoCheck_ = MakeButton<QCheckBox>(checkGroup, "autoCheck", "Enable");
    noiseFloorCheck_ = MakeButton<QCheckBox>(checkGroup, "noiseFloorCheck", "Check Noise Floor");
    hour_ = MakeEdit<RangeEdit>(checkGroup, "checkHour");
    minute_ = MakeEdit<RangeEdit>(checkGroup, "checkMinute");
    checkGrid->addWidget(autoCheck_, 0, 0);
    checkGrid->addWidget(noiseFloorCheck_, 0, 1);
    AddRow(checkGrid, 1, "Time", hour_);
    checkGrid->addWidget(minute_, 1, 2);
    Body()->addWidget(checkGroup);

    auto* calibratorGroup = new QGroupBox("Calibrator", this);
    auto* calGrid = new QGridLayout(calibratorGroup);
    calibratorLevel_ = MakeEdit<FloatEdit>(calibratorGroup, "calibratorLevel");
    calibratorSerial_ = MakeEdit<CharClassEdit>(calibratorGroup, "calibratorSerial");
    AddRow(calGrid, 0, "Calibrator Level", calibratorLevel_, "dB");
    AddRow(calGrid, 1, "Calibrator Serial Number", calibratorSerial_);
    Body()->addWidget(calibratorGroup);

    auto* euGroup = new QGroupBox("Linear Engineering Units (FFT)", this);
    auto* euGrid = new QGridLayout(euGroup);
    scaleFactor_ = MakeEdit<EngFloatEdit>(euGroup, "scaleFactor");
    unitsLabel_ = new QComboBox(euGroup);
    unitsLabel_->setObjectName("unitsLabel");
    unitsLabel_->setLineEdit(new CharClassEdit(unitsLabel_));
    for (const char* unit : kUnits)
        unitsLabel_->addItem(QString::fromLatin1(unit));
    unitsLabel_->lineEdit()->setMaxLength(4);
    AddRow(euGrid, 0, "Scale Factor", scaleFactor_, "Volts/Unit");
    AddRow(euGrid, 1, "Units Label", unitsLabel_);
    Body()->addWidget(euGroup);
    Body()->addStretch(1);

    // currentIndexChanged also fires when code changes the row, so a transducer set by Load
    // updates the mic list's enable as well.
    connect(transducer_, &QComboBox::currentIndexChanged, this, [this] { OnTransducerChanged(); });
    // activated fires only on user picks, so OnMicChanged's reset to row 0 does not call it again.
    connect(mic_, &QComboBox::activated, this, [this](int row) { OnMicChanged(row); });
    connect(autoCheck_, &QCheckBox::clicked, this, [this] { OnEnableClicked(); });
}

void PropPageSysCalib::OnInitDialog()
{
    CreateSystemBitmap();
    toolTip_.Create(this);
    // Checked by default until Load replaces it from the block.
    randomIncidence_->setChecked(true);
    hour_->SetRange(0, 23);
    hour_->setMaxLength(2);
    minute_->SetRange(0, 59);
    minute_->setMaxLength(2);
    calibratorLevel_->SetRange(0.0f, 200.0f, 2);
    calibratorLevel_->setMaxLength(6);
    toolTip_.AddWindowTool(calibratorLevel_, "Typically 94 dB or 114 dB");
    noiseFloor_->SetRange(0.0f, 50.0f, 2);
    noiseFloor_->setMaxLength(5);
    toolTip_.AddWindowTool(noiseFloor_, "Typically 10 dB to 31 dB - min:0.0, max 50.0");
    // Range 1e-6 to 1e6 with up to nine digits; the ten-character limit takes EuFactorText's
    // longest text.
    scaleFactor_->SetRange(1e-6f, 1e6f, 9);
    scaleFactor_->setMaxLength(10);
    CheckOnLeave(noiseFloor_, "NoiseFloor");
    CheckOnLeave(calibratorLevel_, "Calibrator Level");
    // Deleting a point can take the factor out of its range ("1.0M" to
    // "10M"), and 0 is no factor the setter stores.
    CheckOnLeave(scaleFactor_, [this]() -> std::optional<std::string> {
        QString factor = scaleFactor_->text();
        if (scaleFactor_->IsValid(factor))
            return std::nullopt;
        return "Please enter a Scale Factor between 1u and 1M.";
    });
    // The mic list always starts on its prompt row.
    mic_->setCurrentIndex(0);
    calibratorSerial_->setMaxLength(8);
    if (GetSetup())
        Load();
}

void PropPageSysCalib::Load()
{
    const SYSSetup* sys = BoundSys();
    if (!sys)
        return;
    randomIncidence_->setChecked(sys->GetRandomIncidence() != 0);
    noiseFloorCheck_->setChecked(sys->IsNoiseFloorCheck() != 0);
    autoCheck_->setChecked(sys->IsAutoCalCheck() != 0);
    ShowChecked(hour_, TwoDigitText(sys->GetAutoCalHour()), "00");
    ShowChecked(minute_, TwoDigitText(sys->GetAutoCalMinute()), "00");
    ShowChecked(calibratorLevel_, Fixed2(sys->GetCalibratorLevel()), "114.00");
    calibratorSerial_->setText(platform::FromAnsi(sys->GetCalibratorSerial()));
    // The noise floor is read from the setup rather than the system block, and Save writes it back
    // there too.
    ShowChecked(noiseFloor_, Fixed2(GetSetup()->GetParam207()), "15.00");
    SetSelection(transducer_, sys->GetTransducer());
    OnTransducerChanged();
    // A factor outside the field's range shows "1", which is written only
    // when the user edits the field.
    const QString factor = EuFactorText(sys->GetEuScaleFactor());
    // IsValid is given a copy, so factor stays as composed for display.
    QString probe = factor;
    scaleFactor_->setText(scaleFactor_->IsValid(probe) ? factor : QString("1"));
    unitsLabel_->setEditText(platform::FromAnsi(sys->GetEuUnitsLabel()));
    // Called last, so the check option and time fields follow the loaded box.
    OnEnableClicked();
}

bool PropPageSysCalib::Save()
{
    SYSSetup* sys = BoundSys();
    if (!sys)
        return true;
    if (!CheckFields())
        return false;
    if (Edited(randomIncidence_))
        sys->SetRandomIncidence(randomIncidence_->isChecked() ? 1 : 0);
    // Two setters take two fields each: the one the user did not edit goes
    // back as stored.
    WriteShared(sys,
                {{hour_, sys->GetAutoCalHour(), AtoI(hour_->text())},
                 {minute_, sys->GetAutoCalMinute(), AtoI(minute_->text())}},
                [&](const std::vector<int>& v) { sys->SetAutoCalTime(v[0], v[1]); });
    // Both check flags are turned into 0/1 ints so they pass through the same WriteShared, then
    // back into bools for the setter.
    WriteShared(sys,
                {{autoCheck_, sys->IsAutoCalCheck() ? 1 : 0, autoCheck_->isChecked() ? 1 : 0},
                 {noiseFloorCheck_, sys->IsNoiseFloorCheck() ? 1 : 0, noiseFloorCheck_->isChecked() ? 1 : 0}},
                [&](const std::vector<int>& v) { sys->SetAutoCalCheck(v[0] != 0, v[1] != 0); });
    if (Edited(calibratorLevel_))
        sys->SetCalibratorLevel(AtoF(calibratorLevel_->text()));
    if (Edited(calibratorSerial_))
        sys->SetCalibratorSerial(platform::ToAnsi(calibratorSerial_->text()));
    if (Edited(noiseFloor_))
        GetSetup()->SetParam207(static_cast<float>(AtoF(noiseFloor_->text())));
    if (const auto row = EditedRow(transducer_))
        sys->SetTransducer(*row);
    if (Edited(scaleFactor_))
        sys->SetEuScaleFactor(ParseEngineeringValue(scaleFactor_->text().toStdString()));
    if (Edited(unitsLabel_))
        sys->SetEuUnitsLabel(platform::ToAnsi(unitsLabel_->currentText().left(4)));
    return true;
}

void PropPageSysCalib::OnTransducerChanged()
{
    // Only the first transducer row, Condensor, enables the mic list.
    mic_->setEnabled(transducer_->currentIndex() == 0);
}

void PropPageSysCalib::OnMicChanged(int row)
{
    // Row 0 is the prompt and -1 means no row; both leave the floor field as it is.
    if (row <= 0)
        return;
    // The last five characters are the floor, so "K110 / 30.00" gives "30.00". The list then goes
    // back to its prompt, since the pick is stored nowhere.
    noiseFloor_->setText(mic_->itemText(row).right(5));
    mic_->setCurrentIndex(0);
}

void PropPageSysCalib::OnEnableClicked()
{
    const bool on = autoCheck_->isChecked();
    // Only the check option and the time fields follow the box; the box itself stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{noiseFloorCheck_, hour_, minute_})
        w->setEnabled(on);
}

/*
 * Implements the three Ln pages in one class whose Kind picks the block, the bitmap, the header
 * and how Enable Ln behaves. The constructor collects every label and field the box governs in
 * lnControls_, and ApplyLnRule enables or greys them after each click and at the end of Load. Load
 * and Save go through Bound, which yields nothing without a setup or a window. The weighting and
 * detector labels are only read from the block, when loading and whenever the page becomes active.
 */
#include "PropPageLn.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "FloatEdit.h"
#include "PageLayout.h"
#include "PageText.h"
#include "RangeEdit.h"
#include "SetupRec.h"

namespace {

// Default texts for Ln 1 to Ln 6, in that order, passed to ShowChecked alongside each stored
// value.
const char* const kDefaults[6] = {"1.67", "8.33", "33.33", "50.00", "66.67", "90.00"};

// Creates a label and records it in the given list, so the caller's label greys together with the
// Ln fields.
QLabel* Label(QWidget* parent, const char* text, std::vector<QWidget*>& group)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    group.push_back(label);
    return label;
}

}  // namespace

LnPage::LnPage(Kind kind) : SetupPage("Ln"), kind_(kind)
{
    Header()->setText(kind == Kind::Ssa   ? "Sound Level Meter / Real Time Analyzer Settings"
                      : kind == Kind::Log ? "Sound Level Meter Settings"
                                          : "ZU-Reru Settings");
    auto* top = new QGridLayout;
    enableLn_ = MakeButton<QCheckBox>(this, "enableLn", "Enable Ln");
    top->addWidget(enableLn_, 0, 0);
    // The logging meter always computes Ln values: its box is not offered.
    if (kind == Kind::Log) {
        enableLn_->hide();
        enableLn_->setEnabled(false);
    }
    startLevel_ = MakeEdit<RangeEdit>(this, "startLevel");
    lnControls_.push_back(startLevel_);
    top->addWidget(Label(this, "Start Level", lnControls_), 1, 0);
    top->addWidget(startLevel_, 1, 1);
    top->addWidget(Label(this, "dB", lnControls_), 1, 2);
    if (kind == Kind::Ssa) {
        spectralLn_ = MakeList(this, "spectralLn", {"None", "Overall", "Interval"});
        top->addWidget(new QLabel("Spectral Ln", this), 2, 0);
        top->addWidget(spectralLn_, 2, 1);
    }
    Body()->addLayout(top);

    auto* grid = new QGridLayout;
    grid->addWidget(Label(this, "Enter Ln Percentile values to be displayed", lnControls_), 0, 0, 1, 6);
    for (int i = 0; i < 6; ++i) {
        // Ln 1 to 3 fill rows 1 to 3 of the left columns and Ln 4 to 6 the right ones: Ln 5 (i =
        // 4) lands at row 2, column 3, with its % label at column 5.
        const int row = 1 + i % 3;
        const int column = i < 3 ? 0 : 3;
        const QByteArray name = "ln" + QByteArray::number(i + 1);
        percentiles_[i] = MakeEdit<FloatEdit>(this, name.constData());
        lnControls_.push_back(percentiles_[i]);
        grid->addWidget(Label(this, ("Ln " + QByteArray::number(i + 1)).constData(), lnControls_), row, column);
        grid->addWidget(percentiles_[i], row, column + 1);
        grid->addWidget(Label(this, "%", lnControls_), row, column + 2);
    }
    Body()->addLayout(grid);

    auto* reference = new QGridLayout;
    // The texts set here stand until ShowWeightingAndDetector replaces them from the bound block.
    weighting_ = new QLabel("Flat", this);
    weighting_->setObjectName("weighting");
    detector_ = new QLabel("Impulse", this);
    detector_->setObjectName("detector");
    reference->addWidget(Label(this, "Weighting:", lnControls_), 0, 0);
    reference->addWidget(weighting_, 0, 1);
    reference->addWidget(Label(this, "Detector:", lnControls_), 1, 0);
    reference->addWidget(detector_, 1, 1);
    lnControls_.push_back(weighting_);
    lnControls_.push_back(detector_);
    Body()->addLayout(reference);
    Body()->addStretch(1);

    connect(enableLn_, &QCheckBox::clicked, this, &LnPage::OnEnableLnClicked);
}

MeasurementSetup* LnPage::Bound() const
{
    SetupRec* setup = GetSetup();
    if (!setup || !HasWindow())
        return nullptr;
    switch (kind_) {
    case Kind::Ssa: return setup->GetSSASetup();
    case Kind::Log: return setup->GetLOGSetup();
    case Kind::Tal: return setup->GetTALSetup();
    }
    // Reached only if kind_ holds a value outside the three kinds.
    return nullptr;
}

void LnPage::OnInitDialog()
{
    CreateBitmap(bitmap_, kind_ == Kind::Ssa ? 228 : kind_ == Kind::Log ? 234 : 241);
    toolTip_.Create(this);
    for (size_t i = 0; i < percentiles_.size(); ++i) {
        // Each percentile accepts 0 to 100 with two decimals.
        percentiles_[i]->SetRange(0.0f, 100.0f, 2);
        CheckOnLeave(percentiles_[i], QString("Ln %1").arg(i + 1));
    }
    // Two digits can be typed; a longer stored level is still shown whole.
    startLevel_->SetTextLimit(2);
    if (GetSetup())
        Load();
}

void LnPage::SetHeader()
{
    if (Bound())
        Header()->setText(HeaderText(kind_ == Kind::Tal ? "ZU-Reru" : kSlmHeaderPrefix));
}

void LnPage::Load()
{
    MeasurementSetup* block = Bound();
    if (!block)
        return;
    SetHeader();
    switch (kind_) {
    // The SSA and TAL boxes follow their blocks' flags; the LOG box, hidden, is always ticked.
    case Kind::Ssa: enableLn_->setChecked(block->GetLnEnabled() != 0); break;
    case Kind::Log: enableLn_->setChecked(true); break;
    case Kind::Tal: enableLn_->setChecked(GetSetup()->GetTALSetup()->GetLnEnabled() != 0); break;
    }
    if (spectralLn_)
        SetSelection(spectralLn_, block->GetSpectralLn());
    for (int i = 0; i < 6; ++i)
        ShowChecked(percentiles_[i], QString::number(block->GetLn(i + 1), 'f', 2), kDefaults[i]);
    const QString level = IntText(block->GetLnStartLevel());
    // The stored level is shown only when the field's IsValid accepts its text; otherwise the
    // field is left empty.
    startLevel_->setText(startLevel_->IsValid(level) ? level : QString());
    ApplyLnRule();
    ShowWeightingAndDetector();
}

void LnPage::OnEnableLnClicked()
{
    // The sound analyser's box reaches the setup at every click.
    if (kind_ == Kind::Ssa && GetSetup() && GetSetup()->GetSSASetup())
        GetSetup()->GetSSASetup()->SetLnEnabled(enableLn_->isChecked() ? 1 : 0);
    // Other kinds write the box only in Save; every click still updates the greying.
    ApplyLnRule();
}

void LnPage::ApplyLnRule()
{
    // Only the TAL page greys its Ln controls by the box; the SSA and LOG pages keep them enabled
    // whatever it shows.
    const bool on = enableLn_->isChecked();
    switch (kind_) {
    case Kind::Ssa:
        for (QWidget* w : lnControls_)
            w->setEnabled(true);
        break;
    case Kind::Log:
        for (QWidget* w : lnControls_)
            w->setEnabled(true);
        break;
    case Kind::Tal:
        for (QWidget* w : lnControls_)
            w->setEnabled(on);
        break;
    }
}

void LnPage::ShowWeightingAndDetector()
{
    MeasurementSetup* block = Bound();
    if (!block)
        return;
    std::string text;
    // The LOG block supplies its own weighting; the SSA and TAL pages call the MeasurementSetup
    // version explicitly, bypassing any override in their blocks.
    if (kind_ == Kind::Log)
        LOGValueTexts::FreqWeightingText(GetSetup()->GetLOGSetup()->GetFreqWeighting(), text);
    else if (kind_ == Kind::Ssa)
        SSAValueTexts::WeightingText(block->MeasurementSetup::GetFreqWeighting(), text);
    else
        TALValueTexts::WeightingText(block->MeasurementSetup::GetFreqWeighting(), text);
    weighting_->setText(QString::fromStdString(text));
    // The LOG page names detectors with the ISM texts, the SSA and TAL pages with the TAL texts.
    if (kind_ == Kind::Log)
        ISMValueTexts::GetDetectorText(block->GetDetector(), text);
    else
        TALValueTexts::DetectorText(block->GetDetector(), text);
    detector_->setText(QString::fromStdString(text));
}

void LnPage::OnSetActive()
{
    SetupPage::OnSetActive();
    // The main page left just now has written its weighting and detector.
    ShowWeightingAndDetector();
}

bool LnPage::OnKillActive()
{
    // The ZU-Reru page writes itself whenever it is left.
    if (kind_ == Kind::Tal)
        return Commit();
    return SetupPage::OnKillActive();
}

bool LnPage::Save()
{
    MeasurementSetup* block = Bound();
    if (!block)
        return true;
    // A field failing its check stops the save before anything is written, and the page reports
    // failure.
    if (!CheckFields())
        return false;
    // The logging meter always computes Ln values and offers no box for
    // them: a setup whose Ln fields the user set gets its Ln flag, which a
    // new setup lacks otherwise. A page left as loaded writes nothing.
    if (kind_ == Kind::Log && AnyEdited())
        GetSetup()->GetLOGSetup()->SetLnEnabled(1);
    if (Edited(enableLn_)) {
        if (kind_ == Kind::Ssa)
            block->SetLnEnabled(enableLn_->isChecked() ? 1 : 0);
        else if (kind_ == Kind::Tal)
            GetSetup()->GetTALSetup()->SetLnEnabled(enableLn_->isChecked() ? 1 : 0);
    }
    // A stored spectral Ln code outside the list shows no selection and is
    // kept.
    if (const auto row = spectralLn_ ? EditedRow(spectralLn_) : std::nullopt)
        block->SetSpectralLn(*row);
    if (Edited(startLevel_)) {
        const int level = AtoI(startLevel_->text());
        // Levels outside 0 to 99 are stored as 0: a parsed 150 becomes 0, while 45 is stored as
        // typed.
        block->SetLnStartLevel(level >= 0 && level <= 99 ? level : 0);
    }
    // Field i holds Ln i + 1, so field 0 writes Ln 1.
    for (int i = 0; i < 6; ++i)
        if (Edited(percentiles_[i]))
            block->SetLn(i + 1, static_cast<float>(AtoF(percentiles_[i]->text())));
    return true;
}

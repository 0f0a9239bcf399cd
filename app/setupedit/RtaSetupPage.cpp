/*
 * Implements what the real-time analyser setup pages share. The constructor puts a row under the
 * header with the page's own name and the right-aligned file-name line. SetHeader writes the "Real
 * Time Analyzer -" header only while BoundRta gives a block. Pages marked by FollowTriggering
 * re-read the sheet's "Enable Triggering" state whenever they are shown or made active. Static
 * helpers build drop-down lists with no selection, list entries from code-text functions, named
 * grid rows, and enable widgets in groups.
 */
#include "RtaSetupPage.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "PageLayout.h"
#include "PropSheetSetup.h"
#include "SetupRec.h"

namespace {

constexpr const char* kRtaHeaderPrefix = "Real Time Analyzer -";

}  // namespace

RtaSetupPage::RtaSetupPage(const QString& caption, const char* label) : SetupPage(caption)
{
    // The dialog's own text, kept while no setup is bound.
    Header()->setText("Real Time Analyzer Settings");
    auto* row = new QHBoxLayout;
    auto* name = new QLabel(QString::fromLatin1(label), this);
    name->setObjectName("pageLabel");
    fileName_ = MakeFileNameLine();
    fileName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(name);
    row->addWidget(fileName_, 1);
    Body()->addLayout(row);
}

RTASetup* RtaSetupPage::BoundRta() const
{
    // Null without a setup and also before the page's first display, so until then SetHeader
    // leaves the dialog's own text in place.
    return GetSetup() && HasWindow() ? GetSetup()->GetRTASetup() : nullptr;
}

void RtaSetupPage::SetHeader()
{
    if (BoundRta())
        Header()->setText(HeaderText(kRtaHeaderPrefix));
}

void RtaSetupPage::showEvent(QShowEvent* event)
{
    SetupPage::showEvent(event);
    // Both showing and activation re-read the box, because its unsaved state may have changed on
    // the trigger setup page meanwhile.
    FollowTriggeringBox();
}

void RtaSetupPage::OnSetActive()
{
    SetupPage::OnSetActive();
    FollowTriggeringBox();
}

void RtaSetupPage::FollowTriggeringBox()
{
    if (!followsTriggering_ || !HasWindow())
        return;
    const PropSheetSetup* sheet = GetSheet();
    // Outside a sheet there is no box to follow, so the page enables its trigger controls as far
    // as its own choices allow.
    EnableAdvanced(!sheet || sheet->IsRtaTriggeringEnabled());
}

QComboBox* RtaSetupPage::MakeRtaList(QWidget* parent, const char* name, std::initializer_list<const char*> entries)
{
    QComboBox* list = MakeList(parent, name, entries);
    // -1 leaves no row selected until Load picks one.
    list->setCurrentIndex(-1);
    return list;
}

QComboBox* RtaSetupPage::MakeRtaList(QWidget* parent, const char* name, const QStringList& entries)
{
    QComboBox* list = MakeList(parent, name, {});
    list->addItems(entries);
    list->setCurrentIndex(-1);
    return list;
}

QStringList RtaSetupPage::CodeEntries(const std::string& (*text)(int, std::string&),
                                      std::string (*shown)(std::string))
{
    QStringList entries;
    std::string entry;
    // Codes are one byte: a table never runs past 255.
    for (int code = 0; code <= 0xFF && !text(code, entry).empty(); ++code) {
        const std::string listed = shown != nullptr ? shown(entry) : entry;
        entries << QString::fromLatin1(listed.data(), static_cast<qsizetype>(listed.size()));
    }
    return entries;
}

QLabel* RtaSetupPage::AddNamedRow(QGridLayout* grid, int row, const char* label, QWidget* field, const char* name)
{
    QLabel* text = AddRow(grid, row, label, field);
    text->setObjectName(QString::fromLatin1(name) + "Label");
    return text;
}

void RtaSetupPage::EnableAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

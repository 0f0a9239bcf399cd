/*
 * A page that shows the measurements selected for download, takes the location, notes, folder and
 * file name the user gives them, and starts the download through the view's document. SetSelection
 * copies the entries and SetRange sets the time range shown for several of them; RefreshDisplay or
 * ClearDisplay then fills the labels and emits the tab caption. OnBrowse and StoreTexts write
 * names and texts into the shared records, and OnDownload passes the count, the file-name pattern
 * and the chosen options to the document.
 */
#include "PropPageDownload.h"

#include <cctype>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "CMeasView.h"
#include "CSdiDoc.h"
#include "ColorStatic.h"
#include "DownloadFileNames.h"
#include "DownloadOptions.h"
#include "DownloadOptionsDialog.h"
#include "LineGate.h"
#include "Files.h"
#include "ShellIcons.h"
#include "Prompter.h"
#include "QtPlatform.h"
#include "TimeTexts.h"
#include "Clock.h"

namespace {

// Texts of the instrument and of the download file (location, notes,
// titles) are Windows-1252 bytes; paths are UTF-8.
QString Q(const std::string& text)
{
    // Q is used for these byte texts and PathText for paths, which are taken as UTF-8; S turns
    // edited text back into bytes.
    return platform::FromAnsi(text);
}

std::string S(const QString& text)
{
    return platform::ToAnsi(text);
}

QString PathText(const std::string& path)
{
    return QString::fromStdString(path);
}

// A time the instrument did not know carries '?' in the place of the year.
bool Unknown(const std::string& time)
{
    // The year position is index 5; a text of five characters or fewer counts as known.
    return time.size() > 5 && time[5] == '?';
}

std::string Shown(const std::string& time)
{
    // An unknown time is shown as a single space, the same marker the range fields use for no
    // time.
    return Unknown(time) ? std::string(" ") : time;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

uint32_t StartSeconds(const std::string& time)
{
    // The clock part starts at index 12; a shorter text passes an empty clock.
    const std::string clock = time.size() > 12 ? time.substr(12) : std::string();
    return DateTextToSecs(time, clock, 6);
}

}  // namespace

PropPageDownload::PropPageDownload(CMeasView* view, QWidget* parent) : QWidget(parent), view_(view)
{
    setObjectName("PropPageDownload");
    // Every label is a child of the page, so Qt deletes it with the page.
    auto make = [this](const char* name, const char* text = "") {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        // Names, titles, times and folders come from the instrument and the
        // profile: shown as they are, never as markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    firstLine_ = make("firstLine");
    titleLabel_ = make("titleLabel", "Title:");
    title_ = make("title");
    start_ = make("startTime");
    end_ = make("endTime");
    sizeLabel_ = make("sizeLabel", "Size:");
    size_ = make("size");
    size_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto edit = [this](const char* name) {
        auto* line = new QLineEdit(this);
        line->setObjectName(name);
        // Location and both notes are limited to kNoteMax characters.
        line->setMaxLength(kNoteMax);
        return line;
    };
    location_ = edit("location");
    note1_ = edit("note1");
    note2_ = edit("note2");
    status_ = new ColorStatic(this);
    status_->setObjectName("status");
    status_->SetTextColor(Qt::blue);
    folder_ = make("folder");
    fileName_ = make("fileName");
    browse_ = new QPushButton(ShellIcons::BrowseIcon(), QString(), this);
    browse_->setObjectName("browseButton");
    browse_->setToolTip("Select Download Filename");
    download_ = new QPushButton("Down&load", this);
    download_->setObjectName("downloadButton");

    auto* decoration = new QLabel(this);
    decoration->setObjectName("decoration");
    decoration->setPixmap(ShellIcons::DownloadPageIcon().pixmap(32, 32));
    auto* head = new QHBoxLayout;
    head->addWidget(firstLine_, 1);
    head->addWidget(decoration);
    auto* info = new QFormLayout;
    info->addRow(head);
    info->addRow(titleLabel_, title_);
    info->addRow("Start Time:", start_);
    info->addRow("End Time:", end_);
    info->addRow(sizeLabel_, size_);
    info->addRow("Location", location_);
    info->addRow("Note 1", note1_);
    info->addRow("Note 2", note2_);
    auto* group = new QGroupBox("Select Download Filename", this);
    auto* groupLayout = new QFormLayout(group);
    groupLayout->addRow("Directory:", folder_);
    groupLayout->addRow("Filename:", fileName_);
    groupLayout->addRow(status_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(browse_);
    buttons->addStretch();
    buttons->addWidget(download_);
    groupLayout->addRow(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(info);
    layout->addWidget(group);
    layout->addStretch();

    connect(browse_, &QPushButton::clicked, this, &PropPageDownload::OnBrowse);
    connect(download_, &QPushButton::clicked, this, &PropPageDownload::OnDownload);
    // Browse and Download stay disabled until RefreshDisplay shows a selection.
    EnableButtons(false);
}

// Location, notes and status go back to bytes through S, while folder and file name stay UTF-8
// like every path.
std::string PropPageDownload::GetLocation() const { return S(location_->text()); }
std::string PropPageDownload::GetNote1() const { return S(note1_->text()); }
std::string PropPageDownload::GetNote2() const { return S(note2_->text()); }
std::string PropPageDownload::GetFolder() const { return folder_->text().toStdString(); }
std::string PropPageDownload::GetFileNameText() const { return fileName_->text().toStdString(); }
std::string PropPageDownload::GetStatus() const { return S(status_->text()); }

void PropPageDownload::ClearStatus()
{
    status_->clear();
}

void PropPageDownload::SetStatus(const std::string& text)
{
    status_->setText(Q(text));
}

void PropPageDownload::SetText(QLabel* label, const std::string& text)
{
    label->setText(Q(text));
}

void PropPageDownload::EnableButtons(bool on)
{
    browse_->setEnabled(on);
    download_->setEnabled(on);
}

void PropPageDownload::SetSelection(const MeasMgrJ46& selection)
{
    // The page keeps the same entries as the selection, so what StoreTexts and OnBrowse set
    // reaches those records. The pattern and range of the previous selection are reset.
    selection_.RemoveAll();
    for (const MeasMgrJ46::Entry& entry : selection)
        selection_.AddTail(entry);
    pattern_.clear();
    rangeStart_ = rangeEnd_ = " ";
}

void PropPageDownload::SetRange(const MeasRec* first, const MeasRec* second, const MeasRec* last)
{
    // A single space means no range; a missing first or last record leaves it so.
    rangeStart_ = rangeEnd_ = " ";
    if (!first || !last)
        return;
    if (!second) {
        // Without a second record the range runs from the first's start to the last's end.
        rangeStart_ = first->GetStartTime();
        rangeEnd_ = last->GetEndTime();
        return;
    }
    // With a second record the range starts at its start; the end is judged from the first's
    // start, or the last's when the first's is unknown. If that start is no later than the last's,
    // the last's end is taken, else the first's: a first start of 10:00 against a last start of
    // 11:00 gives the last's end. When both starts are unknown the end stays a space.
    rangeStart_ = second->GetStartTime();
    const std::string& from = Unknown(first->GetStartTime()) ? last->GetStartTime() : first->GetStartTime();
    if (Unknown(from))
        return;
    rangeEnd_ = StartSeconds(from) <= StartSeconds(last->GetStartTime()) ? last->GetEndTime() : first->GetEndTime();
}

void PropPageDownload::StoreTexts()
{
    // With one record the Filename text is its name; with several, each gets the pattern without
    // its '*', and with no pattern their names are left as they are.
    const size_t count = selection_.GetCount();
    for (const MeasMgrJ46::Entry& record : selection_) {
        record->SetLocation(GetLocation());
        record->SetNote1(GetNote1());
        record->SetNote2(GetNote2());
        record->SetFolder(GetFolder());
        if (count == 1)
            record->SetFileName(GetFileNameText());
        else if (!pattern_.empty())
            record->SetFileName(RemoveWildcard(pattern_));
    }
}

void PropPageDownload::RefreshDisplay()
{
    if (selection_.IsEmpty()) {
        ClearDisplay();
        return;
    }
    // The first entry supplies the folder, location and notes shown, for several records as well
    // as for one.
    const MeasRec& first = *selection_.GetAt(0);
    if (selection_.GetCount() == 1) {
        std::string listText;
        first.GetListText(listText);
        const bool active = first.IsActive();
        tabCaption_ = active ? "Active Measurement" : "Data File";
        // For an active measurement the size label is emptied and the caption reads Active
        // Measurement.
        SetText(sizeLabel_, active ? "" : "Size:");
        SetText(titleLabel_, "Title:");
        SetText(firstLine_, (active ? "Setup:          " : "Data File:     ") +
                                Lower(listText + "." + first.GetTypeText()));
        SetText(title_, first.GetTitle());
        SetText(start_, first.GetStartTime());
        SetText(end_, Shown(first.GetEndTime()));
        // A size of zero or less shows nothing rather than "0 bytes".
        SetText(size_, first.GetSize() > 0 ? std::to_string(first.GetSize()) + " bytes" : "");
        fileName_->setText(PathText(first.GetFileName()));
        folder_->setText(PathText(first.GetFolder()));
        location_->setText(Q(first.GetLocation()));
        note1_->setText(Q(first.GetNote1()));
        note2_->setText(Q(first.GetNote2()));
        // The status tells whether this record's download has completed.
        SetText(status_, first.IsDownloadComplete() ? "Download Complete" : "");
    } else {
        // Several records are only shown once SetRange gave a start; until then the labels keep
        // what they showed, while the status is still cleared and the buttons enabled.
        if (rangeStart_ != " ") {
            tabCaption_ = "Multiple Measurements";
            SetText(firstLine_, std::to_string(selection_.GetCount()) + " measurements selected");
            SetText(start_, rangeStart_);
            SetText(end_, Shown(rangeEnd_));
            // The Filename label shows the pattern with its '*', or a note that names come from
            // each measurement.
            fileName_->setText(PathText(pattern_.empty() ? "Based on each meas. date, time, type" : pattern_));
            folder_->setText(PathText(first.GetFolder()));
            location_->setText(Q(first.GetLocation()));
            note1_->setText(Q(first.GetNote1()));
            note2_->setText(Q(first.GetNote2()));
            SetText(titleLabel_, " ");
            SetText(sizeLabel_, " ");
            SetText(title_, " ");
            SetText(size_, " ");
        }
        ClearStatus();
    }
    EnableButtons(true);
    // The caption goes out on every refresh, even when it did not change.
    emit TabCaptionChanged(Q(tabCaption_));
}

// Nothing selected (the list was filled anew, or holds nothing of the
// chosen type): the page shows no measurement, as when it was made, and
// offers nothing to fetch. What the user typed into Location and the notes
// stays for the next selection.
void PropPageDownload::ClearDisplay()
{
    pattern_.clear();
    rangeStart_ = rangeEnd_ = " ";
    // kPageTitle is the caption when no measurement is shown.
    tabCaption_ = kPageTitle;
    for (QLabel* label : {firstLine_, title_, start_, end_, sizeLabel_, size_, folder_, fileName_})
        label->clear();
    // Only the Title label gets its text back; Size stays empty until a single record that is not
    // active is shown.
    titleLabel_->setText("Title:");
    ClearStatus();
    EnableButtons(false);
    emit TabCaptionChanged(Q(tabCaption_));
}

void PropPageDownload::OnBrowse()
{
    const size_t count = selection_.GetCount();
    platform::FileRequest request;
    request.save = true;
    request.caption = "Select or Enter a file to store measurement during download";
    request.defaultExt = ".slmdl";
    request.filter = "SLMDL (*.slmdl) Download File|*.slmdl|All Files (*.*)|*.*||";
    // The dialog opens on the pattern without '*' for several records, or on the Filename text for
    // one, inside the folder when one is set.
    const std::string initialName = count > 1 ? RemoveWildcard(pattern_) : GetFileNameText();
    const std::string folder = GetFolder();
    request.initialPath = folder.empty() ? initialName : folder + "/" + initialName;
    const std::optional<std::string> path = platform::AppPrompter().ChooseFile(request);
    // Nothing changes when the dialog is cancelled or the selection is empty.
    if (!path || selection_.IsEmpty())
        return;
    std::string name = platform::FileNameOf(*path);
    if (!name.empty()) {
        // The chosen name is cut at its first '.' and given ".slmdl": "site.v2.txt" becomes
        // "site.slmdl", while a name starting with '.' such as ".log" becomes ".log.slmdl".
        const size_t dot = name.find('.');
        if (dot != std::string::npos && dot != 0)
            name.erase(dot);
        name += ".slmdl";
    }
    for (const MeasMgrJ46::Entry& record : selection_) {
        // For several records the name becomes the pattern: "site.slmdl" gives "site*.slmdl", and
        // each record is named "site.slmdl". An empty name keeps the old pattern.
        if (count > 1) {
            if (!name.empty())
                pattern_ = AddWildcard(name);
            record->SetFileName(RemoveWildcard(pattern_));
        } else if (!name.empty()) {
            record->SetFileName(RemoveWildcard(name));
        }
        // Every selected record takes its folder from the chosen path, whatever the name.
        record->SetFolderFromPath(*path);
    }
    if (count == 1)
        fileName_->setText(PathText(selection_.GetAt(0)->GetFileName()));
    else
        fileName_->setText(PathText(pattern_.empty() ? "Will be based on each measurement's date, time, type" : pattern_));
    folder_->setText(PathText(selection_.GetAt(0)->GetFolder()));
}

void PropPageDownload::OnDownload()
{
    // A press that reaches the page while another conversation waits on the
    // line starts nothing: not even the options dialog, whose loop would
    // hold that conversation up.
    if (!LineGate::MayTalk())
        return;
    platform::WaitCursor wait;
    if (selection_.IsEmpty() || !view_)
        return;
    DownloadOptions options;
    const int type = view_->GetTypeFilter();
    // The all-binary filter needs no dialog: binary saved, nothing launched, report format 1, and
    // options.reports left at its default.
    if (type == CMeasView::kAllBinary) {
        options.saveBinary = 1;
        options.launch = 0;
        options.reportFormat = 1;
        options.measurementType = type;
    } else {
        DownloadOptionsDialog dialog(this);
        dialog.SetMeasurementType(type);
        wait.Restore();
        if (dialog.exec() != QDialog::Accepted)
            return;
        options.saveBinary = dialog.GetSaveBinary();
        options.launch = dialog.GetLaunch();
        // The spreadsheet choice becomes report format 2, otherwise 1.
        options.reportFormat = dialog.GetSpreadsheet() ? 2 : 1;
        options.measurementType = dialog.GetMeasurementType();
        options.reports = dialog.GetReports();
    }
    // The page's texts are written into the records before the download starts.
    StoreTexts();
    CSdiDoc* doc = view_->GetDocument();
    if (!doc)
        return;
    // Download stays disabled while the document downloads.
    download_->setEnabled(false);
    // The download waits on the instrument; the page goes with its view when
    // that is left meanwhile.
    const QPointer<PropPageDownload> alive(this);
    doc->DownloadMeasurements(static_cast<uint32_t>(selection_.GetCount()), pattern_, options);
    // If the page was deleted meanwhile, no member may be touched, so the handler ends here.
    if (!alive)
        return;
    doc->AddActiveMeasurement();
    // The new active measurement may have taken the selected row away.
    if (alive)
        download_->setEnabled(!selection_.IsEmpty());
}

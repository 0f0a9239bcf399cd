/*
 * The Download view: a box of measurement types, the list of measurements of the chosen type, and
 * the download property sheet beside them. The type filter is read from the profile when the view
 * is made and written back when it goes; OnInitialUpdate fills the box and connects the box and
 * list, so it must run before either is used. Most changes to the list first have the page store
 * its texts and end in OnSelectionChanged, which hands the page the selected records and their
 * range. Rereads wait on the instrument, so each one checks afterwards that the view still exists.
 */
#include "CMeasView.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "CSdiDoc.h"
#include "LineGate.h"
#include "MeasListCtrl.h"
#include "Profile.h"
#include "PropPageDownload.h"
#include "PropSheetDownload.h"

namespace {

// The type box's entries, in order: the text shown and the type it filters by; kAllBinary lets
// every record through PassesFilter.
struct TypeEntry {
    const char* text;
    int type;
};
constexpr TypeEntry kTypes[] = {{"SSA", 5}, {"ISM", 6}, {"LOG", 7},  {"TAL", 8},
                                {"FFT", 9}, {"RTA", 10}, {"ALL <binary>", CMeasView::kAllBinary}};

}  // namespace

CMeasView::CMeasView(CSdiDoc* doc, QWidget* parent) : QWidget(parent), CView(doc)
{
    setObjectName("CMeasView");
    // A stored type that no entry of the box has gives the first entry: the
    // list is filtered by what the box shows.
    typeFilter_ = platform::AppProfile().GetProfileInt("Download", "Type", 5);
    // For example, a stored type of 12 matches no entry and becomes 5, the first entry's type.
    if (std::none_of(std::begin(kTypes), std::end(kTypes), [this](const TypeEntry& e) { return e.type == typeFilter_; }))
        typeFilter_ = kTypes[0].type;
    typeCombo_ = new QComboBox(this);
    typeCombo_->setObjectName("typeCombo");
    list_ = new MeasListCtrl(this);
    sheet_ = new PropSheetDownload(this, this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Show Files of Type:", this));
    left->addWidget(typeCombo_);
    left->addWidget(list_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left);
    layout->addWidget(sheet_, 1);
}

CMeasView::~CMeasView()
{
    // The filter in use is stored for the next Download view.
    list_->RemoveAllRecords();
    platform::AppProfile().WriteProfileInt("Download", "Type", typeFilter_);
}

PropPageDownload* CMeasView::GetPage() const
{
    return sheet_->GetPage();
}

void CMeasView::OnInitialUpdate()
{
    // Stays 0 only if no entry matches, which the constructor already rules out.
    int selected = 0;
    for (const TypeEntry& entry : kTypes) {
        typeCombo_->addItem(entry.text, entry.type);
        if (entry.type == typeFilter_)
            selected = typeCombo_->count() - 1;
    }
    typeCombo_->setCurrentIndex(selected);
    sheet_->SetMeasType(typeFilter_);
    // Connected after the box is filled and set, so filling it neither calls OnTypeChanged nor
    // rereads the instrument.
    connect(typeCombo_, &QComboBox::currentIndexChanged, this, &CMeasView::OnTypeChanged);
    connect(list_, &QListWidget::itemSelectionChanged, this, &CMeasView::OnSelectionChanged);
    // Does nothing on an empty list; otherwise the selection change reaches OnSelectionChanged
    // through the connection just made.
    SelectMeasurement(0);
}

bool CMeasView::PassesFilter(const MeasRec& record) const
{
    return typeFilter_ == kAllBinary || record.GetMeasType() == typeFilter_;
}

int CMeasView::AddMeasurement(MeasMgrJ46::Entry record, int position)
{
    // A position other than -1 adds nothing and returns 0; a null or filtered-out record returns
    // -1; otherwise the row AddRecord gives.
    if (position != -1)
        return 0;
    if (!record || !PassesFilter(*record))
        return -1;
    return list_->AddRecord(std::move(record));
}

void CMeasView::ReplaceFirstMeasurement(MeasMgrJ46::Entry record)
{
    if (!record)
        return;
    GetPage()->StoreTexts();
    const MeasMgrJ46::Entry first = list_->RecordAt(0);
    const bool wasSelected = first && list_->item(0)->isSelected();
    // Row 0 is replaced only when it holds the active measurement; a stored file there is kept and
    // the new record goes in front of it.
    if (first && first->IsActive())
        list_->RemoveRecord(0);
    if (PassesFilter(*record)) {
        list_->InsertRecord(0, record);
        // The new row is selected if the row it replaced was selected, or if the list was empty.
        if (wasSelected || !first)
            list_->item(0)->setSelected(true);
    }
    OnSelectionChanged();
}

bool CMeasView::RemoveActiveMeasurement()
{
    const MeasMgrJ46::Entry first = list_->RecordAt(0);
    // False on an empty list or when row 0 is a stored file.
    if (!first || !first->IsActive())
        return false;
    GetPage()->StoreTexts();
    list_->RemoveRecord(0);
    OnSelectionChanged();
    return true;
}

void CMeasView::ClearList()
{
    GetPage()->StoreTexts();
    list_->RemoveAllRecords();
    OnSelectionChanged();
}

// Reads the list again from the instrument and keeps what was entered for stored files, matched by
// their list index; returns the document's result of the reread.
int CMeasView::ReadListAgain()
{
    CSdiDoc* doc = GetDocument();
    if (!doc)
        return 0;
    GetPage()->StoreTexts();
    // The stored files as shown, with their selection: a reading that fails
    // leaves them as they were.
    std::vector<std::pair<MeasMgrJ46::Entry, bool>> shown;
    for (int row = 0; row < list_->count(); ++row)
        if (const MeasMgrJ46::Entry record = list_->RecordAt(row); record && !record->IsActive())
            shown.emplace_back(record, list_->item(row)->isSelected());
    std::map<int, MeasMgrJ46::Entry> before;
    for (const MeasMgrJ46::Entry& entry : doc->GetMeasurementList())
        if (!entry->IsActive())
            before[entry->GetListIndex()] = entry;
    std::set<int> selected;
    for (int row : list_->SelectedRows())
        if (const MeasMgrJ46::Entry record = list_->RecordAt(row); record && !record->IsActive())
            selected.insert(record->GetListIndex());
    ClearList();
    // The walk waits on the instrument; this view may be gone when it
    // returns.
    const QPointer<CMeasView> alive(this);
    const int listed = doc->RefreshMeasurementList();
    if (!alive)
        return listed;
    // On a failed reading the old rows come back with their selection.
    if (doc->ListReadFailure(listed) != 0) {
        ShowRows(shown);
        return listed;
    }
    // Each new stored entry whose list index was seen before takes that entry's completion flag,
    // location, notes, folder and file name.
    for (const MeasMgrJ46::Entry& entry : doc->GetMeasurementList()) {
        const auto old = entry->IsActive() ? before.end() : before.find(entry->GetListIndex());
        if (old == before.end())
            continue;
        const MeasRec& was = *old->second;
        entry->SetDownloadComplete(was.IsDownloadComplete());
        entry->SetLocation(was.GetLocation());
        entry->SetNote1(was.GetNote1());
        entry->SetNote2(was.GetNote2());
        entry->SetFolder(was.GetFolder());
        entry->SetFileName(was.GetFileName());
    }
    {
        // The page takes the whole selection at once, below.
        const QSignalBlocker quiet(list_);
        // Rows whose list index was selected before are selected again; the active measurement
        // never is.
        for (int row = 0; row < list_->count(); ++row)
            if (const MeasMgrJ46::Entry record = list_->RecordAt(row);
                record && !record->IsActive() && selected.count(record->GetListIndex()))
                list_->item(row)->setSelected(true);
    }
    OnSelectionChanged();
    return listed;
}

void CMeasView::ShowRows(const std::vector<std::pair<MeasMgrJ46::Entry, bool>>& rows)
{
    {
        // The page takes the whole selection at once, below.
        const QSignalBlocker quiet(list_);
        // Rows for which AddRecord gives a negative row are dropped and cannot be selected.
        list_->RemoveAllRecords();
        for (const auto& [record, selected] : rows) {
            const int row = list_->AddRecord(record);
            if (selected && row >= 0)
                list_->item(row)->setSelected(true);
        }
    }
    OnSelectionChanged();
}

void CMeasView::SelectMeasurement(int index)
{
    if (index < 0 || index >= list_->count())
        return;
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// Returns the first row of SelectedRows lying past position and moves position to it; start from
// -1 to get the first; null when none is left.
MeasMgrJ46::Entry CMeasView::GetNextSelected(int& position) const
{
    for (int row : list_->SelectedRows()) {
        if (row > position) {
            position = row;
            return list_->RecordAt(row);
        }
    }
    return nullptr;
}

std::string CMeasView::GetDownloadPath() const
{
    // The page's folder, a slash and its file name text; an empty folder gives "/name".
    return GetPage()->GetFolder() + "/" + GetPage()->GetFileNameText();
}

std::string CMeasView::GetLocation() const { return GetPage()->GetLocation(); }
std::string CMeasView::GetNote1() const { return GetPage()->GetNote1(); }
std::string CMeasView::GetNote2() const { return GetPage()->GetNote2(); }

int CMeasView::GetMeasurementCount() const
{
    return list_->count();
}

void CMeasView::ClearStatus()
{
    GetPage()->ClearStatus();
}

void CMeasView::ShowProgress(int number, int count)
{
    // For example, 2 and 5 give "Measurement 2 of 5".
    GetPage()->SetStatus("Measurement " + std::to_string(number) + " of " + std::to_string(count));
}

void CMeasView::RefreshPage()
{
    GetPage()->RefreshDisplay();
}

void CMeasView::OnTypeChanged(int comboIndex)
{
    if (comboIndex < 0)
        return;
    // The box goes back to the current filter with its signals blocked, so this handler is not
    // entered again.
    if (!LineGate::MayTalk()) {
        // The list is read again from the instrument: not while another
        // conversation waits on the line. The filter stays as listed.
        const QSignalBlocker quiet(typeCombo_);
        typeCombo_->setCurrentIndex(typeCombo_->findData(typeFilter_));
        return;
    }
    // Changed before the reread, so PassesFilter uses the new type from here on; without a
    // document the filter changes but the list is not read again.
    typeFilter_ = typeCombo_->itemData(comboIndex).toInt();
    if (CSdiDoc* doc = GetDocument()) {
        ClearList();
        // The directory walk waits on the instrument; this view may be gone
        // when it returns.
        const QPointer<CMeasView> alive(this);
        const int listed = doc->RefreshMeasurementList();
        if (!alive)
            return;
        // The sheet learns the new type only if the view survived the walk.
        sheet_->SetMeasType(typeFilter_);
        doc->ReportMeasurementList(listed);
    }
}

// The page keeps its texts with the records it showed, then shows the new
// selection: its first, second and last records give the range; the second
// counts only when the first row is selected (the active measurement then
// comes first and the range starts with the first stored file).
void CMeasView::OnSelectionChanged()
{
    PropPageDownload* page = GetPage();
    page->StoreTexts();
    MeasMgrJ46 selection(false);
    const std::vector<int> rows = list_->SelectedRows();
    for (int row : rows)
        selection.AddTail(list_->RecordAt(row));
    page->SetSelection(selection);
    if (!rows.empty()) {
        const MeasRec* first = list_->RecordAt(rows.front()).get();
        // For example, rows {0, 3, 7} give first row 0, second row 3 and last row 7; rows {2, 5}
        // give no second.
        const MeasRec* second = rows.front() == 0 && rows.size() > 1 ? list_->RecordAt(rows[1]).get() : nullptr;
        const MeasRec* last = list_->RecordAt(rows.back()).get();
        page->SetRange(first, second, last);
    }
    page->RefreshDisplay();
}

CSdiDoc* CMeasView::GetDocument() const
{
    // The document passed to the constructor was a CSdiDoc, so this gives it back with its own
    // type.
    return static_cast<CSdiDoc*>(CView::GetDocument());
}

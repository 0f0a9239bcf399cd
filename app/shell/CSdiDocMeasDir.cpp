// The document's measurement directory: the instrument's active measurement
// and its stored measurement files, read into MeasRec entries for the
// Download view.
#include <memory>
#include <utility>

#include <QPointer>

#include "CMainFrame.h"
#include "Clock.h"
#include "CMeasView.h"
#include "CSdiApp.h"
#include "CSdiDoc.h"
#include "MeasRec.h"
#include "SetupTypes.h"
#include "SlmLink.h"
#include "TextTrim.h"

namespace {

// A reply's fields are padded with blanks and the reply may still carry its
// line end: both are trimmed, where other texts drop blanks and tabs only.
std::string TrimReply(std::string text)
{
    return TrimTrailing(std::move(text), " \t\r\n");
}

// Characters [from, to] of the file information, trailing blanks removed;
// a short reply gives a short or empty field.
std::string Field(const std::string& info, size_t from, size_t to)
{
    if (from >= info.size())
        return {};
    return TrimReply(info.substr(from, to - from + 1));
}

std::string Converted(const std::string& text)
{
    std::string out;
    CSdiDoc::ConvertInstrumentTime(text, out);
    return out;
}

// The description's four date-time columns: time 1, time 2, start, end;
// then the size in bytes.
constexpr struct {
    size_t from, to;
} kTimeColumns[] = {{47, 64}, {67, 84}, {87, 104}, {107, 124}};
constexpr size_t kSizeFrom = 127;
constexpr size_t kSizeTo = 134;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The size column: one run of digits with blanks around it, and no digit
// right after it (a size wider than the column was cut). A reply too short
// to reach the column has no size.
bool IsSizeColumn(const std::string& info)
{
    if (info.size() <= kSizeFrom)
        return true;
    const std::string column = info.substr(kSizeFrom, kSizeTo - kSizeFrom + 1);
    const size_t first = column.find_first_not_of(' ');
    if (first == std::string::npos || !IsDigit(column[first]))
        return false;
    size_t after = first;
    while (after < column.size() && IsDigit(column[after]))
        ++after;
    if (column.find_first_not_of(' ', after) != std::string::npos)
        return false;
    return info.size() <= kSizeTo + 1 || !IsDigit(info[kSizeTo + 1]);
}

// A byte the line added or lost moves every column after it, and the check
// character skips bytes outside 0x20..0x7F: such a description passes the
// check. The columns show it: where a time column is long enough to be
// converted, its time of day has its separators (a colon, or '?' for a time
// the instrument does not know) at characters 12 and 15, and the size is a
// number. A byte added after the end time's last separator moves nothing
// those look at but its seconds and the size: from there on the
// description is plain text.
bool FitsColumns(const std::string& info)
{
    for (const auto& column : kTimeColumns) {
        const std::string text = Field(info, column.from, column.to);
        if (text.size() < 18)
            continue;
        for (size_t at : {12u, 15u})
            if (text[at] != ':' && text[at] != '?')
                return false;
    }
    for (size_t at = kTimeColumns[3].from + 16; at <= kSizeTo && at < info.size(); ++at)
        if (info[at] < 0x20 || info[at] > 0x7E)
            return false;
    return IsSizeColumn(info);
}

// The size column of a description that fits its columns; 0 without one.
uint32_t SizeField(const std::string& info)
{
    uint32_t size = 0;
    for (char c : Field(info, kSizeFrom, kSizeTo))
        if (IsDigit(c))
            size = size * 10 + static_cast<uint32_t>(c - '0');
    return size;
}

}  // namespace

CMeasView* CSdiDoc::GetMeasView() const
{
    return dynamic_cast<CMeasView*>(GetFirstView());
}

// "01Jan2000 12:34:56" -> "2000 Jan 01 12:34:56". The link's answer for a
// failed time query ("01Jan00 00:00:00") is too short and gives nothing.
bool CSdiDoc::ConvertInstrumentTime(const std::string& in, std::string& out)
{
    out.clear();
    if (in.size() < 18)
        return false;
    out = in.substr(5, 4) + " " + in.substr(2, 3) + " " + in.substr(0, 2) + " " + in.substr(10, 8);
    return true;
}

std::string CSdiDoc::GetInstrumentSetupExtension() const
{
    if (!link_)
        return {};
    switch (GetInstrumentSetupType()) {
    case 2: return "slm";
    case 3: return "ssm";
    case 4: return "oba";
    case 5: return "ssa";
    case 6: return "ism";
    case 7: return "log";
    case 8: return "tal";
    case 9: return "fft";
    case 10: return "rta";
    case 11: return "env";
    case 12: return "aud";
    case 13: return "vib";
    default: return " ";
    }
}

int CSdiDoc::FillActiveMeasurement(MeasRec& entry)
{
    // The questions let window messages run: the link may go meanwhile.
    auto failure = [this] { return link_ ? link_->GetLastResult() : static_cast<int>(SlmLink::NOT_CONNECTED); };
    if (!link_)
        return SlmLink::NOT_CONNECTED;
    entry.SetName(GetActiveSetupName());
    if (const int named = failure(); named != 0)
        return named;
    const std::string extension = GetInstrumentSetupExtension();
    entry.SetTypeText(extension);
    entry.SetMeasTypeFromText(extension);
    if (!link_)
        return SlmLink::NOT_CONNECTED;
    entry.SetTitle(TrimReply(link_->GetQ5Text()));
    if (const int titled = failure(); titled != 0)
        return titled;
    entry.SetTime1(Converted(link_->GetR8Time()));
    entry.SetTime2(Converted(link_->GetR176Time()));
    entry.SetStartTime(Converted(link_->GetR6Time()));
    entry.SetEndTime(Converted(link_->GetR175Time()));
    entry.MakeDefaultFileName(StartFolder());
    return 0;
}

// The instrument's active measurement as a new entry; null when there is
// none or it is an audiometer measurement, which is never listed. failed is
// the result of a question that got no valid answer (then null too): that
// is no word that there is none, nor a name or title of it.
std::shared_ptr<MeasRec> CSdiDoc::MakeActiveEntry(int& failed)
{
    failed = 0;
    if (!link_) {
        failed = SlmLink::NOT_CONNECTED;
        return nullptr;
    }
    if (!link_->HasActiveMeasurement()) {
        failed = link_->GetLastResult();
        return nullptr;
    }
    auto entry = std::make_shared<MeasRec>();
    entry->SetEntryKind(MeasRec::kActive);
    entry->SetListIndex(-1);
    if (const int filled = FillActiveMeasurement(*entry); filled != 0) {
        failed = filled;
        return nullptr;
    }
    if (entry->GetMeasType() == SetupType::kAud)
        return nullptr;
    return entry;
}

MeasMgrJ46::Entry CSdiDoc::ListedActiveEntry() const
{
    for (const MeasMgrJ46::Entry& entry : measurements_)
        if (entry->IsActive())
            return entry;
    return nullptr;
}

void CSdiDoc::SetListedActiveEntry(MeasMgrJ46::Entry active)
{
    MeasMgrJ46 list(true);
    if (active)
        list.AddTail(std::move(active));
    for (const MeasMgrJ46::Entry& entry : measurements_)
        if (!entry->IsActive())
            list.AddTail(entry);
    measurements_ = std::move(list);
}

int CSdiDoc::RefreshMeasurementList()
{
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return SlmLink::LINE_BUSY;
    // Each question to the instrument lets window messages run; the walk
    // ends when the view it fills has gone meanwhile, or the line has.
    const QPointer<CMeasView> view = GetMeasView();
    const bool forView = view != nullptr;
    auto ended = [&] { return (forView && !view) || !link_ || IsPortLost(); };
    // A walk nobody waits for any more has nothing to tell.
    auto endWalk = [this] {
        walkStoredCount_ = 0;
        walkActiveFailure_ = 0;
        return static_cast<int>(SlmLink::NOT_CONNECTED);
    };
    // When the instrument cannot say whether it still has its active
    // measurement, the row last read stays: a failed question hides nothing.
    MeasMgrJ46::Entry active = ListedActiveEntry();
    measurements_.RemoveAll();
    walkStoredCount_ = 0;
    walkActiveFailure_ = 0;
    if (!link_)
        return endWalk();
    int asked = 0;
    if (auto current = MakeActiveEntry(asked); asked == 0)
        active = std::move(current);
    else
        walkActiveFailure_ = asked;
    if (ended())
        return endWalk();
    if (active) {
        if (view)
            view->AddMeasurement(active, -1);
        measurements_.AddTail(active);
    }
    const int count = link_->GetStoredCount();
    if (ended())
        return endWalk();
    if (const int counted = link_->GetLastResult(); counted != 0) {
        walkStoredCount_ = kStoredCountUnknown;
        return counted;
    }
    if (count <= 0)
        return 0;
    walkStoredCount_ = count;
    // Without the first file selected, "&F101" would describe whatever file
    // the instrument had selected before, under the first file's index.
    int result = link_->SelectFirstFile();
    if (ended())
        return endWalk();
    if (result != 0)
        return result;
    // Once a file is missing the list stays short, however well the steps
    // after it go: the first failure is the walk's result.
    auto fail = [&result](int failure) {
        if (result == 0)
            result = failure;
    };
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            const int step = link_->NextFile();
            if (ended())
                return endWalk();
            // Refused or not answered, the step is made sure of by selecting
            // the file by its number. The count is the instrument's word, not
            // a promise: that selection refused twice means there are no more
            // files. A refused step alone may be a busy instrument, and a
            // lost answer may hide a step the instrument took.
            if (step != 0) {
                const int selected = link_->ConfirmFile(index + 1);
                if (ended())
                    return endWalk();
                if (selected == SlmLink::NOT_AVAILABLE) {
                    walkStoredCount_ = index;
                    break;
                }
                if (selected != 0) {
                    fail(selected);
                    break;
                }
            }
        }
        std::string info;
        int read = link_->ReadFileInfo(info);
        if (ended())
            return endWalk();
        // A refusal (BEL and the instrument's message) arrives as a reply;
        // it describes no file. Nor does a reply whose columns have moved.
        if (read == 0 && !info.empty() && info[0] == '\x07')
            read = SlmLink::NOT_AVAILABLE;
        if (read == 0 && !FitsColumns(info))
            read = SlmLink::CHECKSUM_FAILURE;
        // The file is left out; the ones after it keep their own indexes.
        if (read != 0) {
            fail(read);
            continue;
        }
        auto entry = std::make_shared<MeasRec>();
        // The download recalls entries of this kind by their list index
        // before it fetches them.
        entry->SetEntryKind(MeasRec::kOtherFile);
        entry->SetListIndex(index);
        entry->SetName(Field(info, 0, 7));
        entry->SetTypeText(Field(info, 10, 12));
        entry->SetTitle(Field(info, 15, 44));
        entry->SetTime1(Converted(Field(info, kTimeColumns[0].from, kTimeColumns[0].to)));
        entry->SetTime2(Converted(Field(info, kTimeColumns[1].from, kTimeColumns[1].to)));
        entry->SetStartTime(Converted(Field(info, kTimeColumns[2].from, kTimeColumns[2].to)));
        entry->SetEndTime(Converted(Field(info, kTimeColumns[3].from, kTimeColumns[3].to)));
        entry->SetSize(SizeField(info));
        entry->MakeDefaultFileName(StartFolder());
        entry->SetMeasTypeFromText(entry->GetTypeText());
        if (view)
            view->AddMeasurement(entry, -1);
        measurements_.AddTail(entry);
        PumpWaitingMessages();
    }
    return result;
}

int CSdiDoc::CountListedStoredFiles() const
{
    int listed = 0;
    for (const MeasMgrJ46::Entry& entry : measurements_)
        if (entry->GetEntryKind() == MeasRec::kOtherFile)
            ++listed;
    return listed;
}

void CSdiDoc::ReportMeasurementList(int result)
{
    // Told once: a later call has nothing left to tell.
    const int stored = std::exchange(walkStoredCount_, 0);
    const int activeFailure = std::exchange(walkActiveFailure_, 0);
    if (IsPortLost())
        return;
    if (activeFailure != 0) {
        ShowLinkFailure(activeFailure);
        // The count failed too: one box tells that the line failed.
        if (stored == kStoredCountUnknown)
            return;
    }
    if (result == 0 || stored == 0)
        return;
    if (stored == kStoredCountUnknown) {
        ShowLinkFailure(result);
        return;
    }
    const int listed = CountListedStoredFiles();
    if (listed < stored)
        messages_.Show(CSetupMessages::Msg::ShortMeasurementList, {listed, stored});
}

void CSdiDoc::ReadListAfterDownload(CMeasView& view, platform::WaitCursor& wait)
{
    // A list read short would drop the rows the user marked and typed into,
    // and read as if the download had failed: the stored files listed before
    // stay until a reading succeeds. The active measurement is no more.
    MeasMgrJ46 shown(true);
    for (const MeasMgrJ46::Entry& entry : measurements_)
        if (!entry->IsActive())
            shown.AddTail(entry);
    const QPointer<CMeasView> alive(&view);
    const int listed = view.ReadListAgain();
    const int failure = ListReadFailure(listed);
    wait.Restore();
    if (failure == 0) {
        ReportMeasurementList(listed);
        return;
    }
    measurements_ = std::move(shown);
    walkStoredCount_ = 0;
    walkActiveFailure_ = 0;
    // A walk cut off by its view closing or the line going has nothing to
    // tell (the lost line is told by itself).
    if (!alive || !link_ || IsPortLost())
        return;
    messages_.Show(CSetupMessages::Msg::ListNotReadAgain, {LinkFailureText(failure)});
}

void CSdiDoc::AddActiveMeasurement()
{
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return;
    const QPointer<CMeasView> view = GetMeasView();
    if (!view || !link_)
        return;
    int failed = 0;
    auto active = MakeActiveEntry(failed);
    if (!view || IsPortLost())
        return;
    // Not known is not gone: the row stays as it was.
    if (failed != 0) {
        ShowLinkFailure(failed);
        return;
    }
    SetListedActiveEntry(active);
    if (active)
        view->ReplaceFirstMeasurement(active);
    else
        view->RemoveActiveMeasurement();
}

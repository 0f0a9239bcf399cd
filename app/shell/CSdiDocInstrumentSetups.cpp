// The document's setup commands with the instrument: get every setup, store
// one (under its own or another name), rename, make current, lock, unlock
// and delete setups in the instrument's setup directory.
#include <array>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "AnsiText.h"
#include "CMainFrame.h"
#include "CSdiDoc.h"
#include "CSdiView.h"
#include "Clock.h"
#include "ProgressDialog.h"
#include "Prompter.h"
#include "QtPlatform.h"
#include "SerialPort.h"
#include "SetupDirList.h"
#include "SetupExistsDialog.h"
#include "SetupNameDialog.h"
#include "SetupTypes.h"
#include "SlmLink.h"

namespace {

using Msg = CSetupMessages::Msg;

// The instrument's file name of a setup: name and extension in capitals.
std::string InstrumentKey(const SetupRec& record, const std::string& name)
{
    // GetTypeExtUpper fills extension, and the text it returns is appended to the name as given,
    // so the name keeps its own case. Callers compare two keys with strcasecmp for that reason.
    std::string extension;
    return name + record.GetTypeExtUpper(extension);
}

// The directory's answer for one key. present is true only when GetEntryFlags found the entry.
// failure is read only when it was not found, so callers test failure first and present after it.
struct EntryFlags {
    bool present = false;
    bool permanent = false;
    bool locked = false;
    bool active = false;
    int failure = 0;  // the look-up got no answer: nothing is known
};

EntryFlags LookUp(SetupDirList& directory, const std::string& key)
{
    EntryFlags flags;
    flags.present = directory.GetEntryFlags(key, flags.permanent, flags.locked, flags.active);
    // A zero look-up result means the entry is truly absent. A nonzero one means the question
    // itself failed, and then present says nothing.
    if (!flags.present)
        flags.failure = directory.GetLookUpResult();
    return flags;
}

// The mode's setup object of a record; null for the system setup and types
// without one.
NamedSetup* ModeSetupOf(SetupRec& record)
{
    // The system type, like any type not listed here, falls to the default and gets null.
    switch (record.GetType()) {
    case SetupType::kOba: return record.GetOBASetup();
    case SetupType::kSsa: return record.GetSSASetup();
    case SetupType::kIsm: return record.GetISMSetup();
    case SetupType::kLog: return record.GetLOGSetup();
    case SetupType::kTal: return record.GetTALSetup();
    case SetupType::kFft: return record.GetFFTSetup();
    case SetupType::kRta: return record.GetRTASetup();
    default: return nullptr;
    }
}

// Older firmware reads some fields of a block elsewhere: the block that is
// sent is brought to the layout of its format version.
void ApplyUploadRules(int type, int version, uint8_t* block)
{
    // Each rule depends on the version from GetSetupFormatVersion. For example, an RTA block for
    // version 3 with byte 130 at 5 is sent with 3 there. One with 3 there is sent with 2, and 0 or
    // 1 pass unchanged.
    switch (type) {
    case SetupType::kLog:
        if (version == 2) {
            // Byte 183 takes the old byte 184 before 184 is overwritten with byte 186. Reversing
            // the two lines would copy 186 into both.
            block[183] = block[184];
            block[184] = block[186];
        }
        break;
    case SetupType::kSsa:
        if (version == 2)
            block[103] = 0;
        break;
    case SetupType::kRta:
        if (version < 4) {
            if (block[130] >= 4)
                block[130] = 3;
            else if (block[130] == 2 || block[130] == 3)
                block[130] = 2;
        }
        break;
    case SetupType::kFft:
        if (version < 4) {
            // Below version 4, the top bit of byte 47 is set exactly when byte 78 is 1. The lower
            // seven bits are kept.
            if (block[78] == 1)
                block[47] |= 0x80;
            else
                block[47] &= 0x7F;
        }
        break;
    default: break;
    }
}

// The block of a directory entry as a record of its mode; null for a mode
// the program does not edit.
std::unique_ptr<SetupRec> RecordOfBlock(const uint8_t* block)
{
    // The table maps the number found in the block to the record type, the loader to call and the
    // byte count given to it. RTA loads 216 bytes and the others 219.
    struct Mode {
        int number;
        int type;
        void (SetupRec::*load)(const uint8_t*, size_t);
        size_t size;
    };
    static const Mode kModes[] = {
        {0, SetupType::kSsa, &SetupRec::LoadSSASetup, 219}, {1, SetupType::kIsm, &SetupRec::LoadISMSetup, 219},
        {2, SetupType::kLog, &SetupRec::LoadLOGSetup, 219}, {4, SetupType::kRta, &SetupRec::LoadRTASetup, 216},
        {5, SetupType::kFft, &SetupRec::LoadFFTSetup, 219}, {7, SetupType::kTal, &SetupRec::LoadTALSetup, 219},
    };
    // Byte 39 picks the mode. A value matching no row gives null, and OnGetSetups then skips that
    // entry silently.
    for (const Mode& mode : kModes) {
        if (block[39] != mode.number)
            continue;
        auto record = std::make_unique<SetupRec>();
        record->SetType(mode.type);
        (record.get()->*mode.load)(block, mode.size);
        return record;
    }
    return nullptr;
}

}  // namespace

int CSdiDoc::SetupRow(const SetupRec* record) const
{
    // -1 when there is no view or no record. Callers update a row only for a result of 0 or more.
    return sdiView_ && record ? sdiView_->IndexOfSetup(record) : -1;
}

SetupRec* CSdiDoc::SelectedSetup(int& index) const
{
    // index stays -1 when there is no view or nothing is selected.
    index = -1;
    if (!sdiView_)
        return nullptr;
    SetupRec* record = sdiView_->GetSelectedSetup();
    if (record)
        index = sdiView_->GetSelectedIndex();
    return record;
}

int CSdiDoc::GetSetupFormatVersion() const
{
    // Zero when the revision is unknown. Otherwise the revision picks the block format. For
    // example, 3.5 is above 2.01 and not below 3.112, but is below 3.6, so it gives 4; 3.6 itself
    // gives 5 and 2.01 gives 2.
    if (!link_ || !link_->IsFirmwareVersionKnown())
        return 0;
    const double revision = link_->GetFirmwareVersion();
    if (revision <= 2.01)
        return 2;
    if (revision < 3.112)
        return 3;
    if (revision < 3.6)
        return 4;
    return 5;
}

int CSdiDoc::UploadModeSetup(const NamedSetup& setup, int type)
{
    if (!port_ || !link_)
        return SlmLink::NOT_CONNECTED;
    platform::WaitCursor wait;
    const uint8_t* block = setup.GetSetupBlock();
    if (!block)
        return SetupDirList::SEND_WRONG_COUNT;
    SetupDirList directory(port_.get());
    // The buffer starts zeroed and takes at most kSetupSize bytes. A shorter block is padded with
    // zeros and a longer one is cut. The setup's own block is never written.
    std::array<uint8_t, SetupDirList::kSetupSize> buffer{};
    std::memcpy(buffer.data(), block, std::min(setup.BlockSize(), buffer.size()));
    const int version = GetSetupFormatVersion();
    // Byte 0 carries the format version and is set before the upload rules, which read the same
    // version.
    buffer[0] = static_cast<uint8_t>(version);
    ApplyUploadRules(type, version, buffer.data());
    const int result = directory.StoreSetup(buffer.data());
    // The reply is kept even on failure, so ShowStoreResult can show the instrument's own words.
    instrumentMessage_ = directory.GetReplyText();
    // The warning follows only a store that succeeded, and only for LOG or SSA blocks sent as
    // version 2. The cursor is restored first so the message box is not shown under a wait cursor.
    if (result >= 0 && version == 2 && (type == SetupType::kLog || type == SetupType::kSsa)) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "Out-of-date firmware version (%.3f or earlier) found\nwhile storing the setup on the J57.\n"
                      "The store succeeded, but Morvek Audio recommends that you\nupgrade the firmware to the newest "
                      "version.\n\nPlease contact Morvek Audio or your local representative.",
                      2.01);
        wait.Restore();
        platform::AppPrompter().Message(text);
    }
    return result;
}

int CSdiDoc::UploadSystemSetup(const SYSSetup& setup)
{
    if (!port_ || !link_)
        return SlmLink::NOT_CONNECTED;
    platform::WaitCursor wait;
    const uint8_t* block = setup.GetSetupBlock();
    if (!block)
        return SetupDirList::SEND_WRONG_COUNT;
    // Same steps as a mode setup, but sized by kSystemSize. No upload rules apply, and the
    // settings are handed to the directory before WriteSystemSettings sends them.
    std::array<uint8_t, SetupDirList::kSystemSize> copy{};
    std::memcpy(copy.data(), block, std::min(setup.BlockSize(), copy.size()));
    copy[0] = static_cast<uint8_t>(GetSetupFormatVersion());
    SetupDirList directory(port_.get());
    directory.SetSystemSettings(copy.data());
    const int result = directory.WriteSystemSettings();
    instrumentMessage_ = directory.GetReplyText();
    return result;
}

bool CSdiDoc::RefuseUnknownFirmware() const
{
    // Without a link this returns false, leaving the connection check to the caller. True only
    // after the warning has been shown.
    if (!link_ || link_->IsFirmwareVersionKnown())
        return false;
    platform::AppPrompter().Message(kFirmwareUnknownText, platform::Icon::Warning);
    return true;
}

int CSdiDoc::StoreSetupInInstrument(SetupRec& record)
{
    if (!link_ || !port_)
        return SlmLink::NOT_CONNECTED;
    // Without the firmware revision the block's layout would be a guess.
    if (RefuseUnknownFirmware())
        return kFirmwareUnknown;
    platform::WaitCursor wait;
    // The order is connection, then firmware, then the kind of setup. For the system setup, param
    // 207 is sent only after the settings were written with result 0, and its result becomes the
    // return value.
    if (record.IsSystemSetup()) {
        const SYSSetup* system = record.GetSYSSetup();
        int result = system ? UploadSystemSetup(*system) : SetupDirList::SEND_WRONG_COUNT;
        if (result == 0)
            result = link_->SetParam207(record.GetParam207());
        return result;
    }
    NamedSetup* setup = ModeSetupOf(record);
    if (!setup)
        return SetupDirList::SEND_WRONG_COUNT;
    // The record's lock flag is copied into the mode setup so that the block sent carries it.
    setup->SetLocked(record.IsLocked() ? 1 : 0);
    return UploadModeSetup(*setup, record.GetType());
}

// The instrument's refusals have their own texts; any other failure shows
// the general one with the code's text, so that no failed store passes
// without a word.
void CSdiDoc::ShowStoreResult(int result) const
{
    // Results of 0 and above are successes. kFirmwareUnknown was already told by
    // RefuseUnknownFirmware.
    if (result >= 0 || result == kFirmwareUnknown)
        return;
    std::string text;
    switch (result) {
    case SetupDirList::SEND_REJECTED: text = "Instrument unable to accept setup"; break;
    case SetupDirList::SEND_NOT_READY:
        // The instrument's reply is preferred over the fixed text whenever it has one.
        text = !instrumentMessage_.empty() ? instrumentMessage_ : "Upload command unrecognized by Instrument";
        break;
    case SetupDirList::SEND_WRONG_COUNT:
        text = !instrumentMessage_.empty() ? instrumentMessage_ : "Unknown error uploading setup.";
        break;
    default: {
        text = "Unknown error uploading setup.";
        const std::string code = CSetupMessages::GetCodeText(result);
        if (!code.empty())
            text += "\n" + code;
        break;
    }
    }
    // The bell character is stripped and the text converted from ANSI to UTF-8 before it is shown.
    platform::AppPrompter().Message(platform::AnsiToUtf8(CSetupMessages::StripBell(text)));
}

// ------------------------------------------------------------ get setups

void CSdiDoc::OnGetSetups()
{
    if (!IsSetupViewActive())
        return;
    // wasConnected is kept so that, further down, the system setup replaces its listed copy
    // without a question only when the link was already up before this command.
    const bool wasConnected = IsConnected();
    if (!wasConnected) {
        OnConnect();
        if (sdiView_)
            sdiView_->update();
        if (!IsConnected())
            return;
    }
    platform::WaitCursor wait;
    CMainFrame::BusyCommand busy(frame_);
    // A false BusyCommand means another command holds the frame, and nothing is read.
    if (!busy)
        return;
    SetupDirList directory(port_.get());
    const int count = directory.ReadDirectory("*.*");
    ProgressDialog progress("Loading Setups");
    // The range is at least 1, so an empty directory still gives the progress bar a valid range.
    progress.SetRange(0, count > 0 ? count : 1);
    progress.SetStep(1);
    progress.Create(frame_);

    std::vector<std::unique_ptr<SetupRec>> loaded;
    // The system settings are read first, so the system record heads the loaded setups.
    if (const uint8_t* block = directory.ReadSystemSettings(true)) {
        auto system = std::make_unique<SetupRec>();
        system->SetType(SetupType::kSystem);
        system->SetOrigin(SetupOrigin::kInstrument);
        system->SetInstrumentId(link_->GetIdentification());
        system->SetRevision(link_->GetCachedFirmwareRevision());
        system->LoadSYSSetup(block, SetupDirList::kSystemSize);
        system->SetParam207(static_cast<float>(link_->GetParam207()));
        loaded.push_back(std::move(system));
    }
    for (size_t i = 0; i < directory.GetCount(); ++i) {
        // Pumping messages lets the cancel button be seen. A cancel drops everything loaded, the
        // system setup included, and the list is left as it was.
        PumpWaitingMessages();
        if (progress.CheckCancelButton()) {
            loaded.clear();
            break;
        }
        std::array<uint8_t, SetupDirList::kSetupSize> block{};
        // A block that cannot be read is reported with its index, and the walk goes on to the next
        // entry.
        if (!directory.GetSetupData(i, block.data())) {
            char text[80];
            std::snprintf(text, sizeof text, "There was an error retreiving the setup data: %d", static_cast<int>(i));
            wait.Restore();
            platform::AppPrompter().Message(text);
        } else if (std::unique_ptr<SetupRec> record = RecordOfBlock(block.data())) {
            record->SetOrigin(SetupOrigin::kInstrument);
            record->SetPFlag(directory.IsProtected(i) ? 1 : 0);
            record->SetLocked(directory.IsLocked(i) ? 1 : 0);
            record->SetAFlag(directory.IsActive(i) ? 1 : 0);
            loaded.push_back(std::move(record));
        }
        progress.StepIt();
    }
    progress.DestroyWindow();
    // After a cancel, or with nothing readable, the list and view stay unchanged.
    if (loaded.empty())
        return;

    // The list's rows and the sheet point at a replaced setup until the view
    // is rebuilt below, and the frame's idle update reads the selected row
    // while a question is up: the replaced setups live until then.
    std::vector<std::shared_ptr<SetupRec>> replaced;
    bool yesToAll = false;
    for (std::unique_ptr<SetupRec>& record : loaded) {
        int index = -1;
        // A setup with no match in the list is inserted in sorted position and needs no question.
        if (!setups_.FindInstrumentSetup(*record, index)) {
            setups_.AddSorted(std::move(record));
            continue;
        }
        bool replace = yesToAll || (record->IsSystemSetup() && wasConnected);
        if (!replace) {
            SetupExistsDialog ask(frame_);
            char text[200];
            std::snprintf(text, sizeof text, "  %s\n    \"%s\"\n  %s\n  %s\n  %s", "A setup titled ",
                          record->GetName().c_str(), "already exists in the setup listbox.",
                          "Would you like to replace this listbox ", "setup with the setup from the J57?");
            ask.SetQuestion(platform::FromAnsi(text));
            wait.Restore();
            const int answer = ask.Ask();
            // Yes to all holds for every later clash in this loop.
            yesToAll = answer == SetupExistsDialog::YesToAll;
            replace = answer == SetupExistsDialog::Yes || yesToAll;
        }
        if (replace) {
            // The old record is shared before ReplaceAt, so it stays alive in replaced until the
            // function returns, after the rebuild.
            replaced.push_back(setups_.Share(setups_.GetAt(index)));
            setups_.ReplaceAt(index, std::move(record));
        }
    }

    // The instrument's current setup among its setups in the list; none
    // when it did not say which (a refusal is no name).
    const int activeType = GetInstrumentSetupType();
    const std::string activeName = GetActiveSetupName();
    // GetLastResult reports the name query just made. Only a zero result lets the loop mark the
    // first instrument setup of that type whose name matches, ignoring case, as current.
    const bool named = link_ && link_->GetLastResult() == 0;
    for (int i = 0; named && i < setups_.GetCount(); ++i) {
        SetupRec* record = setups_.GetAt(i);
        if (record->GetOrigin() == SetupOrigin::kInstrument && record->GetType() == activeType &&
            strcasecmp(record->GetName().c_str(), activeName.c_str()) == 0) {
            setups_.SetCurrent(record);
            break;
        }
    }
    // The view is rebuilt and its first row selected. Only after this do the replaced setups go.
    RebuildSetupView();
    if (sdiView_)
        sdiView_->SelectSetup(0);
}

// ------------------------------------------------------------ store

void CSdiDoc::OnSaveSetupToInstrument()
{
    if (!IsSetupViewActive() || !sdiView_)
        return;
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    if (!record)
        return;
    // A page that refused a value would leave the setup half saved.
    if (std::string page; !sdiView_->SaveSetupPages(&page)) {
        messages_.Show(Msg::PageNotSaved, {page});
        return;
    }
    if (!IsConnected()) {
        messages_.Show(Msg::NeedToConnect);
        OnConnect();
        if (!IsConnected())
            return;
        // The connect may have put the system setup first: the row of the
        // same record is selected again, wherever it is now.
        for (int i = 0; i < setups_.GetCount(); ++i)
            if (setups_.GetAt(i) == record)
                sdiView_->SelectSetup(i);
        // If the record could not be selected again after the connect, the command stops rather
        // than store another setup.
        if (sdiView_->GetSelectedSetup() != record)
            return;
    }
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return;
    // held keeps the record alive through the message boxes and instrument questions that follow.
    const std::shared_ptr<SetupRec> held = setups_.Share(record);
    // The run-state check must come before GetLastResult, which reports that very question.
    if (link_->IsRunning()) {
        messages_.Show(Msg::InstrumentRunning);
        return;
    }
    // A run state that could not be read is no stopped instrument: nothing
    // is stored into one that may be measuring.
    if (const int state = link_->GetLastResult(); state != 0) {
        ShowLinkFailure(state);
        return;
    }
    // The system setup is stored directly, with no name dialog. Param 207 is then read back from
    // the link into the record.
    if (record->IsSystemSetup()) {
        const int result = StoreSetupInInstrument(*record);
        if (result == kFirmwareUnknown)
            return;
        messages_.Show(result == 0 ? Msg::SystemSetupStored : Msg::SystemSetupFailed);
        if (link_)
            record->SetParam207(static_cast<float>(link_->GetParam207()));
        return;
    }
    std::string extension;
    // The dialog passes each chosen name to StoreSetupAs, which returns 1 on success and 0
    // otherwise.
    StoreSetupDialog dialog([this](const std::string& name) { return StoreSetupAs(name); }, record->GetName(),
                            record->GetTypeExtUpper(extension), frame_);
    dialog.exec();
}

int CSdiDoc::StoreSetupAs(const std::string& name)
{
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    // No selection or no connection gives 0 without a message.
    if (!record || !port_ || !link_)
        return 0;
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return 0;
    // Held across the waits below; its row is looked up again after them.
    const std::shared_ptr<SetupRec> held = setups_.Share(record);
    const std::string oldName = record->GetName();
    const std::string oldKey = InstrumentKey(*record, oldName);
    const std::string newKey = InstrumentKey(*record, name);
    SetupDirList directory(port_.get());
    // The new name is looked up before anything is stored, and a failed look-up stops the command.
    const EntryFlags newEntry = LookUp(directory, newKey);
    if (newEntry.failure != 0) {
        ShowLinkFailure(newEntry.failure);
        return 0;
    }

    // Stores a copy under the new name; on success the record (or, as an
    // additional setup, the copy) takes the name.
    auto storeCopy = [&](bool clearLock, bool keepAsAdditional) {
        // A copy is stored, not the record itself. A refused store then leaves the record's name
        // and flags as they were. The copy's protected flag is cleared, so it goes to the
        // instrument unprotected.
        auto copy = std::make_unique<SetupRec>(*record);
        copy->SetPFlag(0);
        if (clearLock)
            copy->SetLocked(0);
        copy->SetName(name);
        const int result = StoreSetupInInstrument(*copy);
        if (result < 0) {
            ShowStoreResult(result);
            return 0;
        }
        // As an additional setup, the copy is appended to the list and view and marked not
        // current, and the record is untouched.
        if (keepAsAdditional) {
            copy->SetOrigin(SetupOrigin::kInstrument);
            copy->SetCurrent(0);
            SetupRec* added = copy.get();
            setups_.AddTail(std::move(copy));
            if (sdiView_)
                sdiView_->AddSetup(added);
            return 1;
        }
        record->SetPFlag(0);
        if (clearLock)
            record->SetLocked(0);
        record->SetName(name);
        record->SetOrigin(SetupOrigin::kInstrument);
        if (const int row = SetupRow(record); row >= 0)
            sdiView_->UpdateSetupItem(row, record);
        return 1;
    };
    auto storeItself = [&]() {
        const int result = StoreSetupInInstrument(*record);
        if (result < 0) {
            ShowStoreResult(result);
            return 0;
        }
        return 1;
    };

    if (record->GetOrigin() == SetupOrigin::kInstrument) {
        const EntryFlags oldEntry = LookUp(directory, oldKey);
        if (oldEntry.failure != 0) {
            ShowLinkFailure(oldEntry.failure);
            return 0;
        }
        // The old entry is gone from the instrument. A taken new name gives 0 with no message;
        // otherwise the record is stored and takes the new name.
        if (!oldEntry.present)
            return newEntry.present ? 0 : storeCopy(false, false);
        // The old entry exists and the new name is free. A copy is stored unlocked and listed
        // beside the record, and both entries stay on the instrument.
        if (!newEntry.present)
            return storeCopy(true, true);
        // The same key, ignoring case, overwrites the record's own entry. A permanent entry is
        // refused, and a locked one needs the user's yes.
        if (strcasecmp(oldKey.c_str(), newKey.c_str()) == 0) {
            if (newEntry.permanent) {
                messages_.Show(Msg::PermanentCannotChange, {oldName, name});
                return 0;
            }
            if (newEntry.locked && messages_.Show(Msg::OverwriteLockedQuestion, {name}) != platform::IDYES)
                return 0;
            return storeItself();
        }
        // Any other stored name is refused, with the permanent text when that entry is permanent.
        messages_.Show(newEntry.permanent ? Msg::PermanentCannotChange : Msg::NameUsed,
                       newEntry.permanent ? std::vector<CSetupMessages::Arg>{oldName, name}
                                          : std::vector<CSetupMessages::Arg>{name});
        return 0;
    }
    // A setup from the list only: a permanent entry under the new name is refused, and any other
    // one needs the user's consent to be replaced. The record then takes the name and becomes an
    // instrument setup.
    if (newEntry.present) {
        if (newEntry.permanent) {
            messages_.Show(Msg::PermanentCannotChange, {oldName, name});
            return 0;
        }
        if (!messages_.AskReplace(oldName, name))
            return 0;
    }
    return storeCopy(true, false);
}

// ------------------------------------------------------------ rename

void CSdiDoc::OnRenameSetup()
{
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    if (!record)
        return;
    std::string extension;
    RenameSetupDialog dialog([this](const std::string& name) { return RenameSetup(name); }, record->GetName(),
                             record->GetTypeExtUpper(extension), frame_);
    dialog.exec();
}

int CSdiDoc::RenameSetup(const std::string& name)
{
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    // Unlike StoreSetupAs, 0 here means renamed or nothing to do, and 1 means refused or failed.
    if (!record)
        return 1;
    const std::string oldName = record->GetName();
    const std::string oldKey = InstrumentKey(*record, oldName);
    const std::string newKey = InstrumentKey(*record, name);
    // For example, "abc" renamed to "ABC" gives the same key ignoring case, so nothing changes and
    // 0 is returned.
    if (strcasecmp(oldKey.c_str(), newKey.c_str()) == 0)
        return 0;
    // This renames the setup in the list and view only; the instrument is not told.
    auto renameHere = [&]() {
        record->SetName(name);
        if (sdiView_)
            sdiView_->UpdateSetupItem(index, record);
        return 0;
    };

    if (record->GetOrigin() != SetupOrigin::kInstrument) {
        int other = -1;
        // Another local setup of the same type with that name blocks the rename, but finding the
        // record itself is no clash.
        if (setups_.FindLocalSetup(name, record->GetType(), other) && setups_.GetAt(other) != record) {
            messages_.Show(Msg::NameInList, {oldName, name});
            return 1;
        }
        return renameHere();
    }
    // While disconnected, an instrument setup is renamed in the list only.
    if (!IsConnected())
        return renameHere();

    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return 1;
    const std::shared_ptr<SetupRec> held = setups_.Share(record);
    SetupDirList directory(port_.get());
    const EntryFlags oldEntry = LookUp(directory, oldKey);
    if (oldEntry.failure != 0) {
        ShowLinkFailure(oldEntry.failure);
        return 1;
    }
    // With no old entry on the instrument, the rename is made in the list, unless the new name is
    // already stored there.
    if (!oldEntry.present) {
        if (LookUp(directory, newKey).present) {
            messages_.Show(Msg::NameStored, {name});
            return 1;
        }
        return renameHere();
    }
    if (oldEntry.permanent) {
        messages_.Show(Msg::PermanentCannotRename, {oldName});
        return 1;
    }
    if (messages_.Show(oldEntry.locked ? Msg::LockedRenameQuestion : Msg::RenameQuestion, {oldName, name}) !=
        platform::IDYES)
        return 1;
    // The new name is checked again after the user has answered the question.
    if (LookUp(directory, newKey).present) {
        messages_.Show(Msg::NameStored, {name});
        return 1;
    }
    // The setup is stored again under its new name: not when that store is
    // sure to be refused, which would leave it deleted.
    if (RefuseUnknownFirmware())
        return 1;
    // A locked entry is unlocked before the delete.
    if (oldEntry.locked)
        directory.LockSetup(oldKey, false);
    // If the delete fails, the record keeps its old name and the rename error is shown.
    if (directory.DeleteSetup(oldKey) != 0) {
        messages_.Show(Msg::RenameFailed, {oldName, name, "Rename Error"});
        return 1;
    }
    // The old setup is gone from the instrument: the record keeps the new
    // name in the list whatever the store does, so that it can be stored
    // again.
    record->SetName(name);
    // The record goes back to the instrument with its own lock flag, so a locked setup is stored
    // locked again.
    const int result = StoreSetupInInstrument(*record);
    if (const int row = SetupRow(record); row >= 0)
        sdiView_->UpdateSetupItem(row, record);
    if (result < 0) {
        ShowStoreResult(result);
        return 1;
    }
    return 0;
}

// ------------------------------------------------ current, lock, delete

void CSdiDoc::OnMakeSetupCurrent()
{
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    // Only instrument setups, and only while connected; otherwise the command does nothing.
    if (!record || record->GetOrigin() != SetupOrigin::kInstrument || !IsConnected())
        return;
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return;
    const std::shared_ptr<SetupRec> held = setups_.Share(record);
    const std::string name = record->GetName();
    const std::string key = InstrumentKey(*record, name);
    SetupDirList directory(port_.get());
    const EntryFlags entry = LookUp(directory, key);
    if (entry.failure != 0) {
        ShowLinkFailure(entry.failure);
        return;
    }
    if (!entry.present) {
        messages_.Show(Msg::NotStoredMadeActive, {name});
        return;
    }
    std::string reply;
    const int result = directory.MakeCurrent(key, &reply);
    instrumentMessage_ = directory.GetReplyText();
    if (result != 0)
        messages_.Show(Msg::MakeCurrent, {name, CSetupMessages::StripBell(reply)});
    // A SETTING_WRONG reply is shown as a message, yet still marks the setup current. IndexOf
    // confirms the record is still listed after the message box.
    if ((result == 0 || result == SetupDirList::SETTING_WRONG) && setups_.IndexOf(record) >= 0) {
        setups_.SetCurrent(record);
        RefreshSetupImages();
    }
}

void CSdiDoc::OnLockSetup()
{
    ChangeLock(true);
}

void CSdiDoc::OnUnlockSetup()
{
    ChangeLock(false);
}

void CSdiDoc::ChangeLock(bool lock)
{
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    if (!record || record->GetOrigin() != SetupOrigin::kInstrument || !IsConnected())
        return;
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return;
    const std::shared_ptr<SetupRec> held = setups_.Share(record);
    const std::string name = record->GetName();
    const std::string key = InstrumentKey(*record, name);
    SetupDirList directory(port_.get());
    const EntryFlags entry = LookUp(directory, key);
    // The checks run in order: failed look-up, absent entry, permanent entry, already in the
    // wanted state, refused lock command. Only when all pass are the record's flag and its row
    // image changed.
    if (entry.failure != 0)
        ShowLinkFailure(entry.failure);
    else if (!entry.present)
        messages_.Show(lock ? Msg::NotStoredLocked : Msg::NotStoredUnlocked, {name});
    else if (entry.permanent)
        messages_.Show(lock ? Msg::AlwaysLocked : Msg::PermanentCannotUnlock, {name});
    else if (entry.locked == lock)
        messages_.Show(lock ? Msg::AlreadyLocked : Msg::AlreadyUnlocked, {name});
    else if (const int result = directory.LockSetup(key, lock); result != 0)
        ShowLinkFailure(result);
    else {
        record->SetLocked(lock ? 1 : 0);
        if (const int row = SetupRow(record); row >= 0)
            sdiView_->SetSetupImage(row, record->GetImageIndex());
    }
}

void CSdiDoc::OnDeleteSetup()
{
    int index = -1;
    SetupRec* record = SelectedSetup(index);
    if (!record)
        return;
    // The view's row goes while the record is still listed. For an instrument setup, held keeps
    // the record alive past Remove.
    auto removeRow = [&]() {
        if (const int row = SetupRow(record); row >= 0)
            sdiView_->RemoveSetupAt(row);
        setups_.Remove(record);
    };
    // A setup only in the list is removed without a question.
    if (record->GetOrigin() != SetupOrigin::kInstrument) {
        removeRow();
        return;
    }
    // An instrument setup cannot be deleted while disconnected, and nothing happens.
    if (!IsConnected())
        return;
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return;
    const std::shared_ptr<SetupRec> held = setups_.Share(record);
    const std::string name = record->GetName();
    const std::string key = InstrumentKey(*record, name);
    SetupDirList directory(port_.get());
    const EntryFlags entry = LookUp(directory, key);
    if (entry.failure != 0) {
        ShowLinkFailure(entry.failure);
        return;
    }
    if (!entry.present) {
        messages_.Show(Msg::NotStoredDeleted, {name});
        return;
    }
    if (entry.permanent) {
        messages_.Show(Msg::PermanentCannotDelete, {name});
        return;
    }
    if (entry.locked) {
        if (messages_.Show(Msg::DeleteLockedQuestion, {name}) != platform::IDYES)
            return;
        // A locked entry, once the user agrees, is unlocked before the delete.
        directory.LockSetup(key, false);
    } else if (messages_.Show(Msg::DeleteQuestion, {name}) != platform::IDYES) {
        return;
    }
    // On failure the instrument's reply is shown, or a fixed text when it gave none, and the row
    // stays.
    if (directory.DeleteSetup(key) != 0) {
        instrumentMessage_ = directory.GetReplyText();
        const std::string reason = CSetupMessages::StripBell(instrumentMessage_);
        platform::AppPrompter().Message(reason.empty() ? "Error deleting setup." : platform::AnsiToUtf8(reason));
        return;
    }
    removeRow();
}

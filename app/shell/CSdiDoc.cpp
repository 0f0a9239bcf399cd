/*
 * Carries out the document's commands: it judges which view is shown by the type of the first
 * view, switches views, connects to the instrument and checks its identification and firmware,
 * reloads the system setup into the setup list, and reads and sets the instrument clock. OnCommand
 * forgets the cached active-setup answer, dispatches the command, and then ends a connection whose
 * port was lost. OnUpdateCommand builds a CommandContext from the view, the connection and the
 * selected setup, and keeps the current-setup marker in step with the cached answer. port_ and
 * link_ are made together by ConnectInstrument and dropped by Disconnect. Every exchange with the
 * instrument checks link_ and the link's last result again afterwards, because messages run while
 * it waits.
 */
#include "CSdiDoc.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include <QCoreApplication>

#include "CBinTreeView.h"
#include "CDataReport.h"
#include "CMainFrame.h"
#include "CMeasView.h"
#include "CSdiApp.h"
#include "CSdiView.h"
#include "CView.h"
#include "Clock.h"
#include "Files.h"
#include "LinkResultText.h"
#include "CommandIds.h"
#include "Prompter.h"
#include "SerialPort.h"
#include "SetupDirList.h"
#include "SetupRec.h"
#include "SetupTypes.h"
#include "SlmLink.h"
#include "TextTrim.h"
#include "TranslatorVersion.h"

namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    // Different lengths are never equal; otherwise the strings are compared byte by byte through
    // tolower, so "Setup1" and "SETUP1" match. The cast to unsigned char keeps bytes above 127
    // from reaching tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

CSdiDoc::CSdiDoc(QObject* parent) : QObject(parent)
{
    // The setup list is given a callback that takes a record's pages off the Setup view. sdiView_
    // is checked at each call because the view may not be set.
    setups_.SetDocument([this](SetupRec& record) {
        if (sdiView_)
            sdiView_->RemoveSetupPages(&record);
    });
}

CSdiDoc::~CSdiDoc()
{
    // The callback is cleared before RemoveAll, so removing every record here reaches into no
    // Setup view. Disconnect then closes the port.
    setups_.SetDocument({});
    setups_.RemoveAll();
    Disconnect();
}

std::string CSdiDoc::StartFolder() const
{
    // Empty when no application object is running.
    const CSdiApp* app = CSdiApp::Instance();
    return app ? app->GetStartDir() : std::string();
}

QPrinter* CSdiDoc::Printer()
{
    CSdiApp* app = CSdiApp::Instance();
    return app ? &app->Printer() : nullptr;
}

void CSdiDoc::ShowRt60Bands(bool thirdOctave)
{
    // The band flag is passed as 1 for third-octave and 0 otherwise; nothing happens without a
    // frame.
    if (frame_)
        frame_->SetRt60BandFlag(thirdOctave ? 1 : 0);
}

void CSdiDoc::ReportChanged()
{
    if (frame_)
        frame_->UpdateCommandUI();
}

CDataReport* CSdiDoc::GetReportView() const
{
    // Returns the first view in the list that is a CDataReport.
    for (CView* view : Views())
        if (auto* report = dynamic_cast<CDataReport*>(view))
            return report;
    return nullptr;
}

bool CSdiDoc::IsSetupViewActive() const
{
    return dynamic_cast<CSdiView*>(GetFirstView()) != nullptr;
}

bool CSdiDoc::IsDownloadViewActive() const
{
    return dynamic_cast<CMeasView*>(GetFirstView()) != nullptr;
}

bool CSdiDoc::IsTranslateViewActive() const
{
    CView* first = GetFirstView();
    // The Translate view counts as shown when either the tree view or the report is the first
    // view.
    return dynamic_cast<CBinTreeView*>(first) != nullptr || dynamic_cast<CDataReport*>(first) != nullptr;
}

bool CSdiDoc::IsTreeViewFirst() const
{
    return dynamic_cast<CBinTreeView*>(GetFirstView()) != nullptr;
}

ActiveView CSdiDoc::GetActiveView() const
{
    // The checks run in this order; None covers an absent first view and any other view type.
    if (IsSetupViewActive())
        return ActiveView::Setup;
    if (IsDownloadViewActive())
        return ActiveView::Download;
    if (IsTranslateViewActive())
        return ActiveView::Translate;
    return ActiveView::None;
}

bool CSdiDoc::IsActiveInstrumentSetup(const std::string& name, int type) const
{
    // Without a link this returns false before asking anything; the name is compared without
    // regard to case, as the cached answer is.
    if (!link_)
        return false;
    return EqualNoCase(GetActiveSetupName(), name) && GetInstrumentSetupType() == type;
}

// A file opened as the document (from the command line) is read as a setup
// file and kept nowhere: setups are opened with Open Setup File.
bool CSdiDoc::OnOpenDocument(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    SetupRec record;
    record.Serialize(file);
    return true;
}

CommandContext CSdiDoc::MakeCommandContext(int id) const
{
    CommandContext ctx;
    ctx.view = GetActiveView();
    ctx.connected = IsConnected();
    // A selected setup counts only while the Setup view is shown.
    const SetupRec* record = ctx.view == ActiveView::Setup && sdiView_ ? sdiView_->GetSelectedSetup() : nullptr;
    if (record) {
        SelectedSetupState state;
        state.type = record->GetType();
        state.origin = record->GetOrigin();
        state.locked = record->IsLocked();
        state.protect = record->GetProtectFlag() != 0;
        // instrumentActive is worked out only for Rename Setup and Make Setup Current on an
        // instrument setup that is not the system setup, and only from the cached answer. An
        // unknown answer makes it false.
        if ((id == cmd::RenameSetup || id == cmd::MakeSetupCurrent) && state.origin == SetupOrigin::kInstrument &&
            state.type != SetupType::kSystem)
            state.instrumentActive = activeAnswer_.known && EqualNoCase(activeAnswer_.name, record->GetName()) &&
                                     activeAnswer_.type == state.type;
        ctx.selected = state;
    }
    if (ctx.view == ActiveView::Setup && sdiView_)
        ctx.setupRows = sdiView_->GetSetupCount();
    const CDataReport* report = GetReportView();
    ctx.hasReport = report && report->HasReport();
    if (ctx.hasReport) {
        // The answer is asked of the desktop once: the toolbar is refreshed
        // while idle, and each question starts a program.
        static const bool csvViewer = platform::AppShellOpener().IsViewerRegistered(".csv");
        ctx.csvViewer = csvViewer;
    }
    return ctx;
}

void CSdiDoc::AskInstrumentActiveSetup()
{
    // A caller kept off the line leaves the answer as it is: the
    // conversation that holds the line may read it.
    if (!LineGate::MayTalk())
        return;
    // The answer is reset before any check, so every early return below leaves it unknown.
    activeAnswer_ = {};
    if (!link_ || link_->GetLastResult() != 0 || !IsSetupViewActive() || !sdiView_)
        return;
    // Neither command is open to the system setup: it costs no question.
    const SetupRec* record = sdiView_->GetSelectedSetup();
    if (!record || record->GetOrigin() != SetupOrigin::kInstrument || record->IsSystemSetup())
        return;
    // The busy guard holds the line for both questions.
    CMainFrame::BusyCommand busy(frame_);
    const std::string name = GetActiveSetupName();
    // The link is checked again after each question, because messages run during the wait and may
    // have disconnected it.
    if (!link_ || link_->GetLastResult() != 0)
        return;
    const int type = GetInstrumentSetupType();
    if (!link_ || link_->GetLastResult() != 0)
        return;
    activeAnswer_ = {true, name, type};
}

void CSdiDoc::OnUpdateCommand(CmdUI& ui)
{
    const CommandContext ctx = MakeCommandContext(ui.id);
    DocumentCommandState(ui, ctx);
    if (ui.id == cmd::MakeSetupCurrent)
        KeepCurrentMarkerInStep(ctx);
}

// The active setup can change at the instrument's keys; the marker of the
// selected instrument setup follows the answer asked for the menu, so the
// list does not cost the serial line another question.
void CSdiDoc::KeepCurrentMarkerInStep(const CommandContext& ctx)
{
    // Nothing changes while the answer is unknown or when the selection is not a non-system
    // instrument setup.
    if (!activeAnswer_.known || !sdiView_ || !ctx.selected || ctx.selected->origin != SetupOrigin::kInstrument ||
        ctx.selected->type == SetupType::kSystem)
        return;
    const int index = sdiView_->GetSelectedIndex();
    SetupRec* record = sdiView_->GetSelectedSetup();
    if (!record || index < 0)
        return;
    // The marker is changed only when the shown image and the answer differ. For example, if the
    // answer says the setup is active but the row does not show image 5, the record is made
    // current and the row takes the record's image.
    const bool shown = sdiView_->GetSetupImage(index) == kCurrentSetupImage;
    if (ctx.selected->instrumentActive == shown)
        return;
    record->SetCurrent(ctx.selected->instrumentActive ? 1 : 0);
    sdiView_->SetSetupImage(index, record->GetImageIndex());
}

bool CSdiDoc::HasCommandHandler(int id) const
{
    switch (id) {
    case cmd::Connect:
    case cmd::SetupView:
    case cmd::DownloadView:
    case cmd::TranslateView:
    case cmd::ExportData:
    case cmd::Print:
    case cmd::PrintPreview:
    case cmd::ViewDataInSpreadsheet:
        return true;
    default:
        return IsSetupCommand(id);
    }
}

bool CSdiDoc::OnCommand(int id)
{
    // The cached answer is forgotten first because any command may change the instrument's active
    // setup. EndLostConnection runs last so that nothing still uses the link when it is dropped.
    ForgetInstrumentActiveSetup();
    const bool handled = DispatchCommand(id);
    EndLostConnection();
    return handled;
}

bool CSdiDoc::DispatchCommand(int id)
{
    switch (id) {
    case cmd::Connect: OnConnect(); return true;
    case cmd::SetupView: OnSetupView(); return true;
    case cmd::DownloadView: OnDownloadView(); return true;
    case cmd::TranslateView: OnTranslateView(); return true;
    case cmd::ExportData: OnExportData(); return true;
    case cmd::Print: OnFilePrint(); return true;
    case cmd::PrintPreview: OnFilePrintPreview(); return true;
    case cmd::ViewDataInSpreadsheet: OnViewDataInSpreadsheet(); return true;
    default: return OnSetupCommand(id);
    }
}

void CSdiDoc::OnSetupView()
{
    if (!IsSetupViewActive() && frame_)
        frame_->SwitchView(CMainFrame::kSetupView);
}

void CSdiDoc::OnDownloadView()
{
    platform::WaitCursor wait;
    if (IsDownloadViewActive())
        return;
    // The Connect dialog may be cancelled or may fail, so the connection is checked again after
    // it.
    if (!IsConnected())
        OnConnect();
    if (!IsConnected())
        return;
    CMainFrame::BusyCommand busy(frame_);
    // The guard is false when another command already holds the line.
    if (!busy)
        return;
    // A count that could not be read is no empty instrument: the failure is
    // told as it is.
    const int count = link_->GetStoredCount();
    // The last result is read straight after the count, before any other exchange replaces it.
    const int counted = link_->GetLastResult();
    if (counted != 0) {
        wait.Restore();
        ShowLinkFailure(counted);
        return;
    }
    // Nothing to list is known only when the instrument also said that it
    // has no active measurement.
    bool active = false;
    // The active question is asked only for a count of 0. A count of 0 with no active measurement
    // shows NoMeasurements; a count of 0 with an active one still switches to the Download view.
    if (count == 0) {
        active = link_->HasActiveMeasurement();
        if (const int asked = link_->GetLastResult(); asked != 0) {
            wait.Restore();
            ShowLinkFailure(asked);
            return;
        }
    }
    if (count > 0 || active) {
        if (frame_)
            frame_->SwitchView(CMainFrame::kDownloadView);
        // The switched view's messages run before the list is read.
        PumpWaitingMessages();
        const int listed = RefreshMeasurementList();
        if (CMeasView* view = GetMeasView())
            view->SelectMeasurement(0);
        wait.Restore();
        ReportMeasurementList(listed);
        return;
    }
    wait.Restore();
    messages_.Show(CSetupMessages::Msg::NoMeasurements);
}

void CSdiDoc::ShowLinkFailure(int result) const
{
    // A lost port is told once, with its device, when the command ends.
    if (IsPortLost())
        return;
    platform::AppPrompter().Message(LinkFailureText(result), platform::Icon::Warning);
}

std::string CSdiDoc::LinkFailureText(int result)
{
    std::string text = CSetupMessages::GetCodeText(result);
    // A code with no text falls back to the general message.
    return text.empty() ? "Unable to communicate with the instrument" : text;
}

void CSdiDoc::OnTranslateView()
{
    const int version = TranslatorVersion();
    // Versions are held in hundredths: an installed version of 150 shows as 1.50 in the message.
    if (version < kRequiredTranslatorVersion) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Unable to translate data.\nTessdec.dll version %.2f is required (version %.2f is installed).",
                      kRequiredTranslatorVersion / 100.0, version / 100.0);
        platform::AppPrompter().Message(text, platform::Icon::Warning);
        return;
    }
    if (!IsTranslateViewActive() && frame_) {
        frame_->SwitchView(CMainFrame::kTranslateView);
        // Lets the new view's messages run before the command returns.
        platform::Pump();
    }
}

void CSdiDoc::OnExportData()
{
    // Export works only while the tree view is first, and only through the report view.
    if (IsTreeViewFirst())
        if (CDataReport* report = GetReportView())
            report->ExportData();
}

void CSdiDoc::OnFilePrint()
{
    if (CDataReport* report = GetReportView())
        report->FilePrint();
}

void CSdiDoc::OnFilePrintPreview()
{
    if (CDataReport* report = GetReportView())
        report->FilePrintPreview();
}

void CSdiDoc::OnViewDataInSpreadsheet()
{
    if (CDataReport* report = GetReportView())
        report->ViewDataInSpreadsheet();
}

void CSdiDoc::OnConnect()
{
    ConnectDialog dialog(this, {}, IsConnected() ? "Connected" : "Not Connected", {}, {}, frame_);
    // The pointer lets ConnectInstrument write the dialog's texts while the dialog runs; it is
    // cleared after exec because the dialog is destroyed then.
    connectDialog_ = &dialog;
    dialog.exec();
    connectDialog_ = nullptr;
}

int CSdiDoc::ConnectInstrument(int portNumber, int baudRate)
{
    // One command, from the breaks to the System setup's reload: no clock
    // question between its exchanges, and its dialog keeps the user's input.
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return SlmLink::LINE_BUSY;
    int result = SlmLink::NOT_CONNECTED;
    platform::WaitCursor wait;
    // Any earlier port and link are dropped first, along with the cached answer.
    Disconnect();
    port_ = std::make_unique<SerialPort>(portNumber);
    if (connectDialog_)
        connectDialog_->SetStatusText("Connecting...");

    result = port_->Open();
    if (result == 0) {
        // connecting_ stays true from the link's creation until the instrument has answered or
        // failed, and it is cleared on both paths below.
        connecting_ = true;
        link_ = std::make_unique<SlmLink>(port_.get());
        SetBaudAndConnect(baudRate);
        result = link_->WaitReady();
    }
    // The firmware revision is read here once: the stores and downloads of
    // this connection take their block layout and bandwidth rules from it. A
    // lost reply is a failed connect, not firmware 0.0.
    std::string serial;
    if (result == 0) {
        // The serial number is read only when the dialog can show it.
        if (connectDialog_)
            serial = link_->GetSerialNumber();
        link_->GetFirmwareRevision();
        result = link_->GetLastResult();
    }
    connecting_ = false;
    if (result != 0) {
        if (connectDialog_) {
            const std::string text = CSetupMessages::GetCodeText(result);
            // A port that would not open: which device, and why.
            connectDialog_->SetStatusText(port_ && !port_->IsOpen() ? ConnectDialog::OpenFailureText(text, *port_)
                                                                     : text);
            connectDialog_->SetSerialText({});
            connectDialog_->SetModelText({});
            connectDialog_->SetRevisionText({});
        }
        // Each failure before the identification check drops the new port and link and returns the
        // link's result.
        Disconnect();
        return result;
    }

    if (connectDialog_) {
        connectDialog_->SetSerialText(serial);
        connectDialog_->SetRevisionText(link_->GetCachedFirmwareRevision());
        connectDialog_->SetStatusText("Connected");
        connectDialog_->SetModelText(link_->GetIdentification());
    }
    // The failed identification and firmware checks return -223 and -202 after telling the user
    // and disconnecting.
    if (!CheckIdentification()) {
        wait.Restore();
        platform::AppPrompter().Message("This utility software is valid for use only with a Morvek Audio Model J57.",
                                        platform::Icon::Warning);
        Disconnect();
        return -223;
    }
    if (!CheckFirmwareVersion()) {
        const double version = link_->GetFirmwareVersion();
        char text[256];
        std::snprintf(text, sizeof text, "%s %5.3lf\n%s\n\n%s\n%5.3lf %s", "The J57 firmware version ", version,
                      "is not compatable with J57 Utility software.", "The J57 Utility requires firmware version ",
                      1.0, "or greater.");
        wait.Restore();
        platform::AppPrompter().Message(text, platform::Icon::Warning);
        Disconnect();
        return -202;
    }
    // The system setup is reloaded only while the Setup view is shown; its first row is then
    // selected.
    if (IsSetupViewActive()) {
        ReloadSystemSetup();
        if (sdiView_)
            sdiView_->SelectSetup(0);
        PumpWaitingMessages();
    }
    return 0;
}

void CSdiDoc::SetBaudAndConnect(int baudRate)
{
    if (!link_)
        return;
    // The rate is kept before the link is told to connect at it.
    baudRate_ = baudRate;
    link_->Connect(baudRate);
}

bool CSdiDoc::IsPortLost() const { return port_ && port_->IsLost(); }

void CSdiDoc::EndLostConnection()
{
    if (!IsPortLost())
        return;
    // The text is taken before Disconnect, which destroys the port it describes.
    const std::string text = PortLostText(*port_);
    Disconnect();
    platform::AppPrompter().Message(text, platform::Icon::Error);
}

void CSdiDoc::Disconnect()
{
    ForgetInstrumentActiveSetup();
    if (port_) {
        port_->Close();
        port_.reset();
    }
    link_.reset();
}

bool CSdiDoc::CheckIdentification() const
{
    if (!link_)
        return false;
    const std::string& id = link_->GetIdentification();
    // The identification must begin with "Morvek" and end with "J57"; for example, "Morvek Audio
    // J57" passes.
    return id.size() >= 6 && id.compare(0, 6, "Morvek") == 0 && id.size() >= 3 &&
           id.compare(id.size() - 3, 3, "J57") == 0;
}

bool CSdiDoc::CheckFirmwareVersion() const
{
    return link_ && link_->GetFirmwareVersion() >= 1.0;
}

int CSdiDoc::ReloadSystemSetup()
{
    if (!port_ || !link_)
        return -1;
    // Identification, revision and parameter are taken from the link before the directory read,
    // and each is stored on the new record.
    const std::string revision = link_->GetCachedFirmwareRevision();
    const std::string identification = link_->GetIdentification();
    const double param207 = link_->GetParam207();

    SetupDirList directory(port_.get());
    const uint8_t* block = directory.ReadSystemSettings(true);
    if (block) {
        auto record = std::make_unique<SetupRec>();
        record->SetInstrumentId(identification);
        record->SetRevision(revision);
        record->SetParam207(static_cast<float>(param207));
        record->SetOrigin(7);
        record->SetType(1);
        record->LoadSYSSetup(block, SetupDirList::kSystemSize);
        int index = -1;
        // An instrument setup that matches the new record is replaced in place; otherwise the
        // record is inserted in sorted order.
        if (setups_.FindInstrumentSetup(*record, index))
            setups_.ReplaceAt(index, std::move(record));
        else
            setups_.AddSorted(std::move(record));
    }
    // The view is rebuilt even when no block was read.
    RebuildSetupView();
    return block ? 0 : -1;
}

bool CSdiDoc::HasInstrumentSystemSetup() const
{
    for (int i = 0; i < setups_.GetCount(); ++i) {
        const SetupRec* record = setups_.GetAt(i);
        if (record->IsSystemSetup() && record->GetOrigin() == SetupOrigin::kInstrument)
            return true;
    }
    return false;
}

void CSdiDoc::RebuildSetupView()
{
    if (!sdiView_)
        return;
    // All rows are deleted, then one row is added per record in the setup list's order, so the
    // rows match the list indices.
    sdiView_->DeleteAllSetups();
    for (int i = 0; i < setups_.GetCount(); ++i)
        sdiView_->AddSetup(setups_.GetAt(i));
}

bool CSdiDoc::PumpWaitingMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Returns false once the application has begun to close down during the pump.
    return !QCoreApplication::closingDown();
}

std::string CSdiDoc::GetActiveSetupName() const
{
    // Trailing blanks are trimmed so the name compares with the cached answer, which is stored
    // without them.
    return link_ ? TrimTrailingBlanks(link_->GetActiveSetupName()) : std::string();
}

int CSdiDoc::GetInstrumentSetupType() const
{
    if (!link_)
        return 0;
    // Maps the instrument's application code to a setup type code; for example, APP_RTA gives 10,
    // and any unlisted code gives 0.
    switch (link_->GetApplicationCode()) {
    case SlmLink::APP_SSA: return 5;
    case SlmLink::APP_ISM: return 6;
    case SlmLink::APP_LOG: return 7;
    case SlmLink::APP_ENV: return 11;
    case SlmLink::APP_RTA: return 10;
    case SlmLink::APP_FFT: return 9;
    case SlmLink::APP_AUD: return 12;
    case SlmLink::APP_TAL: return 8;
    case SlmLink::APP_VIB: return 13;
    default: return 0;
    }
}

bool CSdiDoc::MayTalkToInstrument() const { return LineGate::MayTalk(); }

int CSdiDoc::GetInstrumentClock(int& year, int& month, int& day, int& hour, int& minute, int& second) const
{
    if (!link_) {
        // Without a link, the outputs are filled with 1980, month 1, day 1 and a time of zero, and
        // NOT_CONNECTED is returned.
        year = 1980;
        month = day = 1;
        hour = minute = second = 0;
        return SlmLink::NOT_CONNECTED;
    }
    return link_->GetClock(year, month, day, hour, minute, second);
}

int CSdiDoc::SetInstrumentClock(std::time_t localTime)
{
    if (!link_)
        return SlmLink::NOT_CONNECTED;
    // Date, time and weekday are one command: no clock query between them.
    CMainFrame::BusyCommand busy(frame_);
    if (!busy)
        return SlmLink::LINE_BUSY;
    std::tm tm{};
    localtime_r(&localTime, &tm);
    char date[32];
    char time[32];
    // tm_mon is 0-based, hence +1; the year is sent as its last two digits. The weekday is sent
    // 1-based, so Sunday (tm_wday 0) is 1. Only the weekday command's result is returned.
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year % 100);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    link_->SetDate(date);
    link_->SetTime(time);
    return link_->SetWeekday(tm.tm_wday + 1);
}

int CSdiDoc::SetInstrumentClockFromPC()
{
    // Takes the PC's current time; SetInstrumentClock converts it to local time.
    return SetInstrumentClock(std::time(nullptr));
}


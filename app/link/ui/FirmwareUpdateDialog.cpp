/*
 * Lets the user pick a firmware upgrade file or a calibration backup, checks it, then runs
 * FirmwareUpdater with this dialog as its FirmwareUi. SetFilePath and ReadInstrumentInfo are meant
 * to come before the first show, which runs OnInitDialog once to look for the instrument's own
 * upgrade file in that folder. Browse and that lookup fill romPath_, version_ or values_, and set
 * calibration_ to record which kind was read last. Start runs the update synchronously: the
 * updater calls back for status and progress and calls Pump, so the Cancel button can set
 * cancelled_, which the updater reads through IsCancelled.
 */
#include "FirmwareUpdateDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "QtPlatform.h"
#include "FirmwareFile.h"
#include "Files.h"
#include "LineGate.h"
#include "Prompter.h"
#include "SlmLink.h"

namespace {
// Placeholder shown in the file line until a file has been read.
constexpr const char* kUndefined = "Undefined - Click 'Browse' to select a Morvek Audio supplied firmware file -->";

// The folder of a chosen file; "." for a bare name.
std::string FolderOf(const std::string& path)
{
    const std::string folder = platform::DirectoryOf(path);
    return folder.empty() ? std::string(".") : folder;
}

// The firmware files come from a system that ignores the case of names: the
// folder's file whose name equals name in any case, the exact name first.
std::string FindInFolder(const std::string& folder, const std::string& name)
{
    // For example, folder "fw" and name "J57-123.CVK" try "fw/J57-123.CVK" first, then any file in
    // the folder named "j57-123.cvk" in any case; if neither exists the exact path is returned, so
    // the caller's open fails and reports it.
    const std::string exact = folder + "/" + name;
    std::error_code error;
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    // Lowercases ASCII letters only; other bytes compare as they are.
    auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    // The error_code overloads end the scan on an unreadable folder instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (lower(it->path().filename().string()) == lower(name))
            return folder + "/" + it->path().filename().string();
    return exact;
}
}  // namespace

FirmwareUpdateDialog::FirmwareUpdateDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Firmware Update");
    browse_ = new QPushButton("Browse", this);
    browse_->setObjectName("browseButton");
    start_ = new QPushButton("Start", this);
    start_->setObjectName("startButton");
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cancelButton");
    apply_ = new QCheckBox("Apply Firmware", this);
    apply_->setObjectName("applyFirmware");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progressBar");
    fileText_ = new QLabel(kUndefined, this);
    fileText_->setObjectName("fileText");
    statusText_ = new QLabel(this);
    statusText_->setObjectName("statusText");
    // The file's texts and the instrument's answers: plain text.
    fileText_->setTextFormat(Qt::PlainText);
    statusText_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("CAUTION!!!  Do not interrupt the update.", this));
    layout->addWidget(new QLabel("The J57 must have adequate AC or DC power", this));
    layout->addWidget(new QLabel("Use external power when possible.", this));
    layout->addWidget(new QLabel("Firmware to be applied:", this));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileText_, 1);
    fileRow->addWidget(browse_);
    layout->addLayout(fileRow);
    layout->addWidget(apply_);
    // Without the key the images go out as they are; the instrument decides.
    // A calibration restore uses no key: the line shows for an upgrade file.
    const firmware::Key& key = firmware::ProgramKey();
    if (std::all_of(key.begin(), key.end(), [](uint8_t byte) { return byte == 0; })) {
        noKey_ = new QLabel("This program was built without the instrument's firmware key: "
                            "the instrument may refuse the image.",
                            this);
        noKey_->setObjectName("noKeyText");
        noKey_->setWordWrap(true);
        noKey_->setVisible(false);
        layout->addWidget(noKey_);
    }
    layout->addWidget(progress_);
    layout->addWidget(statusText_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(browse_, &QPushButton::clicked, this, &FirmwareUpdateDialog::OnBrowse);
    connect(start_, &QPushButton::clicked, this, &FirmwareUpdateDialog::OnStart);
    connect(cancel_, &QPushButton::clicked, this, &FirmwareUpdateDialog::reject);
    // Start and Apply stay off until one of the readers succeeds.
    start_->setEnabled(false);
    apply_->setEnabled(false);
}

void FirmwareUpdateDialog::showEvent(QShowEvent* event)
{
    // Deferred to the first show so the folder and serial set beforehand are in place for the
    // lookup.
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void FirmwareUpdateDialog::ReadInstrumentInfo(SlmLink* link)
{
    link_ = link;
    if (!link)
        return;
    const std::string id = link->GetIdentification();
    const std::string maker = "Morvek-Audio Model ";
    // An identification starting with the maker prefix gives the next six characters as the model;
    // any other gives "J57". The model names the Browse caption and file stem.
    model_ = id.compare(0, maker.size(), maker) == 0 ? id.substr(maker.size(), 6) : "J57";
    const std::string serial = link->GetSerialNumber();
    // Drops the first character, e.g. "S01234" becomes "01234"; an empty serial stays empty.
    serial_ = serial.empty() ? std::string() : serial.substr(1);
}

void FirmwareUpdateDialog::OnInitDialog()
{
    start_->setEnabled(false);
    apply_->setEnabled(false);
    running_ = cancelled_ = false;
    // Tries the instrument's own upgrade file only when a folder was set; a failed read here also
    // shows its warning.
    if (!folder_.empty() && ReadFirmwareFile(FindInFolder(folder_, "J57-" + serial_ + ".CVK")))
        SetFileText(romPath_ + " (Version: " + version_ + ")");
}

// A path, UTF-8: shown as it is named.
void FirmwareUpdateDialog::SetFileText(const std::string& text) { fileText_->setText(QString::fromStdString(text)); }

bool FirmwareUpdateDialog::ReadFirmwareFile(const std::string& path)
{
    // Cleared first so a failed read leaves no stale ROM path for Start or for enabling Apply.
    romPath_.clear();
    version_.clear();
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    bool valid = false, shown = false;
    // Stops at the first [UPGRADE] section whose next line parses and whose ROM image exists; a
    // section with a missing ROM warns and the search goes on.
    while (!valid && std::getline(in, line)) {
        if (line.compare(0, 9, "[UPGRADE]") != 0)
            continue;
        std::string command;
        if (!std::getline(in, command))
            break;
        // Only the first 89 characters of the command line are parsed.
        auto entry = firmware::ParseCommandLine(command.substr(0, 89));
        if (!entry)
            continue;
        // The ROM image must lie in the upgrade file's folder, named from the entry's model and
        // version.
        std::string rom = FolderOf(path) + "/" + firmware::RomImageName(entry->model, entry->version);
        if (!std::ifstream(rom, std::ios::binary)) {
            platform::AppPrompter().Message("Missing accompanying ROM file: " + rom, platform::Icon::Warning);
            shown = true;
            continue;
        }
        romPath_ = rom;
        version_ = entry->version;
        valid = true;
    }
    // shown prevents a second warning after a missing-ROM warning already explained the failure.
    if (!valid && !shown)
        platform::AppPrompter().Message("No valid firmware entries were detected in " + path, platform::Icon::Warning);
    apply_->setEnabled(valid);
    apply_->setChecked(valid);
    start_->setEnabled(valid);
    // A firmware read clears calibration_ even when it fails, so Start then sends the (empty)
    // firmware choice.
    calibration_ = false;
    ShowKeyNote(valid);
    return valid;
}

bool FirmwareUpdateDialog::ReadCalibrationFile(const std::string& path)
{
    std::string message;
    firmware::CalibrationValues values;
    // On failure the reader's own message is shown and the earlier values_ and calibration_ stay
    // as they were.
    if (!firmware::ReadCalibrationFile(path, values, message)) {
        platform::AppPrompter().Message(message, platform::Icon::Warning);
        return false;
    }
    values_ = values;
    calibration_ = true;
    ShowKeyNote(false);
    start_->setEnabled(true);
    apply_->setEnabled(true);
    apply_->setChecked(true);
    return true;
}

void FirmwareUpdateDialog::OnBrowse()
{
    const std::string stem = model_ + "-" + serial_;
    platform::FileRequest request;
    request.caption = "Locate " + model_ + " Firmware upgrade file";
    request.filter = "CV Firmware File (" + stem + ")|*.cvk;*.cbk||";
    request.initialPath = folder_.empty() ? stem : folder_ + "/" + stem;
    request.defaultExt = ".cvk";
    // The chooser reopens after each file that fails to read; only a cancelled chooser or a
    // successful read leaves the loop.
    for (;;) {
        auto path = platform::AppPrompter().ChooseFile(request);
        if (!path)
            return;
        // The extension test matches only all-upper or all-lower ".CBK" anywhere in the path;
        // anything else is read as an upgrade file.
        if (path->find(".CBK") != std::string::npos || path->find(".cbk") != std::string::npos) {
            if (ReadCalibrationFile(*path)) {
                // The name keeps the separator before it, as the dialog always showed it.
                const std::string name = platform::FileNameOf(*path);
                // A bare name, with no folder, shows without the leading "/".
                SetFileText((name.size() == path->size() ? name : "/" + name) + " (Original Calibration Data)");
                return;
            }
        } else if (ReadFirmwareFile(*path)) {
            SetFileText(romPath_ + " (Version: " + version_ + ")");
            return;
        }
    }
}

void FirmwareUpdateDialog::OnStart()
{
    // Start is not pressed again while its own transfer runs, nor while any
    // other conversation waits on the line.
    if (!link_ || running_ || !LineGate::MayTalk())
        return;
    if (!apply_->isChecked()) {
        platform::AppPrompter().Message("Select \"Apply Firmware\" to start.", platform::Icon::Information);
        return;
    }
    // Cancel keeps its state and gets the focus, so Escape or a click reaches reject, which only
    // requests cancellation while running_ is set.
    start_->setEnabled(false);
    browse_->setEnabled(false);
    apply_->setEnabled(false);
    cancel_->setFocus();
    running_ = true;
    cancelled_ = false;
    // Start blocks until the transfer ends; the dialog stays responsive only through the updater's
    // Pump calls.
    FirmwareUpdater updater(link_, *this, firmware::ProgramKey());
    bool ok = updater.Start(calibration_, romPath_, version_, values_);
    running_ = cancelled_ = false;
    start_->setEnabled(true);
    browse_->setEnabled(true);
    cancel_->setEnabled(true);
    // Apply comes back only if a firmware or calibration file is still loaded.
    apply_->setEnabled(!romPath_.empty() || calibration_);
    if (ok)
        QDialog::reject();
}

void FirmwareUpdateDialog::ShowKeyNote(bool upgrade)
{
    // noKey_ exists only when the constructor created the note, so otherwise this does nothing.
    if (noKey_)
        noKey_->setVisible(upgrade);
}

void FirmwareUpdateDialog::Cancel()
{
    // The updater sees this through IsCancelled; Pump lets the status text and disabled button
    // show at once.
    cancelled_ = true;
    cancel_->setEnabled(false);
    SetStatus("Cancelled...");
    Pump();
}

void FirmwareUpdateDialog::reject()
{
    if (running_)
        Cancel();
    else
        QDialog::reject();
}

void FirmwareUpdateDialog::SetStatus(const std::string& text)
{
    statusText_->setText(platform::FromAnsi(text));
    // Painted now rather than queued, since the running transfer blocks the event loop between
    // Pump calls.
    statusText_->repaint();
}

void FirmwareUpdateDialog::SetProgressRange(int low, int high) { progress_->setRange(low, high); }
void FirmwareUpdateDialog::SetProgressPos(int position) { progress_->setValue(position); }
// Advances the bar by one unit of the range set through SetProgressRange.
void FirmwareUpdateDialog::StepProgress() { progress_->setValue(progress_->value() + 1); }
void FirmwareUpdateDialog::Pump() { QCoreApplication::processEvents(); }

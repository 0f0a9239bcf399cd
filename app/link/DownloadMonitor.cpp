/*
 * Maps XMODEM status codes to texts and failure flags through one table, and on each status report
 * updates the progress dialog's byte line, measurement line, stall marker and percentage, with a
 * message box for failures. The block total behind the percentage is fixed once, from the expected
 * byte size read at construction and the first report that carries a block number and length.
 * Without a dialog the reporting methods only return the status, or 0.
 */
#include "DownloadMonitor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Files.h"
#include "Prompter.h"

using namespace comm;

namespace {

// Every code listed counts as a failure. An entry with a null text is a failure for which
// StatusText returns empty.
const struct {
    int status;
    const char* text;  // null: a failure without a text of its own
} kFailures[] = {
    {XM_REMOTE_CANCEL, "Remote Cancelled"}, {XM_PUT_FAILED, "Cannot Put Character"},
    {XM_ACK_FAILED, "Cannot Send ACK"},     {XM_NAK_FAILED, "Cannot Send NAK"},
    {XM_TIMEOUT, "Timeout Error"},          {XM_TOO_MANY_ERRORS, "Too many Errors."},
    {XM_BAD_STATE, nullptr},                {XM_BAD_FIRST_CHAR, nullptr},
    {XM_NO_MEMORY, nullptr},                {XM_WRITE_FAILED, nullptr},
    {XM_FILE_OPEN, nullptr},               {XM_PORT_LOST, "Connection to the J57 lost"},
};

std::string Format(const char* format, long a, long b = 0)
{
    char text[96];
    // The output is cut at 95 characters, and a format with a single conversion ignores the second
    // value.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

DownloadMonitor::DownloadMonitor(DownloadProgress* dialog)
    : dialog_(dialog), expectedBytes_(dialog ? dialog->GetExpectedBytes() : 0)
{
}

bool DownloadMonitor::IsFailure(int status)
{
    for (const auto& f : kFailures)
        if (f.status == status)
            return true;
    return false;
}

std::string DownloadMonitor::StatusText(int status)
{
    for (const auto& f : kFailures)
        if (f.status == status && f.text)
            return f.text;
    return {};
}

// A file the transfer could not make or write is the computer's fault, not
// the instrument's: the folder and the system's reason tell the user where
// to look (a full or read-only disk).
std::string DownloadMonitor::FileFailureText(const std::string& fileName, int error)
{
    const std::string folder = platform::DirectoryOf(fileName);
    return "The download file could not be written in the folder\n" + (folder.empty() ? std::string(".") : folder) +
           "\n(" + (error != 0 ? std::strerror(error) : "the disk refused the data") + ").";
}

int DownloadMonitor::ReportStatus(int status)
{
    // The file call that failed has just set errno: take it before the
    // window's messages run.
    const int error = errno;
    if (!dialog_)
        return status;
    dialog_->PumpMessages();
    const GFTransferStatus& s = Status();
    std::string text = StatusText(status);
    bool measurementSet = false;
    if (status == XM_OK) {
        // The byte line changes only once bytes have arrived, so a report of zero keeps the
        // dialog's earlier text.
        if (s.bytesReceived > 0) {
            text = Format("Received %ld bytes", s.bytesReceived);
            dialog_->SetByteCountText(text);
        }
        // measurement_ stays -1 until SetMeasurementNumber is called. After that, a report whose
        // byte count equals the previous one counts as stalled, and the dialog is told only when
        // that state changes.
        if (measurement_ >= 0) {
            dialog_->SetMeasurementText(Format("Measurement %ld of %ld", measurement_, measurementCount_));
            measurementSet = true;
            bool stalled = s.bytesReceived == previousBytes_;
            if (stalled != stallShown_)
                dialog_->ShowStall(stalled);
            stallShown_ = stalled;
        }
        // previousBytes_ starts at -1, so the first OK report is never stalled.
        previousBytes_ = s.bytesReceived;
    }
    // A failure, or an OK report before measurement numbering, puts the status text on the
    // measurement line; for an OK report with bytes that is the byte line.
    if (!measurementSet)
        dialog_->SetMeasurementText(text);
    // A lost port is told by the download command, which knows the port.
    if (status == XM_WRITE_FAILED || status == XM_FILE_OPEN) {
        platform::AppPrompter().Message(FileFailureText(s.fileName, error), platform::Icon::Error);
    } else if (IsFailure(status) && status != XM_PORT_LOST) {
        std::string message = "An error occurred while communicating with the J57";
        if (!text.empty())
            message += " (" + text + ")";
        platform::AppPrompter().Message(message, platform::Icon::Error);
    }
    if (IsFailure(status))
        failed_ = true;
    // The total is set only once. Example: 100000 expected bytes in 1024-byte blocks give 100000 /
    // 1024 + 1 = 98 blocks, so block 49 shows 4900 / 98 = 50 percent.
    if (s.blockNumber > 0 && s.blockLength > 0 && expectedBlocks_ == 0)
        expectedBlocks_ = expectedBytes_ / s.blockLength + 1;
    // Until the total is known the bar stays at 0.
    dialog_->SetProgress(expectedBlocks_ > 0 ? static_cast<int>(s.blockNumber * 100L / expectedBlocks_) : 0);
    return status;
}

void DownloadMonitor::ShowText(const std::string& text)
{
    if (dialog_)
        dialog_->SetStatusText(text);
}

void DownloadMonitor::Idle()
{
    if (dialog_)
        dialog_->PumpMessages();
}

int DownloadMonitor::CheckAbort()
{
    // A cancel request makes the dialog send its cancel, and the transfer gets XM_USER_ABORT to
    // stop on.
    if (dialog_ && dialog_->IsCancelRequested()) {
        dialog_->SendCancel();
        return XM_USER_ABORT;
    }
    return 0;
}

// Printing and print preview through Qt's printer: the printer font, the
// lines per page and the page count, then one print page per printed page.
// The preview draws only the pages it shows; the job on the printer shows
// which page it prints and can be cancelled between two pages. A job to a
// PDF file leaves the whole file or none, and a job that fails says so.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "CDataReport.h"
#include "Files.h"
#include "PageWitness.h"
#include "PrintPreviewDialog.h"
#include "PrintProgressDialog.h"
#include "Prompter.h"
#include "ReportHost.h"

namespace {

PageWitness* g_witness = nullptr;

// The drawing rectangle of a page: the printer's printable area, from its
// top left corner.
QRect PageRect(QPrinter& printer)
{
    return QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

// The longest the job goes without looking at the Cancel button.
constexpr qint64 kProgressIntervalMs = 40;

// The bytes of a PDF on their way into the whole-file writer. The PDF engine
// looks neither at what its writes return nor at the end of its file, so a
// full disk would go unseen: this device gathers the engine's many small
// writes into blocks, hands each block on, and keeps the first refusal for
// the job to ask about.
class WriterDevice : public QIODevice {
public:
    explicit WriterDevice(platform::AtomicFileWriter& file) : file_(file) { open(QIODevice::WriteOnly); }

    bool Failed() const { return failed_; }
    // Hands on what is gathered; false when the file refused it now or
    // before.
    bool HandOn()
    {
        if (!failed_ && !gathered_.empty() && !file_.Write(gathered_))
            failed_ = true;
        gathered_.clear();
        return !failed_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed_)
            return -1;
        gathered_.append(data, static_cast<size_t>(size));
        if (gathered_.size() >= kBlock && !HandOn())
            return -1;
        return size;
    }

private:
    static constexpr size_t kBlock = 64 * 1024;
    platform::AtomicFileWriter& file_;
    std::string gathered_;
    bool failed_ = false;
};

// Where the job's pages go. A printer takes them itself. A file (the
// printer's output file name; on this system a file is always written as
// PDF) gets them through a PDF writer with the printer's page layout and
// resolution, onto a temporary file beside it that takes its place only
// when every page is in it; the report still measures on the printer, so
// the pages break where the preview shows them.
class JobOutput {
public:
    explicit JobOutput(QPrinter& printer)
        : printer_(printer), path_(printer.outputFileName())
    {
    }
    JobOutput(const JobOutput&) = delete;
    JobOutput& operator=(const JobOutput&) = delete;

    // The painter begins on the output; false when the job cannot start.
    bool Begin(QPainter& painter)
    {
        if (path_.isEmpty())
            return painter.begin(&printer_);
        file_ = std::make_unique<platform::AtomicFileWriter>(QFile::encodeName(path_).toStdString());
        if (!file_->IsOpen())
            return false;
        device_ = std::make_unique<WriterDevice>(*file_);
        writer_ = std::make_unique<QPdfWriter>(device_.get());
        writer_->setPageLayout(printer_.pageLayout());
        writer_->setResolution(printer_.resolution());
        writer_->setPdfVersion(printer_.pdfVersion());
        writer_->setTitle(printer_.docName());
        writer_->setCreator(printer_.creator());
        return painter.begin(writer_.get());
    }
    // The next page; false when the printer refused it.
    bool NewPage() { return writer_ ? writer_->newPage() : printer_.newPage(); }
    // A write of the file failed: the job goes no further.
    bool Failed() const { return device_ && device_->Failed(); }
    // The last page is done: the painter ends and a file takes its place
    // once it is written, flushed and closed. False when any of it failed.
    bool Finish(QPainter& painter)
    {
        const bool ended = painter.end();
        if (!writer_)
            return ended && printer_.printerState() != QPrinter::Error;
        writer_.reset();
        const bool handed = device_->HandOn();
        device_.reset();
        return ended && handed && file_->Commit();
    }
    // The job is called back: the printer drops it, a temporary file goes
    // and the file it was to replace stays as it was.
    void Abort(QPainter& painter)
    {
        if (!writer_)
            printer_.abort();
        painter.end();
        writer_.reset();
        device_.reset();
        file_.reset();
    }
    // What the user is told when the job could not start (begun false) or
    // stopped.
    std::string FailureText(bool begun) const
    {
        if (path_.isEmpty()) {
            const std::string printer =
                printer_.printerName().isEmpty() ? std::string("The printer")
                                                 : "The printer \"" + printer_.printerName().toStdString() + "\"";
            return begun ? printer + " reported an error: the print was not finished."
                         : printer + " could not begin the print job. Nothing was printed.";
        }
        const int error = file_ ? file_->Error() : 0;
        const std::string reason =
            error != 0 ? std::string(std::strerror(error)) : std::string("the PDF could not be drawn");
        const std::string file = "\n\n" + path_.toStdString() + "\n\n";
        return begun ? "The file" + file + "could not be written (" + reason +
                           "). The print was not finished and no part of it was kept; an earlier file of "
                           "that name is unchanged."
                     : "The file" + file + "could not be written (" + reason + "). Nothing was printed.";
    }

private:
    QPrinter& printer_;
    const QString path_;
    std::unique_ptr<platform::AtomicFileWriter> file_;
    std::unique_ptr<WriterDevice> device_;
    std::unique_ptr<QPdfWriter> writer_;
};

void ShowPrintFailure(const std::string& text)
{
    platform::AppPrompter().Message(text, platform::Icon::Warning);
}

// The report's print job as the preview asks for it: every page is drawn
// through a report device whose painter targets the preview's image of the
// page and whose measures are the printer's, so that the line height, the
// lines per page and the columns are those of printing.
class ReportPreviewPages : public PreviewPages {
public:
    explicit ReportPreviewPages(CDataReport& report) : report_(report) {}

    int BeginPages(QPrinter& printer) override
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        QtReportDC dc(painter, printer, true, PageRect(printer));
        return report_.OnBeginPrinting(dc);
    }
    void DrawPage(QPrinter& printer, QPainter& painter, int page) override
    {
        QtReportDC dc(painter, printer, true, PageRect(printer));
        report_.PrintPage(dc, page, PageRect(printer), true);
    }
    void EndPages() override { report_.OnEndPrinting(); }
    bool Print(QPrinter& printer) override { return report_.PrintWithDialog(printer); }

private:
    CDataReport& report_;
};

}  // namespace

class CDataReport::JobScope {
public:
    explicit JobScope(CDataReport& report) : report_(report) { ++report_.jobs_; }
    ~JobScope()
    {
        if (--report_.jobs_ > 0 || !report_.updateWaiting_)
            return;
        report_.updateWaiting_ = false;
        const std::optional<ViewHint> hint = std::move(report_.waitingHint_);
        report_.waitingHint_.reset();
        report_.OnUpdate(report_.waitingSender_ ? &report_ : nullptr, hint ? &*hint : nullptr);
    }
    JobScope(const JobScope&) = delete;
    JobScope& operator=(const JobScope&) = delete;

private:
    CDataReport& report_;
};

void CDataReport::SetPageWitness(PageWitness* witness)
{
    g_witness = witness;
}

int CDataReport::OnBeginPrinting(ReportDC& dc)
{
    const ReportFont previous = dc.SelectFont(ReportFont::Printer);
    printerLineHeight_ = std::max(1, dc.LineHeight());
    dc.SelectFont(previous);
    return PagesForHeight(dc.ClipBox().height());
}

int CDataReport::PagesForHeight(int pageHeight)
{
    linesPerPage_ = (pageHeight - 4 * printerLineHeight_) / printerLineHeight_ - 1;
    return std::max(1, PrintPageCount());
}

int CDataReport::PagesOnPrinter(QPrinter& printer)
{
    // The printer font measured on the printer, as printing will measure it.
    const QFontMetrics metrics(QtReportDC::MakeFont(ReportFont::Printer, printer.logicalDpiY()), &printer);
    printerLineHeight_ = std::max(1, metrics.height() + metrics.leading());
    return PagesForHeight(PageRect(printer).height());
}

void CDataReport::OnPrint(ReportDC& dc, int page, const QRect& drawingRect)
{
    const int halfInchX = dc.PixelsPerInchX() / 2;
    left_ = std::max(halfInchX, drawingRect.left());
    right_ = std::min(drawingRect.width() - halfInchX, drawingRect.left() + drawingRect.width());
    if (!dc.IsPrinting()) {
        OnDraw(dc);
        return;
    }
    lineHeight_ = printerLineHeight_;
    const ReportFont previous = dc.SelectFont(ReportFont::Printer);
    LayoutFileInfoColumns(dc);
    // The reports follow their page plans; a report without one prints as
    // the screen draws it, in the printer font.
    if (!PrintPlannedPage(dc, page))
        OnDraw(dc);
    dc.SelectFont(previous);
}

void CDataReport::PrintPage(ReportDC& dc, int page, const QRect& drawingRect, bool preview)
{
    if (!g_witness) {
        OnPrint(dc, page, drawingRect);
        return;
    }
    TeeReportDC tee(dc, g_witness->PageDrawn(page, preview));
    OnPrint(tee, page, drawingRect);
}

bool CDataReport::PrintReport(QPrinter& printer)
{
    if (!HasReport())
        return false;
    const JobScope job(*this);
    // The range is checked against the job's pages on the paper chosen
    // last (the print dialog's properties may have changed it), before
    // anything goes to the printer or a file.
    const int pages = PagesOnPrinter(printer);
    int from = 1;
    int to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
    }
    if (from > pages) {
        ShowPrintFailure("The print was to begin on page " + std::to_string(from) +
                         ", but on this paper the report has " + std::to_string(pages) +
                         (pages == 1 ? " page" : " pages") + ". Nothing was printed.");
        return false;
    }
    JobOutput output(printer);
    QPainter painter;
    if (!output.Begin(painter)) {
        ShowPrintFailure(output.FailureText(false));
        return false;
    }
    const QRect page = PageRect(printer);
    QtReportDC dc(painter, printer, true, page);
    OnBeginPrinting(dc);
    // The rest of the program waits for the job, which takes the window's
    // events between two pages so that its Cancel button answers.
    PrintProgressDialog progress(this);
    progress.SetPage(from, pages);
    progress.show();
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    QCoreApplication::processEvents();
    bool cancelled = false;
    bool failed = false;
    for (int k = from; k <= to; ++k) {
        if (sinceEvents.elapsed() >= kProgressIntervalMs) {
            progress.SetPage(k, pages);
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        if (progress.Cancelled()) {
            cancelled = true;
            break;
        }
        if (k > from && !output.NewPage()) {
            failed = true;
            break;
        }
        PrintPage(dc, k, page, false);
        if (output.Failed()) {
            failed = true;
            break;
        }
    }
    OnEndPrinting();
    progress.hide();
    if (cancelled || failed) {
        // The reason is taken before the job is called back and its
        // temporary file goes.
        const std::string failure = failed ? output.FailureText(true) : std::string();
        output.Abort(painter);
        if (failed)
            ShowPrintFailure(failure);
        else if (auto* frame = qobject_cast<QMainWindow*>(window()))
            frame->statusBar()->showMessage("Printing cancelled.");
        return false;
    }
    if (!output.Finish(painter)) {
        ShowPrintFailure(output.FailureText(true));
        return false;
    }
    return true;
}

bool CDataReport::PrintWithDialog(QPrinter& printer)
{
    // A page range belongs to one print: every dialog opens on all the
    // pages of its job, and the range chosen goes with the job.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, this);
    // The range the dialog offers is the job's pages.
    dialog.setMinMax(1, PagesOnPrinter(printer));
    const bool printed = dialog.exec() == QDialog::Accepted && PrintReport(printer);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return printed;
}

QPrinter& CDataReport::JobPrinter()
{
    // The program's printer, which Print Setup, the print dialogs and the
    // preview's paper all set; a view without a program keeps its own.
    if (ReportHost* host = Host())
        if (QPrinter* printer = host->Printer())
            return *printer;
    if (!ownPrinter_)
        ownPrinter_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *ownPrinter_;
}

void CDataReport::FilePrint()
{
    if (!HasReport())
        return;
    PrintWithDialog(JobPrinter());
}

void CDataReport::FilePrintPreview()
{
    if (!HasReport())
        return;
    const JobScope job(*this);
    ReportPreviewPages pages(*this);
    PrintPreviewDialog preview(pages, JobPrinter(), this);
    preview.exec();
}

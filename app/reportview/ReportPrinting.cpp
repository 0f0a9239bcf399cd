// Printing and print preview through Qt's printer: the printer font, the
// lines per page and the page count, then one print page per printed page.
// The preview draws only the pages it shows; the job on the printer shows
// which page it prints and can be cancelled between two pages.
#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "CDataReport.h"
#include "PageWitness.h"
#include "PrintPreviewDialog.h"
#include "PrintProgressDialog.h"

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
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = PageRect(printer);
    QtReportDC dc(painter, printer, true, page);
    const int pages = OnBeginPrinting(dc);
    int from = 1;
    int to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
    }
    // The rest of the program waits for the job, which takes the window's
    // events between two pages so that its Cancel button answers.
    PrintProgressDialog progress(this);
    progress.SetPage(from, pages);
    progress.show();
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    QCoreApplication::processEvents();
    bool cancelled = false;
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
        if (k > from)
            printer.newPage();
        PrintPage(dc, k, page, false);
    }
    OnEndPrinting();
    if (cancelled) {
        // A printer's job is called back; a file cut short is not left.
        printer.abort();
        painter.end();
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        if (auto* frame = qobject_cast<QMainWindow*>(window()))
            frame->statusBar()->showMessage("Printing cancelled.");
        return false;
    }
    painter.end();
    return true;
}

bool CDataReport::PrintWithDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, this);
    // The range the dialog offers is the job's pages.
    dialog.setMinMax(1, PagesOnPrinter(printer));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintReport(printer);
    return true;
}

void CDataReport::FilePrint()
{
    if (!HasReport())
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrintWithDialog(printer);
}

void CDataReport::FilePrintPreview()
{
    if (!HasReport())
        return;
    const JobScope job(*this);
    QPrinter printer(QPrinter::HighResolution);
    ReportPreviewPages pages(*this);
    PrintPreviewDialog preview(pages, printer, this);
    preview.exec();
}

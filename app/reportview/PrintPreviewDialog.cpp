/*
 * Shows a print job one page at a time as an image, with page buttons, a zoom that is either fixed
 * or fitted to the width or to the whole page, the page's orientation, page setup and printing.
 * The constructor begins the job on its PreviewPages; BeginPages gives the page count, taken as at
 * least 1. ShowPage then draws the current page with DrawPage into an image, scaled from printer
 * pixels to screen pixels. A change of paper restarts the job, and EndJob ends it once, on done or
 * on destruction. UpdateControls brings the toolbar into line with the state after every change.
 */
#include "PrintPreviewDialog.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double kMinZoom = 0.1;
// The page image at the largest zoom stays within some 60 MB.
constexpr double kMaxZoom = 4.0;
// Zoom in multiplies by this and zoom out divides by it, both clamped to kMinZoom..kMaxZoom: 100%
// becomes 125%, then 156%.
constexpr double kZoomStep = 1.25;
// Grey around the paper, as much as the view leaves at the fitting zooms.
constexpr int kPaperMargin = 12;

// The widget that shows the page image, its own size the image's.
class PageImageView : public QWidget {
public:
    // Holds a reference to the dialog's image_, so it shows each new image that ShowPage draws;
    // that image must outlive this widget.
    PageImageView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image)
    {
        setObjectName("pageView");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Drawn at the top-left; ShowPage gives the widget the image's size, and the scroll area
        // centres it and scrolls it.
        painter.drawImage(QPoint(0, 0), image_);
    }

private:
    const QImage& image_;
};

}  // namespace

PrintPreviewDialog::PrintPreviewDialog(PreviewPages& pages, QPrinter& printer, QWidget* parent)
    : QDialog(parent), pages_(pages), printer_(printer)
{
    setObjectName("printPreview");
    setWindowTitle("Print Preview");
    setModal(true);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    first_ = AddButton("firstPage", "|<", "First page");
    previous_ = AddButton("previousPage", "<", "Previous page");
    pageNumber_ = new QSpinBox(this);
    pageNumber_->setObjectName("pageNumber");
    pageNumber_->setToolTip("Page to show");
    // Without tracking, valueChanged fires only when editing ends, so typing "12" does not first
    // jump to page 1.
    pageNumber_->setKeyboardTracking(false);
    pageNumber_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageNumber_->setMinimumWidth(fontMetrics().horizontalAdvance("0000000"));
    pageCountLabel_ = new QLabel(this);
    pageCountLabel_->setObjectName("pageCount");
    next_ = AddButton("nextPage", ">", "Next page");
    last_ = AddButton("lastPage", ">|", "Last page");
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_),
                       static_cast<QWidget*>(pageNumber_), static_cast<QWidget*>(pageCountLabel_),
                       static_cast<QWidget*>(next_), static_cast<QWidget*>(last_)})
        bar->addWidget(w);
    bar->addSpacing(12);

    QToolButton* zoomOut = AddButton("zoomOut", "-", "Zoom out");
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName("zoomPercent");
    zoomBox_->setToolTip("Zoom");
    zoomBox_->setEditable(true);
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    // The preset items carry a "%" that the activated handler strips before parsing.
    for (int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        zoomBox_->addItem(QString("%1%").arg(percent));
    QToolButton* zoomIn = AddButton("zoomIn", "+", "Zoom in");
    QToolButton* fitWidth = AddButton("fitWidth", "Fit width", "Fit the page's width");
    QToolButton* wholePage = AddButton("wholePage", "Whole page", "Show the whole page");
    for (QWidget* w : {static_cast<QWidget*>(zoomOut), static_cast<QWidget*>(zoomBox_),
                       static_cast<QWidget*>(zoomIn), static_cast<QWidget*>(fitWidth),
                       static_cast<QWidget*>(wholePage)})
        bar->addWidget(w);
    bar->addSpacing(12);

    portrait_ = AddButton("portrait", "Portrait", "Portrait");
    landscape_ = AddButton("landscape", "Landscape", "Landscape");
    portrait_->setCheckable(true);
    landscape_->setCheckable(true);
    QToolButton* setup = AddButton("pageSetup", "Page Setup...", "Page setup");
    QToolButton* print = AddButton("print", "Print...", "Print");
    QToolButton* close = AddButton("close", "Close", "Close the preview");
    for (QWidget* w : {static_cast<QWidget*>(portrait_), static_cast<QWidget*>(landscape_),
                       static_cast<QWidget*>(setup), static_cast<QWidget*>(print)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);

    area_ = new QScrollArea(this);
    area_->setObjectName("pageArea");
    area_->setBackgroundRole(QPalette::Dark);
    area_->setAlignment(Qt::AlignCenter);
    // The page view keeps the image's size, so the area shows scroll bars whenever the page is
    // larger than the viewport.
    area_->setWidgetResizable(false);
    pageView_ = new PageImageView(image_, area_);
    area_->setWidget(pageView_);
    // Lets eventFilter see the viewport's resizes, which the fitting zooms depend on.
    area_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(area_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { GoTo(1); });
    connect(previous_, &QToolButton::clicked, this, [this] { GoTo(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { GoTo(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { GoTo(pageCount_); });
    // GoTo clamps the page; UpdateControls sets this value with signals blocked, so the two do not
    // call each other back.
    connect(pageNumber_, &QSpinBox::valueChanged, this, [this](int page) { GoTo(page); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { SetZoom(zoom_ * kZoomStep); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { SetZoom(zoom_ / kZoomStep); });
    connect(fitWidth, &QToolButton::clicked, this, [this] { SetFit(Fit::Width); });
    connect(wholePage, &QToolButton::clicked, this, [this] { SetFit(Fit::WholePage); });
    // A typed "150%" or "150" gives a zoom of 1.5; text that is not a number, or not above zero,
    // only brings back the percent shown.
    connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString text = zoomBox_->currentText().trimmed();
        text.remove('%');
        bool ok = false;
        const double percent = text.toDouble(&ok);
        if (ok && percent > 0)
            SetZoom(percent / 100.0);
        else
            UpdateControls();
    });
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        SetZoom(zoomBox_->itemText(index).remove('%').toDouble() / 100.0);
    });
    connect(portrait_, &QToolButton::clicked, this, [this] { SetOrientation(false); });
    connect(landscape_, &QToolButton::clicked, this, [this] { SetOrientation(true); });
    connect(setup, &QToolButton::clicked, this, &PrintPreviewDialog::PageSetup);
    connect(print, &QToolButton::clicked, this, &PrintPreviewDialog::PrintFromPreview);
    // Rejecting runs done, which ends the job.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);

    // Large enough for the buttons and a whole page at the fitting zoom.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // With 1920x1080 available, the dialog is min(1920, 864) = 864 wide and 972 high.
        resize(std::min(available.width(), available.height() * 4 / 5), available.height() * 9 / 10);
    }

    // At least one page, so the spin box range and the clamp in GoTo stay valid when the job
    // reports none.
    pageCount_ = std::max(1, pages_.BeginPages(printer_));
    begun_ = true;
    UpdateControls();
}

PrintPreviewDialog::~PrintPreviewDialog()
{
    EndJob();
}

QToolButton* PrintPreviewDialog::AddButton(const char* name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

int PrintPreviewDialog::ZoomPercent() const
{
    // Rounded to the nearest percent: a zoom of 1.5625 shows as 156%.
    return static_cast<int>(std::lround(zoom_ * 100.0));
}

void PrintPreviewDialog::done(int result)
{
    // Ends the job as soon as the dialog closes, even while the object itself lives on.
    EndJob();
    QDialog::done(result);
}

void PrintPreviewDialog::EndJob()
{
    // begun_ pairs each BeginPages with one EndPages, although done and the destructor both call
    // this.
    if (!begun_)
        return;
    begun_ = false;
    pages_.EndPages();
}

void PrintPreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first image is drawn when the dialog is shown, once the viewport has the size that the
    // fitting zooms measure.
    ShowPage();
}

bool PrintPreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The fitting zooms follow the view's size.
    if (watched == area_->viewport() && event->type() == QEvent::Resize && fit_ != Fit::None && isVisible())
        ShowPage();
    return QDialog::eventFilter(watched, event);
}

void PrintPreviewDialog::GoTo(int page)
{
    // Clamped to 1..pageCount_; for the page already shown, such as Next on the last page, only
    // the controls are refreshed.
    page = std::clamp(page, 1, pageCount_);
    if (page == page_) {
        UpdateControls();
        return;
    }
    page_ = page;
    ShowPage();
    // A new page starts at its top.
    area_->verticalScrollBar()->setValue(0);
}

void PrintPreviewDialog::SetZoom(double zoom)
{
    // An explicit zoom ends fitting, so later resizes keep it.
    fit_ = Fit::None;
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    ShowPage();
}

void PrintPreviewDialog::SetFit(Fit fit)
{
    fit_ = fit;
    ShowPage();
}

void PrintPreviewDialog::SetOrientation(bool landscape)
{
    const QPageLayout::Orientation wanted = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The job restarts only when the orientation really changes. The buttons are set again either
    // way, because clicking the checked button unchecks it.
    if (printer_.pageLayout().orientation() != wanted) {
        printer_.setPageOrientation(wanted);
        Restart();
    }
    UpdateControls();
}

void PrintPreviewDialog::PageSetup()
{
    QPageSetupDialog dialog(&printer_, this);
    // An accepted setup may change the paper, so the page count and the pages are measured again.
    if (dialog.exec() == QDialog::Accepted)
        Restart();
}

void PrintPreviewDialog::PrintFromPreview()
{
    // The print job measures the printer itself: the preview's job ends
    // first. The preview closes only after a print that succeeded; after a
    // cancelled or failed one it stays, its job begun again on the paper
    // the print dialog may have changed.
    EndJob();
    if (pages_.Print(printer_)) {
        accept();
        return;
    }
    Restart();
}

void PrintPreviewDialog::Restart()
{
    EndJob();
    pageCount_ = std::max(1, pages_.BeginPages(printer_));
    begun_ = true;
    // The page is kept where it still exists: page 5 of 7 becomes page 4 when landscape gives 4
    // pages.
    page_ = std::min(page_, pageCount_);
    imagePage_ = 0;  // the paper changed: the page is drawn again
    ShowPage();
}

double PrintPreviewDialog::FittedZoom() const
{
    // The paper is measured in points (1/72 inch) and turned into screen pixels at zoom 1:
    // Letter's 612x792 points is 816x1056 at 96 dpi.
    const QSizeF paper = printer_.pageLayout().fullRectPoints().size();
    const double width = paper.width() / 72.0 * logicalDpiX();
    const double height = paper.height() / 72.0 * logicalDpiY();
    const QSize view = area_->viewport()->size() - QSize(2 * kPaperMargin, 2 * kPaperMargin);
    // Fitting the width leaves room for the scroll bar it brings.
    const double byWidth = (view.width() - (fit_ == Fit::Width ? area_->verticalScrollBar()->sizeHint().width() : 0)) /
                           width;
    // Whole page takes the smaller ratio: a view of 816x976 on that Letter page gives min(1.0,
    // 976/1056) = 0.924.
    const double zoom = fit_ == Fit::Width ? byWidth : std::min(byWidth, view.height() / height);
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

void PrintPreviewDialog::ShowPage()
{
    if (fit_ != Fit::None)
        zoom_ = FittedZoom();
    // The paper at the zoom, in the screen's pixels; the report is drawn in
    // the printer's pixels, scaled down to the image.
    const double resolution = printer_.resolution();
    const QRectF paper = printer_.pageLayout().fullRectPixels(printer_.resolution());
    const QRectF printable = printer_.pageLayout().paintRectPixels(printer_.resolution());
    // Printer pixels to screen pixels: at 600 dpi, 96 dpi and zoom 1 the scale is 0.16, so a
    // 5100-pixel-wide page becomes 816 pixels.
    const double scaleX = zoom_ * logicalDpiX() / resolution;
    const double scaleY = zoom_ * logicalDpiY() / resolution;
    const QSize size(std::max(1, static_cast<int>(std::lround(paper.width() * scaleX))),
                     std::max(1, static_cast<int>(std::lround(paper.height() * scaleY))));
    // The page is drawn again only for a new page or size; an ordinary repaint reuses the image.
    if (imagePage_ != page_ || image_.size() != size) {
        // The image before is let go first: only one page is held at a time.
        image_ = QImage();
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::white);
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scaleX, scaleY);
        // DrawPage draws in the coordinates of the printable area; moving the origin by the margin
        // places that area where it lies on the full paper.
        painter.translate(printable.topLeft() - paper.topLeft());
        pages_.DrawPage(printer_, painter, page_);
        painter.end();
        imagePage_ = page_;
        // The widget follows the image, so the scroll area's range matches the page.
        pageView_->resize(size);
    }
    pageView_->update();
    UpdateControls();
}

void PrintPreviewDialog::UpdateControls()
{
    // Signals stay blocked while the controls are set, so writing the page number and the zoom
    // text does not call GoTo or SetZoom back.
    const QSignalBlocker blockPage(pageNumber_);
    pageNumber_->setRange(1, pageCount_);
    pageNumber_->setValue(page_);
    pageCountLabel_->setText(QString("of %1").arg(pageCount_));
    first_->setEnabled(page_ > 1);
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < pageCount_);
    last_->setEnabled(page_ < pageCount_);
    const QSignalBlocker blockZoom(zoomBox_);
    zoomBox_->setEditText(QString("%1%").arg(ZoomPercent()));
    const bool landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    portrait_->setChecked(!landscape);
    landscape_->setChecked(landscape);
}

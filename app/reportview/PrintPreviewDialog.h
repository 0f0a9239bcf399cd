#pragma once
// The report's print preview: one page at a time, drawn only when it comes
// into view, on an image of the page as large as the zoom shows it. The job
// is begun when the preview opens and again after each change of the paper
// (orientation or page setup), which counts the pages anew; it ends when the
// preview closes. So neither the time to open nor the memory depends on how
// many pages the report has.
#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QPainter;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;

// The print job as the preview asks for it.
class PreviewPages {
public:
    virtual ~PreviewPages() = default;
    // The job begins on the printer as it is set now; returns its pages.
    virtual int BeginPages(QPrinter& printer) = 0;
    // Page `page` of the job through the painter, in the printer's pixels
    // from the top left of its printable area.
    virtual void DrawPage(QPrinter& printer, QPainter& painter, int page) = 0;
    virtual void EndPages() = 0;
    // Print from the preview: the print dialog and the job; true only when
    // the job printed every page of its range (the preview then closes).
    virtual bool Print(QPrinter& printer) = 0;
};

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(PreviewPages& pages, QPrinter& printer, QWidget* parent);
    ~PrintPreviewDialog() override;

    int CurrentPage() const { return page_; }
    int PageCount() const { return pageCount_; }
    // The zoom in percent of the paper's size on the screen.
    int ZoomPercent() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fit { None, Width, WholePage };

    QToolButton* AddButton(const char* name, const QString& text, const QString& tip);
    void GoTo(int page);
    void SetZoom(double zoom);
    void SetFit(Fit fit);
    void SetOrientation(bool landscape);
    void PageSetup();
    void PrintFromPreview();
    // Begins the job again on the changed paper and shows the page again.
    void Restart();
    void EndJob();
    // The zoom that the fitting mode asks for in the view's present size.
    double FittedZoom() const;
    // Draws the page in view when its page or size changed.
    void ShowPage();
    void UpdateControls();

    PreviewPages& pages_;
    QPrinter& printer_;
    bool begun_ = false;
    int page_ = 1;
    int pageCount_ = 1;
    double zoom_ = 1.0;
    Fit fit_ = Fit::WholePage;
    // The image of the page in view, and what it shows.
    QImage image_;
    int imagePage_ = 0;

    QScrollArea* area_ = nullptr;
    QWidget* pageView_ = nullptr;
    QSpinBox* pageNumber_ = nullptr;
    QLabel* pageCountLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QToolButton* portrait_ = nullptr;
    QToolButton* landscape_ = nullptr;
};

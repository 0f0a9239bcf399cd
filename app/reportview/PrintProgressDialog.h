#pragma once
// The window that stands while pages go to the printer: it names the page
// being printed out of the job's pages and offers Cancel. It is modal for
// the whole application, so that nothing else changes the report while the
// job runs; the job shows it, lets it take its events between pages and asks
// whether the user cancelled.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class PrintProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintProgressDialog(QWidget* parent);

    void SetPage(int page, int pages);
    // Cancel was clicked, or the window closed.
    bool Cancelled() const { return cancelled_; }
    // The text that names the page.
    QString Text() const;

    void reject() override;

private:
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

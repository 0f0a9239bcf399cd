/*
 * Builds the modal progress window and keeps it current: the job calls SetPage before each page,
 * and Cancel only raises the flag that Cancelled reports, so the job stops itself between pages.
 */
#include "PrintProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

PrintProgressDialog::PrintProgressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("printProgress");
    setWindowTitle("Printing");
    setWindowModality(Qt::ApplicationModal);
    text_ = new QLabel(this);
    text_->setObjectName("printingPage");
    // Sized for six-digit page numbers, so the window keeps its width as the numbers grow.
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance("Printing page 000000 of 000000"));
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cancelButton");
    connect(cancel_, &QPushButton::clicked, this, &PrintProgressDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
}

void PrintProgressDialog::SetPage(int page, int pages)
{
    text_->setText(QString("Printing page %1 of %2").arg(page).arg(pages));
    // Page 3 of 12 sets the range to 0..12 and the value to 3, filling a quarter of the bar.
    bar_->setRange(0, pages);
    bar_->setValue(page);
}

QString PrintProgressDialog::Text() const
{
    return text_->text();
}

void PrintProgressDialog::reject()
{
    // The job sees the flag between two pages and ends itself; the window
    // stays until then.
    cancelled_ = true;
    cancel_->setEnabled(false);
}

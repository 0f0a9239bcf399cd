/*
 * Asks whether an existing file may be replaced by the measurement being written, offering Yes,
 * Yes to All, No and Cancel. SetFile fills the name, size and time lines and enables Yes to All
 * only when more than one file is being written. Ask then runs the dialog modally and returns the
 * chosen answer; when the dialog ends any other way, it returns Cancel.
 */
#include "ReplaceFileDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Files.h"
#include "QtPlatform.h"

ReplaceFileDialog::ReplaceFileDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Confirm File Replace");
    file_ = new QLabel(this);
    size_ = new QLabel(this);
    time_ = new QLabel(this);
    for (QLabel* line : {file_, size_, time_})
        line->setTextFormat(Qt::PlainText);  // a file's name is no markup
    auto* yes = new QPushButton("&Yes", this);
    yesToAll_ = new QPushButton("Yes to &All", this);
    auto* no = new QPushButton("&No", this);
    auto* cancel = new QPushButton("Cancel", this);
    yes->setObjectName("yesButton");
    yesToAll_->setObjectName("yesToAllButton");
    no->setObjectName("noButton");
    cancel->setObjectName("cancelButton");
    // Yes is the default button, so Enter answers Yes.
    yes->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_);
    layout->addWidget(new QLabel("Would you like to replace the existing file", this));
    layout->addWidget(size_);
    layout->addWidget(time_);
    layout->addWidget(new QLabel("With this measurement?", this));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {yes, yesToAll_, no, cancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // Each answer button stores its code before accepting, so exec returns Accepted and Ask hands
    // back answer_.
    connect(yes, &QPushButton::clicked, this, [this] { Answer(Yes); });
    connect(yesToAll_, &QPushButton::clicked, this, [this] { Answer(YesToAll); });
    connect(no, &QPushButton::clicked, this, [this] { Answer(No); });
    // Cancel rejects without storing an answer, and Ask reports Cancel for it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ReplaceFileDialog::SetFile(int files, const std::string& path, const std::string& sizeText,
                                const std::string& timeText)
{
    const std::string name = platform::FileNameOf(path);
    // The program's texts and the file's name as it is named, all UTF-8.
    file_->setText(QString::fromStdString("This folder already contains a file called '" + name + "'."));
    size_->setText(QString::fromStdString(sizeText));
    time_->setText(QString::fromStdString("Modified on " + timeText));
    // Yes to All only applies to several files, so with files of 1 or fewer it is greyed out.
    yesToAll_->setEnabled(files > 1);
}

void ReplaceFileDialog::Answer(int answer)
{
    answer_ = answer;
    accept();
}

int ReplaceFileDialog::Ask()
{
    // Reset before each run so that an answer from an earlier Ask is never returned again.
    answer_ = Cancel;
    // A rejection covers the Cancel button, Escape and the window's close button, and each of them
    // gives Cancel.
    if (exec() != QDialog::Accepted)
        answer_ = Cancel;
    return answer_;
}

QString ReplaceFileDialog::FileText() const { return file_->text(); }
QString ReplaceFileDialog::SizeText() const { return size_->text(); }
QString ReplaceFileDialog::TimeText() const { return time_->text(); }

/*
 * Asks a question about an instrument setup that already exists, answered by YES, NO or Yes to
 * All. Each button ends the dialog through done with its own code, so Ask returns that code as
 * exec's result. Closing the window any other way returns QDialog::Rejected.
 */
#include "SetupExistsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SetupExistsDialog::SetupExistsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Setup Exists");
    question_ = new QLabel(this);
    question_->setObjectName("questionText");
    question_->setTextFormat(Qt::PlainText);  // it names the instrument's setup
    auto* yes = new QPushButton("YES", this);
    auto* no = new QPushButton("NO", this);
    auto* yesToAll = new QPushButton("Yes to All", this);
    yes->setObjectName("yesButton");
    no->setObjectName("noButton");
    yesToAll->setObjectName("yesToAllButton");
    yes->setDefault(true);
    // done is used rather than accept so that the answer code itself becomes the value exec
    // returns.
    connect(yes, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(no, &QPushButton::clicked, this, [this] { done(No); });
    connect(yesToAll, &QPushButton::clicked, this, [this] { done(YesToAll); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {yes, no, yesToAll})
        buttons->addWidget(b);
    layout->addLayout(buttons);
}

void SetupExistsDialog::SetQuestion(const QString& text)
{
    question_->setText(text);
}

QString SetupExistsDialog::Question() const
{
    return question_->text();
}

int SetupExistsDialog::Ask()
{
    return exec();
}

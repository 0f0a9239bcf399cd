/*
 * Shows the program's About box: the program icon beside a sunken frame of three text lines (the
 * name, the version and a fixed line), above an OK button that accepts the dialog. The caller
 * decides how to run it.
 */
#include "AboutDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>

#include "ProgramVersion.h"
#include "ReportNumbers.h"
#include "ShellIcons.h"
#include "SummaryWriterSupport.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About J57 Utility");
    auto* icon = new QLabel(this);
    icon->setPixmap(ShellIcons::ProgramIcon().pixmap(32, 32));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* texts = new QVBoxLayout(frame);
    // The version is the one the report and export headers state.
    const std::string version = "Version " + FormatFixed(kSoftwareVersion, 2);
    for (const std::string& line : {std::string("J57 Utility Software"), version, std::string("June 2003")})
        texts->addWidget(new QLabel(QString::fromStdString(line), frame));

    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    // The icon is aligned to the top so that it stays beside the first line; the frame's stretch
    // of 1 gives it all the extra width.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(frame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ok);
}

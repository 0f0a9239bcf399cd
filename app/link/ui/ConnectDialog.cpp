/*
 * Shows a dialog that picks a serial port and baud rate, shows the instrument's serial, revision,
 * model and connection status, and passes the choice to the document's ConnectInstrument. The
 * constructor fills the combos, restores the last good port and rate from the profile's Defaults
 * section and lays out the controls. The combos' signals keep portIndex_ and baudIndex_ current,
 * and OnOK reads only those two fields. The text setters and the baud handler call FitHeight, so
 * the height follows wrapped status text and the rate warning while the width stays fixed.
 */
#include "ConnectDialog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "QtPlatform.h"
#include "Clock.h"
#include "GFTiming.h"
#include "LineGate.h"
#include "PortResolver.h"
#include "Profile.h"
#include "SerialPort.h"

namespace {
// The baud combo's entries, in order. The profile's Baud value is an index into this list, not a
// rate, and index 4 is the entry that shows the rate warning.
constexpr int kBaudRates[] = {9600, 19200, 28800, 57600, 115200};

// Creates a label owned by parent with a given object name, so each label can be looked up by that
// name. Plain text format keeps markup-like characters in instrument texts from being rendered.
QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // The values and the status carry the instrument's texts: plain text.
    label->setTextFormat(Qt::PlainText);
    return label;
}
}  // namespace

// Maps a combo index to its rate: index 2 gives 28800, and any index outside 0..4, such as -1 from
// an empty selection, falls back to 9600.
int ConnectDialog::BaudForIndex(int index)
{
    return index >= 0 && index < 5 ? kBaudRates[index] : 9600;
}

// Builds the message for a port that failed to open: the caller's code text, then the port's name
// and device, then a reason chosen from the error the port kept. The port index is zero-based, so
// index 0 names port 1.
std::string ConnectDialog::OpenFailureText(const std::string& codeText, const SerialPort& port)
{
    const int error = port.GetOpenError();
    std::string text = codeText + "\n" + platform::PortResolver::PortName(port.GetPortIndex() + 1) + " (" +
                       port.GetDevice() + "): ";
    // A zero carries no system error, so the text calls the device unusable as a serial port;
    // unlisted codes fall back to strerror's text.
    switch (error) {
    case 0: text += "the device cannot be used as a serial port."; break;
    case ENOENT:
    case ENXIO:
    case ENODEV: text += "the device does not exist."; break;
    case EBUSY: text += "the port is in use by another program. Close that program, or choose another port."; break;
    case EACCES:
    case EPERM:
        text += "permission denied.\nSerial ports belong to the 'dialout' group: add your user to it "
                "(sudo usermod -a -G dialout $USER) and log in again.";
        break;
    default: text += std::string(std::strerror(error)) + "."; break;
    }
    return text;
}

ConnectDialog::ConnectDialog(ConnectTarget* document, const std::string& serial, const std::string& status,
                             const std::string& revision, const std::string& model, QWidget* parent)
    : QDialog(parent), document_(document)
{
    setWindowTitle("Connect to J57");
    portCombo_ = new QComboBox(this);
    portCombo_->setObjectName("portCombo");
    // Each port with the device it stands for, the profile's "Ports" mapping
    // or the system's serial port.
    const platform::PortResolver resolver(platform::AppProfile());
    // Port names run from 1 to 9 while the combo indexes them from 0 to 8, and OnOK adds the one
    // back.
    for (int i = 1; i <= 9; ++i) {
        const std::string name = platform::PortResolver::PortName(i);
        portCombo_->addItem(QString::fromStdString(name + " (" + resolver.Resolve(name) + ")"));
    }
    baudCombo_ = new QComboBox(this);
    baudCombo_->setObjectName("baudCombo");
    for (int rate : kBaudRates)
        baudCombo_->addItem(QString::number(rate));
    status_ = MakeLabel(" Not Connected", "statusText", this);
    // Long texts (a failure with its hint) wrap instead of widening the
    // dialog, and never widen their column: the controls keep their places
    // from one attempt to the next.
    status_->setWordWrap(true);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    serialLabel_ = MakeLabel("", "serialLabel", this);
    serialValue_ = MakeLabel("", "serialValue", this);
    revisionLabel_ = MakeLabel("", "revisionLabel", this);
    revisionValue_ = MakeLabel("", "revisionValue", this);
    modelLabel_ = MakeLabel("", "modelLabel", this);
    modelValue_ = MakeLabel("", "modelValue", this);
    warning1_ = MakeLabel("WARNING: 115K baud is unreliable on many computers.", "baudWarning1", this);
    warning2_ = MakeLabel("Use lower rate if program malfunctions.", "baudWarning2", this);
    // The value labels also ignore their width hint, so a long serial or model string cannot widen
    // the second column.
    for (QLabel* value : {serialValue_, revisionValue_, modelValue_})
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connectButton_ = new QPushButton("Connect", this);
    connectButton_->setObjectName("connectButton");
    connectButton_->setDefault(true);
    auto* closeButton = new QPushButton("Close", this);
    closeButton->setObjectName("closeButton");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Select Port", this), 0, 0);
    grid->addWidget(portCombo_, 0, 1);
    grid->addWidget(new QLabel("Select Baud Rate", this), 1, 0);
    grid->addWidget(baudCombo_, 1, 1);
    grid->addWidget(new QLabel("Status:", this), 2, 0);
    grid->addWidget(status_, 2, 1);
    grid->addWidget(serialLabel_, 3, 0);
    grid->addWidget(serialValue_, 3, 1);
    grid->addWidget(revisionLabel_, 4, 0);
    grid->addWidget(revisionValue_, 4, 1);
    grid->addWidget(modelLabel_, 5, 0);
    grid->addWidget(modelValue_, 5, 1);
    grid->setColumnStretch(1, 1);
    // The buttons stand at the top right, above whatever grows below: a
    // wrapped status text or the rate warning moves none of them.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(connectButton_);
    buttons->addWidget(closeButton);
    buttons->addStretch();
    auto* fields = new QVBoxLayout;
    fields->addLayout(grid);
    fields->addWidget(warning1_);
    fields->addWidget(warning2_);
    fields->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // The last good port and rate; anything out of range selects the first.
    const auto& profile = platform::AppProfile();
    int port = profile.GetProfileInt("Defaults", "ComPort", 1);
    int baud = profile.GetProfileInt("Defaults", "Baud", 0);
    // The stored port is one-based (3 selects index 2), while the stored baud is already a combo
    // index.
    portIndex_ = port >= 1 && port <= 9 ? port - 1 : 0;
    baudIndex_ = baud >= 0 && baud <= 4 ? baud : 0;
    portCombo_->setCurrentIndex(portIndex_);
    baudCombo_->setCurrentIndex(baudIndex_);
    SetSerialText(serial);
    SetStatusText(status);
    SetRevisionText(revision);
    SetModelText(model);
    // Called by hand because the handlers are not yet connected, so the warning's visibility for
    // the restored rate is set here.
    OnBaudChanged(baudIndex_);

    // The width is set once; the height follows the texts and the warning.
    setFixedWidth(std::max(sizeHint().width(), fontMetrics().horizontalAdvance(warning1_->text()) +
                                                   buttons->sizeHint().width() + layout->spacing() +
                                                   layout->contentsMargins().left() +
                                                   layout->contentsMargins().right()));
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Connected only after the restore above, so setting the initial selections triggers none of
    // these handlers.
    connect(portCombo_, &QComboBox::currentIndexChanged, this, [this](int i) { portIndex_ = i; });
    connect(baudCombo_, &QComboBox::currentIndexChanged, this, &ConnectDialog::OnBaudChanged);
    connect(connectButton_, &QPushButton::clicked, this, &ConnectDialog::OnOK);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ConnectDialog::SetSerialText(const std::string& text)
{
    serialValue_->setText(platform::FromAnsi(text));
    // An empty value clears its caption too, leaving the whole row blank until the instrument
    // reports a serial.
    serialLabel_->setText(text.empty() ? QString() : QString("Serial "));
}

void ConnectDialog::SetRevisionText(const std::string& text)
{
    revisionValue_->setText(platform::FromAnsi(text));
    revisionLabel_->setText(text.empty() ? QString() : QString("Revision "));
}

void ConnectDialog::SetModelText(const std::string& text)
{
    modelValue_->setText(platform::FromAnsi(text));
    modelLabel_->setText(text.empty() ? QString() : QString("Model "));
}

void ConnectDialog::SetStatusText(const std::string& text)
{
    // The program's texts and the device's path, UTF-8.
    status_->setText(QString::fromStdString(text));
    FitHeight();
    // repaint draws at once rather than on a later event-loop pass, so the new status shows even
    // while a long connect attempt blocks.
    status_->repaint();
}

void ConnectDialog::FitHeight()
{
    QLayout* own = layout();
    if (!own)
        return;
    // activate recomputes the layout first, so the measured height reflects the new texts. With
    // word wrap the height is taken for the fixed width; otherwise it comes from the plain size
    // hint.
    own->activate();
    resize(width(), own->hasHeightForWidth() ? own->totalHeightForWidth(width()) : own->totalSizeHint().height());
}

void ConnectDialog::OnBaudChanged(int index)
{
    baudIndex_ = index;
    // Both warning lines show only for 115200, and FitHeight then grows or shrinks the dialog to
    // match.
    warning1_->setVisible(index == 4);
    warning2_->setVisible(index == 4);
    FitHeight();
}

void ConnectDialog::OnOK()
{
    // Connect starts nothing while another conversation waits on the line
    // (a press delivered late, or an assistive technology's).
    if (!LineGate::MayTalk())
        return;
    platform::WaitCursor cursor;
    // The index is clamped to 0..8 before it becomes a one-based port, so a -1 index from the
    // combo still yields port 1.
    const int port = std::clamp(portIndex_, 0, 8) + 1;
    const int baud = BaudForIndex(baudIndex_);
    // Without a document there is nothing to connect, so the dialog simply closes as accepted.
    if (!document_) {
        accept();
        return;
    }
    // The button is disabled while ConnectInstrument runs, so a second press cannot start another
    // attempt, and it is re-enabled whatever the result.
    connectButton_->setEnabled(false);
    const int result = document_->ConnectInstrument(port, baud);
    connectButton_->setEnabled(true);
    if (result == 0) {
        // Only a successful connect updates the defaults. The port is saved one-based and the baud
        // as its combo index, which is how the constructor reads them back.
        platform::AppProfile().WriteProfileInt("Defaults", "ComPort", port);
        platform::AppProfile().WriteProfileInt("Defaults", "Baud", baudIndex_);
        // A short pause, with events still processed, before the dialog closes.
        platform::WaitMsPumping(comm::ScaledMs(1.0));
        accept();
    } else if (result == -202 || result == -223) {
        accept();  // the document has told the user why
    }
}

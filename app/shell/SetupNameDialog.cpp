/*
 * Builds the shared name dialog: a length-limited edit holding the initial name cut to
 * kNameLength, the extension beside it, and OK and Cancel. accept passes the name, with leading
 * blanks removed, to the submit callback. It closes only when the subclass's Succeeded approves
 * the result. The rename and store subclasses differ only in their caption and in that test.
 */
#include "SetupNameDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CharClassEdit.h"
#include "Clock.h"
#include "LineGate.h"
#include "Prompter.h"
#include "QtPlatform.h"

SetupNameDialog::SetupNameDialog(const QString& caption, Submit submit, const std::string& initialName,
                                 const std::string& extension, QWidget* parent)
    : QDialog(parent), submit_(std::move(submit))
{
    setWindowTitle(caption);
    edit_ = new CharClassEdit(this);
    edit_->setObjectName("nameEdit");
    edit_->setMaxLength(kNameLength);
    // The initial name is cut to the same length as the edit's maximum, so a longer stored name
    // still fits.
    edit_->setText(platform::FromAnsi(initialName.substr(0, kNameLength)));
    extension_ = new QLabel(platform::FromAnsi(extension), this);
    extension_->setObjectName("extensionText");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &SetupNameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetupNameDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Setup Name", this), 0, 0);
    layout->addWidget(edit_, 0, 1);
    layout->addWidget(extension_, 0, 2);
    layout->addWidget(new QLabel(this), 1, 0, 1, 3);
    layout->addWidget(buttons, 2, 0, 1, 3);
    edit_->setFocus();
}

void SetupNameDialog::accept()
{
    if (!submit_) {
        QDialog::accept();
        return;
    }
    // OK is pressed once per store or rename: again only after the first
    // has ended, and never while another conversation waits on the line.
    if (submitting_ || !LineGate::MayTalk())
        return;
    // The wait cursor lasts through the submit; Restore puts the normal cursor back before the
    // warning is shown.
    platform::WaitCursor wait;
    std::string name = platform::ToAnsi(edit_->text());
    // Leading blanks and tabs are removed; trailing ones stay in the name that is passed on.
    name.erase(0, name.find_first_not_of(" \t"));
    // After the erase, an all-blank name is empty, so this one test catches both cases.
    if (name.find_first_not_of(" \t") == std::string::npos) {
        // A setup needs a name: the instrument would keep a blank one.
        wait.Restore();
        platform::AppPrompter().Message(kEmptyNameText, platform::Icon::Warning);
        edit_->setFocus();
        return;
    }
    // Set around the call, so an OK delivered while submit_ is still running returns at the check
    // above.
    submitting_ = true;
    const int result = submit_(name);
    submitting_ = false;
    // A result that Succeeded rejects leaves the dialog open with the name still in place.
    if (Succeeded(result))
        QDialog::accept();
}

RenameSetupDialog::RenameSetupDialog(Submit rename, const std::string& initialName, const std::string& extension,
                                     QWidget* parent)
    : SetupNameDialog("Rename Setup", std::move(rename), initialName, extension, parent)
{
}

StoreSetupDialog::StoreSetupDialog(Submit store, const std::string& initialName, const std::string& extension,
                                   QWidget* parent)
    : SetupNameDialog("Store Setup in J57", std::move(store), initialName, extension, parent)
{
}

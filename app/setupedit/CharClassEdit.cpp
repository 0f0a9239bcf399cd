#include "CharClassEdit.h"

#include "AnsiText.h"

namespace {

// Whether the setup's texts can hold c as it was typed.
bool IsSetupCharacter(QChar c)
{
    // The code page's five unnamed bytes stand for Latin-1 control
    // characters, which the line edit would not insert: a paste would lose
    // them silently.
    if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
        return false;
    return c == QLatin1Char('?') || platform::AnsiByte(c.unicode()) != '?';
}

}  // namespace

CharClassEdit::CharClassEdit(QWidget* parent) : FilteredEdit(parent) {}

FilteredEdit::Outcome CharClassEdit::OnChar(QChar c, unsigned charClass)
{
    if (!IsSetupCharacter(c))
        return Outcome::Refuse;
    return (charClass & mask_) ? Outcome::Pass : Outcome::Refuse;
}

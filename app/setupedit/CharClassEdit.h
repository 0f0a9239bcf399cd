#pragma once
// An edit field of free text that admits typed characters by class: digits,
// letters and others. Every class is admitted at construction. The setup
// keeps its texts in Windows-1252, so a character that code page cannot hold
// is refused whatever the mask: it would be stored as '?'.
#include <cstdint>

#include "FilteredEdit.h"

class CharClassEdit : public FilteredEdit {
    Q_OBJECT
public:
    enum Class : uint16_t {
        Digits = FilteredEdit::Digit,
        Letters = FilteredEdit::Letter,
        Others = FilteredEdit::Other,
        All = 0xFFFF,
    };

    explicit CharClassEdit(QWidget* parent = nullptr);

    void SetClassMask(uint16_t mask) { mask_ = mask; }

protected:
    Outcome OnChar(QChar c, unsigned charClass) override;

private:
    uint16_t mask_ = All;
};

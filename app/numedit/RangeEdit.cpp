/*
 * Implements the whole-number field. Typed digits are tested against the limits alone, IsValid
 * adds the step and the power rule, and CorrectTyped brings a user's text into line when the field
 * is left. The field's width follows the digit count of the maximum, so SetRange asks the layout
 * to measure again.
 */
#include "RangeEdit.h"

#include <cmath>

#include "TextNumbers.h"

namespace {

uint32_t UnsignedValue(const QString& text)
{
    // A negative text wraps around, so "-5" reads as 4294967291.
    return static_cast<uint32_t>(AtoI(text));
}

}  // namespace

RangeEdit::RangeEdit(QWidget* parent) : FilteredEdit(parent)
{
    FitWidthToText();
}

QString RangeEdit::WidestText() const
{
    return Digits(QString::number(max_).size());
}

void RangeEdit::SetRange(uint32_t minimum, uint32_t maximum)
{
    min_ = minimum;
    max_ = maximum;
    updateGeometry();
}

void RangeEdit::SetPowerRule(bool on, int32_t base)
{
    power_ = on;
    base_ = base;
}

bool RangeEdit::IsValid(const QString& text) const
{
    const uint32_t value = UnsignedValue(text);
    return value >= min_ && value <= max_ && value % Step() == 0 && (!power_ || IsPowerOfBase(value, base_));
}

bool RangeEdit::IsPowerOfBase(uint32_t value, int32_t base) const
{
    if (value == 0)
        return false;
    const double maximum = static_cast<int32_t>(max_);
    for (int k = 0; k <= 31; ++k) {
        const double power = std::trunc(std::pow(static_cast<double>(base), k));
        // With base 2 and maximum 255, 64 matches at k = 6, while 200 matches nothing before 256
        // passes the maximum.
        if (power > maximum)
            return false;
        if (power == static_cast<double>(value))
            return true;
    }
    return false;
}

FilteredEdit::Outcome RangeEdit::OnChar(QChar c, unsigned charClass)
{
    if (charClass != Digit)
        return Outcome::Refuse;
    // While typing only the limits count: the step and the power rule would
    // refuse the first digit of most valid numbers.
    const uint32_t value = UnsignedValue(CandidateText(c));
    // With range 1 to 100, the text "10" and the caret at its end, typing 5 gives 105, which is
    // refused.
    return value >= min_ && value <= max_ ? Outcome::Pass : Outcome::Refuse;
}

void RangeEdit::CorrectTyped()
{
    const uint32_t value = UnsignedValue(text());
    // Only the first rule that applies changes the text: with step 4, "10" becomes "4".
    if (text().isEmpty())
        setText(IntText(min_));
    else if (value % Step() != 0)
        setText(IntText(Step()));
    else if (power_ && !IsPowerOfBase(value, base_))
        setText(IntText(base_));
    else if (value < min_)
        setText(IntText(min_));
    else if (value > max_)
        setText(IntText(max_));
}

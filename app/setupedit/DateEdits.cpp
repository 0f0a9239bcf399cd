/*
 * Digit fields limited to a numeric range (year, day) and a month field that completes typed
 * letters to a month name. Each class screens a keystroke in OnChar, which tests the text as it
 * would read with the character inserted. CorrectTyped then repairs the finished text: a year
 * outside the range becomes the current year, a day is padded to two digits, and an empty month
 * becomes the current month.
 */
#include "DateEdits.h"

#include <ctime>

#include "TextNumbers.h"

namespace {

// AtoI's result is cast to unsigned, so range checks compare it as a uint32_t.
uint32_t UnsignedValue(const QString& text)
{
    return static_cast<uint32_t>(AtoI(text));
}

std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes into the local copy instead of the C library's shared static result.
    localtime_r(&now, &local);
    return local;
}

// A prefix of length characters can still grow into a value of the range
// when the field holds limit characters.
bool PrefixInRange(uint32_t value, qsizetype length, int limit, uint32_t minimum, uint32_t maximum)
{
    // Worked with a limit of 4 and the year range 1980 to 2099: "2" leaves 3 digits to come, so
    // the divisor is 1000 and 1 <= 2 <= 2 passes. "3" fails. "19" gives 19 <= 19 <= 20 and passes.
    // "197" fails because 197 is below 198.
    const qsizetype missing = limit - length;
    // A text already longer than the field's limit can never be valid.
    if (missing < 0)
        return false;
    uint64_t divisor = 1;
    // The loop stops once the divisor passes UINT32_MAX, so the uint64_t cannot overflow. Any
    // longer tail makes both bounds 0.
    for (qsizetype i = 0; i < missing && divisor <= UINT32_MAX; ++i)
        divisor *= 10;
    return value >= minimum / divisor && value <= maximum / divisor;
}

}  // namespace

DigitRangeEdit::DigitRangeEdit(QWidget* parent, uint32_t minimum, uint32_t maximum)
    : FilteredEdit(parent), max_(maximum), min_(minimum)
{
    FitWidthToText();
}

void DigitRangeEdit::SetRange(uint32_t minimum, uint32_t maximum)
{
    min_ = minimum;
    max_ = maximum;
    // Lets the layout pick up a width hint that may change with the new maximum.
    updateGeometry();
}

QString DigitRangeEdit::WidestText() const
{
    // The width follows the maximum's digit count: 4 for 2099, 2 for 31.
    return Digits(QString::number(max_).size());
}

FilteredEdit::Outcome DigitRangeEdit::OnChar(QChar c, unsigned charClass)
{
    if (charClass != Digit)
        return Outcome::Refuse;
    // IsValid sees the whole prospective text, not the single character.
    return IsValid(CandidateText(c)) ? Outcome::Pass : Outcome::Refuse;
}

YearEdit::YearEdit(QWidget* parent) : DigitRangeEdit(parent, 1980, 2099) {}

bool YearEdit::IsValid(const QString& text) const
{
    // A partial year is always below the minimum, so only the prefix test is applied while typing.
    return PrefixInRange(UnsignedValue(text), text.size(), maxLength(), min_, max_);
}

void YearEdit::CorrectTyped()
{
    const uint32_t value = UnsignedValue(text());
    if (value < min_ || value > max_) {
        // The current year is used when it falls in the range; otherwise the fixed fallback is
        // used.
        const QString year = IntText(LocalNow().tm_year + 1900);
        setText(IsValid(year) ? year : QStringLiteral("1998"));
    }
}

DayEdit::DayEdit(QWidget* parent) : DigitRangeEdit(parent, 1, 31) {}

bool DayEdit::IsValid(const QString& text) const
{
    // The full range is checked on every keystroke. A leading "0" is refused, and "4" followed by
    // "5" is refused because 45 is above 31.
    const uint32_t value = UnsignedValue(text);
    return value >= min_ && value <= max_;
}

void DayEdit::CorrectTyped()
{
    uint32_t value = UnsignedValue(text());
    if (value < min_)
        value = min_;
    if (value > max_)
        value = max_;
    // Only values below 10 are rewritten: "7" becomes "07", and an empty field becomes "01" after
    // clamping to the minimum.
    if (value < 10)
        setText(TwoDigitText(static_cast<int>(value)));
}

MonthNameList::MonthNameList()
    : QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}
{
}

MonthEdit::MonthEdit(QWidget* parent) : FilteredEdit(parent)
{
    FitWidthToText();
}

QString MonthEdit::WidestText() const
{
    QString widest;
    for (const QString& name : names_)
        if (fontMetrics().horizontalAdvance(name) > fontMetrics().horizontalAdvance(widest))
            widest = name;
    return widest;
}

void MonthEdit::SetMonth(int month)
{
    // Out-of-range months clamp: 0 or below shows Jan, 13 or above shows Dec.
    const int index = month >= 1 && month <= 12 ? month - 1 : (month > 12 ? 11 : 0);
    setText(names_[index]);
    if (isEnabled())
        selectAll();
    // month_ is 1-based, while names_ is indexed from 0.
    month_ = index + 1;
}

void MonthEdit::GetMonthText(int index, QString& out) const
{
    // An index outside the list leaves out unchanged.
    if (index >= 0 && index < names_.size())
        out = names_[index];
}

FilteredEdit::Outcome MonthEdit::OnChar(QChar c, unsigned charClass)
{
    if (charClass != Letter)
        return Outcome::Refuse;
    const QString candidate = CandidateText(c);
    if (candidate.size() > maxLength())
        return Outcome::Refuse;
    for (int i = 0; i < names_.size(); ++i) {
        // The first name in list order whose start matches, ignoring case, wins. "j" completes to
        // Jan, "ju" to Jun, "jul" to Jul.
        if (names_[i].toUpper().startsWith(candidate.toUpper()) && names_[i].size() >= candidate.size()) {
            // The completed part stays selected, so the next letter replaces it.
            setText(names_[i]);
            setSelection(static_cast<int>(candidate.size()), static_cast<int>(names_[i].size() - candidate.size()));
            month_ = i + 1;
            return Outcome::Handled;
        }
    }
    return Outcome::Refuse;
}

void MonthEdit::CorrectTyped()
{
    // Only an empty field is corrected; a completed name is kept as it is.
    if (text().isEmpty())
        SetMonth(LocalNow().tm_mon + 1);
}

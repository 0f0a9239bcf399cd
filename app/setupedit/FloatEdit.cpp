/*
 * Filters typed characters and checks whole texts for a decimal field. OnChar tests each candidate
 * text while it is typed and lets through a prefix that may still become valid. IsValid then
 * checks a finished text against the limits, the decimals and the step. RefusalMessage puts the
 * limits into words for the user, and WidestText sizes the field from those same limits, so
 * SetRange asks for a new geometry.
 */
#include "FloatEdit.h"

#include <algorithm>
#include <cmath>

#include "TextNumbers.h"

FloatEdit::FloatEdit(QWidget* parent) : FilteredEdit(parent)
{
    FitWidthToText();
}

void FloatEdit::SetRange(float minimum, float maximum, int decimals)
{
    min_ = minimum;
    max_ = maximum;
    decimals_ = decimals;
    updateGeometry();
}

QString FloatEdit::WidestText() const
{
    // Digits are the widest characters of a number.
    return Digits(std::max(QString::number(min_, 'f', decimals_).size(), QString::number(max_, 'f', decimals_).size()));
}

bool FloatEdit::DecimalsFit(const QString& text) const
{
    const qsizetype point = text.indexOf('.');
    // Counts the characters after the point: "1.250" with two decimals has three and fails. A text
    // without a point always fits.
    return point < 0 || text.size() - point - 1 <= decimals_;
}

bool FloatEdit::HoldsOneNumber(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    bool point = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool FloatEdit::IsValid(const QString& text) const
{
    if (!HoldsOneNumber(text))
        return false;
    const float value = static_cast<float>(AtoF(text));
    if (value < min_ || value > max_ || !DecimalsFit(text))
        return false;
    if (step_ == 0.0f)
        return true;
    const double scale = std::pow(10.0, decimals_);
    // Compares in units of the last decimal: with two decimals and a step of 0.25, the value 1.5
    // becomes 150 and the step 25, and 150 % 25 is 0. The added 0.1 keeps a float such as 149.9999
    // from truncating to 149.
    const long long scaledValue = static_cast<long long>(value * scale + 0.1);
    const long long scaledStep = static_cast<long long>(step_ * scale + 0.1);
    return scaledStep > 0 && scaledValue % scaledStep == 0;
}

QString FloatEdit::LimitText(float limit) const
{
    QString text = QString::number(limit, 'f', decimals_);
    // The zeros are trimmed only after a point, so "100" with no decimals stays "100". "0.00"
    // becomes "0" and "2.50" becomes "2.5".
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

std::string FloatEdit::RefusalMessage(const QString& label) const
{
    // A label starting with a vowel gets "an"; an empty label gets "a".
    const bool vowel = !label.isEmpty() && QString("AEIOUaeiou").contains(label.front());
    QString message = QString("Please enter %1 %2 between %3 and %4")
                          .arg(vowel ? "an" : "a", label, LimitText(min_), LimitText(max_));
    if (step_ > 0.0f)
        message += " in steps of " + LimitText(step_);
    return (message + '.').toStdString();
}

FilteredEdit::Outcome FloatEdit::OnChar(QChar c, unsigned charClass)
{
    if (charClass != Digit && c != '.')
        return Outcome::Refuse;
    const QString candidate = CandidateText(c);
    // A second point, or a digit typed into the padding away from the
    // number, would make two numbers of one.
    if (!HoldsOneNumber(candidate))
        return Outcome::Refuse;
    const float value = static_cast<float>(AtoF(candidate));
    if (value < min_ || value > max_) {
        if (value < 0 || value > max_)
            return Outcome::Refuse;
        // Below the minimum: with a step a number may still be started there
        // (the first 0 of 0.0025).
        if (step_ <= 0.0f)
            return Outcome::Refuse;
    }
    return DecimalsFit(candidate) ? Outcome::Pass : Outcome::Refuse;
}

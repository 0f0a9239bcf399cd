#pragma once
// An edit field for decimal numbers within limits, with at most a number of
// digits after the point and, optionally, a step.
#include <string>

#include "FilteredEdit.h"

class FloatEdit : public FilteredEdit {
    Q_OBJECT
public:
    explicit FloatEdit(QWidget* parent = nullptr);

    void SetRange(float minimum, float maximum, int decimals);
    // 0 for none. step x 10^decimals must come to at least 0.9.
    void SetStep(float step) { step_ = step; }

    float GetMinimum() const { return min_; }

    // One number (see HoldsOneNumber) within the limits, no more decimals
    // than allowed, and with a step a whole multiple of it (compared in
    // units of the last decimal).
    bool IsValid(const QString& text) const;
    // The text is one number: digits with at most one point, with blanks
    // only before or after them (a padded "  0.0"). The value is read from
    // the text's start, so "10..5" or " 8 0.0" would store a number other
    // than the one shown.
    static bool HoldsOneNumber(const QString& text);
    // What the user is asked for when the field refuses its text: "Please
    // enter a <label> between <minimum> and <maximum>.", with the step
    // where there is one.
    std::string RefusalMessage(const QString& label) const;

protected:
    Outcome OnChar(QChar c, unsigned charClass) override;
    QString WidestText() const override;

private:
    bool DecimalsFit(const QString& text) const;
    // A limit with the field's decimals, less the zeros at its end.
    QString LimitText(float limit) const;

    int decimals_ = 2;
    float min_ = 0.0f;
    float max_ = 255.0f;
    float step_ = 0.0f;
};

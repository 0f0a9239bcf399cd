/*
 * Draws the label itself: the whole rectangle in the stored background colour, then the text in
 * the stored text colour, with the label's alignment and word wrap.
 */
#include "ColorStatic.h"

#include <QPainter>

ColorStatic::ColorStatic(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    text_ = palette().color(QPalette::WindowText);
    background_ = palette().color(QPalette::Button);
}

void ColorStatic::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setPen(text_);
    p.drawText(contentsRect(), static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

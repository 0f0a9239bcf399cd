/*
 * Puts the report device on a Qt painter. Every measure and every draw uses the painter's current
 * font with the target device's metrics, so widths and heights come out in that device's pixels.
 * SelectFont swaps the font that all of these then use.
 */
#include "ReportDC.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "QtPlatform.h"

QtReportDC::QtReportDC(QPainter& painter, QPaintDevice& device, bool printing, const QRect& clip)
    : painter_(painter), device_(device), printing_(printing), clip_(clip)
{
    font_ = printing ? ReportFont::Printer : ReportFont::Screen;
    painter_.setFont(MakeFont(font_, PixelsPerInchY()));
    painter_.setPen(Qt::black);
}

QFont QtReportDC::MakeFont(ReportFont font, int pixelsPerInchY)
{
    QFont f(font == ReportFont::Printer ? "Courier New" : "MS Sans Serif");
    f.setStyleHint(font == ReportFont::Printer ? QFont::TypeWriter : QFont::SansSerif);
    f.setFixedPitch(true);
    f.setWeight(QFont::Normal);
    // 8 points at the device's vertical resolution, truncated: 96 dpi gives 768/72 = 10 pixels and
    // 600 dpi gives 66, with 1 pixel at the least.
    f.setPixelSize(std::max(1, pixelsPerInchY * 8 / 72));
    return f;
}

ReportFont QtReportDC::SelectFont(ReportFont font)
{
    ReportFont previous = font_;
    font_ = font;
    painter_.setFont(MakeFont(font, PixelsPerInchY()));
    return previous;
}

int QtReportDC::TextWidth(const std::string& text) const
{
    // Windows-1252 bytes are converted before measuring, as TextOut converts them before drawing,
    // so the measured widths match what is drawn.
    return QFontMetrics(painter_.font(), &device_).horizontalAdvance(platform::FromAnsi(text));
}

int QtReportDC::LineHeight() const
{
    QFontMetrics metrics(painter_.font(), &device_);
    return metrics.height() + metrics.leading();
}

int QtReportDC::PixelsPerInchX() const
{
    return device_.logicalDpiX();
}

int QtReportDC::PixelsPerInchY() const
{
    return device_.logicalDpiY();
}

int QtReportDC::Utf8TextWidth(const std::string& text) const
{
    return QFontMetrics(painter_.font(), &device_).horizontalAdvance(QString::fromStdString(text));
}

void QtReportDC::TextOut(int x, int y, const std::string& text)
{
    Draw(x, y, platform::FromAnsi(text));
}

void QtReportDC::Utf8TextOut(int x, int y, const std::string& text)
{
    Draw(x, y, QString::fromStdString(text));
}

void QtReportDC::Draw(int x, int y, const QString& text)
{
    QFontMetrics metrics(painter_.font(), &device_);
    if (alignRight_)
        x -= metrics.horizontalAdvance(text);
    // drawText places the baseline at its y, so the ascent is added to put the text's top at y;
    // under right alignment, x has already become the text's end.
    painter_.drawText(x, y + metrics.ascent(), text);
}

void QtReportDC::Line(int x1, int y1, int x2, int y2)
{
    painter_.drawLine(x1, y1, x2, y2);
}

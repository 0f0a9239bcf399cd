#pragma once
// What sees each page that printing or the print preview draws: the tests
// count the pages a preview asked for and read their texts. The report hands
// every page to it as it draws the page, and draws the page on both the
// page's own device and the one the witness gives.
#include "ReportDC.h"

class PageWitness {
public:
    virtual ~PageWitness() = default;
    // Page `page` is being drawn, in the preview or for the printer; the
    // device returned gets a copy of what is drawn on it.
    virtual ReportDC& PageDrawn(int page, bool preview) = 0;
};

// Draws on one device and copies every drawing call to a second; the
// measures (text widths, line height, resolution, clip) are the first's.
class TeeReportDC : public ReportDC {
public:
    TeeReportDC(ReportDC& main, ReportDC& copy) : main_(main), copy_(copy) {}

    bool IsPrinting() const override { return main_.IsPrinting(); }
    ReportFont SelectFont(ReportFont font) override
    {
        copy_.SelectFont(font);
        return main_.SelectFont(font);
    }
    int TextWidth(const std::string& text) const override { return main_.TextWidth(text); }
    int LineHeight() const override { return main_.LineHeight(); }
    int PixelsPerInchX() const override { return main_.PixelsPerInchX(); }
    int PixelsPerInchY() const override { return main_.PixelsPerInchY(); }
    void TextOut(int x, int y, const std::string& text) override
    {
        main_.TextOut(x, y, text);
        copy_.TextOut(x, y, text);
    }
    void Utf8TextOut(int x, int y, const std::string& text) override
    {
        main_.Utf8TextOut(x, y, text);
        copy_.Utf8TextOut(x, y, text);
    }
    int Utf8TextWidth(const std::string& text) const override { return main_.Utf8TextWidth(text); }
    void SetAlignRight(bool right) override
    {
        main_.SetAlignRight(right);
        copy_.SetAlignRight(right);
    }
    void Line(int x1, int y1, int x2, int y2) override
    {
        main_.Line(x1, y1, x2, y2);
        copy_.Line(x1, y1, x2, y2);
    }
    QRect ClipBox() const override { return main_.ClipBox(); }

private:
    ReportDC& main_;
    ReportDC& copy_;
};

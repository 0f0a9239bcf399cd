#pragma once
// What the printing tests share: a long time history to print, a witness
// that keeps the texts of every page the report draws, and the print dialog
// answered as a person prints to a PDF file.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

#include "PageWitness.h"
#include "ReportViewTestSupport.h"

namespace printtest {

// A time history of `samples` one-second samples, as the file tree names it.
inline std::string AddTimeHistory(reporttest::ScriptedTranslation& translation, int samples)
{
    translation.Add(reporttest::SystemRecord());
    for (uint32_t n = 1; n <= static_cast<uint32_t>(samples); ++n)
        translation.Add(reporttest::OutputRecordBuilder(57)
                            .U32(TimeHistoryFields::kTime, 3600 + n)
                            .F32(TimeHistoryFields::kFirst, 40.0f + 0.25f * static_cast<float>(n % 200))
                            .U32(TimeHistoryFields::kRecordNumber, n));
    return std::to_string(samples) + " .Time Hist Samples";
}

// Keeps, for each page drawn, whether the preview or the printer drew it
// and the texts it drew, by y.
class RecordingWitness : public PageWitness {
public:
    struct Drawn {
        int page;
        bool preview;
        std::unique_ptr<reporttest::RecordingDC> texts;
    };
    RecordingWitness() { CDataReport::SetPageWitness(this); }
    ~RecordingWitness() override { CDataReport::SetPageWitness(nullptr); }

    ReportDC& PageDrawn(int page, bool preview) override
    {
        drawn.push_back({page, preview, std::make_unique<reporttest::RecordingDC>(true)});
        return *drawn.back().texts;
    }
    // The pages drawn in the preview (or for the printer), in their order.
    std::vector<int> Pages(bool preview) const
    {
        std::vector<int> pages;
        for (const Drawn& d : drawn)
            if (d.preview == preview)
                pages.push_back(d.page);
        return pages;
    }
    // The texts of the last drawing of a page, line by line ("" when never
    // drawn).
    std::vector<std::string> Texts(int page, bool preview) const
    {
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
            if (it->page == page && it->preview == preview) {
                std::vector<std::string> lines;
                for (const auto& [y, cells] : it->texts->cells)
                    lines.push_back(it->texts->At(y));
                return lines;
            }
        return {};
    }

    std::vector<Drawn> drawn;
};

// In the print dialog: the PDF entry of the printer list, the file's name
// typed in, then Print.
inline void PrintToPdfFile(QPrintDialog* dialog, const std::string& path)
{
    auto* printers = dialog->findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr);
    const int pdf = printers->findText("Print to File (PDF)");
    ASSERT_GE(pdf, 0);
    printers->setCurrentIndex(pdf);
    auto* name = dialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString(path));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

}  // namespace printtest

#pragma once
// What the printing tests share: a long time history to print, a witness
// that keeps the texts of every page the report draws, the print dialog
// answered as a person prints to a PDF file or chooses the paper, and the
// folder a print leaves behind.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "PageWitness.h"
#include "ReportViewTestSupport.h"
#include "ShellTestSupport.h"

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

// The program started, its Translate view showing a time history of
// `samples` samples of a download file in the temporary folder (named for
// this process too: copies of the test run side by side).
class ShownTimeHistory {
public:
    ShownTimeHistory(int samples, const std::string& stem)
        : file_(::testing::TempDir() + stem + "-" + std::to_string(::getpid()) + ".slmdl")
    {
        SetTranslatorVersionQuery([] { return 323; });
        item_ = AddTimeHistory(translation, samples);
        CDataReport::SetTranslator(&translation);
        std::ofstream(file_) << "x";
    }
    ~ShownTimeHistory()
    {
        if (shell.app) {
            shell.Frame().SwitchView(CMainFrame::kSetupView);
            shelltest::RunDeferredDeletes();
        }
        CDataReport::SetTranslator(nullptr);
        std::remove(file_.c_str());
    }

    // False (with the reason) when the report could not be shown.
    ::testing::AssertionResult Start()
    {
        if (!shell.Start())
            return ::testing::AssertionFailure() << "the program did not start";
        shell.Doc().OnTranslateView();
        // The file tree settles first (its first, empty selection empties
        // the report); then the time history is chosen.
        QTest::qWait(50);
        report = shell.Doc().GetReportView();
        if (!report)
            return ::testing::AssertionFailure() << "no report view";
        Show();
        return report->GetReportType() == 8 ? ::testing::AssertionSuccess()
                                              : ::testing::AssertionFailure() << "not the time history";
    }
    // The time history selected again, as the file tree selects it.
    void Show()
    {
        const ViewHint hint{file_, item_};
        report->OnUpdate(report, &hint);
    }

    shelltest::ShellFixture shell;
    reporttest::ScriptedTranslation translation;
    CDataReport* report = nullptr;

private:
    std::string file_;
    std::string item_;
};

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

// In the print dialog: the PDF entry of the printer list and the file's
// name typed in.
inline void ChoosePdfFile(QPrintDialog* dialog, const std::string& path)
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
}

// The dialog's Print button. A file that exists already is asked about
// ("... already exists. Do you want to overwrite it?"): with overwrite the
// question must come and is answered Yes.
inline void ClickPrint(QPrintDialog* dialog, bool overwrite = false)
{
    bool asked = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text().contains("already exists");
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->reject();
        }
    });
    answer.start(5);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    answer.stop();
    EXPECT_EQ(asked, overwrite) << "the question about the existing file";
}

// In the print dialog: the PDF entry of the printer list, the file's name
// typed in, then Print.
inline void PrintToPdfFile(QPrintDialog* dialog, const std::string& path, bool overwrite = false)
{
    ChoosePdfFile(dialog, path);
    ClickPrint(dialog, overwrite);
}

// The page range typed into the print dialog's Pages from/to.
inline void ChoosePageRange(QPrintDialog* dialog, int from, int to)
{
    auto* range = dialog->findChild<QRadioButton*>("printRange");
    ASSERT_NE(range, nullptr);
    QTest::mouseClick(range, Qt::LeftButton);
    for (const auto& [name, page] : {std::pair<const char*, int>{"from", from}, {"to", to}}) {
        auto* box = dialog->findChild<QSpinBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->selectAll();
        QTest::keyClicks(box, QString::number(page));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->value(), page) << name;
    }
}

// The print dialog's Properties, its page setup as a person sees it; drive
// gets the properties window and clicks what it wants, then OK or Cancel.
template <class Drive>
void WithProperties(QPrintDialog* dialog, Drive&& drive)
{
    auto* properties = dialog->findChild<QPushButton*>("properties");
    ASSERT_NE(properties, nullptr);
    shelltest::DriveNextDialog([properties] { QTest::mouseClick(properties, Qt::LeftButton); },
                               std::forward<Drive>(drive));
}

// In the properties window: a button of its button box.
inline void ClickPropertiesButton(QDialog* properties, QDialogButtonBox::StandardButton which)
{
    auto* buttons = properties->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// In the properties window: the paper by its name ("A3"), then OK.
inline void ChoosePaper(QPrintDialog* dialog, const QString& paper)
{
    WithProperties(dialog, [&paper](QDialog* properties) {
        auto* sizes = properties->findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(sizes, nullptr);
        const int index = sizes->findText(paper);
        ASSERT_GE(index, 0) << paper.toStdString();
        sizes->setCurrentIndex(index);
        ClickPropertiesButton(properties, QDialogButtonBox::Ok);
    });
}

// The names in a folder, sorted (hidden ones included).
inline std::vector<std::string> FolderEntries(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh folder of its own for one print's files.
inline std::string MakeFolder(const std::string& stem)
{
    std::string pattern = ::testing::TempDir() + stem + "XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace printtest

// The measurement list read again after a download that stored the J57's
// active measurement, against the simulated J57: when that reading fails at
// any step, the list stays as it was shown, rows, marks, texts and
// selection, less the active row; the user hears that the list could not be
// read again and why, and that the files written are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <QLabel>

#include "ShellMeasViewSupport.h"

namespace {

using shelltest::ChooseType;
using shelltest::Rows;
using shelltest::Texts;

std::string NotReadAgainText(const std::string& reason)
{
    return "The J57's measurement list could not be read again after the download (" + reason +
           "). The list shows the measurements as they were before, less the active measurement, which the J57 has "
           "stored or discarded; the download files written are kept. Open the Setup view and then the Download "
           "view again to read the list again.";
}

class ListReadAgainTest : public shelltest::ActiveRowShell {
protected:
    // The J57 as it was before the last case stored its active measurement,
    // listed again; RUN1 carries the mark and the Location an earlier
    // download left it.
    void Restart()
    {
        {
            std::lock_guard lock(sim.Mutex());
            j57.files.resize(2);
        }
        ListAgain();
        MeasListCtrl* list = view->GetList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        page->findChild<QLineEdit*>("location")->setText("North gate");
        list->RecordAt(1)->SetDownloadComplete(true);
    }
};

TEST_F(ListReadAgainTest, AFailedReadingKeepsTheListLessTheActiveRow)
{
    using Fault = std::function<void(sim::J57Sim&)>;
    const struct {
        const char* what;
        Fault fault;  // the recall sends "R181" and "F2,6" first
        std::string reason;
    } cases[] = {
        {"count lost", [](sim::J57Sim& s) { s.SilenceReplyTo("R181", 2); }, "No response from instrument"},
        {"count refused busy", [](sim::J57Sim& s) { s.RefuseCommand("R181", 2, "Busy"); }, "Function not available"},
        {"count after line noise", [](sim::J57Sim& s) { s.NoiseBeforeReplyTo("R181", 2, "\xff"); }, "Checksum failure"},
        {"first selection lost", [](sim::J57Sim& s) { s.SilenceReplyTo("F1,6"); }, "No response from instrument"},
        {"first selection refused", [](sim::J57Sim& s) { s.RefuseCommand("F1,6", 1, "Busy"); },
         "Function not available"},
        {"a description lost in the middle", [](sim::J57Sim& s) { s.SilenceReplyTo("&F101", 2); },
         "No response from instrument"},
        // The control: read whole, the list shows the file stored too.
        {"no fault", [](sim::J57Sim&) {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        const MeasMgrJ46::Entry run1 = view->GetList()->RecordAt(1);
        const MeasMgrJ46::Entry run2 = view->GetList()->RecordAt(2);
        c.fault(sim);
        const size_t boxes = f.prompter.Boxes().size();
        f.prompter.Expect("Active measurement found on the J57.", platform::IDYES);
        if (!c.reason.empty())
            f.prompter.Expect(NotReadAgainText(c.reason), platform::IDOK);
        Download(2, "run2.slmdl");
        EXPECT_TRUE(Sent("&F103"));
        EXPECT_TRUE(std::filesystem::exists(folder / "run2.slmdl"));
        EXPECT_EQ(f.prompter.Boxes().size(), boxes + (c.reason.empty() ? 1 : 2));
        if (!c.reason.empty()) {
            EXPECT_EQ(f.prompter.LastText(), NotReadAgainText(c.reason));
            EXPECT_EQ(f.prompter.Boxes().back().icon, platform::Icon::Warning);
        }

        // The rows as they were, the active one gone.
        EXPECT_EQ(Rows(view), c.reason.empty() ? (Texts{"1. RUN1", "2. RUN2", "3. MEAS3"}) : (Texts{"1. RUN1", "2. RUN2"}));
        const MeasMgrJ46::Entry first = view->GetList()->RecordAt(0);
        const MeasMgrJ46::Entry second = view->GetList()->RecordAt(1);
        if (!first || !second) {
            ADD_FAILURE() << "rows lost";
            continue;
        }
        EXPECT_TRUE(first->IsDownloadComplete());
        EXPECT_EQ(first->GetLocation(), "North gate");
        EXPECT_TRUE(second->IsDownloadComplete());
        EXPECT_EQ(second->GetLocation(), "Main Street");
        EXPECT_EQ(second->GetFileName(), "run2.slmdl");
        EXPECT_EQ(view->GetList()->SelectedRows(), std::vector<int>{1});
        EXPECT_EQ(page->findChild<QLabel*>("status")->text().toStdString(), "Download Complete");
        EXPECT_EQ(page->GetLocation(), "Main Street");
        // The document's list alike.
        std::vector<MeasMgrJ46::Entry> listed(f.Doc().GetMeasurementList().begin(), f.Doc().GetMeasurementList().end());
        if (c.reason.empty()) {
            EXPECT_EQ(listed.size(), 3u);
            EXPECT_EQ(listed.back()->GetName(), "MEAS3");
        } else {
            EXPECT_EQ(first, run1);
            EXPECT_EQ(second, run2);
            EXPECT_EQ(listed, (std::vector<MeasMgrJ46::Entry>{run1, run2}));
        }
        for (const MeasMgrJ46::Entry& entry : listed)
            EXPECT_FALSE(entry->IsActive());

        // The next reading reads the list anew.
        ChooseType(view, "LOG");
        EXPECT_EQ(Rows(view), (Texts{"1. RUN1", "3. MEAS3"}));
    }
}

}  // namespace

#pragma once
// What the Download view's tests against the simulated J57 share: the rows
// as shown, the type filter chosen as a person chooses it, and a J57 that
// holds an active measurement beside two stored files, with a download
// driven through the page.
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "CMeasView.h"
#include "CommandIds.h"
#include "MeasListCtrl.h"
#include "PropPageDownload.h"
#include "ShellSetupSimSupport.h"

namespace shelltest {

using Texts = std::vector<std::string>;

inline Texts Rows(const CMeasView* view)
{
    Texts rows;
    for (int i = 0; i < view->GetList()->count(); ++i)
        rows.push_back(view->GetList()->item(i)->text().toStdString());
    return rows;
}

// "Show Files of Type:": opens the box and clicks the entry.
inline void ChooseType(CMeasView* view, const QString& text)
{
    QComboBox* combo = view->GetTypeCombo();
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    const QRect row = popup->visualRect(popup->model()->index(index, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(combo->currentIndex(), index) << text.toStdString();
}

// The J57 holds the active LOG measurement of setup LOGSET and two stored
// files; the Download view lists all three, every type shown.
class ActiveRowShell : public ::testing::Test, public SenderHolder, public SimShell {
protected:
    ActiveRowShell()
    {
        j57.files = {{StoredFileInfo("RUN1", "LOG"), "run 1 data"}, {StoredFileInfo("RUN2", "RTA"), "run 2 data"}};
        j57.active = true;
        j57.application = "LOG";
        j57.activeSetup = "LOGSET";
        j57.storedActiveInfo = StoredFileInfo("MEAS3", "LOG");
        // The download sends the instrument's current data: its active
        // measurement while it holds one (a recall is not carried out then),
        // else the file the last recall made current.
        sim.On("X160", [this](const std::string&) {
            {
                std::lock_guard lock(sim.Mutex());
                sender.payload = j57.active         ? std::string(kActiveData)
                                 : j57.recalled > 0 ? j57.files[static_cast<size_t>(j57.recalled - 1)].payload
                                                    : std::string(kNoFileRecalled);
            }
            sim.AfterReply([this] { sender.Run(sim); });
            return std::optional<std::string>("");
        });
        folder = std::filesystem::temp_directory_path() /
                 ("j57active-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ActiveRowShell() override { std::filesystem::remove_all(folder); }
    void SetUp() override
    {
        ASSERT_TRUE(f.Start());
        f.profile.WriteProfileInt("Download", "Type", CMeasView::kAllBinary);
        ASSERT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        ClickToolbarButton(f.Frame(), cmd::DownloadView);
        view = f.Doc().GetMeasView();
        ASSERT_NE(view, nullptr);
        page = view->GetPage();
        ASSERT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
    }

    // Clicks the row, names its file through Browse, types a Location and
    // presses Download.
    void Download(int row, const std::string& name)
    {
        MeasListCtrl* list = view->GetList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        f.prompter.ExpectFile((folder / name).string());
        page->findChild<QPushButton*>("browseButton")->click();
        page->findChild<QLineEdit*>("location")->setText("Main Street");
        QTest::mouseClick(page->findChild<QPushButton*>("downloadButton"), Qt::LeftButton);
    }
    // The list read again with the active measurement there, through the
    // type filter; the files of the case before removed.
    void ListAgain()
    {
        {
            std::lock_guard lock(sim.Mutex());
            j57.active = true;
        }
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ChooseType(view, "LOG");
        ChooseType(view, "ALL <binary>");
        ASSERT_EQ(Rows(view), (Texts{"LOGSET", "1. RUN1", "2. RUN2"}));
    }
    size_t FilesWritten() const
    {
        return static_cast<size_t>(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
    }

    static constexpr const char* kActiveData = "active data";
    static constexpr const char* kNoFileRecalled = "no file recalled";

    std::filesystem::path folder;
    CMeasView* view = nullptr;
    PropPageDownload* page = nullptr;
};

}  // namespace shelltest

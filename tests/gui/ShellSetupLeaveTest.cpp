// The Setup view keeps the setup it shows while a field of it holds a text
// the field refuses: a click on another setup of the list, a key in the
// list, and the commands that rebuild the list and select its first row
// (Connect, Get Setups, Download View connecting first) leave the selection
// on that setup, say once what is wrong and lose none of its edits. Once
// the field is fixed, a save stores the valid edit and the fixed one.
#include <functional>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "CSdiView.h"
#include "CommandIds.h"
#include "LOGSetup.h"
#include "PropSheetSetup.h"
#include "RTASetup.h"
#include "SetupBlockBuilder.h"
#include "SetupExistsDialog.h"
#include "SetupListCtrl.h"
#include "SetupPage.h"
#include "SetupTypes.h"
#include "ShellSetupSimSupport.h"

namespace {

using testsupport::SetupBlockBuilder;
using Id = PropSheetSetup::PageId;

std::unique_ptr<SetupRec> FileSetup(int type, const std::vector<uint8_t>& block)
{
    auto record = std::make_unique<SetupRec>();
    record->SetType(type);
    record->SetOrigin(SetupOrigin::kFile);
    if (type == SetupType::kRta)
        record->LoadRTASetup(block.data(), block.size());
    else
        record->LoadLOGSetup(block.data(), block.size());
    return record;
}

std::unique_ptr<SetupRec> Log(const std::string& name)
{
    return FileSetup(SetupType::kLog, SetupBlockBuilder(219).Version(3).Name(name).Mode(2).Bytes());
}

// A linear detector time of 0.5 s, which the page shows as it is stored.
std::unique_ptr<SetupRec> Rta(const std::string& name)
{
    return FileSetup(SetupType::kRta, SetupBlockBuilder(216).Version(3).Name(name).Mode(4).Byte(75, 128).Bytes());
}

// A page with a valid edit and a field whose text it refuses.
struct PageCase {
    const char* what;
    std::function<std::unique_ptr<SetupRec>(const std::string&)> make;   // the page's type
    std::function<std::unique_ptr<SetupRec>(const std::string&)> other;  // another type
    Id page;
    const char* validField;
    const char* validText;
    // Typed and left, then Delete with the caret after `caret` characters
    // makes the refused text.
    const char* refusedField;
    const char* typed;
    int caret;
    const char* refused;
    const char* message;
    // Both edits as the setup holds them after the save.
    std::function<void(SetupRec&)> stored;
};

const PageCase kPages[] = {
    {"LOG Ln", Log, Rta, Id::LogLn, "startLevel", "45", "ln1", "12.5", 2, "125",
     "Please enter a Ln 1 between 0 and 100.",
     [](SetupRec& r) {
         EXPECT_EQ(r.GetLOGSetup()->GetLnStartLevel(), 45);
         EXPECT_FLOAT_EQ(r.GetLOGSetup()->GetLn(1), 12.5f);
     }},
    {"LOG Events", Log, Rta, Id::Events, "splLevel2", "100", "splLevel1", "80.5", 2, "805",
     "Please enter a SPL Exceedance Level 1 between 0 and 255.99.",
     [](SetupRec& r) {
         EXPECT_EQ(r.GetLOGSetup()->GetSplExceedanceLevel2(), 100);
         EXPECT_FLOAT_EQ(r.GetLOGSetup()->GetSplExceedanceLevel1(), 80.5f);
     }},
    {"RTA", Rta, Log, Id::Rta, "title", "NEW TITLE", "linDetectorTime", "12.5", 2, "125",
     "Please enter a Lin Detector Time between 0.0025 and 99.9999 in steps of 0.0025.",
     [](SetupRec& r) {
         EXPECT_EQ(r.GetRTASetup()->GetTitle(), "NEW TITLE");
         EXPECT_FLOAT_EQ(r.GetRTASetup()->GetLinDetectorTime(), 12.5f);
     }},
};

class Shell : public shelltest::SimShell {
public:
    void ClickTab(SetupPage* page)
    {
        QTabBar* bar = Sheet().tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Sheet().indexOf(page)).center());
    }
};

struct Way {
    const char* what;
    bool connectedFirst;
    // The command's own message after the field's, if it has one.
    const char* alsoTold;
    // Leaves the shown setup alpha for beta (same type) or gamma (another).
    std::function<void(Shell&, SetupRec* beta, SetupRec* gamma)> leave;
};

const Way kWays[] = {
    {"a click on a setup of the same type", false, nullptr,
     [](Shell& s, SetupRec* beta, SetupRec*) { s.ClickRow(s.RowOf(beta)); }},
    {"a click on a setup of another type", false, nullptr,
     [](Shell& s, SetupRec*, SetupRec* gamma) { s.ClickRow(s.RowOf(gamma)); }},
    {"Down in the list", false, nullptr,
     [](Shell& s, SetupRec*, SetupRec*) { QTest::keyClick(&s.List(), Qt::Key_Down); }},
    {"Connect", false, nullptr, [](Shell& s, SetupRec*, SetupRec*) { s.ClickConnectIn(cmd::Connect); }},
    {"Get Setups, connected", true, nullptr,
     [](Shell& s, SetupRec*, SetupRec*) { s.f.Frame().OnCommand(cmd::GetSetups); }},
    // The instrument's system setup, read again by the connect, is one the
    // list already holds: the user keeps the list's.
    {"Get Setups connecting first", false, nullptr,
     [](Shell& s, SetupRec*, SetupRec*) {
         int asked = 0;
         QTimer answer;
         QObject::connect(&answer, &QTimer::timeout, [&asked] {
             if (auto* dialog = qobject_cast<SetupExistsDialog*>(QApplication::activeModalWidget())) {
                 ++asked;
                 dialog->findChild<QPushButton*>("noButton")->click();
             }
         });
         answer.start(5);
         s.ClickConnectIn(cmd::GetSetups);
         EXPECT_EQ(asked, 1);
     }},
    {"Download View connecting first", false, "measurement files.",
     [](Shell& s, SetupRec*, SetupRec*) { s.ClickConnectIn(cmd::DownloadView); }},
};

void CheckLeave(const PageCase& c, const Way& way)
{
    Shell s;
    s.setups.setups = {shelltest::SimEntry(
        "DEFAULT.RTA", SetupBlockBuilder(216).Version(5).Name("DEFAULT").Mode(4).Bytes(), 'P', ' ', 'A')};
    s.ActiveSetupFollowsDirectory();
    ASSERT_TRUE(s.f.Start());
    if (way.connectedFirst) {
        ASSERT_EQ(s.f.Doc().ConnectInstrument(1, 9600), 0);
    }
    SetupMgrJ46& list = s.f.Doc().GetSetupList();
    auto add = [&list](std::unique_ptr<SetupRec> record) {
        SetupRec* added = record.get();
        list.AddTail(std::move(record));
        return added;
    };
    SetupRec* alpha = add(c.make("ALPHA"));
    SetupRec* beta = add(c.make("BETA"));
    SetupRec* gamma = add(c.other("GAMMA"));
    s.f.Doc().RebuildSetupView();
    s.f.Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.f.Frame()));
    s.ClickRow(s.RowOf(alpha));
    ASSERT_EQ(s.Sheet().ShownSetup(), alpha);
    SetupPage* page = s.Sheet().GetPage(c.page);
    s.ClickTab(page);
    ASSERT_EQ(s.Sheet().currentWidget(), page);

    // A page the sheet deleted takes its fields with it.
    QPointer<QLineEdit> valid = page->findChild<QLineEdit*>(c.validField);
    QPointer<QLineEdit> refused = page->findChild<QLineEdit*>(c.refusedField);
    ASSERT_NE(valid, nullptr);
    ASSERT_NE(refused, nullptr);
    QTest::mouseClick(valid, Qt::LeftButton);
    QTest::keyClick(valid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(valid, c.validText);
    QTest::keyClick(valid, Qt::Key_Tab);
    QTest::mouseClick(refused, Qt::LeftButton);
    QTest::keyClick(refused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(refused, c.typed);
    QTest::keyClick(refused, Qt::Key_Tab);
    QTest::mouseClick(refused, Qt::LeftButton);
    QTest::keyClick(refused, Qt::Key_Home);
    for (int i = 0; i < c.caret; ++i)
        QTest::keyClick(refused, Qt::Key_Right);
    QTest::keyClick(refused, Qt::Key_Delete);
    ASSERT_EQ(refused->text(), c.refused);
    ASSERT_EQ(valid->text(), c.validText);
    ASSERT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();

    s.f.prompter.Expect(c.message, platform::IDOK);
    if (way.alsoTold)
        s.f.prompter.Expect(way.alsoTold, platform::IDOK);
    way.leave(s, beta, gamma);

    // The command's own work stands; the selection and the sheet stay on
    // alpha, told once, its edits shown and the refused field focused.
    EXPECT_EQ(s.BoxesSaying(c.message), 1);
    EXPECT_EQ(s.View().GetSelectedSetup(), alpha);
    EXPECT_EQ(s.List().currentItem(), s.List().topLevelItem(s.RowOf(alpha)));
    EXPECT_EQ(s.Sheet().ShownSetup(), alpha);
    ASSERT_TRUE(valid && refused);
    EXPECT_EQ(s.Sheet().currentWidget(), page);
    EXPECT_EQ(valid->text(), c.validText);
    EXPECT_EQ(refused->text(), c.refused);
    EXPECT_EQ(s.f.Frame().focusWidget(), refused);

    // Fixed and saved: both edits are stored.
    refused->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(refused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(refused, c.typed);
    QTest::keyClick(refused, Qt::Key_Tab);
    EXPECT_TRUE(s.View().SaveSetupPages());
    c.stored(*alpha);
    EXPECT_EQ(s.f.prompter.Pending(), 0u);
    EXPECT_EQ(s.f.prompter.Boxes().size(), way.alsoTold ? 2u : 1u);
}

}  // namespace

TEST(ShellSetupLeaveTest, ARefusedFieldKeepsTheSetupAndEveryEdit)
{
    for (const PageCase& c : kPages)
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            CheckLeave(c, way);
        }
}

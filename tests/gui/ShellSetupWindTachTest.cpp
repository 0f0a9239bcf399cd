// The Wind/Tach page of the advanced page keeps what the user typed into a
// field and did not leave, whatever takes the Setup view away: another view
// and back, Get Setups, Connect. A valid text reaches
// the setup (and a save to file), a refused one is told once as a tab change
// tells it and keeps the setup shown, and a field the page greys is never
// checked. While the view changes or a command's progress window is up, the
// page's fields are disabled with the window for a moment: that is no
// greying of the page's own.
#include <functional>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "CSdiView.h"
#include "CommandIds.h"
#include "LOGSetup.h"
#include "MeasurementSetupFields.h"
#include "PPAdvanced.h"
#include "PropSheetSetup.h"
#include "SetupBlockBuilder.h"
#include "SetupListCtrl.h"
#include "SetupPage.h"
#include "SetupTypes.h"
#include "ShellSetupSimSupport.h"

namespace {

using testsupport::SetupBlockBuilder;
using testsupport::SetupFileBuilder;
namespace F = MeasurementSetupFields;

constexpr const char* kLogKey = "CVJ57SetupLOG";

// A LOG block of the wind format, its wind input on (or off) with a scale of
// 0.00390625 (byte 128 = 1): the speeds are stored as counts of 1/256.
SetupBlockBuilder WindBlock(bool on = true)
{
    return SetupBlockBuilder(219)
        .Version(5)
        .Name("WINDY")
        .Title("Windy site")
        .Mode(2)
        .Bit(F::kWindFlags, 6, on)
        .Byte(F::kWindScale + 1, 1)
        .Text(F::kWindUnits, F::kWindUnitsLength, "MPH ")
        .Be16(F::kWindyThreshold, 10 * 256)
        .Be16(F::kWindExceedanceLevel, 20 * 256)
        .Byte(F::kWindyHysteresis, 255);
}

class Shell : public shelltest::SimShell {
public:
    Shell()
    {
        setups.setups = {shelltest::SimEntry(
            "DEFAULT.RTA", SetupBlockBuilder(216).Version(5).Name("DEFAULT").Mode(4).Bytes(), 'P', ' ', 'A')};
        ActiveSetupFollowsDirectory();
        // A file to list: the Download view comes without a message between.
        j57.files = {{shelltest::StoredFileInfo("RUN1", "LOG"), "1"}};
    }

    PPAdvanced* Advanced() { return static_cast<PPAdvanced*>(Sheet().GetPage(PropSheetSetup::Advanced)); }

    // Starts the program with the setup in its list, shown on Advanced ›
    // Wind/Tach; the Wind/Tach field of that name is returned.
    SetupRec* StartOn(const std::vector<uint8_t>& block, bool connected)
    {
        EXPECT_TRUE(f.Start());
        if (connected) {
            EXPECT_EQ(f.Doc().ConnectInstrument(1, 9600), 0);
        }
        auto record = std::make_unique<SetupRec>();
        record->SetType(SetupType::kLog);
        record->SetOrigin(SetupOrigin::kFile);
        record->LoadLOGSetup(block.data(), block.size());
        SetupRec* setup = record.get();
        f.Doc().GetSetupList().AddTail(std::move(record));
        f.Doc().RebuildSetupView();
        f.Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f.Frame()));
        ShowWindTach(setup);
        return setup;
    }
    // The setup's row clicked (unless it is shown), then the page's tab.
    void ShowPage(SetupRec* setup, PropSheetSetup::PageId id)
    {
        if (Sheet().ShownSetup() != setup)
            ClickRow(RowOf(setup));
        ASSERT_EQ(Sheet().ShownSetup(), setup);
        SetupPage* page = Sheet().GetPage(id);
        ASSERT_NE(page, nullptr);
        QTabBar* bar = Sheet().tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Sheet().indexOf(page)).center());
        ASSERT_EQ(Sheet().currentWidget(), page);
    }
    // The Advanced tab, on whose own sheet Wind/Tach is in front.
    void ShowWindTach(SetupRec* setup)
    {
        ShowPage(setup, PropSheetSetup::Advanced);
        ASSERT_EQ(Advanced()->NestedSheet()->tabText(Advanced()->NestedSheet()->currentIndex()), "Wind/Tach");
    }
    QLineEdit* Field(const char* name)
    {
        return Advanced() ? Advanced()->NestedSheet()->currentWidget()->findChild<QLineEdit*>(name) : nullptr;
    }
    // A click into the field, its text selected and replaced by keys; the
    // field is not left.
    void TypeInto(QLineEdit* field, const char* keys)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, keys);
        ASSERT_EQ(field->text(), keys);
        ASSERT_TRUE(field->hasFocus());
    }
    // Save Setup to File of the selected setup; the file's bytes.
    std::string SaveToFile() { return SaveSetupToFile(dir.path().toStdString() + "/saved.log"); }

    QTemporaryDir dir;
};

// What takes the Setup view away (and brings it back, for a view change).
struct Way {
    const char* what;
    bool connectedFirst;
    // The command rebuilds the setup list, with this many rows, and selects
    // its first row; 0 for a view change.
    int rows;
    std::function<void(Shell&)> leave;
};

const Way kViews[] = {
    {"the Translate view and back", false, 0,
     [](Shell& s) {
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::TranslateView);
         EXPECT_TRUE(s.f.Doc().IsTranslateViewActive());
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::SetupView);
         EXPECT_TRUE(s.f.Doc().IsSetupViewActive());
     }},
    {"the Download view and back", true, 0,
     [](Shell& s) {
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::DownloadView);
         EXPECT_TRUE(s.f.Doc().IsDownloadViewActive());
         shelltest::ClickToolbarButton(s.f.Frame(), cmd::SetupView);
         EXPECT_TRUE(s.f.Doc().IsSetupViewActive());
     }},
};
// The system setup and the instrument's own setup join the list.
const Way kGetSetups = {"Get Setups", true, 3,
                        [](Shell& s) { shelltest::ClickToolbarButton(s.f.Frame(), cmd::GetSetups); }};
// The system setup joins the list.
const Way kConnect = {"Connect", false, 2, [](Shell& s) { s.ClickConnectIn(cmd::Connect); }};

// A valid text typed into a field and not left, and how the setup holds it.
struct Typed {
    const char* field;
    const char* text;
    std::function<void(SetupBlockBuilder&)> stored;
};

const Typed kScale = {"windScale", "2",
                      [](SetupBlockBuilder& b) { b.Byte(F::kWindScale, 2).Byte(F::kWindScale + 1, 0); }};
// The speeds are typed in wind units and stored as counts of the scale.
const Typed kOthers[] = {
    {"windUnits", "KMH", [](SetupBlockBuilder& b) { b.Text(F::kWindUnits, F::kWindUnitsLength, "KMH "); }},
    {"windyThreshold", "12", [](SetupBlockBuilder& b) { b.Be16(F::kWindyThreshold, 12 * 256); }},
    {"windExceedance", "30", [](SetupBlockBuilder& b) { b.Be16(F::kWindExceedanceLevel, 30 * 256); }},
    {"windyHysteresis", "0", [](SetupBlockBuilder& b) { b.Byte(F::kWindyHysteresis, 0); }},
};

void CheckTypedKept(const Typed& typed, const Way& way)
{
    Shell s;
    ASSERT_TRUE(s.dir.isValid());
    SetupRec* setup = s.StartOn(WindBlock().Bytes(), way.connectedFirst);
    QLineEdit* field = s.Field(typed.field);
    ASSERT_NE(field, nullptr);
    s.TypeInto(field, typed.text);

    way.leave(s);
    EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    SetupBlockBuilder expected = WindBlock();
    typed.stored(expected);
    // A new scale is written as the field is left: the setup holds it now.
    if (&typed == &kScale) {
        EXPECT_FLOAT_EQ(setup->GetLOGSetup()->GetWindScale(), 2.0f);
    }
    if (way.rows > 0) {
        EXPECT_NE(s.Sheet().ShownSetup(), setup);  // the command's own selection
    }

    // Shown again, the field holds the text (the units as the block pads
    // them, when the page was made anew); saved, the file holds it.
    s.ShowWindTach(setup);
    ASSERT_NE(s.Field(typed.field), nullptr);
    EXPECT_EQ(s.Field(typed.field)->text().trimmed(), typed.text);
    EXPECT_EQ(s.SaveToFile(), SetupFileBuilder(expected.Bytes()).Key(kLogKey).BuildString());
    EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    EXPECT_EQ(s.f.prompter.Pending(), 0u);
}

// A refused scale keeps the setup: the command's work stands, the list's
// selection and the sheet stay on the setup, told once, the text kept.
void CheckRefusedKept(const Way& way)
{
    const char* const message = "Please enter a number.";
    Shell s;
    ASSERT_TRUE(s.dir.isValid());
    SetupRec* setup = s.StartOn(WindBlock().Bytes(), way.connectedFirst);
    QPointer<QLineEdit> scale = s.Field("windScale");
    ASSERT_NE(scale, nullptr);
    s.TypeInto(scale, "x");
    QWidget* wind = s.Advanced()->NestedSheet()->currentWidget();

    s.f.prompter.Expect(message, platform::IDOK);
    way.leave(s);
    EXPECT_EQ(s.BoxesSaying(message), 1);
    EXPECT_EQ(s.f.prompter.Boxes().size(), 1u) << s.f.prompter.LastText();
    if (way.rows > 0) {
        // The setups read stand.
        EXPECT_EQ(s.List().GetCount(), way.rows);
        EXPECT_EQ(s.f.Doc().GetSetupList().GetCount(), way.rows);
    }
    EXPECT_EQ(s.View().GetSelectedSetup(), setup);
    EXPECT_EQ(s.List().currentItem(), s.List().topLevelItem(s.RowOf(setup)));
    EXPECT_EQ(s.Sheet().ShownSetup(), setup);
    EXPECT_EQ(s.Sheet().currentWidget(), s.Advanced());
    ASSERT_TRUE(scale);
    EXPECT_EQ(s.Advanced()->NestedSheet()->currentWidget(), wind);
    EXPECT_EQ(scale->text(), "x");
    EXPECT_FLOAT_EQ(setup->GetLOGSetup()->GetWindScale(), 0.00390625f);
    if (way.rows > 0) {
        EXPECT_EQ(s.f.Frame().focusWidget(), scale);
    }

    // Fixed and saved: the setup holds the new scale.
    scale->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(scale, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(scale, "2");
    QTest::keyClick(scale, Qt::Key_Tab);
    SetupBlockBuilder expected = WindBlock();
    kScale.stored(expected);
    EXPECT_EQ(s.SaveToFile(), SetupFileBuilder(expected.Bytes()).Key(kLogKey).BuildString());
    EXPECT_EQ(s.f.prompter.Boxes().size(), 1u) << s.f.prompter.LastText();
    EXPECT_EQ(s.f.prompter.Pending(), 0u);
}

// A text refused when the user left its field with Tab was told: whatever
// then takes the view away checks it again and keeps the setup, and tells
// nothing more.
struct RefusedOnTab {
    const char* what;
    PropSheetSetup::PageId page;
    const char* field;
    // Typed and left with Tab, then Delete with the caret after `caret`
    // characters makes the refused text (a decimal field takes no key that
    // would make it); none when typed is refused itself.
    const char* typed;
    int caret;
    const char* refused;
    const char* message;
};

const RefusedOnTab kRefusedOnTab[] = {
    {"Wind Scale", PropSheetSetup::Advanced, "windScale", "x", -1, "x", "Please enter a number."},
    {"Ln 1", PropSheetSetup::LogLn, "ln1", "12.5", 2, "125", "Please enter a Ln 1 between 0 and 100."},
};

void CheckToldOnce(const RefusedOnTab& c, const Way& way)
{
    Shell s;
    ASSERT_TRUE(s.dir.isValid());
    SetupRec* setup = s.StartOn(WindBlock().Bytes(), way.connectedFirst);
    s.ShowPage(setup, c.page);
    QPointer<QLineEdit> field = s.Sheet().currentWidget()->findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr);
    s.TypeInto(field, c.typed);
    if (c.caret >= 0) {
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Home);
        for (int i = 0; i < c.caret; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_Delete);
    }
    ASSERT_EQ(field->text(), c.refused);
    s.f.prompter.Expect(c.message, platform::IDOK);
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(s.f.prompter.Boxes().size(), 1u);
    ASSERT_TRUE(field->hasFocus());

    way.leave(s);
    EXPECT_EQ(s.f.prompter.Boxes().size(), 1u) << s.f.prompter.LastText();
    EXPECT_EQ(s.View().GetSelectedSetup(), setup);
    EXPECT_EQ(s.Sheet().ShownSetup(), setup);
    ASSERT_TRUE(field);
    EXPECT_EQ(s.Sheet().currentWidget(), s.Sheet().GetPage(c.page));
    EXPECT_EQ(field->text(), c.refused);
    if (way.rows > 0) {
        EXPECT_EQ(s.f.Frame().focusWidget(), field);
    }
}

}  // namespace

TEST(ShellSetupWindTachTest, AWindScaleTypedAndNotLeftStaysWithTheSetup)
{
    for (const Way& way : {kViews[0], kViews[1], kGetSetups, kConnect}) {
        SCOPED_TRACE(way.what);
        CheckTypedKept(kScale, way);
    }
}

TEST(ShellSetupWindTachTest, TheOtherFieldsTypedAndNotLeftStayWithTheSetup)
{
    for (const Typed& typed : kOthers)
        for (const Way& way : {kViews[0], kGetSetups}) {
            SCOPED_TRACE(std::string(typed.field) + ", " + way.what);
            CheckTypedKept(typed, way);
        }
}

TEST(ShellSetupWindTachTest, ARefusedWindScaleTypedAndNotLeftKeepsTheSetup)
{
    for (const Way& way : {kGetSetups, kConnect, kViews[0], kViews[1]}) {
        SCOPED_TRACE(way.what);
        CheckRefusedKept(way);
    }
}

// With the wind input off the page greys its fields; their speeds, of a
// scale of 0, are what no check would take. Whatever takes the view away,
// nothing is told and nothing written.
TEST(ShellSetupWindTachTest, FieldsThePageGreysAreNeverRefused)
{
    for (const Way& way : {kViews[0], kGetSetups}) {
        SCOPED_TRACE(way.what);
        Shell s;
        ASSERT_TRUE(s.dir.isValid());
        const std::vector<uint8_t> block = WindBlock(false).Byte(F::kWindScale + 1, 0).Bytes();
        SetupRec* setup = s.StartOn(block, way.connectedFirst);
        ASSERT_NE(s.Field("windScale"), nullptr);
        EXPECT_FALSE(s.Field("windScale")->isEnabled());
        // The user clicks into the greyed scale, then on the threshold.
        QTest::mouseClick(s.Field("windScale"), Qt::LeftButton);
        QTest::mouseClick(s.Field("windyThreshold"), Qt::LeftButton);
        way.leave(s);
        s.ShowWindTach(setup);
        EXPECT_EQ(s.SaveToFile(), SetupFileBuilder(block).Key(kLogKey).BuildString());
        EXPECT_TRUE(s.f.prompter.Boxes().empty()) << s.f.prompter.LastText();
    }
}

TEST(ShellSetupWindTachTest, ARefusalToldOnTabIsNotToldAgainWhenTheViewIsTakenAway)
{
    for (const RefusedOnTab& c : kRefusedOnTab)
        for (const Way& way : {kGetSetups, kConnect, kViews[0]}) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            CheckToldOnce(c, way);
        }
}

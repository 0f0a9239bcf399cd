// A field of the advanced page's Wind/Tach page that holds a refused text
// keeps the user on it: neither the sheet's tabs nor the advanced page's own
// tabs change, the message comes once, and what the user types next goes to
// that field, never to one that is hidden.
#include <functional>

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>

#include "PPAdvanced.h"
#include "ScriptedPrompter.h"
#include "SetupEditorTestSupport.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;
using testsupport::ScriptedPrompter;

namespace {

// A LOG block of the wind format with its wind input on, a scale of 1 and a
// threshold of 10.
std::unique_ptr<SetupRec> WindyLog()
{
    return LogSetup(LogBlock("WINDY")
                        .Version(5)
                        .Bit(MeasurementSetupFields::kWindFlags, 6)
                        .Byte(MeasurementSetupFields::kWindScale, 1)
                        .Be16(MeasurementSetupFields::kWindyThreshold, 10));
}

void ClickTab(QTabWidget* tabs, const char* caption)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return;
        }
    ADD_FAILURE() << "no tab " << caption;
}

struct Way {
    const char* what;
    // Tries to leave the Wind/Tach page: the outer sheet, the page and the
    // focused field.
    std::function<void(PropSheetSetup&, PPAdvanced&, QLineEdit*)> leave;
};

const Way kWays[] = {
    {"the sheet's Ln tab clicked", [](PropSheetSetup& sheet, PPAdvanced&, QLineEdit*) { ClickTab(&sheet, "Ln"); }},
    {"the sheet's SLM tab clicked", [](PropSheetSetup& sheet, PPAdvanced&, QLineEdit*) { ClickTab(&sheet, "SLM"); }},
    {"the advanced page's Report tab clicked",
     [](PropSheetSetup&, PPAdvanced& page, QLineEdit*) { ClickTab(page.NestedSheet(), "Report"); }},
    {"the advanced page's Controls tab clicked",
     [](PropSheetSetup&, PPAdvanced& page, QLineEdit*) { ClickTab(page.NestedSheet(), "Controls"); }},
    {"Ctrl+Tab in the field",
     [](PropSheetSetup&, PPAdvanced&, QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier); }},
    {"Ctrl+Shift+Tab in the field",
     [](PropSheetSetup&, PPAdvanced&, QLineEdit* field) {
         QTest::keyClick(field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
     }},
};

const struct {
    const char* field;
    const char* message;
} kFields[] = {
    {"windScale", "Please enter a number."},
    {"windyThreshold", "Please enter an integer."},
};

}  // namespace

TEST(SetupEditorNestedRefusalTest, ARefusedWindTachFieldKeepsBothSheetsAndTheKeys)
{
    for (const auto& f : kFields) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(f.field) + ", " + way.what);
            std::unique_ptr<SetupRec> record = WindyLog();
            ShownSheet s;
            s.sheet.ShowSetup(record.get());
            s.sheet.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s.sheet));
            auto* page = static_cast<PPAdvanced*>(s.Open(Id::Advanced));
            QWidget* wind = page->NestedSheet()->currentWidget();
            ASSERT_EQ(page->NestedSheet()->tabText(page->NestedSheet()->currentIndex()), "Wind/Tach");
            QLineEdit* field = Control(wind, f.field);
            QLineEdit* units = Control(wind, "windUnits");
            QTest::mouseClick(field, Qt::LeftButton);
            ASSERT_TRUE(field->hasFocus());
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, "x");
            const QString refused = field->text();

            ScriptedPrompter prompter;
            prompter.Expect(f.message, platform::IDOK);
            way.leave(s.sheet, *page, field);
            EXPECT_EQ(prompter.Boxes().size(), 1u);
            EXPECT_EQ(s.ActiveTab(), "Advanced");
            EXPECT_EQ(page->NestedSheet()->currentWidget(), wind);
            EXPECT_TRUE(field->isVisible());
            EXPECT_TRUE(field->hasFocus());

            // A click on another field of the page: the focus comes back,
            // and the keys typed go to the refused field.
            QTest::mouseClick(units, Qt::LeftButton);
            EXPECT_TRUE(field->hasFocus());
            const QString unitsText = units->text();
            QWidget* typedInto = QApplication::focusWidget();
            ASSERT_NE(typedInto, nullptr);
            QTest::keyClicks(typedInto, "2");
            EXPECT_EQ(field->text(), refused + "2");
            EXPECT_EQ(units->text(), unitsText);
            EXPECT_EQ(prompter.Boxes().size(), 1u);

            // Fixed, the page is left the same way.
            QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(typedInto, "2");
            EXPECT_EQ(field->text(), "2");
            way.leave(s.sheet, *page, field);
            EXPECT_EQ(prompter.Boxes().size(), 1u);
            const bool innerLeft = page->NestedSheet()->currentWidget() != wind;
            const bool outerLeft = s.ActiveTab() != "Advanced";
            EXPECT_TRUE(innerLeft || outerLeft) << refused.toStdString();
        }
    }
}

// Every setup title takes the 30 characters the block keeps, no more: typed
// keys past them are refused, a longer paste is refused whole, and what the
// field shows is what a fresh sheet shows after the save.
#include <functional>

#include <gtest/gtest.h>

#include <QClipboard>

#include "SetupEditorTestSupport.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;

namespace {

const struct {
    const char* what;
    std::function<std::unique_ptr<SetupRec>()> setup;
    Id page;
} kTitles[] = {
    {"SSA", [] { return SsaSetup(SsaBlock("SSAA")); }, Id::Ssa},
    {"ZU-Reru", [] { return TalSetup(SetupBlockBuilder(219).Version(3).Name("TAL").Mode(7)); }, Id::Tal},
    {"FFT", [] { return FftSetup(FftBlock("FFTA")); }, Id::Fft},
    {"RTA", [] { return RtaSetup(RtaBlock("RTAA")); }, Id::Rta},
    // Controls: limited before.
    {"LOG", [] { return LogSetup(LogBlock("LOGA")); }, Id::Log},
    {"ISM", [] { return IsmSetup(IsmBlock("ISMA")); }, Id::Ism},
};

const QString kForty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";

// What the title field of a fresh sheet shows for record.
QString FreshTitle(SetupRec& record, Id page)
{
    ShownSheet fresh;
    fresh.sheet.ShowSetup(&record);
    return Text(fresh.Open(page), "title");
}

}  // namespace

TEST(SetupEditorTitleLimitTest, ATitleTakesThirtyCharacters)
{
    for (const auto& t : kTitles) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(std::string(t.what) + (pasted ? ", pasted" : ", typed"));
            const std::unique_ptr<SetupRec> record = t.setup();
            QString shown;
            {
                ShownSheet s;
                s.sheet.ShowSetup(record.get());
                QLineEdit* title = Control(s.Open(t.page), "title");
                ASSERT_NE(title, nullptr);
                EXPECT_EQ(title->toolTip(), "Title: Enter up to 30 characters");
                title->setFocus();
                QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(title, Qt::Key_Delete);
                BeepCounter beeps;
                if (pasted) {
                    // A longer text is refused whole; one that fits is taken.
                    QApplication::clipboard()->setText(kForty);
                    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
                    EXPECT_EQ(title->text(), "");
                    EXPECT_EQ(beeps.beeps, 1);
                    QApplication::clipboard()->setText(kForty.left(30));
                    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(title, kForty);
                    EXPECT_EQ(beeps.beeps, 10);
                }
                EXPECT_EQ(title->text(), kForty.left(30));
                shown = title->text();
                EXPECT_TRUE(s.sheet.SaveAll());
            }
            EXPECT_EQ(FreshTitle(*record, t.page), shown);
        }
    }
}

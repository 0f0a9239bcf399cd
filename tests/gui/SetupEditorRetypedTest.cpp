// A field the user types over counts as edited even when it ends up showing
// the text it showed: a stored value the page shows through a fallback is
// replaced by what the user entered, and the bytes the entered value reaches
// keep what its setter wrote.
#include <gtest/gtest.h>

#include "SYSSetup.h"
#include "SetupEditorTestSupport.h"
#include "SystemSetupFields.h"

using namespace setupedittest;
using Id = PropSheetSetup::PageId;

TEST(SetupEditorRetypedTest, TheShownTextTypedAgainIsStored)
{
    namespace Fields = MeasurementSetupFields;
    namespace Sys = SystemSetupFields;
    const struct {
        const char* what;
        std::function<std::unique_ptr<SetupRec>()> setup;
        Id page;
        const char* field;
        const char* shown;  // the fallback the page shows for the stored value
        const char* keys;   // typed over it
        std::vector<std::pair<size_t, int>> stored;  // bytes afterwards
    } cases[] = {
        {"criterion time of 150 hours", [] { return LogSetup(LogBlock("DOSE").Byte(Fields::kCriterionTime, 150)); },
         Id::LogTwa, "criterionTime", "8", "8", {{Fields::kCriterionTime, 8}}},
        {"pass-by period of 50", [] {
             return LogSetup(LogBlock("PASS").Bit(Fields::kExceedanceFlags, 4).Byte(Fields::kExceedanceThPeriod, 50));
         },
         Id::Events, "thPeriod", "32", "32", {{Fields::kExceedanceThPeriod, 32}}},
        // The hour byte A0 reads as hour 0; the minute the user left alone
        // keeps its unreadable byte.
        {"auto-calibration hour A0", [] {
             return SysSetup(SetupBlockBuilder(226).Byte(Sys::kAutoCalHour, 0xA0).Byte(Sys::kAutoCalMinute, 0xB0));
         },
         Id::SysCalib, "checkHour", "00", "0", {{Sys::kAutoCalHour, 0x00}, {Sys::kAutoCalMinute, 0xB0}}},
        {"auto-calibration hour A0 typed as shown", [] {
             return SysSetup(SetupBlockBuilder(226).Byte(Sys::kAutoCalHour, 0xA0).Byte(Sys::kAutoCalMinute, 0xB0));
         },
         Id::SysCalib, "checkHour", "00", "00", {{Sys::kAutoCalHour, 0x00}, {Sys::kAutoCalMinute, 0xB0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<SetupRec> record = c.setup();
        const std::vector<uint8_t> before = SetupBytes(*record);
        ShownSheet s;
        s.sheet.ShowSetup(record.get());
        SetupPage* page = s.Open(c.page);
        QLineEdit* edit = Control(page, c.field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), c.shown);
        Retype(edit, c.keys);
        LoseFocus(edit);
        EXPECT_TRUE(s.sheet.SaveAll());
        std::vector<uint8_t> expected = before;
        for (const auto& [offset, value] : c.stored)
            expected[offset] = static_cast<uint8_t>(value);
        EXPECT_EQ(SetupBytes(*record), expected);
    }
}

// Text that reaches a validated field of a page whole: by Ctrl+V, Shift+Insert,
// the context menu, a drop or an input method's commit. The middle click's
// paste of the selection has its own test (it needs a window system with a
// selection).
#include <gtest/gtest.h>

#include "SetupEditorPasteSupport.h"

using namespace setupedittest;

TEST(SetupEditorPasteTest, PastedTextIsTakenWholeOrNotAtAll)
{
    for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop, Way::InputMethod})
        CheckPasteCases(way);
}

// The window system's selection pasted into a validated field of a page, by a
// middle click or by Ctrl+Shift+Insert. It needs a platform with a selection
// (X11): this test runs by itself on a virtual X server, the other GUI tests
// on the offscreen platform, which has none.
#include <gtest/gtest.h>

#include "SetupEditorPasteSupport.h"

using namespace setupedittest;

TEST(SetupEditorSelectionPasteTest, SelectionIsTakenWholeOrNotAtAll)
{
    // Without a selection a middle click pastes nothing, and the test would
    // pass whatever the field does with it.
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection()) << "no selection on this platform";
    for (Way way : {Way::MiddleClick, Way::CtrlShiftInsert})
        CheckPasteCases(way);
}

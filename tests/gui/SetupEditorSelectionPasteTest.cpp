// The window system's selection pasted into a validated field of a page, by a
// middle click or by Ctrl+Shift+Insert. It needs a platform with a selection
// (X11): under ctest this test runs by itself on a virtual X server, the
// other GUI tests on the offscreen platform, which has none. Run directly
// there, it skips.
#include <gtest/gtest.h>

#include "SetupEditorPasteSupport.h"

using namespace setupedittest;

TEST(SetupEditorSelectionPasteTest, SelectionIsTakenWholeOrNotAtAll)
{
    // Without a selection a middle click pastes nothing, and the test would
    // pass whatever the field does with it. Its ctest entry fails a skip, so
    // there it still needs the X server.
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "the " << QGuiApplication::platformName().toStdString()
                     << " platform has no selection clipboard; run under ctest, which starts this test on a "
                        "virtual X server";
    for (Way way : {Way::MiddleClick, Way::CtrlShiftInsert})
        CheckPasteCases(way);
}

/*
 * Shows the LOG setup's trigger levels on one page. OnInitDialog configures the level controls
 * before Load fills them from the bound LOG block.
 */
#include "PropPageTrigger.h"

#include <QGroupBox>
#include <QVBoxLayout>

PropPageTrigger::PropPageTrigger() : LogSetupPage("Triggering")
{
    Body()->addWidget(levels_.Make(this));
    Body()->addStretch(1);
}

void PropPageTrigger::OnInitDialog()
{
    CreateBitmap(bitmap_, 234);
    toolTip_.Create(this);
    levels_.Configure(*this);
    if (GetSetup())
        Load();
}

void PropPageTrigger::Load()
{
    LOGSetup* log = BoundLog();
    // Without a bound LOG block, the header and levels stay as they were.
    if (!log)
        return;
    SetHeader();
    levels_.Load(*log);
}

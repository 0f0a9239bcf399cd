/*
 * Binds the shared timer page to the setup's OBA block, returning it only while the page has a
 * window.
 */
#include "PropPageObaTimer.h"

#include <QLabel>

#include "PropPageOba.h"
#include "SetupRec.h"

PropPageObaTimer::PropPageObaTimer() : PropPageTimer(4, 155, kObaHeaderPrefix, false)
{
    Header()->setText("Octave Band Analyzer Settings");
}

NamedSetup* PropPageObaTimer::BoundBlock() const
{
    return GetSetup() && HasWindow() ? GetSetup()->GetOBASetup() : nullptr;
}

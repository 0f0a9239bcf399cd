/*
 * Holds are pushed on the platform's line-hold stack only when MayTalk allows, and only a granted
 * hold pops one.
 */
#include "LineGate.h"

bool LineGate::IsHeld() { return platform::LineHeld(); }

bool LineGate::MayTalk() { return !platform::LineHeld() || platform::CurrentCaller() == platform::LineHolder(); }

LineGate::Hold::Hold(Kind kind)
{
    if (!MayTalk())
        return;
    // Only an exchange held outside any other hold defers input.
    if (kind == Kind::kExchange && !platform::LineHeld())
        deferral_.emplace();
    platform::PushLineHold(kind == Kind::kCommand);
    granted_ = true;
}

LineGate::Hold::~Hold()
{
    if (granted_)
        platform::PopLineHold();
}

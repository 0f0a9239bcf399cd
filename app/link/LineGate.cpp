#include "LineGate.h"

std::vector<int>& LineGate::Depths()
{
    // The background depth of each granted hold, the innermost last.
    static std::vector<int> depths;
    return depths;
}

bool LineGate::IsHeld() { return !Depths().empty(); }

bool LineGate::MayTalk() { return Depths().empty() || platform::BackgroundDepth() <= Depths().back(); }

LineGate::Hold::Hold(Kind kind)
{
    if (!MayTalk())
        return;
    if (kind == Kind::kExchange && Depths().empty())
        deferral_.emplace();
    Depths().push_back(platform::BackgroundDepth());
    granted_ = true;
}

LineGate::Hold::~Hold()
{
    if (granted_)
        Depths().pop_back();
}

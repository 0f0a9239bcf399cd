/*
 * Keeps the acting caller, the stack of line holds and the count of input deferrals in file-level
 * state. The scoped classes change that state and undo the change on destruction, so nested scopes
 * must end in reverse order.
 */
#include "Dispatch.h"

#include <vector>

namespace platform {

namespace {

int currentCaller = 0;
int lastCaller = 0;
int inputDeferrals = 0;

struct LineHold {
    int caller;
    int command;
};

std::vector<LineHold>& Holds()
{
    static std::vector<LineHold> holds;
    return holds;
}

int lastCommand = 0;

}  // namespace

int CurrentCaller() { return currentCaller; }

int NewCaller() { return ++lastCaller; }

ActingFor::ActingFor(int caller) : saved_(currentCaller) { currentCaller = caller; }

ActingFor::~ActingFor() { currentCaller = saved_; }

bool LineHeld() { return !Holds().empty(); }

int LineHolder() { return Holds().empty() ? 0 : Holds().back().caller; }

int LineCommand() { return Holds().empty() ? 0 : Holds().back().command; }

// A command hold takes the next number, and a lone exchange takes the innermost command's number,
// or 0. For example, push(true) gives 1 and push(false) then gives 1; after both pops, push(true)
// gives 2.
void PushLineHold(bool command)
{
    const int outer = LineCommand();
    Holds().push_back({currentCaller, command ? ++lastCommand : outer});
}

void PopLineHold()
{
    if (!Holds().empty())
        Holds().pop_back();
}

bool InputDeferred() { return inputDeferrals > 0; }

InputDeferral::InputDeferral() { ++inputDeferrals; }

InputDeferral::~InputDeferral() { --inputDeferrals; }

}  // namespace platform

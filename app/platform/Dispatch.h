#pragma once
// What the event loop is doing on the program's behalf. A wait that keeps
// the window alive runs the event loop, and a timer or a queued call may
// fire inside it: such code runs nested in the waiting code, one background
// dispatch deeper. The program's application object counts these; headless,
// the count stays 0 unless a test counts its own.
namespace platform {

// How many timer or queued-call dispatches are running, one inside another,
// since the innermost dispatch of the user's own input.
int BackgroundDepth();

// Counts one background dispatch for its lifetime.
class BackgroundDispatch {
public:
    BackgroundDispatch();
    ~BackgroundDispatch();
    BackgroundDispatch(const BackgroundDispatch&) = delete;
    BackgroundDispatch& operator=(const BackgroundDispatch&) = delete;
};

// The user's input (a click, a key) for its lifetime: what it starts is the
// user's, however deep the event loop runs it (a test's timer clicks as a
// person does).
class UserDispatch {
public:
    UserDispatch();
    ~UserDispatch();
    UserDispatch(const UserDispatch&) = delete;
    UserDispatch& operator=(const UserDispatch&) = delete;

private:
    int saved_;
};

// While set, the waits that keep the window alive leave the user's input
// queued: it is delivered once the wait is over.
bool InputDeferred();

// Defers the user's input for its lifetime (nested deferrals are counted).
class InputDeferral {
public:
    InputDeferral();
    ~InputDeferral();
    InputDeferral(const InputDeferral&) = delete;
    InputDeferral& operator=(const InputDeferral&) = delete;
};

}  // namespace platform

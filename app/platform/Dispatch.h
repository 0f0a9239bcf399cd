#pragma once
// What the event loop is doing on the program's behalf. A wait that keeps
// the window alive runs the event loop, and the program's own timers may
// fire inside it (the clock read-out's tick, the idle update): such code
// runs nested in the waiting code, one background dispatch deeper. Each of
// the program's timers counts itself where it is handled; whatever Qt
// delivers (the user's clicks, keys, mnemonics, and the timers through
// which Qt delivers some of them) is never counted. Headless, the count
// stays 0 unless a test counts its own.
namespace platform {

// How many of the program's timer dispatches are running, one inside
// another, since the innermost dispatch of the user's own input.
int BackgroundDepth();

// Counts one background dispatch for its lifetime: a program timer's
// handler holds one around its work.
class BackgroundDispatch {
public:
    BackgroundDispatch();
    ~BackgroundDispatch();
    BackgroundDispatch(const BackgroundDispatch&) = delete;
    BackgroundDispatch& operator=(const BackgroundDispatch&) = delete;
};

// The user's input (a click, a key) for its lifetime: what it starts is the
// user's, however deep the event loop runs it.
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

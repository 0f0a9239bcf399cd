#pragma once
// Who the running code acts for, and who holds the instrument's line.
//
// A wait that keeps the window alive runs the event loop, and whatever the
// loop delivers meanwhile (a timer, a queued call, the user's press on
// another window, an assistive technology's action) runs nested in the
// waiting code. Such code is not the waiting conversation: it acts for a
// caller of its own, unless it reaches one of the windows the conversation
// opened (its progress window, its dialogs), which act for it. The event
// dispatch decides that (the program's application object); code that calls
// on directly acts for whoever called it. Headless, everything acts for the
// first caller unless a test says otherwise.
namespace platform {

// The caller the running code acts for.
int CurrentCaller();
// A caller nobody has acted for yet.
int NewCaller();

// Acts for the given caller for its lifetime.
class ActingFor {
public:
    explicit ActingFor(int caller);
    ~ActingFor();
    ActingFor(const ActingFor&) = delete;
    ActingFor& operator=(const ActingFor&) = delete;

private:
    int saved_;
};

// Acts for a caller of its own, which holds nothing: a handler of the
// program's own timers (the clock read-out's tick, the idle update) holds
// one around its work.
class BackgroundDispatch {
public:
    BackgroundDispatch() : acting_(NewCaller()) {}

private:
    ActingFor acting_;
};

// The instrument's line as the event dispatch needs to see it: whether it
// is held, by which caller, and the innermost command among the holds. The
// link's line gate decides who may take it and records each hold here.
bool LineHeld();
// The caller of every hold on the line (only the holder nests holds).
int LineHolder();
// The innermost command that holds the line (each command hold is numbered
// anew, from 1), or 0 when the holds are lone exchanges or the line is free.
int LineCommand();
void PushLineHold(bool command);
void PopLineHold();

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

#pragma once
// One conversation with the instrument at a time. The program's waits keep
// the window alive, so a timer can fire while a command waits on the line;
// if it asked the instrument something there, its question and the
// command's would cut into each other. Every exchange and every command
// holds the line for its time: a hold asked for while another is held is
// granted only to the code that acts for the holder (platform::ActingFor):
// the holder's own calls and the presses in the windows its command opened,
// never what the event loop runs inside the holder's waits for anyone else
// (a timer, a queued call, a press on the main window however it arrives).
// A refused hold reaches nothing on the line and changes nothing of the
// conversation that has it; its caller learns of it from what it called
// (LINE_BUSY), and a caller that can wait asks again after (the clock
// read-out at its next tick).
#include <optional>

#include "Dispatch.h"
#include "LinkResult.h"

class LineGate {
public:
    using enum linkresult::LinkResult;

    enum class Kind {
        // A user's command, from its first question to its last message:
        // the user's input keeps reaching its own windows (Cancel, its
        // dialogs).
        kCommand,
        // One exchange (a question and its reply, a transfer). Held by
        // itself, outside any command, it defers the user's input until it
        // ends: a command the user starts meanwhile runs after it.
        kExchange,
    };

    class Hold {
    public:
        explicit Hold(Kind kind);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // False when another conversation has the line: nothing may be sent
        // or read under this hold.
        explicit operator bool() const { return granted_; }

    private:
        bool granted_ = false;
        std::optional<platform::InputDeferral> deferral_;
    };

    // True while anything holds the line.
    static bool IsHeld();
    // True when a hold asked for now would be granted: the line is free,
    // or the running code acts for its holder. An entry the user can reach
    // while another conversation waits asks this before anything else.
    static bool MayTalk();
};

#include "QtApplication.h"

#include <QEvent>

#include "Dispatch.h"

namespace platform {

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    // The user's input is the user's wherever the event loop runs it: while
    // a command waits, the main window drops it and the command's own
    // windows take it on the command's behalf; while a lone exchange waits,
    // it is not delivered at all (InputDeferred). Timers and queued calls
    // are not counted here: Qt delivers the user's presses through them too
    // (a mnemonic, an assistive technology: QAbstractButton::animateClick),
    // so only the program's own timers say they are background.
    if (event->spontaneous() && event->isInputEvent()) {
        UserDispatch dispatch;
        return QApplication::notify(receiver, event);
    }
    return QApplication::notify(receiver, event);
}

}  // namespace platform

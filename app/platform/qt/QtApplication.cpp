#include "QtApplication.h"

#include <QEvent>

#include "Dispatch.h"

namespace platform {

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    // Timers and queued calls are the event loop's own: they fire whenever
    // a wait runs it. The user's input starts from the top again: while a
    // command waits, the main window drops it and the command's own windows
    // take it on the command's behalf; while a lone exchange waits, it is
    // not delivered at all (InputDeferred).
    if (event->type() == QEvent::Timer || event->type() == QEvent::MetaCall) {
        BackgroundDispatch dispatch;
        return QApplication::notify(receiver, event);
    }
    if (event->spontaneous() && event->isInputEvent()) {
        UserDispatch dispatch;
        return QApplication::notify(receiver, event);
    }
    return QApplication::notify(receiver, event);
}

}  // namespace platform

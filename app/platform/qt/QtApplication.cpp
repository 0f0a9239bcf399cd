#include "QtApplication.h"

#include <QEvent>
#include <QWidget>

#include "Dispatch.h"

namespace platform {

namespace {

// The command that held the line innermost when a window was shown.
constexpr char kShownUnder[] = "tessavoShownUnderCommand";

bool IsPopup(const QWidget* window)
{
    return window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
}

// The window a widget belongs to: a popup (a menu, a list box's drop-down)
// belongs to the window of the widget that opened it.
const QWidget* OwningWindow(const QWidget* widget)
{
    const QWidget* window = widget->window();
    while (IsPopup(window) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// What the event loop delivers, as against what running code sends.
bool FromEventLoop(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::SockAct:
    case QEvent::SockClose:
        return true;
    default:
        return event->spontaneous() || event->type() >= QEvent::User;
    }
}

int CallerFor(const QObject* receiver)
{
    const int command = LineCommand();
    if (command != 0) {
        const QObject* object = receiver;
        while (object && !object->isWidgetType())
            object = object->parent();
        if (object && OwningWindow(static_cast<const QWidget*>(object))->property(kShownUnder).toInt() == command)
            return LineHolder();
    }
    return NewCaller();
}

}  // namespace

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    // A window the program shows is the innermost command's, or nobody's;
    // the window system showing it again (restored from an icon) changes
    // nothing of that.
    if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        if (widget->isWindow() && !IsPopup(widget))
            widget->setProperty(kShownUnder, LineCommand());
    }
    if (LineHeld() && FromEventLoop(event)) {
        ActingFor acting(CallerFor(receiver));
        return QApplication::notify(receiver, event);
    }
    return QApplication::notify(receiver, event);
}

}  // namespace platform

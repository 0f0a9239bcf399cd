#pragma once
// The program's application object: a QApplication that decides who the
// code the event loop runs acts for (platform::ActingFor). While the
// instrument's line is held, whatever the loop delivers (the user's input,
// a timer, a queued call, a socket's news) runs inside the holder's wait:
// it acts for the holder when it reaches a window that the innermost
// command holding the line opened, and for a caller of its own otherwise,
// so that a press on the main window, however Qt delivers it (a mnemonic or
// an assistive technology through QAbstractButton::animateClick, a queued
// call), starts nothing on the line. Events that running code sends itself
// (show, resize, focus) act for that code.
#include <QApplication>

namespace platform {

class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform

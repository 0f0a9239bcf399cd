#pragma once
// The program's application object: a QApplication that counts the
// background dispatches (timers, queued calls) it delivers, so that code a
// wait's event loop runs nested can be told from the code that waits.
#include <QApplication>

namespace platform {

class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform

#pragma once
// The program's application object: a QApplication that tells the user's
// own input from what the program itself starts from the event loop. The
// program's timers count themselves as background where they are handled
// (platform::BackgroundDispatch); here the user's input, delivered inside
// such a dispatch, starts from the top again.
#include <QApplication>

namespace platform {

class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform

#pragma once

#include <QApplication>

// The program's application object. An exception that escapes an event handler or a slot ends
// here, at the last resort: it is logged and shown in the store failure box over the active
// window, and the event loop goes on instead of ending the program.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Escaped(const std::exception& error);

    bool FShowing = false; // an error while the box is up is only logged
};

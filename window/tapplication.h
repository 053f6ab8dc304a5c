#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

// The application object. An error that escapes an event handler is shown to
// the player and the message loop goes on, so the game is not torn down by it.
class TApplication : public QApplication
{
public:
    using FormMaker = std::function<std::unique_ptr<QWidget>()>;

    TApplication(int &argc, char **argv);

    // Reports the exception being handled. Handlers call it from their own
    // catch, since an exception must not unwind through Qt's frames.
    static void HandleException();

    // Makes the main window, shows it and runs the message loop until the
    // window is closed. An error while the window is made is shown as a
    // handler's would be and on stderr, and ends the program with status 1.
    int Run(const FormMaker &createForm);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // Shows the error in a message box, and goes on once the player has closed it.
    static void report(std::exception_ptr error);
};

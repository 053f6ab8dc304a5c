#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object. An error that escapes an event handler is shown to
// the player and the message loop goes on, so the game is not torn down by it.
class TApplication : public QApplication
{
public:
    using ErrorReporter = std::function<void(const QString &message)>;

    TApplication(int &argc, char **argv);

    // Reports the exception being handled. Handlers call it from their own
    // catch, since an exception must not unwind through Qt's frames.
    static void HandleException();

    bool notify(QObject *receiver, QEvent *event) override;
    // An empty reporter brings back the message box.
    void setErrorReporter(ErrorReporter reporter);

private:
    void report(std::exception_ptr error);

    ErrorReporter m_reportError;
};

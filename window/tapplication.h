#pragma once

#include <QApplication>

#include <functional>

// The application object. An error that escapes an event handler is shown to
// the player and the message loop goes on, so the game is not torn down by it.
class TApplication : public QApplication
{
public:
    using ErrorReporter = std::function<void(const QString &message)>;

    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    // An empty reporter brings back the message box.
    void setErrorReporter(ErrorReporter reporter);

private:
    ErrorReporter m_reportError;
};

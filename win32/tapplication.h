#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm1;

// The application object: runs the message loop, and shows an error that
// escaped a handler to the player before going on, so the game is not torn
// down by it.
class TApplication
{
public:
    using FormMaker = std::function<std::unique_ptr<TForm1>()>;

    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    static TApplication *instance() { return s_instance; }

    // Keeps the exception being handled for the loop to report. A window
    // procedure calls it from its own catch, since an exception must not
    // unwind through the system's frames that called it.
    static void HandleException();

    // Makes the main window, shows it and runs the message loop until the
    // window is closed. An error while the window is made is shown as a
    // handler's would be, and ends the program with status 1.
    int Run(const FormMaker &createForm);
    // Dispatches messages until WM_QUIT and returns its exit code.
    int Run();
    // Dispatches what is waiting, then returns; for tests that drive the loop.
    void ProcessMessages();

private:
    void dispatch(MSG &message);
    void reportPending();

    static TApplication *s_instance;
    std::vector<std::exception_ptr> m_pending;
};

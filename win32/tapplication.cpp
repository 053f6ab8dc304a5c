/*
 * Runs the message loop and puts errors off: HandleException queues the exception in flight on the
 * current instance, and dispatch shows the queue after the window procedure has returned. Making
 * the form and running the loop both happen inside StartUp.
 */
#include "tapplication.h"

#include "form1.h"
#include "startup.h"
#include "widetext.h"

TApplication *TApplication::s_instance = nullptr;

namespace {

void showErrorBox(const std::wstring &message)
{
    MessageBoxW(GetActiveWindow(), message.c_str(), L"Kriblo", MB_OK | MB_ICONERROR);
}

} // namespace

TApplication::TApplication()
{
    s_instance = this;
}

TApplication::~TApplication()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void TApplication::HandleException()
{
    // Without an application there is no queue, so the exception goes on to the caller. This needs
    // an exception being handled; a bare throw without one terminates the program.
    if (!s_instance)
        throw;
    s_instance->m_pending.push_back(std::current_exception());
}

int TApplication::Run(const FormMaker &createForm)
{
    return StartUp(
        [this, &createForm] {
            // Owned by this scope, so the form is destroyed once the loop ends, before StartUp
            // returns.
            const std::unique_ptr<TForm1> form = createForm();
            form->show();
            return Run();
        },
        [](const std::string &message) { showErrorBox(toWide(message)); });
}

int TApplication::Run()
{
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return int(message.wParam);
}

void TApplication::ProcessMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for Run, which ends on it.
            PostQuitMessage(int(message.wParam));
            return;
        }
        dispatch(message);
    }
}

void TApplication::dispatch(MSG &message)
{
    TranslateMessage(&message);
    DispatchMessageW(&message);
    reportPending();
}

// The message box runs a loop of its own, in which more errors may come.
void TApplication::reportPending()
{
    while (!m_pending.empty()) {
        // Taken off the queue before its box opens, so an error queued meanwhile cannot get it
        // shown twice; the loop picks up the newcomer afterwards.
        const std::exception_ptr error = m_pending.front();
        m_pending.erase(m_pending.begin());
        showErrorBox(toWide(describeError(error)));
    }
}

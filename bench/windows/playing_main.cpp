// The Windows game as it is built, kept playing at its fastest speed for as
// long as it runs, for measuring from outside. Its own message loop sees each
// tick of the form's timer go by, so the game needs no hook for it.
#include "form1.h"
#include "keepplaying.h"
#include "tapplication.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    TApplication application;
    TForm1 form;
    form.show();
    form.Timer1.setInterval(40);
    int step = 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Asked before dispatch: the step the tick runs may stop the timer.
        const bool tick = message.message == WM_TIMER && message.hwnd == form.handle()
                          && form.systemTimer().isTick(message.wParam);
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (tick)
            keepPlaying(form.game(), ++step);
    }
    return int(message.wParam);
}

// The Windows layer's test program for the picture: a window of the game's
// 400 x 400, drawn by the fixed drawing script through the layer's own
// services and shown as the game's window shows it, at the screen's scale.
#include "drawingscript.h"
#include "form1.h"
#include "idletimer.h"
#include "picturedib.h"
#include "screenpixelratio.h"
#include "win32services.h"

#include <windows.h>

namespace {

IdleTimer idle;
StepTimer timer{idle};
Picture picture{PixelLayout::Xrgb32};
Win32Services services{picture, timer};

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintPicture(window, picture.view());
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const double pixelRatio = screenPixelRatio();
    const int width = toScreenPixels(ClientWidth, pixelRatio), height = toScreenPixels(ClientHeight, pixelRatio);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"KribloDrawing";
    RegisterClassW(&windowClass);
    const RECT outer = outerRectForClient(width, height);
    const HWND window = CreateWindowExW(0, L"KribloDrawing", L"Kriblo drawing", WS_OVERLAPPEDWINDOW, 0, 0,
                                        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                        instance, nullptr);
    services.setWindow(window);
    picture.resize(pictureOfPixels(width, height, pixelRatio));
    picture.makePixels();
    drawTheScript(services);
    ShowWindow(window, SW_SHOW);
    invalidateChanges(window, picture);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

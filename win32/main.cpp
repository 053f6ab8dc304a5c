#include "form1.h"
#include "tapplication.h"
#include "widetext.h"

#include <windows.h>

#include <exception>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    TApplication application;
    try {
        TForm1 form;
        form.show();
        return application.Run();
    } catch (const std::exception &error) {
        // Nothing to play without the window; say why instead of vanishing.
        MessageBoxW(nullptr, toWide(error.what()).c_str(), L"Kriblo", MB_OK | MB_ICONERROR);
        return 1;
    }
}

/*
 * Hands Run a maker, so the form is built inside its error handling.
 */
#include "form1.h"
#include "tapplication.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    TApplication application;
    return application.Run([] { return std::make_unique<TForm1>(); });
}

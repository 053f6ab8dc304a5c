#include "programundertest.h"

ProgramUnderTest linuxProgram()
{
    // Without a window manager Qt maps the client area alone, at the corner.
    return {"Linux", {KRIBLO_BINARY}, {}, QPoint(0, 0), {"16x16", "32x32", "48x48"}};
}

std::vector<ProgramUnderTest> programsUnderTest()
{
    std::vector<ProgramUnderTest> programs{linuxProgram()};
#ifdef KRIBLO_WINDOWS_BINARY
    // Without a window manager Wine maps only the client area, where the
    // frame Windows gives an overlapped window would leave it: Wine's
    // default metrics put the border 4 pixels wide and the title bar 19
    // high above it, as AdjustWindowRectEx reports there.
    programs.push_back({"WindowsUnderWine",
                        {KRIBLO_WINE_LOADER, KRIBLO_WINDOWS_BINARY},
                        {{"WINEPREFIX", KRIBLO_WINEPREFIX}, {"WINEDEBUG", "-all"}},
                        QPoint(4, 23),
                        // Wine hands the desktop the window's big and small
                        // icons only; the larger ones are Explorer's.
                        {"16x16", "32x32"}});
#endif
    return programs;
}

std::vector<ProgramUnderTest> denseScreenWindowsPrograms()
{
#ifdef KRIBLO_WINDOWS_BINARY
    // Without a window manager only the client area is seen; its place is not checked here.
    return {{"WindowsUnderWineAt192Dpi",
             {KRIBLO_WINE_LOADER, KRIBLO_WINDOWS_BINARY},
             {{"WINEPREFIX", KRIBLO_DENSE_WINEPREFIX}, {"WINEDEBUG", "-all"}},
             QPoint(),
             {}}};
#else
    return {};
#endif
}

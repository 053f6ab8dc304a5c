#include "programundertest.h"

void PrintTo(const ProgramUnderTest &program, std::ostream *out)
{
    *out << program.name;
}

ProgramUnderTest linuxProgram()
{
    // Without a window manager Qt maps the client area alone, at the corner.
    return {"Linux", {KRIBLO_BINARY}, {}, QPoint(0, 0), {"16x16", "32x32", "48x48"}, false};
}

std::vector<ProgramUnderTest> programsUnderTest()
{
    std::vector<ProgramUnderTest> programs{linuxProgram()};
#ifdef KRIBLO_WINDOWS_BINARY
    // Without a window manager Wine maps only the client area, where the
    // frame Windows gives an overlapped window would leave it: Wine's
    // default metrics put the border 4 pixels wide and the title bar 19
    // high above it, as AdjustWindowRectEx reports there. Under a window
    // manager Wine keeps the client area there too, and lets the window
    // manager's own, thinner frame go around it.
    programs.push_back({"WindowsUnderWine",
                        {KRIBLO_WINE_LOADER, KRIBLO_WINDOWS_BINARY},
                        {{"WINEPREFIX", KRIBLO_WINEPREFIX}, {"WINEDEBUG", "-all"}},
                        QPoint(4, 23),
                        // Wine hands the desktop the window's big and small
                        // icons only; the larger ones are Explorer's.
                        {"16x16", "32x32"},
                        true});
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
             {},
             true}};
#else
    return {};
#endif
}

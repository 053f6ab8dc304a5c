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

std::vector<std::string> chromiumCommand(const std::string &browser, const std::string &page,
                                         const std::string &scaleFactor, QSize screen)
{
    // As root Chromium starts only without its sandbox; --test-type keeps
    // the bar that warns of that from pushing the page down. Chromium asks
    // nothing of the network on its own, and the window's size is given in
    // CSS pixels.
    const QSize window = screen / std::stod(scaleFactor);
    return {browser,
            "--app=file://" + page,
            "--no-sandbox",
            "--test-type",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--force-device-scale-factor=" + scaleFactor,
            "--window-position=0,0",
            "--window-size=" + std::to_string(window.width()) + "," + std::to_string(window.height())};
}

std::vector<ProgramUnderTest> pageInChromium(const std::string &name, const std::string &scaleFactor, QSize screen)
{
#ifdef KRIBLO_PAGE
    // KribloWindow makes the profile folder.
    return {{name,
             chromiumCommand(KRIBLO_BROWSER, KRIBLO_PAGE, scaleFactor, screen),
             {},
             QPoint(),
             // The page's own icon, as Chromium offers it.
             {"16x16"},
             false,
             ProgramKind::Page}};
#else
    (void)name, (void)scaleFactor, (void)screen;
    return {};
#endif
}

std::vector<ProgramUnderTest> desktopProgramsUnderTest()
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

std::vector<ProgramUnderTest> programsUnderTest()
{
    std::vector<ProgramUnderTest> programs = desktopProgramsUnderTest();
    for (ProgramUnderTest &page : pageInChromium("Page", "1", QSize(1024, 768)))
        programs.push_back(std::move(page));
    return programs;
}

std::vector<ProgramUnderTest> denseScreenPrograms()
{
    std::vector<ProgramUnderTest> programs = pageInChromium("PageAtTwiceTheDensity", "2", QSize(1600, 1200));
#ifdef KRIBLO_WINDOWS_BINARY
    // Without a window manager only the client area is seen; its place is not checked here.
    programs.push_back({"WindowsUnderWineAt192Dpi",
                        {KRIBLO_WINE_LOADER, KRIBLO_WINDOWS_BINARY},
                        {{"WINEPREFIX", KRIBLO_DENSE_WINEPREFIX}, {"WINEDEBUG", "-all"}},
                        QPoint(),
                        {},
                        true});
#endif
    return programs;
}

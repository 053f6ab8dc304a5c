#include "programundertest.h"

void PrintTo(const ProgramUnderTest &program, std::ostream *out)
{
    *out << program.name;
}

std::optional<std::string> whyLeftOut(const ProgramUnderTest &program, const std::string &test)
{
    const auto found = program.leftOut.find(test);
    if (found == program.leftOut.end())
        return std::nullopt;
    return found->second;
}

ProgramUnderTest linuxProgram()
{
    // Without a window manager Qt maps the client area alone, at the corner.
    return {"Linux", {KRIBLO_BINARY}, {}, QPoint(0, 0), {"16x16", "32x32", "48x48"}, false};
}

std::vector<ProgramUnderTest> pageIn(Browser browser, const std::string &name, const std::string &scaleFactor,
                                     QSize screen)
{
#ifdef KRIBLO_PAGE
    ProgramUnderTest page;
    page.name = name;
    page.kind = ProgramKind::Page;
    page.page = KRIBLO_PAGE;
    page.browser = browser;
    page.scaleFactor = scaleFactor;
    page.screen = screen;
    switch (browser) {
    case Browser::Chromium:
        // The page's own icon, as Chromium offers it.
        page.iconSizes = {"16x16"};
        break;
    case Browser::Firefox:
        page.leftOut = {{"WindowCarriesTheGameIcon", "Firefox offers the desktop its own icon, not the page's"}};
        break;
    case Browser::WebKit:
        page.leftOut = {{"WindowCarriesTheGameIcon", "surf offers the desktop no icon at all"}};
        break;
    }
    return {page};
#else
    (void)browser, (void)name, (void)scaleFactor, (void)screen;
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
    for (ProgramUnderTest &page : pageIn(Browser::Chromium, "Page"))
        programs.push_back(std::move(page));
    return programs;
}

std::vector<ProgramUnderTest> pageInOtherEngines()
{
    std::vector<ProgramUnderTest> pages = pageIn(Browser::Firefox, "PageInFirefox");
    for (ProgramUnderTest &page : pageIn(Browser::WebKit, "PageInWebKit"))
        pages.push_back(std::move(page));
    return pages;
}

std::vector<ProgramUnderTest> denseScreenPrograms()
{
    std::vector<ProgramUnderTest> programs = pageIn(Browser::Chromium, "PageAtTwiceTheDensity", "2", QSize(1600, 1200));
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

#include "browser.h"

#include <filesystem>

namespace {

// Firefox names its window by the page's title and its own name.
const std::string FirefoxTitleEnd = " \u2014 Mozilla Firefox";
// surf puts its status flags first.
const std::string SurfTitleSeparator = " | ";

} // namespace

std::vector<std::string> chromiumCommand(const std::string &browser, const std::string &page,
                                         const std::string &scaleFactor, QSize screen,
                                         const std::string &profileFolder)
{
    // As root Chromium starts only without its sandbox; --test-type keeps
    // the bar that warns of that from pushing the page down. The window's
    // size is given in CSS pixels. Chromium's own services (sign-in,
    // updates) ask for their servers even without background networking;
    // a resolver that finds no host keeps them from the network. Its
    // resolver still connects one datagram socket to a public address to
    // learn whether IPv6 routes, which sends nothing.
    const QSize window = screen / std::stod(scaleFactor);
    return {browser,
            "--app=file://" + page,
            "--no-sandbox",
            "--test-type",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--host-resolver-rules=MAP * ~NOTFOUND",
            "--force-device-scale-factor=" + scaleFactor,
            "--window-position=0,0",
            "--window-size=" + std::to_string(window.width()) + "," + std::to_string(window.height()),
            "--user-data-dir=" + profileFolder};
}

BrowserStart browserStart(Browser browser, const std::string &page, const std::string &scaleFactor, QSize screen,
                          const std::string &profileFolder)
{
    switch (browser) {
    case Browser::Chromium:
        return {chromiumCommand("chromium", page, scaleFactor, screen, profileFolder), {}};
    case Browser::Firefox:
        // Kiosk mode shows the page alone, without Firefox's bars.
        std::filesystem::copy_file(KRIBLO_FIREFOX_PREFERENCES, profileFolder + "/user.js");
        return {{"firefox-esr", "--kiosk", "--new-instance", "--profile", profileFolder, "file://" + page},
                {{"MOZ_REMOTE_SETTINGS_DEVTOOLS", "1"}}};
    case Browser::WebKit:
        // WebKit's sandbox cannot start as root in a container or a chroot,
        // where the tests may run.
        return {{"surf", "file://" + page},
                {{"HOME", profileFolder}, {"WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1"}}};
    }
    return {};
}

std::string pageTitleIn(Browser browser, const std::string &windowTitle)
{
    switch (browser) {
    case Browser::Chromium:
        return windowTitle;
    case Browser::Firefox: {
        const bool named = windowTitle.size() >= FirefoxTitleEnd.size()
                           && windowTitle.compare(windowTitle.size() - FirefoxTitleEnd.size(),
                                                  FirefoxTitleEnd.size(), FirefoxTitleEnd)
                                  == 0;
        return named ? windowTitle.substr(0, windowTitle.size() - FirefoxTitleEnd.size()) : windowTitle;
    }
    case Browser::WebKit: {
        const std::size_t separator = windowTitle.find(SurfTitleSeparator);
        return separator == std::string::npos ? windowTitle : windowTitle.substr(separator + SurfTitleSeparator.size());
    }
    }
    return windowTitle;
}

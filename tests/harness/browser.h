#pragma once

#include <QSize>

#include <map>
#include <string>
#include <vector>

// The browsers the page is played in: Chromium, Firefox, and WebKit (the
// engine of Safari and of every browser on an iPhone or iPad) through the
// small browser surf. Each shows the page from disk in a window of its
// own, with a profile of its own that asks nothing of the network.
enum class Browser { Chromium, Firefox, WebKit };

// How a browser is started on a page: its command and what it adds to the
// environment.
struct BrowserStart
{
    std::vector<std::string> command;
    std::map<std::string, std::string> environment;
};

// Starts the browser on the page with its profile in that folder, which
// this makes ready. Chromium alone is told so many device pixels to a CSS
// pixel and a window filling a screen of that size; the others take the
// screen as it is.
BrowserStart browserStart(Browser browser, const std::string &page, const std::string &scaleFactor, QSize screen,
                          const std::string &profileFolder);

// Chromium on a page, with its profile in that folder.
std::vector<std::string> chromiumCommand(const std::string &browser, const std::string &page,
                                         const std::string &scaleFactor, QSize screen,
                                         const std::string &profileFolder);

// The page's own title within the title the browser gives its window.
std::string pageTitleIn(Browser browser, const std::string &windowTitle);

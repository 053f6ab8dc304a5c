#include "browserpage.h"
#include "form1.h"
#include "startup.h"

#include <emscripten/em_js.h>

#include <memory>

// The page tells the player that the game cannot start, in its own words
// and the error's, where the play area would stand.
EM_JS(void, tellStartFailed, (const char *message), { Module.kribloStartFailed(UTF8ToString(message)); });

// The page's start: makes the main window and shows it, then returns to
// the browser, whose event loop brings the keys and ticks from then on.
// An error on the way leaves the page without a game, and says so.
int main()
{
    static BrowserPage page;
    static std::unique_ptr<TForm1> form;
    return StartUp(
        [] {
            auto made = std::make_unique<TForm1>(page);
            made->show();
            form = std::move(made);
            return 0;
        },
        [](const std::string &message) { tellStartFailed(message.c_str()); });
}

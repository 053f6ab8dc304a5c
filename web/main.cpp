#include "browserpage.h"
#include "form1.h"
#include "startup.h"

#include <memory>

// The page's start: makes the main window and shows it, then returns to
// the browser, whose event loop brings the keys and ticks from then on.
// An error on the way is shown to the player and leaves the page without
// a game.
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
        [](const std::string &message) { page.alert(message); });
}

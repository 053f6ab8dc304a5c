// The game as the page is built, kept playing at its fastest speed for as
// long as the page is open, for measuring from outside.
#include "browserpage.h"
#include "form1.h"
#include "keepplaying.h"

namespace {

// The page, with every tick of the game's timer followed by keepPlaying.
class KeptPlayingPage : public BrowserPage
{
public:
    void listen(Listeners listeners) override
    {
        if (listeners.ticked) {
            listeners.ticked = [this, ticked = std::move(listeners.ticked)] {
                ticked();
                keepPlaying(Form1->game(), ++m_step);
            };
        }
        BrowserPage::listen(std::move(listeners));
    }

private:
    int m_step = 0;
};

} // namespace

int main()
{
    static KeptPlayingPage page;
    static TForm1 form(page);
    form.show();
    form.Timer1.setInterval(40);
    return 0;
}

// Starts the given game binary under an X server of its own and succeeds
// once its window shows up with the game's caption.
#include "kriblowindow.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME-BINARY\n", argv[0]);
        return 2;
    }
    KribloWindow game({}, "1024x768x24", argv[1]);
    if (!game.window()) {
        std::fprintf(stderr, "no window \"Kriblo - Punktestand: ...\" appeared; the game said:\n%s",
                     game.process().standardError().c_str());
        return 1;
    }
    std::printf("window \"%s\" at %d, %d, %d x %d\n",
                game.session().windowTitle(game.window()).c_str(), game.clientArea().x(),
                game.clientArea().y(), game.clientArea().width(), game.clientArea().height());
    return 0;
}

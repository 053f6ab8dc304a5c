// Plays a few moves in a real window and saves what the player sees: the
// whole window framed by a window manager, the score in its caption.
#include "kriblowindow.h"

#include <cstdio>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The build named on the command line, the Linux one if none is.
std::optional<ProgramUnderTest> programNamed(const char *name)
{
    for (const ProgramUnderTest &program : programsUnderTest()) {
        if (program.name == name)
            return program;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [Linux|WindowsUnderWine|Page]\n", argv[0]);
        return 2;
    }
    const std::optional<ProgramUnderTest> program = programNamed(argc == 3 ? argv[2] : "Linux");
    if (!program) {
        std::fprintf(stderr, "no build called %s here\n", argv[2]);
        return 2;
    }
    KribloWindow game(*program, "1024x768x24", WindowManager::Openbox);
    if (!game.window()) {
        std::fprintf(stderr, "the game's window did not appear\n");
        return 1;
    }
    // Down a little, then right, then up towards the top: a bent snake in play.
    std::this_thread::sleep_for(1500ms);
    game.key("Right");
    std::this_thread::sleep_for(1200ms);
    game.key("Up");
    std::this_thread::sleep_for(600ms);
    QImage shot = game.session().grab(game.frameArea());
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot save %s\n", argv[1]);
        return 1;
    }
    return 0;
}

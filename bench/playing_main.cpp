// The game as it is built, kept playing at its fastest speed for as long as
// it runs, for measuring from outside:  kriblo_playing [--qt-defaults]
// With --qt-defaults, Qt's X11 path runs on Qt's own defaults rather than
// the game's, to show what the game's gain.
#include "form1.h"
#include "keepplaying.h"
#include "platformdefaults.h"
#include "tapplication.h"

#include <string>

int main(int argc, char *argv[])
{
    if (argc < 2 || std::string(argv[1]) != "--qt-defaults")
        setPlatformDefaults();
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    form.Timer1.setInterval(40);
    int step = 0;
    QObject::connect(&form.systemTimer(), &QtSystemTimer::tick, [&form, &step] { keepPlaying(form.game(), ++step); });
    return application.exec();
}

// The game as it is built, kept playing at its fastest speed for as long as
// it runs, for measuring from outside.
#include "form1.h"
#include "keepplaying.h"
#include "tapplication.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    form.Timer1.setInterval(40);
    int step = 0;
    QObject::connect(&form.systemTimer(), &QtSystemTimer::tick, [&form, &step] { keepPlaying(form.game(), ++step); });
    return application.exec();
}

#include "displaycheck.h"
#include "form1.h"
#include "tapplication.h"
#include "windowicon.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    DisplayCheck display;
    if (!display.problem().empty()) {
        std::fprintf(stderr, "%s\n", display.problem().c_str());
        return 1;
    }
    display.applyPlatform();

    TApplication application(argc, argv);
    // Qt has its own connection now; the server no longer depends on the check's.
    display.release();
    application.setWindowIcon(windowIcon());
    application.setDesktopFileName(QStringLiteral("org.example.Kriblo"));
    return application.Run([] { return std::make_unique<TForm1>(); });
}

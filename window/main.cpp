#include "displaycheck.h"
#include "form1.h"
#include "platformdefaults.h"
#include "tapplication.h"
#include "windowicon.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const std::string problem = displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }

    setPlatformDefaults();
    TApplication application(argc, argv);
    application.setWindowIcon(windowIcon());
    application.setDesktopFileName(QStringLiteral("org.example.Kriblo"));
    TForm1 form;
    form.show();
    return application.exec();
}

#pragma once

#include "tapplication.h"

// The application object the test program's main() made.
inline TApplication &application()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

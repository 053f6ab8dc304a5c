#include "platformdefaults.h"

#include <cstdlib>

namespace {

struct Default
{
    const char *name;
    const char *value;
};

constexpr Default Defaults[] = {
    // A step changes a few hundred pixels. Through shared memory, Qt's X11
    // backing store waits for the server to answer before it paints over
    // what it sent last, and it does so on every step; sent over the
    // connection, that small an update needs no reply.
    {"QT_XCB_NO_MITSHM", "1"},
    // Qt's own event loop is lighter than GLib's, and nothing here needs GLib.
    {"QT_NO_GLIB", "1"},
};

} // namespace

void setPlatformDefaults()
{
    for (const Default &setting : Defaults)
        setenv(setting.name, setting.value, 0);
}

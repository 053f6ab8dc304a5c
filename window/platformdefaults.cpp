#include "platformdefaults.h"

#include <cstdlib>

namespace {

struct Default
{
    const char *name;
    const char *value;
};

constexpr Default Defaults[] = {
    // Qt's own event loop is lighter than GLib's, and nothing here needs GLib.
    {"QT_NO_GLIB", "1"},
};

} // namespace

void setPlatformDefaults()
{
    for (const Default &setting : Defaults)
        setenv(setting.name, setting.value, 0);
}

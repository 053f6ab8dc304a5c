/*
 * Looks a key up in two small tables in turn, first by what it types, then by its place.
 */
#include "keycodes.h"

#include "keytable.h"

namespace {

struct NamedKey
{
    const char *name;
    std::uint16_t virtualKey;
};

// By KeyboardEvent.key, what the key types.
constexpr NamedKey Typed[] = {
    {" ", KeySpace}, {"ArrowLeft", KeyLeft}, {"ArrowUp", KeyUp}, {"ArrowRight", KeyRight}, {"ArrowDown", KeyDown},
};
// By KeyboardEvent.code, where the key lies.
constexpr NamedKey Placed[] = {
    {"Space", KeySpace}, {"ArrowLeft", KeyLeft}, {"ArrowUp", KeyUp}, {"ArrowRight", KeyRight}, {"ArrowDown", KeyDown},
};

template<std::size_t Count>
std::uint16_t lookUp(const std::string &name, const NamedKey (&table)[Count])
{
    for (const NamedKey &key : table) {
        if (name == key.name)
            return key.virtualKey;
    }
    // No row may hold KeyOther: keyCode takes it as a miss and goes on to Placed.
    return KeyOther;
}

} // namespace

std::uint16_t keyCode(const std::string &key, const std::string &code)
{
    const std::uint16_t typed = lookUp(key, Typed);
    // Keypad 4 with NumLock on gives "4" and "Numpad4", in neither table, so KeyOther.
    return typed != KeyOther ? typed : lookUp(code, Placed);
}

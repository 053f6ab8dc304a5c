// libFuzzer over the event stream of the randomized run: every input is a
// sequence of events, and a broken invariant is a crash.
#include "rulesoak.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Reads little pieces of the input, giving 0 once it runs dry.
class InputReader
{
public:
    InputReader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_offset >= m_size; }
    std::uint32_t take(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | (atEnd() ? 0 : m_data[m_offset++]);
        return value;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    InputReader input(data, size);
    RulesSoak soak(input.take(2));
    while (!input.atEnd()) {
        GameEvent event{GameEvent::Kind(input.take(1) % 8)};
        if (event.kind == GameEvent::Kind::Resize) {
            // Sizes 1 to 4096 each way, small ones as likely as large ones.
            event.width = 1 + int(input.take(2) % 4096);
            event.height = 1 + int(input.take(2) % 4096);
        }
        if (!soak.apply(event)) {
            std::fprintf(stderr, "%s\n", soak.failure().c_str());
            std::abort();
        }
    }
    return 0;
}

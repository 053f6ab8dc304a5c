// The floor for a step's cost: a plain xcb program that shows one small
// change every 40 ms, an 11-pixel disc drawn and the one before erased, and
// blocks in between. Nothing that shows a change that often can cost less.
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int Size = 400;
constexpr int Dot = 11;
constexpr long PeriodNs = 40'000'000;

// The left edge moves from 10 to 380 in steps of 10 and wraps: step 37 gives 380, step 38 gives 10
// again, and step -1 gives 0. Arc angles count in 64ths of a degree, so 360 * 64 is the full
// circle.
void fillDot(xcb_connection_t *connection, xcb_window_t window, xcb_gcontext_t gc, int step)
{
    const xcb_arc_t arc{std::int16_t(10 + (step * 10) % 380), 100, Dot, Dot, 0, 360 * 64};
    xcb_poly_fill_arc(connection, window, gc, 1, &arc);
}

// Blocks until the server answers, so it is called only before the loop; without a reply the
// result is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

long nanoseconds(const timespec &time)
{
    return time.tv_sec * 1'000'000'000L + time.tv_nsec;
}

} // namespace

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // The values must stand in the order of their mask bits, back pixel before event mask.
    const std::uint32_t windowValues[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, Size, Size, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      windowValues);
    const char title[] = "Xcb floor";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_NAME"),
                        atom(connection, "UTF8_STRING"), 8, std::strlen(title), title);
    const xcb_gcontext_t ink = xcb_generate_id(connection);
    const xcb_gcontext_t paper = xcb_generate_id(connection);
    const std::uint32_t black = screen->black_pixel, white = screen->white_pixel;
    xcb_create_gc(connection, ink, window, XCB_GC_FOREGROUND, &black);
    xcb_create_gc(connection, paper, window, XCB_GC_FOREGROUND, &white);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long next = nanoseconds(now) + PeriodNs;
    for (int step = 0;; ++step) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Rounded up to whole milliseconds: 0.3 ms left waits 1 ms, where rounding down would draw
        // too early. An overdue step gives zero or less and is drawn at once.
        const long waitMs = (next - nanoseconds(now) + 999'999) / 1'000'000;
        if (waitMs > 0 && poll(&events, 1, int(waitMs)) > 0) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                std::free(event);
            if (xcb_connection_has_error(connection))
                return 0;
            // The deadline is unchanged, so an event does not shift the next step.
            continue;
        }
        // Added to the old deadline, not to the present time, so that one late step does not delay
        // those after it.
        next += PeriodNs;
        // Erased first: discs 11 wide stand 10 apart, so erasing afterwards would cut into the new
        // one. At step 0 this paints white on a still white window.
        fillDot(connection, window, paper, step - 1);
        fillDot(connection, window, ink, step);
        xcb_flush(connection);
    }
}

/*
 * Adds up the pixels drawn in one window, as the X server reports them through its DAMAGE
 * extension. The constructor opens a connection and hands it to a thread, which sums the reported
 * rectangles until the destructor sets m_stop and joins it.
 */
#include "damagecounter.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>

DamageCounter::DamageCounter(const std::string &display, unsigned long window)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (xcb_connection_has_error(connection) || !extension || !extension->present) {
        xcb_disconnect(connection);
        return;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    // At this level each drawing operation is reported, so pixels drawn twice count twice.
    xcb_damage_create(connection, damage, xcb_drawable_t(window), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connection);
    m_counting = true;
    // From here on the thread owns the connection and closes it when it ends.
    m_thread = std::thread([this, connection] { count(connection); });
}

DamageCounter::~DamageCounter()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void DamageCounter::count(void *opaque)
{
    auto *connection = static_cast<xcb_connection_t *>(opaque);
    const std::uint8_t notify = xcb_get_extension_data(connection, &xcb_damage_id)->first_event
                                + XCB_DAMAGE_NOTIFY;
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!m_stop && !xcb_connection_has_error(connection)) {
        // The 50 ms limit lets the loop notice m_stop even when nothing is drawn.
        poll(&events, 1, 50);
        // One read can queue several events, for which poll would not wake again, so the queue is
        // emptied each time.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == notify) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                m_area += (long long)damaged->area.width * damaged->area.height;
            }
            std::free(event);
        }
    }
    xcb_disconnect(connection);
}

/*
 * Sends a picture's pixels to a native X window over the connection Qt already uses. canWrite()
 * must come first: for a new window id it runs attach(), which asks the server for the window's
 * depth and visual, checks them with takesRgb32() and creates the graphics context. The outcome
 * stays in m_usable, and write() does nothing while that is false. write() clips each rectangle to
 * the picture, cuts it into bands of rows and queues one request per band, then flushes once at
 * the end.
 */
#include "xcbwindowwriter.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Well under the 256 kB every X server takes without BIG-REQUESTS; a whole
// window goes in bands of rows.
constexpr std::size_t MaxRequestBytes = 128 * 1024;

// XCB allocates replies with malloc and leaves them to the caller, so they need free() rather than
// delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t *qtConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// 32 bits a pixel, the low byte first, red, green and blue in the bytes a
// 0xFFRRGGBB word keeps them in.
bool takesRgb32(xcb_connection_t *connection, std::uint8_t depth, xcb_visualid_t visual)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool wholeWords = false;
    // A depth the server doesn't list leaves wholeWords false, so the window is refused.
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
        if (format.data->depth == depth)
            wholeWords = format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    }
    if (!wholeWords)
        return false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screen.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto type = xcb_depth_visuals_iterator(depths.data); type.rem; xcb_visualtype_next(&type)) {
                // The masks apply to the pixel as a word: 0xFF112233 has red 0x11 under 0xff0000,
                // green 0x22 under 0xff00 and blue 0x33 under 0xff.
                if (type.data->visual_id == visual) {
                    return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && type.data->red_mask == 0xff0000
                           && type.data->green_mask == 0xff00 && type.data->blue_mask == 0xff;
                }
            }
        }
    }
    return false;
}

} // namespace

XcbWindowWriter::~XcbWindowWriter()
{
    release();
}

bool XcbWindowWriter::canWrite(QWindow &window)
{
    // Asked on every step; the platform and its connection are looked up
    // only for a new native window.
    const auto id = std::uint32_t(window.winId());
    // A refusal is remembered as well, so an unsuitable window isn't queried again on every step.
    // m_attached makes the first call attach even if the id equals the initial 0.
    if (id != m_window || !m_attached)
        attach(id);
    return m_usable;
}

void XcbWindowWriter::attach(std::uint32_t window)
{
    release();
    m_attached = true;
    m_window = window;
    m_connection = QGuiApplication::platformName() == QLatin1String("xcb") ? qtConnection() : nullptr;
    if (!m_connection || window == 0)
        return;
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    // Returning here keeps m_usable false, as release() left it; a failed request shows up as a
    // null reply.
    if (!geometry || !attributes || !takesRgb32(m_connection, geometry->depth, attributes->visual))
        return;
    m_depth = geometry->depth;
    m_gc = xcb_generate_id(m_connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_usable = true;
}

// Clearing m_gc makes a second call send nothing.
void XcbWindowWriter::release()
{
    // The connection goes with the application; with it gone, so is the GC.
    if (m_gc != 0 && m_connection == qtConnection())
        xcb_free_gc(m_connection, m_gc);
    m_gc = 0;
    m_usable = false;
}

void XcbWindowWriter::write(const PixelView &picture, const std::vector<PixelRect> &pixels)
{
    if (!m_usable)
        return;
    const std::size_t stride = std::size_t(picture.width);
    for (const PixelRect &part : pixels) {
        const PixelRect inside = part.intersected({0, 0, picture.width, picture.height});
        if (inside.isEmpty())
            continue;
        const std::size_t rowBytes = std::size_t(inside.width()) * sizeof(std::uint32_t);
        // A row 1920 pixels wide takes 7680 bytes, so 131072 / 7680 gives bands of 17 rows. Rows
        // above 131072 bytes would give 0 and the loop below would never advance, hence the
        // minimum of 1.
        const int band = int(std::max<std::size_t>(1, MaxRequestBytes / rowBytes));
        // Whole rows lie one after another in the picture and go as they
        // are; parts of rows are gathered first.
        const bool wholeRows = inside.width() == picture.width;
        for (int top = inside.top; top < inside.bottom; top += band) {
            const int rows = std::min(band, inside.bottom - top);
            // Enough for whole rows, where the left edge is 0.
            const std::uint32_t *data = picture.pixels + std::size_t(top) * stride;
            if (!wholeRows) {
                m_rows.resize(std::size_t(inside.width()) * std::size_t(rows));
                std::uint32_t *to = m_rows.data();
                for (int y = top; y < top + rows; ++y, to += inside.width())
                    std::memcpy(to, picture.pixels + std::size_t(y) * stride + std::size_t(inside.left), rowBytes);
                data = m_rows.data();
            }
            // XCB has copied or sent the data by the time this returns, so the next band can reuse
            // m_rows.
            xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc, std::uint16_t(inside.width()),
                          std::uint16_t(rows), std::int16_t(inside.left), std::int16_t(top), 0, m_depth,
                          std::uint32_t(rowBytes * std::size_t(rows)), reinterpret_cast<const std::uint8_t *>(data));
        }
    }
    // XCB buffers requests; without this they could sit unsent until something else flushes the
    // connection.
    xcb_flush(m_connection);
}

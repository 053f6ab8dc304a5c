#pragma once

#include "pixelrect.h"
#include "pixelview.h"

#include <cstdint>
#include <vector>

class QWindow;
struct xcb_connection_t;

// Puts parts of the picture straight into the X window, as plain PutImage
// requests on Qt's own connection, so they reach the server in order with
// everything Qt sends. A step then costs no copy into Qt's backing store and
// none of the server-side pixmap Qt's X11 backing store goes through.
class XcbWindowWriter
{
public:
    XcbWindowWriter() = default;
    ~XcbWindowWriter();
    XcbWindowWriter(const XcbWindowWriter &) = delete;
    XcbWindowWriter &operator=(const XcbWindowWriter &) = delete;

    // Whether the picture's 0xFFRRGGBB words can go into this window as they
    // are: Qt on X11, and the window's pixels laid out as those. Asks the
    // server once per native window.
    bool canWrite(QWindow &window);
    // Puts these screen pixels of the picture into the window attached by
    // the last canWrite() that said yes, and sends them.
    void write(const PixelView &picture, const std::vector<PixelRect> &pixels);

private:
    void attach(std::uint32_t window);
    void release();

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_gc = 0;
    std::uint8_t m_depth = 0;
    bool m_attached = false;
    bool m_usable = false;
    // The rows of one rectangle side by side, as a request carries them.
    std::vector<std::uint32_t> m_rows;
};

/*
 * Runs an X server for one test and drives it over a single xcb connection. The constructor starts
 * the server, learns its display number through a pipe, connects, and then starts openbox if
 * asked; any step that fails throws. After that, queries read the window tree, properties and
 * pixels with blocking round trips, while requests to minimise, maximise or close are sent as
 * client messages and not waited for. A caller that needs their effect has to poll for it. Window
 * ids come from the title searches, and a window that has vanished gives an empty result rather
 * than an exception.
 */
#include "xvfbsession.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

// Reads the display number Xvfb writes once it accepts connections, which
// on a busy machine may take a while.
std::string readDisplayNumber(int fd)
{
    // Takes one byte at a time up to the newline, waiting at most 30 seconds for each. A timeout,
    // an error or the end of the pipe ends the loop too, so a server that wrote nothing gives an
    // empty string.
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    while (poll(&waiting, 1, 30000) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    return number;
}

// Alt+F4 closes the focused window, as on most desktops; everything else
// stays at openbox's defaults, whatever the user running the tests has set.
const char *const OpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
)";

// ICCCM's WM_STATE value of a window that is minimised.
constexpr std::uint32_t IconicState = 3;

// The root of the first screen the server offers; the searches and messages here know no other.
xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Looks a name up on the server, which creates the atom if nobody has used the name yet. A failed
// request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    auto *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

} // namespace

XvfbSession::XvfbSession(const std::string &screenSize, WindowManager windowManager)
    : XvfbSession(std::vector<std::string>{"Xvfb", "-screen", "0", screenSize, "-nolisten", "tcp"}, windowManager)
{
}

// Both constructors end here. The server inherits the pipe's write end and reports its display
// number there, so no free number has to be guessed.
XvfbSession::XvfbSession(const std::vector<std::string> &server, WindowManager windowManager)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> command = server;
    // The option goes right after the program's name: "Xvfb -screen 0 ..." becomes "Xvfb
    // -displayfd 5 -screen 0 ..." when the write end is 5.
    command.insert(command.begin() + 1, {"-displayfd", std::to_string(pipeEnds[1])});
    m_server = std::make_unique<ChildProcess>(command);
    // With this copy open, a server that dies at its start would never bring the pipe to its end,
    // and the read below would wait out its full timeout.
    close(pipeEnds[1]);
    m_display = ":" + readDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    // A colon alone means that no digit arrived.
    if (m_display == ":")
        throw std::runtime_error(server.front() + " did not start: " + m_server->standardError());

    m_connection = xcb_connect(m_display.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("cannot connect to " + m_display);
    startWindowManager(windowManager);
}

// The window manager goes while its server still runs. The server itself ends last, when its
// member is destroyed after this body.
XvfbSession::~XvfbSession()
{
    m_windowManager.reset();
    xcb_disconnect(m_connection);
    if (!m_configFolder.empty())
        std::filesystem::remove_all(m_configFolder);
}

// Returns once the window manager has taken over the screen and handles
// windows, so the program under test is framed at once. Openbox announces
// itself on the root window before it has loaded its theme and menus, and
// maps no window until then; on a busy machine that takes seconds. It runs
// its start-up command only once it is ready.
void XvfbSession::startWindowManager(WindowManager windowManager)
{
    if (windowManager == WindowManager::None)
        return;
    char folder[] = "/tmp/kriblo-openbox-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a folder for the window manager");
    m_configFolder = folder;
    const std::string config = m_configFolder + "/rc.xml";
    const std::string ready = m_configFolder + "/ready";
    std::ofstream(config) << OpenboxConfig;
    // Openbox touches the ready file through its start-up command. Its cache goes to the same
    // folder, which the destructor removes.
    m_windowManager = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable", "--config-file", config, "--startup", "touch " + ready},
        std::map<std::string, std::string>{{"DISPLAY", m_display},
                                           {"XDG_CACHE_HOME", m_configFolder}});

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(ready))
            return;
        // A window manager that has exited will never become ready, so its error output is
        // reported without waiting for the deadline.
        if (!m_windowManager->running())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    throw std::runtime_error("openbox did not start: " + m_windowManager->standardError());
}

unsigned long XvfbSession::findWindow(const std::string &title,
                                      std::chrono::milliseconds timeout) const
{
    return findWindowWhere([&title](const std::string &seen) { return seen == title; }, timeout);
}

// Walks the tree depth first and repeats the whole walk until a title matches or time runs out.
// The walk runs at least once, even with a timeout of zero.
unsigned long XvfbSession::findWindowWhere(const std::function<bool(const std::string &)> &titleMatches,
                                           std::chrono::milliseconds timeout) const
{
    // A window manager puts each top-level window into a frame of its own,
    // so the search goes down the whole tree, not only the root's children.
    const std::function<unsigned long(xcb_window_t)> search = [&](xcb_window_t parent) {
        // A window may close between two requests. Its reply is then null and counts as having no
        // children, and the walk goes on with its siblings.
        auto *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
        const int count = tree ? xcb_query_tree_children_length(tree) : 0;
        const xcb_window_t *children = tree ? xcb_query_tree_children(tree) : nullptr;
        unsigned long found = 0;
        for (int i = 0; i < count && !found; ++i) {
            auto *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            // Nothing below an unmapped window can be viewable, so its whole subtree is skipped.
            if (!viewable)
                continue;
            // A window is tested before its children, so the outermost match on a branch wins.
            found = titleMatches(windowTitle(children[i])) ? children[i] : search(children[i]);
        }
        std::free(tree);
        return found;
    };
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (const unsigned long found = search(rootOf(m_connection)))
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

// Empty if the window is gone or has no such property. The limit of 1024 counts four-byte units,
// so up to 4096 bytes are read; the value has no terminating zero, hence the explicit length.
std::string XvfbSession::windowTitle(unsigned long window) const
{
    auto *reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, xcb_window_t(window), atom(m_connection, "_NET_WM_NAME"),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    std::string title;
    if (reply)
        title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return title;
}

// Reads up to 2^20 values of 32 bits, which is 4 MiB of icon data. A window without icons gives an
// empty list.
std::vector<std::string> XvfbSession::windowIconSizes(unsigned long window) const
{
    auto *reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, xcb_window_t(window), atom(m_connection, "_NET_WM_ICON"),
                         XCB_ATOM_CARDINAL, 0, 1u << 20),
        nullptr);
    std::vector<std::string> sizes;
    if (reply) {
        // Width, height, then width x height pixels, for each image in turn.
        const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        // The length comes in bytes, and each value takes four.
        const std::size_t count = std::size_t(xcb_get_property_value_length(reply)) / 4;
        for (std::size_t at = 0; at + 2 <= count;) {
            const std::uint32_t width = values[at], height = values[at + 1];
            sizes.push_back(std::to_string(width) + "x" + std::to_string(height));
            // Steps over the two sizes and the pixels: a 16x16 image at 0 puts the next at 258,
            // and a 32x32 image there puts the one after it at 1284.
            at += 2 + std::size_t(width) * height;
        }
    }
    std::free(reply);
    return sizes;
}

// A window's own x and y are relative to its parent, which may be a frame, so its corner (0, 0) is
// translated to the root instead. A window that is gone gives an empty rectangle.
QRect XvfbSession::clientArea(unsigned long window) const
{
    const xcb_window_t id = xcb_window_t(window);
    auto *geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr);
    if (!geometry)
        return {};
    auto *origin = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, id, geometry->root, 0, 0), nullptr);
    const QRect area(origin ? origin->dst_x : 0, origin ? origin->dst_y : 0, geometry->width,
                     geometry->height);
    std::free(origin);
    std::free(geometry);
    return area;
}

// Climbs from parent to parent until the parent is the root. A window without a frame stops at the
// first step and is measured itself.
QRect XvfbSession::frameArea(unsigned long window) const
{
    // The frame is the window's ancestor that sits right on the root.
    xcb_window_t outer = xcb_window_t(window);
    for (;;) {
        auto *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, outer), nullptr);
        if (!tree)
            return {};
        const bool onRoot = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (onRoot)
            break;
        outer = parent;
    }
    auto *geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, outer), nullptr);
    if (!geometry)
        return {};
    // X counts the border in neither width nor height, while x and y already name its outer
    // corner. A window 300 wide with a border of 1 thus covers 302 pixels.
    const int border = geometry->border_width;
    const QRect area(geometry->x, geometry->y, geometry->width + 2 * border,
                     geometry->height + 2 * border);
    std::free(geometry);
    return area;
}

// Polls until the focus is on exactly this window; focus on a child or on its frame does not
// count. It checks at least once, whatever the timeout.
bool XvfbSession::waitForFocus(unsigned long window, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        auto *focus = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const bool focused = focus && focus->focus == window;
        std::free(focus);
        if (focused)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// WM_STATE is both the property's name and its type. The length is checked before the value is
// read, so a window that has no such property, as without a window manager, counts as not
// minimised.
bool XvfbSession::isMinimised(unsigned long window) const
{
    const xcb_atom_t state = atom(m_connection, "WM_STATE");
    auto *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, xcb_window_t(window), state, state, 0, 1),
        nullptr);
    const bool iconic = reply && xcb_get_property_value_length(reply) == 4
                        && *static_cast<const std::uint32_t *>(xcb_get_property_value(reply)) == IconicState;
    std::free(reply);
    return iconic;
}

// Only asks; isMinimised tells when the window manager has acted.
void XvfbSession::minimise(unsigned long window) const
{
    sendToRoot(window, "WM_CHANGE_STATE", {IconicState});
}

// Asked as a taskbar asks it, which also brings a minimised window back.
void XvfbSession::restore(unsigned long window) const
{
    const std::uint32_t fromTaskbar = 2;
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {fromTaskbar, XCB_CURRENT_TIME});
}

void XvfbSession::setMaximised(unsigned long window, bool maximised) const
{
    // Both directions go in one message, so the window manager changes height and width together.
    const std::uint32_t add = 1, remove = 0, fromTaskbar = 2;
    sendToRoot(window, "_NET_WM_STATE",
               {maximised ? add : remove, atom(m_connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                atom(m_connection, "_NET_WM_STATE_MAXIMIZED_HORZ"), fromTaskbar});
}

// A request about a window, addressed to the window manager on the root.
void XvfbSession::sendToRoot(unsigned long window, const char *message,
                             std::vector<std::uint32_t> data) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom(m_connection, message);
    // A 32-bit client message carries exactly five values; the missing ones become zero, so {3} is
    // sent as {3, 0, 0, 0, 0}.
    data.resize(5);
    std::copy(data.begin(), data.end(), event.data.data32);
    // These masks are what a window manager selects on the root, so the event reaches it there. On
    // a bare server nobody is listening and the request has no effect.
    xcb_send_event(m_connection, 0, rootOf(m_connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    // No reply is awaited, so without a flush the message could stay in xcb's buffer.
    xcb_flush(m_connection);
}

// Reads from the root, so whatever covers a window is in the picture too. The area has to lie
// within the screen, otherwise the server refuses and the image is null.
QImage XvfbSession::grab(const QRect &area) const
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    auto *reply = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(area.x()),
                      std::int16_t(area.y()), std::uint16_t(area.width()),
                      std::uint16_t(area.height()), ~0u),
        nullptr);
    if (!reply)
        return {};
    // A 24-bit screen comes as 32-bit pixels, blue in the lowest byte: Qt's RGB32.
    const QImage image = QImage(xcb_get_image_data(reply), area.width(), area.height(),
                                QImage::Format_RGB32)
                             .copy();
    // The QImage made on the reply's data only borrows it; the copy owns its pixels and outlives
    // this.
    std::free(reply);
    return image;
}

// Goes straight to the window, not to the root, and so works without a window manager. With an
// empty event mask the server delivers it to the client that created the window, which decides for
// itself whether to close.
void XvfbSession::requestClose(unsigned long window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = atom(m_connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(m_connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

// The display is named for this one command, so keys reach this session's server and not the
// desktop the tests were started from.
void XvfbSession::xdotool(const std::string &arguments) const
{
    commandOutput("DISPLAY=" + m_display + " xdotool " + arguments);
}

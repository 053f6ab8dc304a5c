#include "kriblowindow.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

constexpr int SegmentsInGame = 10;
const char *const RuntimeFolder = "/tmp/kriblo-e2e-runtime";
// A row of the play area's white at least this long, which no glyph of
// the page's own text has.
constexpr int PlayAreaRun = 100;

// The screen's width and height from Xvfb's "WxHxD".
QSize screenPixels(const std::string &screenSize)
{
    const std::size_t by = screenSize.find('x');
    return QSize(std::stoi(screenSize.substr(0, by)), std::stoi(screenSize.substr(by + 1)));
}

// How many pixels of a strip one pixel high or wide come before the page's colour.
int runToPageColour(const QImage &pixels)
{
    int length = 0;
    while (length < pixels.width() * pixels.height()
           && pixels.pixelColor(length % pixels.width(), length / pixels.width()) != PageColour)
        ++length;
    return length;
}

// More than a window manager's frame takes from the screen.
const QSize FramedWindowMargin(64, 64);

} // namespace

KribloWindow::KribloWindow(std::map<std::string, std::string> environment,
                           const std::string &screenSize, const std::string &binary,
                           WindowManager windowManager)
    : m_session(screenSize, windowManager)
    , m_screen(screenPixels(screenSize))
    , m_windowManager(windowManager)
{
    ProgramUnderTest program;
    program.command = {binary};
    program.environment = std::move(environment);
    start(program);
}

KribloWindow::KribloWindow(const ProgramUnderTest &program, const std::string &screenSize,
                           WindowManager windowManager)
    : m_session(screenSize, windowManager)
    , m_screen(screenPixels(screenSize))
    , m_windowManager(windowManager)
    , m_ownClientOffset(program.clientOffset)
    , m_keepsClientPlaceInAnyFrame(program.keepsClientPlaceInAnyFrame)
    , m_kind(program.kind)
    , m_browser(program.browser)
{
    start(program);
}

KribloWindow::~KribloWindow()
{
    m_process.reset();
    // The browser's helpers may still be writing there as they end; what
    // they leave is left in /tmp.
    std::error_code ignored;
    if (!m_profileFolder.empty())
        std::filesystem::remove_all(m_profileFolder, ignored);
}

QRect KribloWindow::windowArea() const
{
    // A browser may make its window a pixel larger than the screen.
    return m_session.clientArea(m_window).intersected(QRect(QPoint(0, 0), m_screen));
}

QRect KribloWindow::clientArea() const
{
    if (m_kind == ProgramKind::Desktop)
        return m_session.clientArea(m_window);
    // Read along the top row and down the left column to the page's colour.
    const QRect page = windowArea();
    const QImage row = m_session.grab(QRect(m_playAreaCorner, QPoint(page.right(), m_playAreaCorner.y())));
    const QImage column = m_session.grab(QRect(m_playAreaCorner, QPoint(m_playAreaCorner.x(), page.bottom())));
    return QRect(m_playAreaCorner, QSize(runToPageColour(row), runToPageColour(column)));
}

QPoint KribloWindow::clientOffset() const
{
    if (m_windowManager == WindowManager::None || m_keepsClientPlaceInAnyFrame)
        return m_ownClientOffset;
    return frameInsets();
}

std::string KribloWindow::title() const
{
    const std::string title = m_session.windowTitle(m_window);
    return m_kind == ProgramKind::Page ? pageTitleIn(m_browser, title) : title;
}

void KribloWindow::start(const ProgramUnderTest &program)
{
    std::vector<std::string> command = program.command;
    std::map<std::string, std::string> environment = program.environment;
    if (m_kind == ProgramKind::Page) {
        char folder[] = "/tmp/kriblo-browser-XXXXXX";
        if (!mkdtemp(folder))
            throw std::runtime_error("cannot make a folder for the browser's profile");
        m_profileFolder = folder;
        // A window as large as the screen does not fit in a window manager's
        // frame, and is fitted to it after it first shows: Chromium then
        // lays the page out in the window as it is, or keeps the viewport it
        // was asked for, its lower edge off the screen. Asked for one that
        // fits, it keeps its size, and the page is laid out once in it.
        const QSize screen = m_windowManager == WindowManager::None ? program.screen
                                                                    : program.screen - FramedWindowMargin;
        BrowserStart browser = browserStart(program.browser, program.page, program.scaleFactor, screen,
                                            m_profileFolder);
        command = std::move(browser.command);
        environment.merge(browser.environment);
    }
    command.insert(command.begin(), program.runUnder.begin(), program.runUnder.end());
    environment.merge(displayEnvironment(m_session));
    m_process = std::make_unique<ChildProcess>(command, environment);
    // Found by the title's unchanging start: the snake may eat before the
    // window is seen, and a slow start on a busy machine takes long, so the
    // wait is generous and only ends early once the program is gone.
    const auto showsTheGame = [this, &program](const std::string &windowTitle) {
        const std::string title = m_kind == ProgramKind::Page ? pageTitleIn(m_browser, windowTitle) : windowTitle;
        return title.rfind(program.titleStart, 0) == 0;
    };
    // A tracer stops the program at every call it watches: a browser under
    // one starts several times slower.
    const auto deadline = std::chrono::steady_clock::now() + (program.runUnder.empty() ? 1 : 3) * FirstShowTimeout;
    do
        m_window = m_session.findWindowWhere(showsTheGame, std::chrono::milliseconds(200));
    while (!m_window && m_process->running() && std::chrono::steady_clock::now() < deadline);
    // A window manager hands a new window the keyboard once it has framed
    // it; keys sent before then are lost. A test of that waits for it itself.
    if (m_window && m_kind == ProgramKind::Desktop && m_windowManager != WindowManager::None)
        m_session.waitForFocus(m_window, ShowTimeout);
    if (m_window && m_kind == ProgramKind::Page) {
        // As a player clicks into the window before playing: GTK takes no
        // keys a window has not been given the focus for.
        m_session.xdotool("windowfocus --sync " + std::to_string(m_window));
        if (!waitForPlayAreaInTheCentre(ShowTimeout))
            m_window = 0;
    }
}

// The play area's corner is where the first run of its white, reading
// from the top, starts with the page's colour to its left and none of its
// white above, where its title bar stands: the grip lies below and right
// of it, the page's own line of text has no such run, and a browser that
// shows a blank white page before the page's colours is not taken for it.
bool KribloWindow::findPlayArea(std::chrono::milliseconds timeout)
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb pageColour = PageColour.rgb();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const QRect page = windowArea();
        const QImage image = m_session.grab(page);
        for (int y = 1; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            const auto *end = row + image.width();
            for (const auto *run = std::search_n(row + 1, end, PlayAreaRun, white); run != end;
                 run = std::search_n(run + 1, end, PlayAreaRun, white)) {
                const int x = int(run - row);
                if (image.pixel(x - 1, y) == pageColour && image.pixel(x, y - 1) != white) {
                    m_playAreaCorner = page.topLeft() + QPoint(x, y);
                    return true;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline && m_process->running());
    return false;
}

// The page shows its colour everywhere until the play area is placed,
// centred in it. Only the page's centre is watched until then, so that the
// browser's X server is not kept busy handing over the whole window again
// and again.
bool KribloWindow::waitForPlayAreaInTheCentre(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const QRect page = windowArea();
        const QImage centre = m_session.grab(QRect(page.center(), QSize(1, 1)));
        if (!centre.isNull() && centre.pixel(0, 0) != PageColour.rgb()) {
            if (!findPlayArea(std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())))
                return false;
            // A window manager may still fit the browser's window to the
            // screen after it first shows, and the page then places its play
            // area anew: a corner found across such a change is looked for again.
            if (windowArea() == page)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline && m_process->running());
    return false;
}

std::map<std::string, std::string> displayEnvironment(const XvfbSession &session)
{
    // Qt warns on stderr without a runtime folder of the user's own.
    std::filesystem::create_directories(RuntimeFolder);
    std::filesystem::permissions(RuntimeFolder, std::filesystem::perms::owner_all);
    return {{"DISPLAY", session.display()}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", RuntimeFolder}};
}

QImage KribloWindow::waitForScreen(const std::function<bool(const QImage &)> &check,
                                   std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QImage image = screen();
    while (!check(image) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        image = screen();
    }
    return image;
}

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    // The look that saw the condition hold is the answer: a second look
    // might fall on a picture half redrawn, and a condition that keeps what
    // it saw would keep that instead.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool isAllWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return !image.isNull();
}

bool foodNear(const QImage &image, QPoint point, int radius)
{
    for (int y = point.y() - radius; y <= point.y() + radius; ++y) {
        for (int x = point.x() - radius; x <= point.x() + radius; ++x) {
            if (image.valid(x, y) && image.pixelColor(x, y) == Green)
                return true;
        }
    }
    return false;
}

namespace {

// The screen pixel under the middle of the game's pixel (x, y) at a scale.
QPoint screenPoint(int x, int y, double scale)
{
    return QPoint(int((x + 0.5) * scale), int((y + 0.5) * scale));
}

// Where segment i (0, the head, to 9, the tail, and 10 for the tail's old
// place) lies after step k of a game running straight down from its start.
QPoint segmentAfterStep(int i, int k)
{
    return i <= k ? QPoint(150, 100 + 10 * (k - i)) : QPoint(150 - 10 * (i - k), 100);
}

bool crashTextAt(const QImage &image, double scale)
{
    // The game's dots are drawn aliased in pure colours and are at least
    // 11 pixels across. Smoothed glyph edges give shades of grey; glyphs
    // drawn aliased, as GDI does by default, give one-pixel strokes.
    int greyPixels = 0;
    int thinStrokes = 0;
    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    const QPoint corner = screenPoint(100, 100, scale), end = screenPoint(340, 120, scale);
    for (int y = corner.y(); y < end.y() && y < image.height(); ++y) {
        for (int x = corner.x(); x < end.x() && x + 1 < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool grey = pixel.red() == pixel.green() && pixel.green() == pixel.blue();
            greyPixels += grey && pixel.red() > 0 && pixel.red() < 255;
            thinStrokes += dark(x, y) && !dark(x - 1, y) && !dark(x + 1, y);
        }
    }
    return greyPixels > 30 || thinStrokes > 30;
}

} // namespace

int earlyStepShown(const QImage &image, double scale)
{
    if (image.isNull() || crashTextAt(image, scale))
        return 0;
    const auto is = [&image, scale](QPoint point, const QColor &color) {
        const QPoint pixel = screenPoint(point.x(), point.y(), scale);
        return image.valid(pixel) && image.pixelColor(pixel) == color;
    };
    // Head at 390 is the last step before the wall of a 400 x 400 window.
    for (int step = 1; step < 30; ++step) {
        const QPoint head = segmentAfterStep(0, step), oldTail = segmentAfterStep(SegmentsInGame, step);
        int plain = is(head, Maroon) + is(oldTail, Qt::white);
        bool fits = (is(head, Maroon) || is(head, Green)) && (is(oldTail, Qt::white) || is(oldTail, Green));
        for (int segment = 1; segment < SegmentsInGame; ++segment) {
            const QPoint body = segmentAfterStep(segment, step);
            plain += is(body, Qt::black);
            fits = fits && (is(body, Qt::black) || is(body, Green));
        }
        // A 30-pixel food covers at most three of these dots, 10 pixels apart.
        if (fits && plain >= SegmentsInGame + 1 - 3)
            return step;
    }
    return 0;
}

bool showsCrashText(const QImage &image)
{
    return !image.isNull() && crashTextAt(image, 1);
}

// No food shows: the restart placed it without drawing it, and the crash
// ends the step before the food is drawn.
bool showsFirstStepCrash(const QImage &image)
{
    const auto is = [&image](int x, int y, const QColor &color) {
        return image.valid(x, y) && image.pixelColor(x, y) == color;
    };
    return showsCrashText(image) && is(140, 96, Qt::black) && is(70, 100, Qt::black) && is(60, 100, Qt::white)
           && is(150, 110, Qt::white);
}

bool showsCrashAtTheBottomWall(const QImage &image)
{
    const int bottom = image.height() - 1;
    return showsCrashText(image) && bottom > 20 && image.pixelColor(150, bottom - 1) == Maroon
           && image.pixelColor(150, bottom - 19) == Qt::black;
}

bool nothingBesideTheCrashedSnake(const QImage &image)
{
    const int wall = image.height();
    // Ten dots of 11 pixels, 10 apart, from the wall up.
    const QRect snake(144, wall - 96, 13, 96);
    // The message in any of the builds' fonts.
    const QRect text(95, 95, 270, 30);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255) || snake.contains(x, y) || text.contains(x, y))
                continue;
            if (!foodNear(image, {x, y}))
                return false;
        }
    }
    return !image.isNull();
}

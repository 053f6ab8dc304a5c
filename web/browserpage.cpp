#include "browserpage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <stdexcept>
#include <utility>

namespace {

BrowserPage *listeningPage = nullptr;

// The text of the error the page's JavaScript raised last (pagecall.js).
EM_JS(void, takePageError, (char *text, int size), { stringToUTF8(Module.kribloPageError, text, size); });

// Each call below answers whether its JavaScript raised an error; this
// throws it as the game's own.
void check(bool failed)
{
    if (!failed)
        return;
    char text[512];
    takePageError(text, sizeof text);
    throw std::runtime_error(text);
}

// The fingers of the event the page's script is handing over, one
// kribloFinger call each, until kribloTouched sends them on.
TouchEvent handedOver;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kribloPlayAreaResized(double cssWidth, double cssHeight, int deviceWidth,
                                                           int deviceHeight, double devicePixelRatio)
{
    if (listeningPage)
        listeningPage->reportResize({cssWidth, cssHeight, deviceWidth, deviceHeight, devicePixelRatio});
}

extern "C" EMSCRIPTEN_KEEPALIVE void kribloFinger(double identifier, double x, double y, int changed)
{
    handedOver.fingers.push_back({long(identifier), x, y, changed != 0});
}

// The phase as TouchEvent::Phase counts them, from 0.
extern "C" EMSCRIPTEN_KEEPALIVE void kribloTouched(int phase, double milliseconds)
{
    TouchEvent event = std::move(handedOver);
    handedOver = {};
    event.phase = static_cast<TouchEvent::Phase>(phase);
    event.milliseconds = milliseconds;
    if (listeningPage)
        listeningPage->reportTouch(event);
}

// The size in CSS pixels and in device pixels as the browser lays it out,
// so that the picture has exactly one of its pixels on each of the
// screen's. Where the browser cannot tell the device pixels of a box, or
// tells ones that disagree with its devicePixelRatio by more than a
// snapped pixel (as Chromium emulating a phone gives CSS pixels there),
// they are the CSS size times that ratio; and a zoom, which changes the
// ratio but not the CSS size, is then no resize: the ratio is watched apart.
EM_JS(bool, observePlayArea, (), {
    return Module.kribloPageCall(function() {
        const picture = document.getElementById('picture');
        let seen = null;
        const report = function() {
            const devicePixelRatio = window.devicePixelRatio;
            const css = seen.contentRect;
            const box = seen.devicePixelContentBoxSize;
            const device = box && Math.abs(box[0].inlineSize - css.width * devicePixelRatio) <= 1
                           && Math.abs(box[0].blockSize - css.height * devicePixelRatio) <= 1 ? box[0] : null;
            _kribloPlayAreaResized(css.width, css.height,
                                   device ? device.inlineSize : Math.round(css.width * devicePixelRatio),
                                   device ? device.blockSize : Math.round(css.height * devicePixelRatio),
                                   devicePixelRatio);
        };
        const observer = new ResizeObserver(function(entries) {
            seen = entries[entries.length - 1];
            report();
        });
        const watchRatio = function() {
            matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', function() {
                watchRatio();
                if (seen)
                    report();
            }, {once : true});
        };
        try {
            observer.observe(picture, {box : 'device-pixel-content-box'});
        } catch (unknownBox) {
            observer.observe(picture);
        }
        watchRatio();
    });
});

// Fingers anywhere on the page but on the grip, which stops its own. A
// browser that gives a finger's pointer events is followed by those:
// Chromium and Firefox hand the page one touchmove a frame, and a finger's
// places in between, such as the corner of a quick L, are kept only in the
// pointer event's coalesced events. WebKit gives a finger touch events
// alone, and is followed by those.
EM_JS(bool, followFingers, (), {
    return Module.kribloPageCall(function() {
        const send = function(phase, fingers, time) {
            for (const finger of fingers)
                _kribloFinger(finger.id, finger.x, finger.y, finger.changed);
            _kribloTouched(phase, time);
        };
        const phases = {
            pointerdown : 0, pointermove : 1, pointerup : 2, pointercancel : 3,
            touchstart : 0, touchmove : 1, touchend : 2, touchcancel : 3
        };
        // The fingers down, by pointer, and where each is.
        const pointers = new Map();
        let byPointers = false;
        for (const type of [ 'pointerdown', 'pointermove', 'pointerup', 'pointercancel' ]) {
            document.addEventListener(type, function(event) {
                if (event.pointerType != 'touch')
                    return;
                byPointers = true;
                // The first finger down: no other is, even one whose lifting went unseen.
                if (type == 'pointerdown' && event.isPrimary)
                    pointers.clear();
                const coalesced = type == 'pointermove' && event.getCoalescedEvents ? event.getCoalescedEvents() : [];
                for (const at of coalesced.length ? coalesced : [event]) {
                    pointers.set(event.pointerId, at);
                    const fingers = [];
                    pointers.forEach(function(where, id) {
                        fingers.push({id : id, x : where.clientX, y : where.clientY, changed : id == event.pointerId});
                    });
                    send(phases[type], fingers, at.timeStamp);
                }
                if (type == 'pointerup' || type == 'pointercancel')
                    pointers.delete(event.pointerId);
            });
        }
        // A lifted finger is listed with the event that lifts it.
        for (const type of [ 'touchstart', 'touchmove', 'touchend', 'touchcancel' ]) {
            document.addEventListener(type, function(event) {
                if (byPointers)
                    return;
                const fingers = [];
                for (const touch of event.touches)
                    fingers.push({id : touch.identifier, x : touch.clientX, y : touch.clientY, changed : false});
                for (const touch of event.changedTouches) {
                    const listed = fingers.find(function(finger) { return finger.id == touch.identifier; });
                    if (listed)
                        listed.changed = true;
                    else
                        fingers.push({id : touch.identifier, x : touch.clientX, y : touch.clientY, changed : true});
                }
                send(phases[type], fingers, event.timeStamp);
            });
        }
    });
});

EM_JS(int, viewportWidth, (), { return document.documentElement.clientWidth; });
EM_JS(int, viewportHeight, (), { return document.documentElement.clientHeight; });
EM_JS(double, pageDevicePixelRatio, (), { return window.devicePixelRatio; });

EM_JS(bool, finePointer, (), { return matchMedia('(any-pointer: fine)').matches; });

// The play area takes the place of the line that says the game could not
// start, its title bar above it.
EM_JS(bool, placeBox, (double left, double top, double width, double height, int titleBarHeight), {
    return Module.kribloPageCall(function() {
        const area = document.getElementById('play-area').style;
        area.left = left + 'px';
        area.top = top + 'px';
        area.width = width + 'px';
        area.height = height + 'px';
        area.visibility = 'visible';
        const bar = document.getElementById('title-bar').style;
        bar.height = bar.lineHeight = titleBarHeight + 'px';
        document.getElementById('no-game').style.display = 'none';
    });
});

// A canvas sized anew loses its pixels, so then all of them are copied.
EM_JS(bool, putPixels, (const void *pixels, int width, int height, int left, int top, int right, int bottom), {
    return Module.kribloPageCall(function() {
        const canvas = document.getElementById('picture');
        if (canvas.width != width || canvas.height != height) {
            canvas.width = width;
            canvas.height = height;
            left = 0;
            top = 0;
            right = width;
            bottom = height;
        }
        if (width == 0 || height == 0)
            return;
        const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
        canvas.getContext('2d').putImageData(image, 0, 0, left, top, right - left, bottom - top);
    });
});

EM_JS(bool, setPageTitle, (const char *title), {
    return Module.kribloPageCall(function() {
        document.title = UTF8ToString(title);
        document.getElementById('title-bar').textContent = document.title;
    });
});

// 9 pt at 96 dots per inch, as the Linux build writes it, in the game's
// pixels: the canvas is scaled by the picture's pixelRatio. The text is
// drawn with a font's size of room on every side, and the image is cut to
// its cells and every pixel its glyphs were seen to reach, with one to
// spare: an engine's rendering at a small pixel ratio may reach past what
// it measures. Gives the advance in the game's pixels and the image's
// left, top, width and height in device pixels from the text's point, and
// keeps the image for takeTextImage.
EM_JS(bool, drawTextImage, (const char *text, int color, double pixelRatio, int *measured), {
    return Module.kribloPageCall(function() {
        const words = UTF8ToString(text);
        const font = '12px sans-serif';
        const room = 12;
        const probe = document.createElement('canvas').getContext('2d');
        probe.font = font;
        const metrics = probe.measureText(words);
        const advance = Math.round(metrics.width);
        const ascent = metrics.fontBoundingBoxAscent;
        const cellsHeight = Math.ceil(ascent + metrics.fontBoundingBoxDescent);
        const origin = Math.round(room * pixelRatio);
        const canvas = document.createElement('canvas');
        canvas.width = Math.ceil((advance + 2 * room) * pixelRatio);
        canvas.height = Math.ceil((cellsHeight + 2 * room) * pixelRatio);
        const context = canvas.getContext('2d');
        context.fillStyle = 'white';
        context.fillRect(0, 0, canvas.width, canvas.height);
        context.setTransform(pixelRatio, 0, 0, pixelRatio, origin, origin);
        context.font = font;
        context.fillStyle = 'rgb(' + (color & 255) + ',' + (color >> 8 & 255) + ',' + (color >> 16 & 255) + ')';
        context.fillText(words, 0, ascent);
        const drawn = context.getImageData(0, 0, canvas.width, canvas.height).data;
        let left = origin, top = origin;
        let right = origin + Math.round(advance * pixelRatio);
        let bottom = origin + Math.round(cellsHeight * pixelRatio);
        for (let y = 0; y < canvas.height; ++y) {
            for (let x = 0; x < canvas.width; ++x) {
                const at = 4 * (y * canvas.width + x);
                if (drawn[at] == 255 && drawn[at + 1] == 255 && drawn[at + 2] == 255)
                    continue;
                left = Math.min(left, x - 1);
                top = Math.min(top, y - 1);
                right = Math.max(right, x + 2);
                bottom = Math.max(bottom, y + 2);
            }
        }
        left = Math.max(left, 0);
        top = Math.max(top, 0);
        right = Math.min(right, canvas.width);
        bottom = Math.min(bottom, canvas.height);
        // An empty text has no cells and draws nothing.
        Module.kribloTextImage = right > left && bottom > top
                                 ? context.getImageData(left, top, right - left, bottom - top).data
                                 : new Uint8ClampedArray(0);
        HEAP32.set([advance, left - origin, top - origin, right - left, bottom - top], measured >> 2);
    });
});

EM_JS(bool, takeTextImage, (void *pixels), {
    return Module.kribloPageCall(function() {
        HEAPU8.set(Module.kribloTextImage, pixels);
        Module.kribloTextImage = null;
    });
});

EM_JS(void, alertPlayer, (const char *message), { window.alert(UTF8ToString(message)); });

BrowserPage::~BrowserPage()
{
    stopTicking();
}

void BrowserPage::listen(Listeners listeners)
{
    m_listeners = std::move(listeners);
    if (listeningPage == this)
        return;
    listeningPage = this;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKeyDown);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onViewportResize);
    check(followFingers());
    check(observePlayArea());
}

// Arrows and space arrive with or without Shift, Ctrl and Alt; answering
// true keeps the browser from scrolling on them.
EM_BOOL BrowserPage::onKeyDown(int, const EmscriptenKeyboardEvent *event, void *page)
{
    const KeyListener &listener = static_cast<BrowserPage *>(page)->m_listeners.keyDown;
    return listener && listener(event->key, event->code);
}

EM_BOOL BrowserPage::onViewportResize(int, const EmscriptenUiEvent *, void *page)
{
    const ViewportListener &listener = static_cast<BrowserPage *>(page)->m_listeners.viewportChanged;
    if (listener)
        listener();
    return EM_FALSE;
}

// The page's touch-action and its own listener keep the browser from
// scrolling, zooming and selecting under a finger.
void BrowserPage::reportTouch(const TouchEvent &event) const
{
    if (m_listeners.touched)
        m_listeners.touched(event);
}

void BrowserPage::reportResize(const PlayAreaSize &area) const
{
    if (m_listeners.resized)
        m_listeners.resized(area);
}

bool BrowserPage::startTicking(std::uint32_t milliseconds)
{
    stopTicking();
    m_interval = emscripten_set_interval(onTick, double(milliseconds), this);
    return m_interval != 0;
}

void BrowserPage::stopTicking()
{
    if (m_interval != 0)
        emscripten_clear_interval(m_interval);
    m_interval = 0;
}

void BrowserPage::onTick(void *page)
{
    const TickListener &listener = static_cast<BrowserPage *>(page)->m_listeners.ticked;
    if (listener)
        listener();
}

void BrowserPage::atNextFrame(std::function<void()> callback)
{
    const bool requested = bool(m_nextFrame);
    m_nextFrame = std::move(callback);
    if (m_nextFrame && !requested)
        emscripten_request_animation_frame(onFrame, this);
}

EM_BOOL BrowserPage::onFrame(double, void *page)
{
    auto callback = std::move(static_cast<BrowserPage *>(page)->m_nextFrame);
    static_cast<BrowserPage *>(page)->m_nextFrame = nullptr;
    if (callback)
        callback();
    return EM_FALSE;
}

Desktop BrowserPage::viewport() const
{
    return {0, 0, viewportWidth(), viewportHeight()};
}

double BrowserPage::devicePixelRatio() const
{
    return pageDevicePixelRatio();
}

Pointing BrowserPage::pointing() const
{
    return finePointer() ? Pointing::Fine : Pointing::TouchOnly;
}

void BrowserPage::placePlayArea(const PlayAreaFit &fit)
{
    check(placeBox(fit.left, fit.top, fit.width, fit.height, TitleBarHeight));
}

void BrowserPage::showPixels(const PixelView &picture, const PixelRect &area)
{
    check(putPixels(picture.pixels, picture.width, picture.height, area.left, area.top, area.right, area.bottom));
}

void BrowserPage::setTitle(const std::string &title)
{
    check(setPageTitle(title.c_str()));
}

TextImage BrowserPage::drawText(const std::string &text, TColor color, double pixelRatio)
{
    int measured[5] = {};
    check(drawTextImage(text.c_str(), int(color), pixelRatio, measured));
    TextImage image{measured[0], measured[1], measured[2], measured[3], measured[4], {}};
    image.pixels.resize(std::size_t(image.pixelWidth) * std::size_t(image.pixelHeight));
    check(takeTextImage(image.pixels.data()));
    return image;
}

void BrowserPage::alert(const std::string &message)
{
    alertPlayer(message.c_str());
}

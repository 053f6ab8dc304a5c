#pragma once

#include "playareafit.h"
#include "playareasize.h"
#include "picture.h"
#include "touchevent.h"
#include "windowgeometry.h"

#include <cstdint>
#include <functional>
#include <string>

// What the main window asks of the page it lives in, in the page's CSS
// pixels. Those are the game's only while the play area is unscaled: its
// fit gives each of the game's pixels fitScale of them. The page is also
// where the browser's events come from: keys, the play area's new sizes,
// the timer's ticks.
// BrowserPage is the real page; the tests hand in one of their own. A call
// whose JavaScript raises an error throws it as std::runtime_error with
// the browser's text, so that it is shown as any handler's error is.
class Page
{
public:
    // A key as the browser names it: by what it types (KeyboardEvent.key)
    // and by where it lies on the keyboard (KeyboardEvent.code). Answers
    // whether the key was the game's, so that the browser's own reaction to
    // it (scrolling) is held back, and only then.
    using KeyListener = std::function<bool(const std::string &key, const std::string &code)>;
    // The play area as the browser laid it out anew, in CSS and device pixels.
    using ResizeListener = std::function<void(const PlayAreaSize &area)>;
    using TickListener = std::function<void()>;
    // The viewport's new size, as when a phone is turned.
    using ViewportListener = std::function<void()>;
    // Fingers anywhere on the page but on the grip, where the page neither
    // scrolls, zooms nor selects.
    using TouchListener = std::function<void(const TouchEvent &event)>;
    struct Listeners
    {
        KeyListener keyDown;
        ResizeListener resized;
        TickListener ticked;
        ViewportListener viewportChanged;
        TouchListener touched;
    };

    virtual ~Page() = default;

    // Hands each key pressed in the page, each new size of the play area and
    // of the viewport, each touch of the page and each tick of the timer to
    // these from now on.
    virtual void listen(Listeners listeners) = 0;
    // The browser's repeating timer, one at a time: ticks every period,
    // the first one period from now; false when the browser gives none.
    virtual bool startTicking(std::uint32_t milliseconds) = 0;
    virtual void stopTicking() = 0;
    // Calls it once, as the browser next draws the page; none calls a
    // callback taken back by an empty one.
    virtual void atNextFrame(std::function<void()> callback) = 0;

    // The part of the page the browser shows, in CSS pixels, and the
    // browser's devicePixelRatio: its device pixels per CSS pixel.
    virtual Desktop viewport() const = 0;
    virtual double devicePixelRatio() const = 0;
    // Whether a mouse or the like is there to point with, or only a hand.
    virtual Pointing pointing() const = 0;
    // Puts the play area's top-left corner there and gives it that size, in CSS pixels.
    virtual void placePlayArea(const PlayAreaFit &fit) = 0;
    // Copies that area of the picture, in its own pixels, to the play area's <canvas>.
    virtual void showPixels(const PixelView &picture, const PixelRect &area) = 0;
    // The page's title, and the caption in the play area's title bar.
    virtual void setTitle(const std::string &title) = 0;
    // The text in the browser's sans-serif at 12 of the game's pixels, in
    // that colour on white cells, with pixelRatio device pixels per game
    // pixel, as the picture's RGBA bytes: all its glyphs reach, past the
    // cells too.
    virtual TextImage drawText(const std::string &text, TColor color, double pixelRatio) = 0;
    virtual void alert(const std::string &message) = 0;
};

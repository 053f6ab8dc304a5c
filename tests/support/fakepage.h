#pragma once

#include "blocktext.h"
#include "page.h"
#include "pixelimage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

// A page that keeps what the main window asked of it, and hands it keys,
// sizes and ticks as the browser would. Its canvas holds what was shown, as
// a <canvas> does; its texts are blocks (blockText).
class FakePage : public Page
{
public:
    struct Shown
    {
        PixelRect area;
        int pictureWidth, pictureHeight;
    };

    void listen(Listeners listeners) override { m_listeners = std::move(listeners); }
    bool startTicking(std::uint32_t milliseconds) override
    {
        ticking = true;
        period = milliseconds;
        return givesTimers;
    }
    void stopTicking() override { ticking = false; }
    void atNextFrame(std::function<void()> callback) override { m_nextFrame = std::move(callback); }

    Desktop viewport() const override { return viewportArea; }
    double devicePixelRatio() const override { return browserDevicePixelRatio; }
    Pointing pointing() const override { return pointingWith; }
    void placePlayArea(const PlayAreaFit &fit) override
    {
        placed = fit;
        playArea = {int(fit.left), int(fit.top), int(fit.left + fit.width), int(fit.top + fit.height)};
    }
    void showPixels(const PixelView &picture, const PixelRect &area) override
    {
        failIfAsked();
        shown.push_back({area, picture.width, picture.height});
        putOnCanvas(picture, area);
    }
    void setTitle(const std::string &text) override
    {
        failIfAsked();
        title = text;
    }
    TextImage drawText(const std::string &text, TColor, double pixelRatio) override
    {
        return blockText(text, pixelRatio, PixelLayout::Rgba8);
    }
    void alert(const std::string &message) override { alerts.push_back(message); }

    // What the browser does.
    bool pressKey(const std::string &key, const std::string &code = "") const
    {
        return m_listeners.keyDown && m_listeners.keyDown(key, code);
    }
    void resizePlayArea(const PlayAreaSize &area) const
    {
        if (m_listeners.resized)
            m_listeners.resized(area);
    }
    // The browser lays the play area out as it was last placed, and snaps
    // it to as many device pixels as the picture of the game's size there
    // has: what the page reckons with before the browser reports.
    void layOutPlayArea() const
    {
        const int gameWidth = int(std::lround(placed.width / placed.fitScale));
        const int gameHeight = int(std::lround(placed.height / placed.fitScale));
        const PictureSize picture = pictureSizeAt(gameWidth, gameHeight, placed.fitScale * browserDevicePixelRatio);
        resizePlayArea({placed.width, placed.height, picture.pixelWidth, picture.pixelHeight, browserDevicePixelRatio});
    }
    void changeViewport(const Desktop &area)
    {
        viewportArea = area;
        if (m_listeners.viewportChanged)
            m_listeners.viewportChanged();
    }
    void touch(const TouchEvent &event) const
    {
        if (m_listeners.touched)
            m_listeners.touched(event);
    }
    // One finger, alone on the page.
    void touch(TouchEvent::Phase phase, double x, double y, double milliseconds) const
    {
        touch({phase, {{0, x, y, true}}, milliseconds});
    }
    void tick() const
    {
        if (ticking && m_listeners.ticked)
            m_listeners.ticked();
    }
    // The browser draws the page.
    void drawFrame()
    {
        auto callback = std::move(m_nextFrame);
        m_nextFrame = nullptr;
        if (callback)
            callback();
    }
    // What the play area shows: every pixel put there since its size last changed.
    PixelImage shownPixels() const { return {m_canvas.data(), m_canvasWidth, m_canvasHeight, PixelLayout::Rgba8}; }
    bool isListening() const
    {
        return m_listeners.keyDown || m_listeners.resized || m_listeners.ticked || m_listeners.viewportChanged
               || m_listeners.touched || m_nextFrame;
    }

    // Whether the page's JavaScript raises an error in the calls that show
    // the picture and the title, as the real page then throws it.
    bool callsFail = false;
    static constexpr const char *CallError = "TypeError: the page's call failed";

    // Device pixels per CSS pixel, as the zoom and the screen give them.
    double browserDevicePixelRatio = 1.0;
    Desktop viewportArea{0, 0, 1024, 768};
    Pointing pointingWith = Pointing::Fine;
    bool givesTimers = true;
    bool ticking = false;
    std::uint32_t period = 0;
    PixelRect playArea;
    PlayAreaFit placed;
    std::vector<Shown> shown;
    std::string title;
    std::vector<std::string> alerts;

private:
    void failIfAsked() const
    {
        if (callsFail)
            throw std::runtime_error(CallError);
    }

    // A canvas given a new size loses its pixels, and holds only what is put there afterwards.
    void putOnCanvas(const PixelView &picture, const PixelRect &area)
    {
        if (picture.width != m_canvasWidth || picture.height != m_canvasHeight) {
            m_canvasWidth = picture.width;
            m_canvasHeight = picture.height;
            m_canvas.assign(std::size_t(m_canvasWidth) * std::size_t(m_canvasHeight), 0);
        }
        const std::uint32_t *pixels = picture.pixels;
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, m_canvasHeight); ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(m_canvasWidth);
            for (int x = std::max(area.left, 0); x < std::min(area.right, m_canvasWidth); ++x)
                m_canvas[row + std::size_t(x)] = pixels[row + std::size_t(x)];
        }
    }

    Listeners m_listeners;
    std::function<void()> m_nextFrame;
    std::vector<std::uint32_t> m_canvas;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
};

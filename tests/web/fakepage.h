#pragma once

#include "page.h"

#include <stdexcept>
#include <string>
#include <vector>

// A page that keeps what the main window asked of it, and hands it keys,
// sizes and ticks as the browser would. Its texts are drawn as solid grey
// blocks, 7 pixels to a character and 15 high.
class FakePage : public Page
{
public:
    static constexpr std::uint32_t TextPixel = Surface::toPixel(0x808080);

    struct Shown
    {
        PixelRect area;
        int surfaceWidth, surfaceHeight;
    };

    void listen(KeyListener keyDown, ResizeListener resized, TickListener ticked) override
    {
        m_keyDown = std::move(keyDown);
        m_resized = std::move(resized);
        m_ticked = std::move(ticked);
    }
    bool startTicking(std::uint32_t milliseconds) override
    {
        ticking = true;
        period = milliseconds;
        return givesTimers;
    }
    void stopTicking() override { ticking = false; }
    void atNextFrame(std::function<void()> callback) override { m_nextFrame = std::move(callback); }

    Desktop viewport() const override { return {0, 0, 1024, 768}; }
    double devicePixelRatio() const override { return ratio; }
    void placePlayArea(PixelPoint corner, int width, int height) override
    {
        playArea = {corner.x, corner.y, corner.x + width, corner.y + height};
    }
    void showPixels(const Surface &surface, const PixelRect &area) override
    {
        failIfAsked();
        shown.push_back({area, surface.pixelWidth(), surface.pixelHeight()});
    }
    void setTitle(const std::string &text) override
    {
        failIfAsked();
        title = text;
    }
    TextImage drawText(const std::string &text, double scale) override
    {
        TextImage image{7 * int(text.size()), toScreenPixels(7 * int(text.size()), scale), toScreenPixels(15, scale),
                         {}};
        image.pixels.assign(std::size_t(image.pixelWidth) * std::size_t(image.pixelHeight), TextPixel);
        return image;
    }
    void alert(const std::string &message) override { alerts.push_back(message); }

    // What the browser does.
    bool pressKey(const std::string &key, const std::string &code = "") const
    {
        return m_keyDown && m_keyDown(key, code);
    }
    void resizePlayArea(const PlayAreaSize &size) const
    {
        if (m_resized)
            m_resized(size);
    }
    void tick() const
    {
        if (ticking && m_ticked)
            m_ticked();
    }
    // The browser draws the page.
    void drawFrame()
    {
        auto callback = std::move(m_nextFrame);
        m_nextFrame = nullptr;
        if (callback)
            callback();
    }
    bool isListening() const { return bool(m_keyDown) || bool(m_resized) || bool(m_ticked) || bool(m_nextFrame); }

    // Whether the page's JavaScript raises an error in the calls that show
    // the picture and the title, as the real page then throws it.
    bool callsFail = false;
    static constexpr const char *CallError = "TypeError: the page's call failed";

    double ratio = 1.0;
    bool givesTimers = true;
    bool ticking = false;
    std::uint32_t period = 0;
    PixelRect playArea;
    std::vector<Shown> shown;
    std::string title;
    std::vector<std::string> alerts;

private:
    void failIfAsked() const
    {
        if (callsFail)
            throw std::runtime_error(CallError);
    }

    KeyListener m_keyDown;
    ResizeListener m_resized;
    TickListener m_ticked;
    std::function<void()> m_nextFrame;
};

#pragma once

#include "page.h"

#include <emscripten/html5.h>

// The page the game is played in: the play area, a <canvas> in a box the
// player resizes by its grip, the page's title, and the browser's keys,
// timers and text. Its JavaScript side is the few lines in each call here.
class BrowserPage : public Page
{
public:
    ~BrowserPage() override;

    void listen(KeyListener keyDown, ResizeListener resized, TickListener ticked) override;
    bool startTicking(std::uint32_t milliseconds) override;
    void stopTicking() override;
    void atNextFrame(std::function<void()> callback) override;
    Desktop viewport() const override;
    double devicePixelRatio() const override;
    void placePlayArea(PixelPoint corner, int width, int height) override;
    void showPixels(const Surface &surface, const PixelRect &area) override;
    void setTitle(const std::string &title) override;
    TextImage drawText(const std::string &text, double scale) override;
    void alert(const std::string &message) override;

    // Where the page's resize observer reports to.
    void reportResize(const PlayAreaSize &size) const;

private:
    static void onTick(void *page);
    static EM_BOOL onFrame(double time, void *page);

    KeyListener m_keyDown;
    ResizeListener m_resized;
    TickListener m_ticked;
    std::function<void()> m_nextFrame;
    long m_interval = 0;
};

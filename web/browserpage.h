#pragma once

#include "page.h"

#include <emscripten/html5.h>

// The page the game is played in: the play area, a <canvas> in a box the
// player resizes by its grip, under a title bar; the page's title, and the
// browser's keys, fingers, timers and text. Its JavaScript side is the few
// lines in each call here.
class BrowserPage : public Page
{
public:
    ~BrowserPage() override;

    void listen(Listeners listeners) override;
    bool startTicking(std::uint32_t milliseconds) override;
    void stopTicking() override;
    void atNextFrame(std::function<void()> callback) override;
    Desktop viewport() const override;
    double devicePixelRatio() const override;
    Pointing pointing() const override;
    void placePlayArea(const PlayAreaFit &fit) override;
    void showPixels(const PixelView &picture, const PixelRect &area) override;
    void setTitle(const std::string &title) override;
    TextImage drawText(const std::string &text, TColor color, double pixelRatio) override;
    void alert(const std::string &message) override;

    // Where the page's resize observer and its fingers report to.
    void reportResize(const PlayAreaSize &area) const;
    void reportTouch(const TouchEvent &event) const;

private:
    static EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent *event, void *page);
    static EM_BOOL onViewportResize(int, const EmscriptenUiEvent *, void *page);
    static void onTick(void *page);
    static EM_BOOL onFrame(double time, void *page);

    Listeners m_listeners;
    std::function<void()> m_nextFrame;
    long m_interval = 0;
};

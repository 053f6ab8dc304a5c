#pragma once

#include <functional>

// The main window's first show. The first start draws into the window while
// it is still hidden, and none of that is ever seen: the window is first
// seen plain white, placed on the desktop by centredCorner. Later shows, as
// after minimising, change neither.
class FirstShow
{
public:
    using Step = std::function<void()>;

    // At the first show only: clears the picture, then places the window.
    void operator()(const Step &clearPicture, const Step &placeWindow);
    bool happened() const { return m_happened; }

private:
    bool m_happened = false;
};

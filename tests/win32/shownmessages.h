#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The game's message boxes shown while this lives, as the player sees
// them: each one's text is noted, and the box is closed as the player's
// click on OK would close it, so the program goes on.
class ShownMessageBoxes
{
public:
    ShownMessageBoxes()
        : m_watcher([this] { watch(); })
    {
    }
    ~ShownMessageBoxes()
    {
        m_done = true;
        m_watcher.join();
    }
    ShownMessageBoxes(const ShownMessageBoxes &) = delete;
    ShownMessageBoxes &operator=(const ShownMessageBoxes &) = delete;

    std::vector<std::wstring> texts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }

private:
    void watch()
    {
        HWND closing = nullptr;
        while (!m_done) {
            const HWND box = FindWindowW(L"#32770", L"Kriblo");
            if (box && box != closing) {
                // A message box's text is its static control, of this id.
                wchar_t text[400] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 400);
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_texts.push_back(text);
                }
                closing = box;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    mutable std::mutex m_mutex;
    std::vector<std::wstring> m_texts;
    std::atomic<bool> m_done{false};
    std::thread m_watcher;
};

#include "form1.h"
#include "shownmessages.h"
#include "shownpixels.h"
#include "tapplication.h"
#include "waitlimit.h"
#include "widetext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr LPARAM AltHeld = LPARAM(1) << 29;
constexpr UINT_PTR TickId = Win32SystemTimer::TimerId;

std::wstring windowCaption(HWND window)
{
    std::wstring title(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(std::size_t(GetWindowTextW(window, title.data(), int(title.size()))));
    return title;
}

// A menu opened by the code under test would hold the test in its loop;
// this ends any within a few seconds, so such a fault fails the test at once.
class MenuGuard
{
public:
    explicit MenuGuard(UINT milliseconds = 3000)
        : m_timer(SetTimer(nullptr, 0, milliseconds, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }))
    {
    }
    ~MenuGuard() { KillTimer(nullptr, m_timer); }
    MenuGuard(const MenuGuard &) = delete;
    MenuGuard &operator=(const MenuGuard &) = delete;

private:
    UINT_PTR m_timer;
};

// Every message sent to a window of this thread, with whether the main
// window was visible at that moment; the hook sees them before the window does.
class SentMessages
{
public:
    struct Seen
    {
        UINT message;
        WPARAM wParam;
        std::wstring text;
        bool visible;
    };

    SentMessages() { s_current = this; m_hook = SetWindowsHookExW(WH_CALLWNDPROC, record, nullptr, GetCurrentThreadId()); }
    ~SentMessages()
    {
        UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }

    std::vector<Seen> seen;

private:
    static LRESULT CALLBACK record(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
        if (code == HC_ACTION && s_current) {
            Seen entry{sent->message, sent->wParam, {}, IsWindowVisible(sent->hwnd) != FALSE};
            if (sent->message == WM_SETTEXT && sent->lParam)
                entry.text = reinterpret_cast<const wchar_t *>(sent->lParam);
            s_current->seen.push_back(entry);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline SentMessages *s_current = nullptr;
    HHOOK m_hook = nullptr;
};

UINT_PTR WINAPI noTimer(HWND, UINT_PTR, UINT, TIMERPROC)
{
    return 0;
}

class Form1Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        // Off the window, the food can neither be eaten nor hide the snake.
        form->game().FoodX = -100;
        form->game().FoodY = -100;
    }

    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam = 0)
    {
        return SendMessageW(form->handle(), message, wParam, lParam);
    }

    void crash()
    {
        form->game().Heading = HeadingLeft;
        send(WM_TIMER, TickId);
        ASSERT_FALSE(form->Timer1.Enabled());
    }

    // Whether the window went into a menu's loop: the window menu or
    // keyboard menu mode, where the arrows no longer reach the game.
    static bool enteredAMenu(const SentMessages &messages)
    {
        for (const SentMessages::Seen &seen : messages.seen) {
            if (seen.message == WM_ENTERMENULOOP)
                return true;
        }
        return false;
    }

    ShownMessageBoxes shown;
    TApplication application;
    std::unique_ptr<TForm1> form;
};

} // namespace

// The caption "Form1" is never seen: the first start replaces it while the
// window is still hidden, and the timer already runs at the first start's pace.
TEST(Form1StartUp, MadeHiddenWithScoreOneAtTwoHundredNinetyFive)
{
    TApplication application;
    SentMessages messages;
    TForm1 form;

    EXPECT_EQ(Form1, &form);
    EXPECT_FALSE(IsWindowVisible(form.handle()));
    EXPECT_EQ(windowCaption(form.handle()), L"Kriblo - Punktestand: 1");
    bool captionSet = false;
    for (const SentMessages::Seen &seen : messages.seen) {
        if (seen.message == WM_SETTEXT && seen.text == L"Kriblo - Punktestand: 1") {
            captionSet = true;
            EXPECT_FALSE(seen.visible);
        }
    }
    EXPECT_TRUE(captionSet);
    EXPECT_EQ(form.Timer1.Interval(), 295u);
    EXPECT_TRUE(form.Timer1.Enabled());
    EXPECT_TRUE(form.Timer1.isRunning());
    RECT client{};
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 400);
    EXPECT_EQ(form.game().Score, 1);
}

// What the first start drew went to a hidden window; the first picture is
// plain white, and the frame is placed by the client size.
TEST(Form1StartUp, FirstShowIsWhiteAndCentredOnTheDesktop)
{
    TApplication application;
    TForm1 form;
    form.show();

    EXPECT_TRUE(IsWindowVisible(form.handle()));
    for (int y = 0; y < 400; y += 7) {
        for (int x = 0; x < 400; x += 7)
            ASSERT_EQ(shownAt(form.handle(), x, y), RGB(255, 255, 255)) << x << ", " << y;
    }
    RECT frame{};
    GetWindowRect(form.handle(), &frame);
    EXPECT_EQ(frame.left,
              GetSystemMetrics(SM_XVIRTUALSCREEN) + (GetSystemMetrics(SM_CXVIRTUALSCREEN) - 400) / 2);
    EXPECT_EQ(frame.top,
              GetSystemMetrics(SM_YVIRTUALSCREEN) + (GetSystemMetrics(SM_CYVIRTUALSCREEN) - 400) / 2);
}

TEST_F(Form1Test, TimerTickTakesOneStep)
{
    form->show();
    send(WM_TIMER, TickId);

    EXPECT_EQ(form->game().SnakeX[0], 150);
    EXPECT_EQ(form->game().SnakeY[0], 110);
    EXPECT_EQ(shownAt(form->handle(), 150, 110), RGB(128, 0, 0));
}

// The window hands the key table the key alone: held with Alt, keys arrive
// as WM_SYSKEYDOWN and do the same.
TEST_F(Form1Test, KeysReachTheKeyTableWithOrWithoutAlt)
{
    for (const auto &[message, flags] : {std::pair{WM_KEYDOWN, LPARAM(0)}, std::pair{WM_SYSKEYDOWN, AltHeld}}) {
        SCOPED_TRACE(message);
        form->game().Heading = HeadingDown;
        send(message, VK_LEFT, flags);
        EXPECT_EQ(form->game().Heading, HeadingLeft);
        for (const WPARAM other : {WPARAM('A'), WPARAM(VK_F1), WPARAM(VK_NUMPAD8)})
            send(message, other, flags);
        EXPECT_EQ(form->game().Heading, HeadingLeft);
        EXPECT_EQ(form->game().Score, 1);
        EXPECT_TRUE(form->Timer1.Enabled());
    }
}

TEST_F(Form1Test, SpaceRestartsAfterACrashWithOrWithoutAlt)
{
    form->show();
    for (const auto &[message, flags] : {std::pair{WM_KEYDOWN, LPARAM(0)}, std::pair{WM_SYSKEYDOWN, AltHeld}}) {
        SCOPED_TRACE(message);
        crash();
        form->game().Heading = HeadingRight;

        send(message, VK_SPACE, flags);
        EXPECT_TRUE(form->Timer1.Enabled());
        EXPECT_TRUE(form->Timer1.isRunning());
        EXPECT_EQ(form->game().Score, 0);
        EXPECT_EQ(form->game().Heading, HeadingDown);
        EXPECT_EQ(form->game().SnakeX[0], 150);
        EXPECT_EQ(shownAt(form->handle(), 100, 100), RGB(255, 255, 255));
    }
}

// Left to the default handling, Alt+Space would open the window menu,
// whose loop then takes the arrow keys from the game.
TEST_F(Form1Test, AltSpaceNeverOpensTheWindowMenu)
{
    SentMessages messages;
    {
        MenuGuard guard;
        EXPECT_EQ(send(WM_SYSCHAR, L' ', AltHeld), 0);
    }

    bool sysCharSeen = false;
    for (const SentMessages::Seen &seen : messages.seen) {
        sysCharSeen = sysCharSeen || seen.message == WM_SYSCHAR;
        EXPECT_NE(seen.message, UINT(WM_SYSCOMMAND));
    }
    EXPECT_TRUE(sysCharSeen);
}

// Alt tapped alone, F10, or Alt with a letter go on to the default
// handling, which would put the window into keyboard menu mode: the next
// arrows would drive the window menu instead of the snake.
TEST_F(Form1Test, KeyboardNeverEntersMenuMode)
{
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct Row
    {
        const char *keys;
        std::vector<Message> messages;
    };
    const LPARAM released = LPARAM(0xC0000001);
    const Row rows[] = {
        {"what Alt or F10 alone asks for", {{WM_SYSCOMMAND, SC_KEYMENU, 0}}},
        {"what Alt and a letter ask for", {{WM_SYSCOMMAND, SC_KEYMENU, 'k'}}},
        {"Alt tapped alone", {{WM_SYSKEYDOWN, VK_MENU, AltHeld | 1}, {WM_SYSKEYUP, VK_MENU, released}}},
        {"F10 tapped", {{WM_SYSKEYDOWN, VK_F10, 1}, {WM_SYSKEYUP, VK_F10, released & ~AltHeld}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.keys);
        SentMessages messages;
        {
            MenuGuard guard;
            for (const Message &message : row.messages)
                send(message.message, message.wParam, message.lParam);
        }
        EXPECT_FALSE(enteredAMenu(messages));
    }
    send(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(form->game().Heading, HeadingRight);
}

// The window menu the mouse opens from the title bar stays as it is.
TEST_F(Form1Test, MouseStillOpensTheWindowMenu)
{
    form->show();
    RECT frame{};
    GetWindowRect(form->handle(), &frame);
    SentMessages messages;
    {
        // Opened, as it should, the menu is closed again soon.
        MenuGuard guard(500);
        send(WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, MAKELPARAM(frame.left + 8, frame.top + 8));
    }
    EXPECT_TRUE(enteredAMenu(messages));
}

// The window services' Width is the client area's: the head may stand at
// x = 390, its dot wholly inside, and crashes one step further, at 400.
TEST_F(Form1Test, RightWallLiesAtTheClientAreasEdge)
{
    form->game().Heading = HeadingRight;
    while (form->game().SnakeX[0] < 390) {
        send(WM_TIMER, TickId);
        ASSERT_TRUE(form->Timer1.Enabled()) << "crashed at x = " << form->game().SnakeX[0];
    }
    EXPECT_EQ(form->game().SnakeX[0], 390);

    send(WM_TIMER, TickId);
    EXPECT_EQ(form->game().SnakeX[0], 400);
    EXPECT_FALSE(form->Timer1.Enabled());
}

// The path WinMain takes: without its window there is nothing to play, so
// an error while it is made is shown once and ends the program with 1.
TEST_F(Form1Test, AnErrorWhileTheWindowIsMadeIsShownOnceAndEndsWithOne)
{
    const int status = application.Run([]() -> std::unique_ptr<TForm1> {
        throw std::runtime_error("No timers available");
    });

    EXPECT_EQ(status, 1);
    EXPECT_EQ(shown.texts(), std::vector<std::wstring>{L"No timers available"});
}

// A step the system would not give a timer to: the message loop shows the
// error in a message box and goes on with the next message.
TEST_F(Form1Test, ErrorFromAHandlerIsShownAndTheLoopGoesOn)
{
    form->show();
    crash();
    form->systemTimer().useCalls({noTimer, ::KillTimer, ::timeBeginPeriod, ::timeEndPeriod});

    PostMessageW(form->handle(), WM_KEYDOWN, VK_SPACE, 0);
    application.ProcessMessages();

    EXPECT_EQ(shown.texts(), std::vector<std::wstring>{L"No timers available"});
    // The restart got as far as the timer; the rest of it is left undone.
    EXPECT_EQ(form->game().Score, 0);
    EXPECT_FALSE(form->Timer1.isRunning());

    form->systemTimer().useCalls({});
    PostMessageW(form->handle(), WM_KEYDOWN, VK_RIGHT, 0);
    PostMessageW(form->handle(), WM_KEYDOWN, VK_SPACE, 0);
    application.ProcessMessages();
    EXPECT_TRUE(form->Timer1.isRunning());
    EXPECT_EQ(form->game().Heading, HeadingDown);
}

TEST_F(Form1Test, ErrorsAreReportedOneByOne)
{
    // A lost Alt+Space would open the window menu here and wait in it.
    MenuGuard guard;
    crash();
    form->systemTimer().useCalls({noTimer, ::KillTimer, ::timeBeginPeriod, ::timeEndPeriod});
    PostMessageW(form->handle(), WM_KEYDOWN, VK_SPACE, 0);
    PostMessageW(form->handle(), WM_SYSKEYDOWN, VK_SPACE, AltHeld);
    application.ProcessMessages();

    EXPECT_EQ(shown.texts(), (std::vector<std::wstring>{L"No timers available", L"No timers available"}));
}

// Alt+F4 goes on to the default handling, which closes the window; closing
// the main window ends the loop with status 0.
TEST_F(Form1Test, AltF4ClosesTheWindowAndEndsTheLoop)
{
    form->show();
    const HWND window = form->handle();
    // A generous deadline, so that a window that does not close fails the test instead of hanging it.
    const UINT_PTR guard = SetTimer(nullptr, 0, WaitLimitMs, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(99); });
    PostMessageW(window, WM_SYSKEYDOWN, VK_F4, AltHeld);

    EXPECT_EQ(application.Run(), 0);
    KillTimer(nullptr, guard);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(shown.texts().empty());
}

// The window repaints from its picture, so an uncovered picture comes back.
TEST_F(Form1Test, RepaintShowsThePictureNotPlainWhite)
{
    form->show();
    send(WM_TIMER, TickId);
    RedrawWindow(form->handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    const HDC screen = GetDC(form->handle());
    EXPECT_EQ(GetPixel(screen, 150, 110), RGB(128, 0, 0));
    EXPECT_EQ(GetPixel(screen, 100, 100), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(screen, 60, 100), RGB(255, 255, 255));
    ReleaseDC(form->handle(), screen);
}

// The caption crosses into Windows as UTF-16, and only when it changes.
TEST(Win32ServicesCaption, SetsTheTitleOnlyWhenItChanges)
{
    Picture picture(PixelLayout::Xrgb32);
    Win32SystemTimer system;
    StepTimer timer(system);
    Win32Services services(picture, timer);
    const HWND window =
        CreateWindowExW(0, L"STATIC", L"Form1", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    services.setWindow(window);
    SentMessages messages;

    for (const char *caption : {"Kriblo - Punktestand: 1", "Kriblo - Punktestand: 1", "Grüße 2", "Grüße 2"})
        services.setCaption(caption);

    int titleWrites = 0;
    for (const SentMessages::Seen &seen : messages.seen)
        titleWrites += seen.message == WM_SETTEXT;
    EXPECT_EQ(titleWrites, 2);
    EXPECT_EQ(windowCaption(window), L"Gr\u00fc\u00dfe 2");
    DestroyWindow(window);
}

namespace {

std::string resourceText(const wchar_t *name, const wchar_t *type)
{
    const HRSRC found = FindResourceW(nullptr, name, type);
    if (!found)
        return {};
    const auto *data = static_cast<const char *>(LockResource(LoadResource(nullptr, found)));
    return std::string(data, SizeofResource(nullptr, found));
}

} // namespace

// What the program carries besides its code: the icon at the sizes Windows
// picks from, the manifest and the version.
TEST(ProgramResources, IconManifestAndVersionAreThere)
{
    const std::string icons = resourceText(L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_GE(icons.size(), 6u);
    // A group icon: a 6-byte header with the count, then 14 bytes an image,
    // the width first, 0 standing for 256.
    const auto byte = [&icons](std::size_t at) { return int(static_cast<unsigned char>(icons[at])); };
    const int count = byte(4) | byte(5) << 8;
    ASSERT_EQ(icons.size(), 6u + 14u * std::size_t(count));
    std::vector<int> widths;
    for (int image = 0; image < count; ++image)
        widths.push_back(byte(6 + 14 * std::size_t(image)) == 0 ? 256 : byte(6 + 14 * std::size_t(image)));
    for (int size : {16, 24, 32, 48, 256})
        EXPECT_NE(std::find(widths.begin(), widths.end(), size), widths.end()) << size;

    const std::string manifest = resourceText(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);

    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::vector<char> version(GetFileVersionInfoSizeW(path, nullptr));
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, DWORD(version.size()), version.data()));
    wchar_t *product = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                               reinterpret_cast<void **>(&product), &length));
    EXPECT_STREQ(product, L"Kriblo");
}

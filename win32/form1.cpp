#include "form1.h"

#include "formdescription.h"
#include "keycodes.h"
#include "keytable.h"
#include "picturedib.h"
#include "screenpixelratio.h"
#include "tapplication.h"
#include "widetext.h"

#include <stdexcept>

TForm1 *Form1 = nullptr;

namespace {

constexpr DWORD FrameStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD FrameExStyle = 0;
const wchar_t *const WindowClass = L"KribloTForm1";

void registerWindowClass(WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(windowClass.hInstance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = WindowClass;
    // Registering again, for a later form in the same run, fails harmlessly.
    RegisterClassExW(&windowClass);
}

// The handlers a form description may bind, by their names.
template <typename Handler>
Handler publishedHandler(const std::string &name, std::initializer_list<std::pair<const char *, Handler>> table)
{
    for (const auto &[published, handler] : table) {
        if (name == published)
            return handler;
    }
    throw std::runtime_error("TForm1 has no handler " + name);
}

} // namespace

RECT outerRectForClient(int width, int height)
{
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, FrameStyle, FALSE, FrameExStyle);
    return outer;
}

Desktop virtualDesktop()
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

TForm1::TForm1()
    : m_services(m_picture, Timer1)
    , m_game(m_services)
{
    Form1 = this;
    const FormDescription description = FormDescription::fromResource(L"TFORM1");
    using Plain = void (TForm1::*)();
    using KeyHandler = void (TForm1::*)(WORD);
    m_onCreate = publishedHandler<Plain>(description.text("Form1.OnCreate"),
                                         {{"FormCreate", &TForm1::FormCreate}, {"Timer1Timer", &TForm1::Timer1Timer}});
    m_onKeyDown = publishedHandler<KeyHandler>(description.text("Form1.OnKeyDown"),
                                               {{"FormKeyDown", &TForm1::FormKeyDown}});
    m_onTimer = publishedHandler<Plain>(description.text("Timer1.OnTimer"),
                                        {{"FormCreate", &TForm1::FormCreate}, {"Timer1Timer", &TForm1::Timer1Timer}});

    m_picture.setChangeListener([this] { m_changed = true; });
    registerWindowClass(windowProcedure);
    const std::wstring caption = toWide(description.text("Form1.Caption"));
    // Hidden until shown: whatever the first start draws is never seen.
    // The window procedure takes the handle over at WM_NCCREATE.
    CreateWindowExW(FrameExStyle, WindowClass, caption.c_str(), FrameStyle, description.number("Form1.Left"),
                    description.number("Form1.Top"), description.number("Form1.Width"),
                    description.number("Form1.Height"), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!m_window)
        throw std::runtime_error("The window could not be made");
    m_services.setWindow(handle());
    m_systemTimer.setWindow(handle());

    Timer1.setInterval(std::uint32_t(description.number("Timer1.Interval")));
    Timer1.setActive(true);
    (this->*m_onCreate)();
}

TForm1::~TForm1()
{
    m_window.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::WindowDestroyer::operator()(HWND window) const
{
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

void TForm1::FormCreate()
{
    // Every repaint already comes from the picture in one copy, which is
    // what double buffering asks for; the window is centred at its first
    // show.
    const double pixelRatio = screenPixelRatio();
    const RECT outer =
        outerRectForClient(toScreenPixels(ClientWidth, pixelRatio), toScreenPixels(ClientHeight, pixelRatio));
    SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Drawn before the picture is made, at the first show: it goes nowhere.
    m_game.FirstStart();
}

void TForm1::FormKeyDown(WORD key)
{
    actOnKey(m_game, key);
}

void TForm1::Timer1Timer()
{
    m_game.StepSnake();
}

void TForm1::show()
{
    m_picture.makePixels();
    m_firstShow([this] { m_picture.clear(); }, [this] { placeOnDesktopCentre(); });
    ShowWindow(handle(), SW_SHOW);
    showChanges();
    UpdateWindow(handle());
}

// By the client area's size in the screen's pixels.
void TForm1::placeOnDesktopCentre()
{
    const PixelPoint corner = centredCorner(virtualDesktop(), m_picture.pixelWidth(), m_picture.pixelHeight());
    SetWindowPos(handle(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TForm1::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *creating = static_cast<TForm1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
        creating->m_window.reset(window);
    }
    auto *form = reinterpret_cast<TForm1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = form->handleMessage(message, wParam, lParam);
    } catch (...) {
        // Unwinding through the system's frames is not allowed; the loop reports it.
        TApplication::HandleException();
    }
    // What a handler drew is shown even when it failed half way.
    if (form->m_changed && form->m_window)
        form->showChanges();
    return result;
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Then on to the default handling, so that Alt+F4 and the other system keys work.
        (this->*m_onKeyDown)(keyCode(wParam));
        break;
    case WM_SYSCHAR:
        // Alt+Space restarts like space, and must not open the window menu,
        // whose loop would take the arrow keys from the game.
        if (wParam == L' ')
            return 0;
        break;
    case WM_SYSCOMMAND:
        // Alt alone, F10 or Alt and a letter would put the window into
        // keyboard menu mode, where the arrows drive the window menu instead
        // of the snake. The mouse's window menu and Alt+F4 stay as they are.
        if ((wParam & 0xFFF0) == SC_KEYMENU)
            return 0;
        break;
    case WM_TIMER:
        if (m_systemTimer.isTick(wParam))
            (this->*m_onTimer)();
        return 0;
    case WM_SIZE:
        // Minimised, the picture keeps the restored size, and with it the game.
        if (wParam != SIZE_MINIMIZED)
            m_picture.resize(pictureOfPixels(LOWORD(lParam), HIWORD(lParam), screenPixelRatio()));
        return 0;
    case WM_ERASEBKGND:
        // The picture covers the whole client area; erasing first would flicker.
        return 1;
    case WM_PAINT:
        paintPicture(handle(), m_picture.view());
        return 0;
    case WM_DESTROY:
        Timer1.setActive(false);
        m_systemTimer.setWindow(nullptr);
        if (Form1 == this)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // Closed by the user: the handle is gone and must not be destroyed again.
        DefWindowProcW(handle(), message, wParam, lParam);
        m_window.release();
        m_services.setWindow(nullptr);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle(), message, wParam, lParam);
}

void TForm1::showChanges()
{
    m_changed = false;
    if (m_picture.hasPixels())
        invalidateChanges(handle(), m_picture);
}

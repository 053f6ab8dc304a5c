// Windows' own part of showing the picture: its pixels copied to a window
// as a bitmap, the window invalidated where they changed, and the text as
// GDI writes it.
#include "gditext.h"
#include "picturedib.h"
#include "shownpixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int Width = 64, Height = 48;

// A plain window of its own that paints from a picture, as the form does.
class PictureWindow
{
public:
    explicit PictureWindow(const Picture &picture)
        : m_picture(picture)
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"KribloPictureTest";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, L"KribloPictureTest", L"picture", WS_POPUP, 0, 0, Width, Height, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
    }
    ~PictureWindow() { DestroyWindow(m_window); }
    PictureWindow(const PictureWindow &) = delete;
    PictureWindow &operator=(const PictureWindow &) = delete;

    HWND handle() const { return m_window; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto *self = reinterpret_cast<PictureWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_PAINT && self) {
            paintPicture(window, self->m_picture.view());
            return 0;
        }
        if (message == WM_ERASEBKGND)
            return 1;
        return DefWindowProcW(window, message, wParam, lParam);
    }

    const Picture &m_picture;
    HWND m_window = nullptr;
};

void dot(Picture &picture, int x, int y, int penWidth, TColor color)
{
    picture.setPenWidth(penWidth);
    picture.setPenColor(color);
    picture.moveTo(x, y);
    picture.lineTo(x, y);
}

// Where the window shows other pixels than the picture holds, as a count.
int differences(HWND window, const Picture &picture)
{
    const std::vector<std::uint32_t> shown = shownPixels(window, Width, Height);
    const PixelView view = picture.view();
    int count = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        count += shown[i] != (view.pixels[i] & 0xFFFFFF);
    return count;
}

} // namespace

// Whole, and then only the rows and columns of a change: each part lands
// where it lies in the picture, row for row.
TEST(PictureDib, TheWindowShowsThePicturesPixelsWhereTheyLie)
{
    Picture picture(PixelLayout::Xrgb32);
    picture.resize({Width, Height, Width, Height, 1.0});
    picture.makePixels();
    dot(picture, 5, 5, 9, clMaroon);
    dot(picture, 60, 44, 11, clGreen);
    PictureWindow window(picture);
    invalidateChanges(window.handle(), picture);
    EXPECT_EQ(differences(window.handle(), picture), 0) << "whole";

    dot(picture, 30, 30, 7, clBlack);
    dot(picture, 40, 12, 3, clMaroon);
    invalidateChanges(window.handle(), picture);
    EXPECT_EQ(differences(window.handle(), picture), 0) << "after a change";
}

// A dot asks Windows to repaint its own pixels, not the window.
TEST(PictureDib, InvalidatesWhereThePictureChanged)
{
    Picture picture(PixelLayout::Xrgb32);
    picture.resize({Width, Height, Width, Height, 1.0});
    picture.makePixels();
    PictureWindow window(picture);
    invalidateChanges(window.handle(), picture);
    UpdateWindow(window.handle());
    RECT waiting{};
    EXPECT_FALSE(GetUpdateRect(window.handle(), &waiting, FALSE)) << "nothing changed yet";

    dot(picture, 20, 20, 5, clBlack);
    invalidateChanges(window.handle(), picture);
    ASSERT_TRUE(GetUpdateRect(window.handle(), &waiting, FALSE));
    EXPECT_EQ(waiting.left, 18);
    EXPECT_EQ(waiting.top, 18);
    EXPECT_EQ(waiting.right, 23);
    EXPECT_EQ(waiting.bottom, 23);
}

// The text's image holds the cells and every pixel its glyphs touch, on
// white, opaque as the picture's words are, and keeps its size in the
// game's pixels at any pixel ratio.
TEST(GdiText, IsTheTextInItsColourOnWhiteAtThePixelRatio)
{
    const TextImage plain = gdiTextImage(L" C R A S H - Nochmal: Spacetaste", clMaroon, 1.0);
    ASSERT_GT(plain.advance, 100);
    for (const double pixelRatio : {1.0, 1.5, 2.0}) {
        for (const wchar_t *text : {L" C R A S H - Nochmal: Spacetaste", L"j", L"W\u00c5g"}) {
            SCOPED_TRACE(std::to_string(pixelRatio));
            const TextImage image = gdiTextImage(text, clMaroon, pixelRatio);
            ASSERT_EQ(image.pixels.size(), std::size_t(image.pixelWidth) * std::size_t(image.pixelHeight));
            EXPECT_LE(image.left, 0);
            EXPECT_LE(image.top, 0);
            EXPECT_GE(image.left + image.pixelWidth, int(std::lround(image.advance * pixelRatio)) - 1);
            const auto in = [&](std::uint32_t pixel) {
                return std::count(image.pixels.begin(), image.pixels.end(), pixel);
            };
            EXPECT_GT(in(0xFF800000u), 0) << "no pixel in the text's colour";
            EXPECT_EQ(std::count_if(image.pixels.begin(), image.pixels.end(),
                                    [](std::uint32_t pixel) { return pixel >> 24 != 0xFF; }),
                      0);
        }
        const TextImage scaled = gdiTextImage(L" C R A S H - Nochmal: Spacetaste", clMaroon, pixelRatio);
        EXPECT_NEAR(scaled.advance, plain.advance, 0.05 * plain.advance);
        EXPECT_NEAR(scaled.pixelHeight, plain.pixelHeight * pixelRatio, 0.2 * plain.pixelHeight * pixelRatio);
    }
}

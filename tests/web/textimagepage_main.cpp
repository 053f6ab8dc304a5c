// The page's text images, checked in the browser that draws them. For
// texts whose glyphs reach past their cells, at the pixel ratios of zooms and
// dense screens, no glyph touches the image's outer pixels, which would
// show it cut by the image's edge; and at least one glyph lies partly
// outside its cells, so that the check has something to find. The verdict
// goes to the page's title, above a plain play area.
#include "browserpage.h"
#include "snakegame.h"

#include <string>

namespace {

constexpr std::uint32_t White = toPixel(clWhite, PixelLayout::Rgba8);

bool borderIsWhite(const TextImage &image)
{
    const auto at = [&image](int x, int y) {
        return image.pixels[std::size_t(y) * std::size_t(image.pixelWidth) + std::size_t(x)];
    };
    for (int x = 0; x < image.pixelWidth; ++x) {
        if (at(x, 0) != White || at(x, image.pixelHeight - 1) != White)
            return false;
    }
    for (int y = 0; y < image.pixelHeight; ++y) {
        if (at(0, y) != White || at(image.pixelWidth - 1, y) != White)
            return false;
    }
    return true;
}

// Ink left of the text's point, or right of its last cell.
bool reachesPastItsCells(const TextImage &image, double pixelRatio)
{
    const int cellsLeft = -image.left, cellsRight = cellsLeft + toScreenPixels(image.advance, pixelRatio);
    for (int y = 0; y < image.pixelHeight; ++y) {
        for (int x = 0; x < image.pixelWidth; ++x) {
            if ((x < cellsLeft || x >= cellsRight)
                && image.pixels[std::size_t(y) * std::size_t(image.pixelWidth) + std::size_t(x)] != White)
                return true;
        }
    }
    return false;
}

} // namespace

int main()
{
    static BrowserPage page;
    const PlayAreaFit fit = fitPlayArea(page.viewport(), ClientWidth, ClientHeight, page.pointing());
    page.placePlayArea(fit);
    static Picture picture(PixelLayout::Rgba8);
    picture.resize(pictureSizeAt(ClientWidth, ClientHeight, fit.fitScale * page.devicePixelRatio()));
    picture.makePixels();
    page.showPixels(picture.view(), {0, 0, picture.pixelWidth(), picture.pixelHeight()});
    std::string cut;
    bool anyReachesPast = false;
    for (const char *text : {"j", "fj", "Wj/|", "\xC3\x85\xC3\x84g", CrashText}) {
        for (const double pixelRatio : {0.5, 1.0, 1.15, 1.5, 2.0, 3.0}) {
            const TextImage image = page.drawText(text, clBlack, pixelRatio);
            if (image.pixels.empty() || !borderIsWhite(image))
                cut += " \"" + std::string(text) + "\" at " + std::to_string(pixelRatio);
            anyReachesPast = anyReachesPast || reachesPastItsCells(image, pixelRatio);
        }
    }
    page.setTitle(std::string("Kriblo text image: ") + (cut.empty() ? "whole" : "cut" + cut)
                  + (anyReachesPast ? "" : ", and no glyph reaches past its cells"));
    return 0;
}

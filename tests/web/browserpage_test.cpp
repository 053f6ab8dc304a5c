#include "browserpage.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// Under node there is no document, so every call that changes the page
// raises an error in its JavaScript, as a call may in a browser that lacks
// what it needs. The game gets each as its own error, with the browser's
// text, and shows it as any handler's error.
TEST(BrowserPageCall, AnErrorItsJavaScriptRaisesIsThrownAsTheGames)
{
    BrowserPage page;
    Picture picture(PixelLayout::Rgba8);
    picture.resize({1, 1, 1, 1, 1.0});
    picture.makePixels();
    struct Row
    {
        const char *name;
        std::function<void()> call;
    };
    const Row rows[] = {
        {"setTitle", [&] { page.setTitle("Kriblo - Punktestand: 1"); }},
        {"placePlayArea", [&] { page.placePlayArea({312, 184, 400, 400, 1}); }},
        {"showPixels", [&] { page.showPixels(picture.view(), {0, 0, 1, 1}); }},
        {"drawText", [&] { page.drawText(" C R A S H - Nochmal: Spacetaste", clBlack, 1.0); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(std::string(error.what()), "ReferenceError: document is not defined");
        }
    }
}

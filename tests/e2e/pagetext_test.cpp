#include "kriblowindow.h"

#include <gtest/gtest.h>

namespace {

std::vector<ProgramUnderTest> pagesInEveryEngine()
{
    std::vector<ProgramUnderTest> pages = pageIn(Browser::Chromium, "PageInChromium");
    for (ProgramUnderTest &page : pageInOtherEngines())
        pages.push_back(std::move(page));
    return pages;
}

class PageTextTest : public ::testing::TestWithParam<ProgramUnderTest>
{
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PageTextTest, ::testing::ValuesIn(pagesInEveryEngine()), ::testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageTextTest);

// A glyph that reaches past its cell, as a j does before it, lies wholly
// inside the text's image, in each engine's own rendering, zoomed out and
// in: the page's own check says so in its title.
TEST_P(PageTextTest, EveryGlyphLiesWhollyInsideItsImage)
{
#ifdef KRIBLO_TEXT_IMAGE_PAGE
    ProgramUnderTest page = GetParam();
    page.page = KRIBLO_TEXT_IMAGE_PAGE;
    page.titleStart = "Kriblo text image";
    KribloWindow window(page);
    ASSERT_NE(window.window(), 0u) << "the text image page did not show";
    EXPECT_EQ(window.title(), "Kriblo text image: whole");
#endif
}

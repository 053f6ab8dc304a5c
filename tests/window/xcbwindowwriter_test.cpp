#include "form1.h"
#include "xcbwindowwriter.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// Off X11 the window is shown through Qt's backing store alone.
TEST(XcbWindowWriter, RefusesEveryWindowOffX11)
{
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    XcbWindowWriter writer;
    EXPECT_FALSE(writer.canWrite(*form.windowHandle()));
}

/*
 * Checks which writes the window's services pass on and where they end up. A recording subclass
 * takes the window's place: setCaption ends in showCaption, which notes the caption, so the list
 * holds just the writes that got through. Interval and enabled writes are followed on a real
 * StepTimer instead.
 */
#include "formservices.h"
#include "idletimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the captions that reached the window; draws nothing.
class TitleRecorder : public FormServices
{
public:
    using FormServices::FormServices;

    void setPenWidth(int) override {}
    void setPenColor(TColor) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void rectangle(int, int, int, int) override {}
    void textOut(int, int, const std::string &) override {}
    int Width() const override { return 400; }
    int Height() const override { return 400; }

    std::vector<std::string> shown;

protected:
    void showCaption(const std::string &caption) override { shown.push_back(caption); }
};

} // namespace

// A caption that is there already is not written again; a new one is.
TEST(FormServices, WriteTheCaptionOnlyWhenItChanges)
{
    IdleTimer system;
    StepTimer timer(system);
    TitleRecorder services(timer);

    for (const char *caption : {"Kriblo - Punktestand: 1", "Kriblo - Punktestand: 1", "Kriblo - Punktestand: 2",
                                "Grüße 2", "Grüße 2", "", "", "Kriblo - Punktestand: 1"})
        services.setCaption(caption);

    // Eight writes leave five captions. The first one shows again at the end, since a caption is
    // compared with the latest alone, not with all those shown before.
    EXPECT_EQ(services.shown, (std::vector<std::string>{"Kriblo - Punktestand: 1", "Kriblo - Punktestand: 2",
                                                        "Grüße 2", "", "Kriblo - Punktestand: 1"}));
}

TEST(FormServices, TimerWritesGoToTheStepTimer)
{
    IdleTimer system;
    StepTimer timer(system);
    // Without this the timer would not run anyway, and isRunning() below would be false whatever
    // setEnabled did.
    timer.setActive(true);
    TitleRecorder services(timer);

    services.setInterval(295);
    services.setEnabled(false);

    EXPECT_EQ(timer.Interval(), 295u);
    EXPECT_EQ(services.Interval(), 295u);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(timer.isRunning());
}

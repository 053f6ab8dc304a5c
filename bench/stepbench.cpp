// The cost of one step: on the real picture with its repaint requests, and
// the rules alone against a window that does nothing.
#include "form1.h"
#include "keepplaying.h"
#include "tapplication.h"

#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

class NullServices : public WindowServices
{
public:
    void setPenWidth(int) override {}
    void setPenColor(TColor) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void rectangle(int, int, int, int) override {}
    void textOut(int, int, const std::string &) override {}
    int Width() const override { return 400; }
    int Height() const override { return 400; }
    void setCaption(const std::string &) override {}
    std::uint32_t Interval() const override { return 40; }
    void setInterval(std::uint32_t) override {}
    void setEnabled(bool) override {}
};

void StepRulesAlone(benchmark::State &state)
{
    NullServices window;
    SnakeGame game(window);
    game.FirstStart();
    int step = 0;
    for (auto _ : state) {
        keepPlaying(game, ++step);
        game.StepSnake();
    }
}
BENCHMARK(StepRulesAlone);

// A step on a shown window as a tick runs it: drawn on the picture, the
// change found and painted. Queued, the step is drawn by Timer1Timer alone
// and shown by the event loop, as drawing outside the handlers would be.
void StepOnPicture(benchmark::State &state, bool queued)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was never shown");
    int step = 0;
    for (auto _ : state) {
        keepPlaying(form.game(), ++step);
        if (queued) {
            form.Timer1Timer();
            QCoreApplication::processEvents();
        } else {
            emit form.systemTimer().tick();
        }
    }
}
BENCHMARK_CAPTURE(StepOnPicture, tick, false);
BENCHMARK_CAPTURE(StepOnPicture, queued, true);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

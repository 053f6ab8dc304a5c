// The cost of one step: on the real canvas with its repaint requests, and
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

// Timer1Timer on a shown window, drawing on the QImage and asking for
// repaints; with processEvents, the repaint carried out as well.
void StepOnCanvas(benchmark::State &state, bool repaint)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was never shown");
    int step = 0;
    for (auto _ : state) {
        keepPlaying(form.game(), ++step);
        form.Timer1Timer();
        if (repaint)
            QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(StepOnCanvas, drawing, false);
BENCHMARK_CAPTURE(StepOnCanvas, drawing_and_repaint, true);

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

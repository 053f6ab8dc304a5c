// The game's clock, measured beside plain QTimers in the same event loop:
// how close its ticks keep to Interval. Runs the game's own window in a real
// X11 window; start it under an X server.
#include "form1.h"
#include "keepplaying.h"
#include "statistics.h"
#include "tapplication.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>


namespace {

// Runs the event loop as the program's own would, blocking between events.
void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Puts the food where the next step takes the head, so that step eats it.
void foodAhead(SnakeGame &game)
{
    game.FoodX = game.SnakeX[0];
    game.FoodY = game.SnakeY[0] + StepSize;
}

struct TickRun
{
    std::vector<double> deviations;     // |period - Interval| of plain steps, ms
    std::vector<double> afterEating;    // |delay - new Interval| of the step after an eating step
    std::vector<double> reference;      // the same for a plain default QTimer
    std::vector<double> precise;        // and for a plain precise QTimer, Qt's best
};

// Times the game's own Timer1 and, beside it in the same loop, plain QTimers.
TickRun measureTicks(TForm1 &form, std::uint32_t interval, int ticks, bool eatEveryTenth)
{
    TickRun run;
    QElapsedTimer clock;
    clock.start();
    int step = 0;
    qint64 lastTick = -1;
    bool lastAte = false;
    form.Timer1.setInterval(interval);
    QMetaObject::Connection recorder = QObject::connect(&form.systemTimer(), &QtSystemTimer::tick, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0) {
            const double deviation = std::abs(double(now - lastTick) / 1e6 - double(form.Timer1.Interval()));
            (lastAte ? run.afterEating : run.deviations).push_back(deviation);
        }
        lastTick = now;
        ++step;
        keepPlaying(form.game(), step);
        if (eatEveryTenth && step % 10 == 9)
            foodAhead(form.game());
    });
    // The eating is seen after Timer1Timer ran: the score went up on this tick.
    int lastScore = form.game().Score;
    QMetaObject::Connection eatWatch = QObject::connect(&form.systemTimer(), &QtSystemTimer::tick, [&] {
        lastAte = form.game().Score != lastScore;
        lastScore = form.game().Score;
    });

    // Plain timers beside the game's, a third and two thirds of a period
    // later, so that none waits for another's handler.
    const auto timePlainTimer = [&clock, interval](QTimer &timer, Qt::TimerType type, int offset,
                                                   std::vector<double> &deviations, qint64 &last) {
        timer.setTimerType(type);
        timer.setInterval(int(interval));
        QObject::connect(&timer, &QTimer::timeout, [&clock, &deviations, &last, interval] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                deviations.push_back(std::abs(double(now - last) / 1e6 - double(interval)));
            last = now;
        });
        QTimer::singleShot(offset, Qt::PreciseTimer, &timer, [&timer] { timer.start(); });
    };
    QTimer reference, precise;
    qint64 lastReference = -1, lastPrecise = -1;
    timePlainTimer(reference, Qt::CoarseTimer, int(interval) / 3, run.reference, lastReference);
    timePlainTimer(precise, Qt::PreciseTimer, 2 * int(interval) / 3, run.precise, lastPrecise);

    while (int(run.deviations.size() + run.afterEating.size()) < ticks)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(recorder);
    QObject::disconnect(eatWatch);
    return run;
}

void printTickRows(const char *label, std::uint32_t interval, const TickRun &run)
{
    const Summary game = summarise(run.deviations);
    const auto row = [&](const char *reference, const std::vector<double> &deviations) {
        const Summary plain = summarise(deviations);
        printRow(std::string(label) + " " + std::to_string(interval) + " ms (ref: " + reference + ")",
                 format("%.3f / %.3f ms", game.median, game.p99), format("%.3f / %.3f ms", plain.median, plain.p99),
                 plain.p99 > 0 ? format("%.2f", game.p99 / plain.p99) : "-");
    };
    row("default QTimer", run.reference);
    row("precise QTimer", run.precise);
}

// Crashed, the game must not wake: its timer is off. Counts the event loop's
// wakeups and the game's ticks while it lies crashed.
void measureCrashedWakeups(TForm1 &form)
{
    form.Timer1.setInterval(40);
    // Back into the body: the next step crashes and the timer stops.
    form.game().Heading = HeadingUp;
    while (form.Timer1.Enabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    int ticks = 0, wakeups = 0;
    auto tick = QObject::connect(&form.systemTimer(), &QtSystemTimer::tick, [&ticks] { ++ticks; });
    auto awake = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                  [&wakeups] { ++wakeups; });
    runEventLoopFor(5000);
    QObject::disconnect(awake);
    QObject::disconnect(tick);
    // The wakeups count the whole thread, the bench's own 5 s timer among them.
    printRow("crashed, 5 s: game ticks / event loop wakeups", format("%d / %d", ticks, wakeups), "-", "-");
}

// Ticks and the step after eating, on the game's own window.
void measureClock(TForm1 &form)
{
    const TickRun fast = measureTicks(form, 40, 500, true);
    printTickRows("tick |period - Interval|,", 40, fast);
    const Summary afterEating = summarise(fast.afterEating);
    printRow("step after eating |delay - Interval|, " + std::to_string(afterEating.count) + " x",
             format("%.3f / %.3f ms", afterEating.median, afterEating.p99), "-", "-");
    const TickRun slow = measureTicks(form, 295, 200, false);
    printTickRows("tick |period - Interval|,", 295, slow);
    measureCrashedWakeups(form);
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the game's window was never shown\n");
        return 1;
    }

    std::printf("\nKriblo's clock: median / p99; ratio = Kriblo / reference\n\n");
    printRow("figure", "Kriblo", "reference", "ratio");
    printRow(std::string(52, '-'), std::string(22, '-'), std::string(22, '-'), "-------");
    measureClock(form);
    std::printf("\n");
    return 0;
}

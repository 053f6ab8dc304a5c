// The game's clock, CPU and memory, measured side by side with plain Qt in
// one run:  kriblo_bench KRIBLO-BINARY BARE-QT-BINARY
// Runs in a real X11 window; start it under an X server.
#include "form1.h"
#include "keepplaying.h"
#include "statistics.h"
#include "tapplication.h"
#include "xvfbsession.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QPainter>
#include <QWidget>

#include <ctime>
#include <fstream>
#include <functional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Runs the event loop as the program's own would, blocking between events.
void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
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
    QMetaObject::Connection recorder = QObject::connect(&form.Timer1, &StepTimer::tick, [&] {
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
    QMetaObject::Connection eatWatch = QObject::connect(&form.Timer1, &StepTimer::tick, [&] {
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

struct RepaintFigures
{
    double requestedPerStep = 0;
    double changedPerStep = 0;
};

int differingPixels(const QImage &before, const QImage &after)
{
    int count = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y);
    }
    return count;
}

// What a step asks to repaint against what it really changes on the surface.
RepaintFigures measureRepaintArea(TForm1 &form)
{
    form.Timer1.setEnabled(false);
    QCoreApplication::processEvents();
    qint64 requested = 0, changed = 0;
    int measured = 0;
    for (int step = 1; step <= 200; ++step) {
        keepPlaying(form.game(), step);
        const QImage before = form.canvas().image().copy();
        const qint64 requestedBefore = form.repaintedArea();
        form.Timer1Timer();
        QCoreApplication::processEvents();
        // Skip the steps that start the snake over: they are no ordinary step.
        if (step % 25 == 0)
            continue;
        requested += form.repaintedArea() - requestedBefore;
        changed += differingPixels(before, form.canvas().image());
        ++measured;
    }
    form.Timer1.setEnabled(true);
    return {double(requested) / measured, double(changed) / measured};
}

struct CpuFigures
{
    double playingPercent = 0;
    double bareRepaintPercent = 0;
    int crashedTimerEvents = 0;
    int crashedWakeups = 0;
};

CpuFigures measureCpu(TForm1 &form)
{
    CpuFigures figures;
    form.Timer1.setInterval(40);
    int step = 0;
    auto keep = QObject::connect(&form.Timer1, &StepTimer::tick, [&] { keepPlaying(form.game(), ++step); });
    const double cpuStart = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoopFor(10000);
    figures.playingPercent = 100.0 * (processCpuSeconds() - cpuStart) / (double(wall.elapsed()) / 1000.0);
    QObject::disconnect(keep);

    // The reference: the least a Qt widget does to show a change 25 times a
    // second, a precise 40 ms timer repainting one 11 x 11 square.
    form.Timer1.setEnabled(false);
    struct Square : QWidget
    {
        int step = 0;
        void paintEvent(QPaintEvent *) override
        {
            QPainter(this).fillRect(QRect(step % 380, 10, 11, 11), step % 2 ? Qt::black : Qt::white);
        }
    } square;
    square.resize(400, 400);
    square.show();
    if (!QTest::qWaitForWindowExposed(&square))
        std::fprintf(stderr, "the reference window was never shown\n");
    QTimer repaintTimer;
    repaintTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&repaintTimer, &QTimer::timeout, [&square] {
        ++square.step;
        square.update(QRect(square.step % 380, 10, 11, 11));
    });
    repaintTimer.start(40);
    const double squareStart = processCpuSeconds();
    wall.restart();
    runEventLoopFor(10000);
    figures.bareRepaintPercent = 100.0 * (processCpuSeconds() - squareStart) / (double(wall.elapsed()) / 1000.0);
    repaintTimer.stop();
    square.hide();
    form.Timer1.setEnabled(true);

    // Back into the body: the next step crashes and the timer stops.
    form.game().Heading = HeadingUp;
    while (form.Timer1.Enabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Timer events that reach the game: its window or its step timer.
    struct TimerCounter : QObject
    {
        const TForm1 *form = nullptr;
        int count = 0;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            const bool ours = receiver == form || receiver == &form->Timer1
                              || receiver->parent() == &form->Timer1;
            count += ours && event->type() == QEvent::Timer;
            return false;
        }
    } timers;
    timers.form = &form;
    QCoreApplication::instance()->installEventFilter(&timers);
    auto awake = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                  [&figures] { ++figures.crashedWakeups; });
    runEventLoopFor(5000);
    QObject::disconnect(awake);
    QCoreApplication::instance()->removeEventFilter(&timers);
    figures.crashedTimerEvents = timers.count;
    return figures;
}

struct Memory
{
    double rssKb = 0, pssKb = 0;
};

Memory memoryOf(pid_t pid)
{
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    std::getline(rollup, key); // the address range of the whole process
    double value = 0;
    std::string unit;
    while (rollup >> key >> value >> unit) {
        if (key == "Rss:")
            memory.rssKb = value;
        else if (key == "Pss:")
            memory.pssKb = value;
    }
    return memory;
}

struct StartupRun
{
    std::vector<double> startupMs, rssKb, pssKb;
};

// Time from starting the program to its window being mapped; with
// memoryAfter, also its memory that long after.
void startOnce(const XvfbSession &session, const std::string &binary, const std::string &title,
               StartupRun &run, std::chrono::milliseconds memoryAfter = 0ms)
{
    QElapsedTimer clock;
    clock.start();
    ChildProcess program({binary}, {{"DISPLAY", session.display()}, {"QT_QPA_PLATFORM", "xcb"},
                                    {"XDG_RUNTIME_DIR", "/tmp/kriblo-e2e-runtime"}});
    if (!session.findWindow(title, 10s))
        return;
    run.startupMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    if (memoryAfter == 0ms)
        return;
    std::this_thread::sleep_for(memoryAfter);
    const Memory memory = memoryOf(program.pid());
    run.rssKb.push_back(memory.rssKb);
    run.pssKb.push_back(memory.pssKb);
}

std::string range(const Summary &summary)
{
    return format("%.1f (%.1f - %.1f) ms", summary.median, summary.min, summary.max);
}

// The game and a bare Qt window started in turn: A B A B.
void measureStartup(const std::string &kribloBinary, const std::string &bareBinary)
{
    const std::string kribloTitle = "Kriblo - Punktestand: 1";
    const std::string bareTitle = "Bare Qt window";
    XvfbSession session;
    StartupRun kriblo, bare;
    for (int run = 0; run < 15; ++run) {
        startOnce(session, kribloBinary, kribloTitle, kriblo);
        startOnce(session, bareBinary, bareTitle, bare);
    }
    for (int run = 0; run < 5; ++run) {
        startOnce(session, kribloBinary, kribloTitle, kriblo, 3s);
        startOnce(session, bareBinary, bareTitle, bare, 3s);
    }
    const Summary startK = summarise(kriblo.startupMs), startB = summarise(bare.startupMs);
    printRow("start-up to mapped window, " + std::to_string(startK.count) + " runs each", range(startK),
             range(startB), format("%.2f", startK.median / startB.median));
    const Summary rssK = summarise(kriblo.rssKb), rssB = summarise(bare.rssKb);
    const Summary pssK = summarise(kriblo.pssKb), pssB = summarise(bare.pssKb);
    printRow("RSS 3 s after start, " + std::to_string(rssK.count) + " runs each", format("%.0f kB", rssK.median),
             format("%.0f kB", rssB.median), format("%+.0f kB", rssK.median - rssB.median));
    printRow("PSS 3 s after start", format("%.0f kB", pssK.median), format("%.0f kB", pssB.median),
             format("%+.0f kB", pssK.median - pssB.median));
}

// Ticks, the step after eating, the repaint area and CPU, on the game's own window.
void measureClockAndCost(TForm1 &form)
{
    const TickRun fast = measureTicks(form, 40, 500, true);
    printTickRows("tick |period - Interval|,", 40, fast);
    const Summary afterEating = summarise(fast.afterEating);
    printRow("step after eating |delay - Interval|, " + std::to_string(afterEating.count) + " x",
             format("%.3f / %.3f ms", afterEating.median, afterEating.p99), "-", "-");
    const TickRun slow = measureTicks(form, 295, 200, false);
    printTickRows("tick |period - Interval|,", 295, slow);

    const RepaintFigures repaint = measureRepaintArea(form);
    printRow("area repainted per step / area changed", format("%.0f px", repaint.requestedPerStep),
             format("%.0f px", repaint.changedPerStep),
             format("%.2f", repaint.requestedPerStep / repaint.changedPerStep));

    const CpuFigures cpu = measureCpu(form);
    printRow("CPU at 40 ms, % of one core (ref: bare repaint)", format("%.2f %%", cpu.playingPercent),
             format("%.2f %%", cpu.bareRepaintPercent), format("%.2f", cpu.playingPercent / cpu.bareRepaintPercent));
    // The wakeups count the whole thread, the bench's own 5 s timer among them.
    printRow("crashed, 5 s: game timer events / wakeups",
             format("%d / %d", cpu.crashedTimerEvents, cpu.crashedWakeups), "-", "-");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s KRIBLO-BINARY BARE-QT-BINARY\n", argv[0]);
        return 2;
    }
    const std::string kribloBinary = argv[1];
    const std::string bareBinary = argv[2];
    // --startup measures start-up and memory alone, for quick comparisons.
    const bool startupOnly = argc > 3 && std::string(argv[3]) == "--startup";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    TApplication application(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the game's window was never shown\n");
        return 1;
    }

    std::printf("\nKriblo bench: median / p99 (or min - max); ratio = Kriblo / reference\n\n");
    printRow("figure", "Kriblo", "reference", "ratio");
    printRow(std::string(52, '-'), std::string(22, '-'), std::string(22, '-'), "-------");

    if (!startupOnly)
        measureClockAndCost(form);
    measureStartup(kribloBinary, bareBinary);
    std::printf("\n");
    return 0;
}

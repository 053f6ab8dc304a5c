// The real game in its own X server, played for a long while with random keys:
//   kriblo_window_soak SECONDS [--fastest]
// With --fastest an autopilot first eats its way down to the 40 ms interval.
// Fails when the game dies, writes to stderr or grows by more than 1 MB.
#include "kriblowindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer holds freed memory back in quarantine, so a sanitized game
// grows by design; the 1 MB limit is for the game as players run it.
constexpr long AllowedGrowthKb = 16 * 1024;
#else
constexpr long AllowedGrowthKb = 1024;
#endif
// 295 ms after the first start's food, down to 40 ms at 5 ms per food eaten.
constexpr int FoodsToFastest = 51;

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::optional<QPoint> centreOf(const QImage &image, const QColor &color)
{
    QRect area;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixelColor(x, y) == color)
                area |= QRect(x, y, 1, 1);
        }
    }
    if (area.isNull())
        return std::nullopt;
    return area.center();
}

// The score the caption shows.
int captionScore(KribloWindow &game)
{
    const std::string title = game.session().windowTitle(game.window());
    const std::string prefix = "Kriblo - Punktestand: ";
    return title.rfind(prefix, 0) == 0 ? std::atoi(title.c_str() + prefix.size()) : -1;
}

// Times between successive changes of the picture: the steps' rhythm, shown
// for information only, since polling a busy machine's screen says little.
class StepClock
{
public:
    void see(const QImage &image)
    {
        const auto now = Clock::now();
        if (image != m_last && !m_last.isNull())
            m_changes.push_back(now);
        m_last = image;
    }
    double medianPeriodMs() const
    {
        std::vector<double> periods;
        for (std::size_t i = 1; i < m_changes.size(); ++i)
            periods.push_back(std::chrono::duration<double, std::milli>(m_changes[i] - m_changes[i - 1]).count());
        if (periods.empty())
            return 0;
        std::nth_element(periods.begin(), periods.begin() + long(periods.size() / 2), periods.end());
        return periods[periods.size() / 2];
    }
    std::size_t steps() const { return m_changes.size(); }
    void reset() { m_changes.clear(); }

private:
    QImage m_last;
    std::vector<Clock::time_point> m_changes;
};

const char *opposite(const std::string &key)
{
    if (key == "Left")
        return "Right";
    if (key == "Right")
        return "Left";
    if (key == "Up")
        return "Down";
    return "Up";
}

// Steers the head to the food until the game has sped up to its fastest.
// Every food placed shows in the caption, and a restart keeps the speed, so
// the foods eaten are counted from the caption's score, across restarts.
bool eatDownToFastest(KribloWindow &game, Clock::duration timeout)
{
    std::string heading = "Down";
    int shownScore = 1;
    int eaten = 0;
    const auto deadline = Clock::now() + timeout;
    while (eaten < FoodsToFastest && Clock::now() < deadline && game.process().running()) {
        const int score = captionScore(game);
        if (score != shownScore && score >= 0) {
            // After a restart the caption starts again from 1.
            eaten += score > shownScore ? score - shownScore : score;
            shownScore = score;
            std::printf("  food %d eaten\n", eaten);
        }
        const QImage screen = game.screen();
        if (showsCrashText(screen)) {
            game.key("space");
            heading = "Down";
            std::this_thread::sleep_for(50ms);
            continue;
        }
        const auto head = centreOf(screen, Maroon);
        const auto food = centreOf(screen, Green);
        if (!head || !food)
            continue;

        const QPoint way = *food - *head;
        std::string wanted = std::abs(way.x()) >= 10 ? (way.x() > 0 ? "Right" : "Left")
                                                     : (way.y() > 0 ? "Down" : "Up");
        if (wanted == opposite(heading))
            wanted = (wanted == "Left" || wanted == "Right") ? (head->y() > 200 ? "Up" : "Down")
                                                             : (head->x() > 200 ? "Left" : "Right");
        if (wanted != heading) {
            game.key(wanted);
            heading = wanted;
        }
        std::this_thread::sleep_for(3ms);
    }
    return eaten >= FoodsToFastest;
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const bool fastest = argc > 2 && std::strcmp(argv[2], "--fastest") == 0;

    KribloWindow game;
    if (!game.window()) {
        std::fprintf(stderr, "the game's window did not appear\n");
        return 1;
    }
    const pid_t pid = game.process().pid();
    std::printf("window soak: %d s of random keys%s\n", seconds, fastest ? " at the fastest speed" : "");
    std::printf("  RSS at start     %ld kB\n", residentKb(pid));

    if (fastest) {
        const auto start = Clock::now();
        if (!eatDownToFastest(game, 10min)) {
            std::fprintf(stderr, "the autopilot did not reach the fastest speed\n");
            return 1;
        }
        std::printf("  fastest speed reached after %.0f s\n",
                    std::chrono::duration<double>(Clock::now() - start).count());
    }

    std::mt19937 random(42);
    const char *const keys[] = {"Left", "Right", "Up", "Down", "space"};
    StepClock stepClock;
    long warmRss = -1;
    int keysSent = 0;
    const auto start = Clock::now();
    auto nextKey = start;
    while (Clock::now() - start < std::chrono::seconds(seconds) && game.process().running()) {
        stepClock.see(game.screen());
        if (warmRss < 0 && Clock::now() - start > std::chrono::seconds(std::min(5, seconds / 4)))
            warmRss = residentKb(pid);
        if (Clock::now() >= nextKey) {
            // Space now and then, so crashes do not leave the game idle for long.
            game.key(keys[random() % 100 < 8 ? 4 : random() % 4]);
            ++keysSent;
            nextKey = Clock::now() + std::chrono::milliseconds(60 + random() % 200);
        }
        std::this_thread::sleep_for(2ms);
    }
    const bool alive = game.process().running();
    const long endRss = residentKb(pid);
    const std::string errors = game.process().standardError();

    std::printf("  keys sent        %d\n", keysSent);
    std::printf("  steps seen       %zu, median step %.1f ms\n", stepClock.steps(), stepClock.medianPeriodMs());
    std::printf("  RSS after warm-up %ld kB, at end %ld kB, growth %ld kB\n", warmRss, endRss, endRss - warmRss);
    std::printf("  still running    %s\n", alive ? "yes" : "no");
    std::printf("  stderr           %zu bytes\n", errors.size());

    const bool ok = alive && errors.empty() && warmRss > 0 && endRss - warmRss <= AllowedGrowthKb
                    && stepClock.steps() > 0;
    if (!errors.empty())
        std::printf("%s", errors.c_str());
    std::printf("%s\n", ok ? "window soak passed" : "window soak FAILED");
    return ok ? 0 : 1;
}

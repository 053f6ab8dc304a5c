#include "crashedpicture.h"
#include "kriblowindow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace {

// Two screens side by side on one X server, each 1600 x 1200: the dummy
// video driver's first two outputs, which xrandr switches on. Xvfb has
// only one.
const char *const TwoScreensConfig = R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
EndSection
Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3200 1200
    EndSubSection
EndSection
)";

const char *const DummyDriver = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// Xorg with two screens, the second right of the first.
class TwoScreens
{
public:
    TwoScreens()
    {
        char folder[] = "/tmp/kriblo-xorg-XXXXXX";
        if (!mkdtemp(folder))
            throw std::runtime_error("cannot make a folder for Xorg");
        m_folder = folder;
        std::ofstream(m_folder + "/xorg.conf") << TwoScreensConfig;
        m_session = std::make_unique<XvfbSession>(std::vector<std::string>{
            "Xorg", "-config", m_folder + "/xorg.conf", "-configdir", m_folder, "-logfile", m_folder + "/xorg.log",
            "-noreset", "-nolisten", "tcp"});
        const std::string xrandr = "DISPLAY=" + m_session->display() + " xrandr ";
        commandOutput(xrandr + "--newmode 1600x1200 161.00 1600 1712 1880 2160 1200 1203 1207 1245 -hsync +vsync");
        for (const char *output : {"DUMMY0", "DUMMY1"})
            commandOutput(xrandr + "--addmode " + output + " 1600x1200");
        commandOutput(xrandr + "--output DUMMY0 --mode 1600x1200 --pos 0x0");
        commandOutput(xrandr + "--output DUMMY1 --mode 1600x1200 --right-of DUMMY0");
        m_monitors = commandOutput(xrandr + "--listmonitors");
    }
    ~TwoScreens()
    {
        m_session.reset();
        std::filesystem::remove_all(m_folder);
    }

    XvfbSession &session() { return *m_session; }
    bool bothShown() const { return m_monitors.find("Monitors: 2") != std::string::npos; }
    const std::string &monitors() const { return m_monitors; }

private:
    std::string m_folder;
    std::unique_ptr<XvfbSession> m_session;
    std::string m_monitors;
};

} // namespace

// Qt draws the first screen at 1 and the second at 2 device pixels to a
// logical one. The game's window, made 800 x 800 screen pixels on the
// first, is moved to the second while the snake runs: there it is 400 x
// 400 of the game's pixels at twice the density, and the picture is drawn
// anew at the new ratio. The snake turned off its first column, turned
// down again and was moved on its way, at least ten steps from the wall;
// once it has run into the bottom wall, every pixel but its last ten dots,
// the food and the crash text is white.
TEST(LinuxPixelRatioTest, AWindowMovedToADenserScreenMidGameLeavesNothingOfItsOldPath)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "two screens of different density need Xorg, which runs only as root";
    if (!std::filesystem::exists(DummyDriver))
        GTEST_SKIP() << "two screens of different density need Xorg's dummy video driver";
    TwoScreens screens;
    ASSERT_TRUE(screens.bothShown()) << screens.monitors();
    XvfbSession &session = screens.session();
    std::map<std::string, std::string> environment = displayEnvironment(session);
    environment["QT_SCREEN_SCALE_FACTORS"] = "DUMMY0=1;DUMMY1=2";
    ChildProcess program({KRIBLO_BINARY}, environment);
    const unsigned long window = session.findWindowWhere(
        [](const std::string &title) { return title.rfind("Kriblo - Punktestand: ", 0) == 0; }, ShowTimeout);
    ASSERT_NE(window, 0u) << program.standardError();
    const std::string id = std::to_string(window);
    session.xdotool("windowmove --sync " + id + " 100 100 windowsize --sync " + id + " 800 800");
    ASSERT_TRUE(waitFor([&] { return session.clientArea(window) == QRect(100, 100, 800, 800); }, ShowTimeout));
    session.xdotool("windowfocus --sync " + id);

    double scale = 1.0;
    const auto screen = [&] { return session.grab(session.clientArea(window)); };
    const auto headSeen = [&](const std::function<bool(QPoint head)> &check) {
        return waitFor(
            [&] {
                const std::optional<QPoint> head = headShown(screen(), scale);
                return head && check(*head);
            },
            ShowTimeout);
    };
    // Down from (150, 100); if it is seen only far down, it is started again.
    ASSERT_TRUE(headSeen([](QPoint) { return true; }));
    if (const std::optional<QPoint> head = headShown(screen(), scale); !head || head->y() >= 250) {
        session.key("space");
        ASSERT_TRUE(waitFor([&] { return showsEarlyStep(screen()); }, ShowTimeout));
    }
    ASSERT_TRUE(headSeen([](QPoint head) { return head.x() == 150 && head.y() >= 140; }));
    session.key("Right");
    int row = 0;
    ASSERT_TRUE(headSeen([&row](QPoint head) {
        row = head.y();
        return head.x() >= 200;
    }));
    session.key("Down");
    ASSERT_TRUE(headSeen([row](QPoint head) { return head.y() > row; })) << "the snake did not turn down";

    session.xdotool("windowmove --sync " + id + " 1700 100");
    scale = 2.0;
    // The head's dot is then 22 screen pixels across.
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage image = screen();
            const std::optional<QPoint> head = headShown(image, scale);
            return image.size() == QSize(800, 800) && head && image.pixelColor(int((head->x() + 0.5) * 2) - 9,
                                                                              int((head->y() + 0.5) * 2)) == Maroon;
        },
        ShowTimeout))
        << "the window did not take the second screen's ratio";
    // Every dot drawn before the move is erased after it.
    const std::optional<QPoint> movedHead = headShown(screen(), scale);
    ASSERT_TRUE(movedHead && movedHead->y() <= 300) << "the new ratio took effect too near the wall";

    QImage crashed;
    ASSERT_TRUE(waitFor(
        [&] {
            crashed = screen();
            return headAtAWall(crashed, scale);
        },
        ShowTimeout));
    const std::vector<QPoint> snake = snakeShown(crashed, scale);
    ASSERT_EQ(snake.size(), 10u) << "the snake's dots were not all found";
    EXPECT_EQ(snake.front().y(), 400) << "the snake ran into another wall than the bottom";
    EXPECT_EQ(strayPixels(crashed, scale, snake), "");
}

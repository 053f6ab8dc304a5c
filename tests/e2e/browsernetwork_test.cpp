/*
 * Checks from strace's record of network calls that a browser playing the page sends nothing
 * beyond the machine. One test gives internetTraffic hand-written lines and checks which it picks
 * out; the other runs the page in each browser under strace and expects it to pick none. The
 * second means something only as long as the first holds.
 */
#include "kriblowindow.h"
#include "networktrace.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

class BrowserNetworkTest : public ::testing::TestWithParam<ProgramUnderTest>
{
};

std::vector<ProgramUnderTest> everyEngine()
{
    std::vector<ProgramUnderTest> pages = pageIn(Browser::Chromium, "Page");
    for (ProgramUnderTest &page : pageInOtherEngines())
        pages.push_back(std::move(page));
    return pages;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, BrowserNetworkTest, ::testing::ValuesIn(everyEngine()),
                         ::testing::PrintToStringParamName());
// With no browser to test, everyEngine may return an empty list, which GoogleTest would otherwise
// report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BrowserNetworkTest);

// The check itself, on lines as strace writes them.
TEST(InternetTraffic, IsEveryConnectionDatagramAndLookupBeyondTheMachine)
{
    char path[] = "/tmp/kriblo-trace-XXXXXX";
    // mkstemp creates the file and opens it; only the name is needed, so the descriptor is closed
    // at once.
    close(mkstemp(path));
    std::ofstream(path)
        << "1 connect(5<UNIX:[100]>, {sa_family=AF_UNIX, sun_path=\"/run/dbus/system_bus_socket\"}, 29) = -1\n"
           "2 connect(6<UDP:[101]>, {sa_family=AF_INET, sin_port=htons(53), sin_addr=inet_addr(\"10.0.0.53\")}, 16) = 0\n"
           "3 sendmmsg(6<UDP:[10.0.0.2:5000->10.0.0.53:53]>, [{msg_hdr={msg_name=NULL, msg_namelen=0, "
           "msg_iov=[{iov_base=\"g\\215\\1\\0\\0\\1\\0\\0\\0\\0\\0\\0\\7example\\3org\\0\\0\\1\\0\\1\", "
           "iov_len=29}]}}], 1, 0) = 1\n"
           "4 sendmmsg(6<UDP:[10.0.0.2:5000->10.0.0.53:53]>, [{msg_hdr={msg_name=NULL, msg_namelen=0, "
           "msg_iov=[{iov_base=\"g\\215\\1\\0\\0\\1\\0\\0\\0\\0\\0\\0\\4Host\\0\\0\\1\\0\\1\", "
           "iov_len=22}]}}], 1, 0) = 1\n"
           "5 connect(7<UDPv6:[102]>, {sa_family=AF_INET6, sin6_port=htons(443), sin6_flowinfo=htonl(0), "
           "inet_pton(AF_INET6, \"2001:4860:4860::8888\", &sin6_addr), sin6_scope_id=0}, 28) = 0\n"
           "6 sendmsg(7<UDPv6:[[fd00::2]:3971->[2001:4860:4860::8888]:443]>, {msg_name=NULL}, 0) = 20\n"
           "7 connect(8<TCP:[103]>, {sa_family=AF_INET, sin_port=htons(443), sin_addr=inet_addr(\"93.184.216.34\")}, 16) = -1\n"
           "8 connect(9<TCP:[104]>, {sa_family=AF_INET, sin_port=htons(9), sin_addr=inet_addr(\"127.0.0.1\")}, 16) = -1\n"
           "9 sendto(10<UDP:[105]>, \"x\", 1, 0, {sa_family=AF_INET, sin_port=htons(123), "
           "sin_addr=inet_addr(\"192.0.2.1\")}, 16) = 1\n"
           "10 sendto(11<NETLINK:[ROUTE:1]>, [], 20, 0, {sa_family=AF_NETLINK, nl_pid=0}, 12) = 20\n";
    const std::vector<std::string> traffic = internetTraffic(path, "host");
    std::filesystem::remove(path);

    std::vector<int> callers;
    for (const std::string &line : traffic)
        callers.push_back(std::stoi(line));
    EXPECT_EQ(callers, (std::vector<int>{3, 6, 7, 9}));
}

// While a player plays the page, its browser makes no DNS lookup and
// sends nothing beyond the machine: the tests' browsers are set up to ask
// nothing of the network on their own, and the page fetches nothing.
TEST_P(BrowserNetworkTest, AsksNothingOfTheNetworkWhileThePageIsPlayed)
{
    char path[] = "/tmp/kriblo-trace-XXXXXX";
    close(mkstemp(path));
    ProgramUnderTest program = GetParam();
    // -f follows the browser's child processes, -yy prints each socket's protocol and addresses,
    // and -s 256 keeps looked-up names from being cut at strace's default of 32 characters.
    program.runUnder = {"strace", "-f", "-qq", "-yy", "-s", "256", "--seccomp-bpf", "-e", "trace=%network",
                        "-e", "signal=none", "-o", path};
    {
        KribloWindow game(program);
        ASSERT_NE(game.window(), 0u) << game.process().standardError();
        game.key("space Left");
        // Shows that the page really ran and took keys; an empty trace from a page that never
        // started would prove nothing.
        EXPECT_TRUE(showsSteeredCrash(game.waitForScreen(showsSteeredCrash, ShowTimeout)));
        // A few seconds of play, for whatever the browser would send meanwhile.
        game.key("space");
        std::this_thread::sleep_for(3s);
        game.session().requestClose(game.window());
        game.process().waitForExit(ShowTimeout);
    }
    // Zeroed and filled to one byte less than its size, so the name ends in a zero even if it was
    // cut.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::vector<std::string> traffic = internetTraffic(path, host);
    std::filesystem::remove(path);

    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(traffic.empty()) << traffic.size() << " calls, the first: " << traffic.front();
}

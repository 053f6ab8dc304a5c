#include "kriblowindow.h"
#include "qtprinting.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

using namespace std::chrono_literals;

namespace {

bool isLoopback(const std::string &address)
{
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

// The lines of a trace of network calls (strace -f -yy) by which a program
// looked up a name or reached beyond the machine: any use of port 53, and
// any connect or send to an internet address that is not the loopback,
// whether named in the call or as the peer of a connected socket. A
// datagram socket connected to some other port sends nothing by that;
// programs do it to learn a route, and any datagram it then sends is a
// send of its own.
std::vector<std::string> internetTraffic(const std::string &traceFile)
{
    static const std::regex call(R"re(^\d+\s+(connect|sendto|sendmsg|sendmmsg)\(\d+<([A-Za-z0-9]+):)re");
    static const std::regex address(R"re(inet_addr\("([^"]+)"\)|inet_pton\(AF_INET6?, "([^"]+)")re");
    static const std::regex peer(R"re(->\[?([0-9a-fA-F.:]+)\]?:(\d+)\])re");
    static const std::regex port(R"re(htons\((\d+)\))re");
    std::vector<std::string> traffic;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, call))
            continue;
        const std::string name = match[1], kind = match[2];
        if (kind.rfind("TCP", 0) != 0 && kind.rfind("UDP", 0) != 0)
            continue;
        std::vector<std::string> addresses;
        std::vector<int> ports;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), address); it != std::sregex_iterator(); ++it)
            addresses.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
        for (auto it = std::sregex_iterator(line.begin(), line.end(), peer); it != std::sregex_iterator(); ++it) {
            addresses.push_back((*it)[1]);
            ports.push_back(std::stoi((*it)[2]));
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), port); it != std::sregex_iterator(); ++it)
            ports.push_back(std::stoi((*it)[1]));
        const bool lookup = std::find(ports.begin(), ports.end(), 53) != ports.end();
        const bool beyond = std::any_of(addresses.begin(), addresses.end(),
                                        [](const std::string &a) { return !isLoopback(a); });
        const bool routeLookup = name == "connect" && kind.rfind("UDP", 0) == 0;
        if (lookup || (beyond && !routeLookup))
            traffic.push_back(line);
    }
    return traffic;
}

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
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BrowserNetworkTest);

// The check itself, on lines as strace writes them.
TEST(InternetTraffic, IsEveryLookupAndEveryConnectionOrDatagramBeyondTheMachine)
{
    char path[] = "/tmp/kriblo-trace-XXXXXX";
    close(mkstemp(path));
    std::ofstream(path)
        << "1 connect(5<UNIX:[100]>, {sa_family=AF_UNIX, sun_path=\"/run/dbus/system_bus_socket\"}, 29) = -1\n"
           "2 connect(6<UDP:[101]>, {sa_family=AF_INET, sin_port=htons(53), sin_addr=inet_addr(\"10.0.0.53\")}, 16) = 0\n"
           "3 connect(7<UDPv6:[102]>, {sa_family=AF_INET6, sin6_port=htons(443), sin6_flowinfo=htonl(0), "
           "inet_pton(AF_INET6, \"2001:4860:4860::8888\", &sin6_addr), sin6_scope_id=0}, 28) = 0\n"
           "4 sendmsg(7<UDPv6:[[fd00::2]:3971->[2001:4860:4860::8888]:443]>, {msg_name=NULL}, 0) = 20\n"
           "5 connect(8<TCP:[103]>, {sa_family=AF_INET, sin_port=htons(443), sin_addr=inet_addr(\"93.184.216.34\")}, 16) = -1\n"
           "6 connect(9<TCP:[104]>, {sa_family=AF_INET, sin_port=htons(9), sin_addr=inet_addr(\"127.0.0.1\")}, 16) = -1\n"
           "7 sendto(10<UDP:[105]>, \"x\", 1, 0, {sa_family=AF_INET, sin_port=htons(123), "
           "sin_addr=inet_addr(\"192.0.2.1\")}, 16) = 1\n"
           "8 sendto(11<NETLINK:[ROUTE:1]>, [], 20, 0, {sa_family=AF_NETLINK, nl_pid=0}, 12) = 20\n";
    const std::vector<std::string> traffic = internetTraffic(path);
    std::filesystem::remove(path);

    std::vector<char> callers;
    for (const std::string &line : traffic)
        callers.push_back(line[0]);
    EXPECT_EQ(callers, (std::vector<char>{'2', '4', '5', '7'}));
}

// While a player plays the page, its browser makes no DNS lookup and
// sends nothing beyond the machine: the tests' browsers are set up to ask
// nothing of the network on their own, and the page fetches nothing.
TEST_P(BrowserNetworkTest, AsksNothingOfTheNetworkWhileThePageIsPlayed)
{
    char path[] = "/tmp/kriblo-trace-XXXXXX";
    close(mkstemp(path));
    ProgramUnderTest program = GetParam();
    program.runUnder = {"strace", "-f", "-qq", "-yy", "--seccomp-bpf", "-e", "trace=%network", "-e", "signal=none",
                        "-o", path};
    {
        KribloWindow game(program);
        ASSERT_NE(game.window(), 0u) << game.process().standardError();
        game.key("space Left");
        EXPECT_TRUE(showsCrashText(game.waitForScreen(showsCrashText, 10s)));
        game.key("space");
        std::this_thread::sleep_for(3s);
        game.session().requestClose(game.window());
        game.process().waitForExit(20s);
    }
    const std::vector<std::string> traffic = internetTraffic(path);
    std::filesystem::remove(path);

    EXPECT_TRUE(traffic.empty()) << traffic.size() << " calls, the first: " << traffic.front();
}

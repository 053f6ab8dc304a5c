/*
 * Reads a system call trace line by line and keeps the lines that show a program reaching past the
 * machine. Regular expressions pick out the call, socket kind, addresses and ports. A line is kept
 * for an address off the loopback or for port 53. For sends to port 53, the quoted payload is
 * turned back into bytes and its question compared with the machine's own name, which alone
 * excuses the line.
 */
#include "networktrace.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>

namespace {

bool isLoopback(const std::string &address)
{
    // Compares text prefixes, so the whole 127 block counts, also when written as an IPv4-mapped
    // IPv6 address.
    return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

// The bytes of a string as strace writes it: C escapes, octal ones too.
std::string unescaped(const std::string &text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char next = text[++i];
        if (next >= '0' && next <= '7') {
            int value = 0;
            for (int digits = 0; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits)
                value = value * 8 + (text[i++] - '0');
            // The digit loop stops one past the last digit and the outer loop advances again. For
            // \0031 it reads 003, and this step keeps the 1 from being skipped.
            --i;
            bytes += char(value);
            continue;
        }
        static const std::string named = "ntrvf", meant = "\n\t\r\v\f";
        const std::size_t at = named.find(next);
        bytes += at == std::string::npos ? next : meant[at];
    }
    return bytes;
}

// The name a DNS query asks for, as labels after its 12-byte header.
std::string questionName(const std::string &query)
{
    std::string name;
    for (std::size_t at = 12; at < query.size() && query[at] != 0;) {
        // Through unsigned char, since a length byte above 127 could otherwise turn negative and
        // become a huge size.
        const std::size_t length = std::size_t(static_cast<unsigned char>(query[at]));
        // A label running past the end, as in a cut-off payload, gives an empty name, which does
        // not match a non-empty host name.
        if (at + 1 + length > query.size())
            return {};
        name += (name.empty() ? "" : ".") + query.substr(at + 1, length);
        at += 1 + length;
    }
    return name;
}

bool sameName(std::string a, std::string b)
{
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    return lower(std::move(a)) == lower(std::move(b));
}

} // namespace

std::vector<std::string> internetTraffic(const std::string &traceFile, const std::string &ownHostName)
{
    static const std::regex call(R"re(^\d+\s+(connect|sendto|sendmsg|sendmmsg)\(\d+<([A-Za-z0-9]+):)re");
    static const std::regex address(R"re(inet_addr\("([^"]+)"\)|inet_pton\(AF_INET6?, "([^"]+)")re");
    static const std::regex peer(R"re(->\[?([0-9a-fA-F.:]+)\]?:(\d+)\])re");
    static const std::regex port(R"re(htons\((\d+)\))re");
    static const std::regex payload(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> traffic;
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, call))
            continue;
        const std::string name = match[1], kind = match[2];
        const bool datagram = kind.rfind("UDP", 0) == 0;
        // Only TCP and UDP sockets go on, and a UDP connect is dropped because it sends nothing.
        if ((!datagram && kind.rfind("TCP", 0) != 0) || (datagram && name == "connect"))
            continue;
        bool beyond = false, lookup = false;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), address); it != std::sregex_iterator(); ++it)
            beyond = beyond || !isLoopback((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
        for (auto it = std::sregex_iterator(line.begin(), line.end(), peer); it != std::sregex_iterator(); ++it) {
            beyond = beyond || !isLoopback((*it)[1]);
            lookup = lookup || (*it)[2] == "53";
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), port); it != std::sregex_iterator(); ++it)
            lookup = lookup || (*it)[1] == "53";
        // Port 53 counts even on the loopback, since a local resolver may pass the question on.
        if (!beyond && !lookup)
            continue;
        if (lookup && name != "connect") {
            bool ownNameOnly = true, asked = false;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), payload); it != std::sregex_iterator();
                 ++it) {
                const std::string query = unescaped((*it)[1]);
                if (query.size() < 12)
                    continue;
                asked = true;
                ownNameOnly = ownNameOnly && sameName(questionName(query), ownHostName);
            }
            // Without asked, a line holding no readable query would pass as the own name; one
            // foreign name among several keeps the line.
            if (asked && ownNameOnly)
                continue;
        }
        traffic.push_back(line);
    }
    return traffic;
}

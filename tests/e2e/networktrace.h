#pragma once

#include <string>
#include <vector>

// The lines of a trace of a program's network calls (strace -f -yy -s 256
// -e trace=%network) by which it asked something of the network beyond
// the machine: a connection to an address that is not the loopback, a
// datagram sent to one, and a name looked up, whether the address is named
// in the call or is the peer of a connected socket. Two things leave nothing
// on the network and are not counted: a datagram socket connected without
// sending, as programs do to learn a route; and a lookup of the machine's
// own name, which the system answers from its hosts file where that holds
// the name (Firefox's profile lock asks for it).
std::vector<std::string> internetTraffic(const std::string &traceFile, const std::string &ownHostName);

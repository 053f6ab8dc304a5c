#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Every process of a Wine prefix: the Windows programs started in it, Wine's
// own services and desktop, and the prefix's wineserver. The loader starts
// the others and leaves them, so they are found by the WINEPREFIX each of
// them carries in its environment, not below the program.
std::vector<pid_t> wineprefixProcesses(const std::string &prefix);

// Ends every process of the prefix and waits for them to go, so that the
// next program in it starts its wineserver anew.
void endWineprefix(const std::string &prefix);

// Makes the prefix, unless it is there already: the first start in a new
// prefix takes many seconds, which must not fall into a measured round.
void makeWineprefix(const std::string &loader, const std::string &prefix);

#pragma once

#include <cstdint>
#include <string>

// The main window's code for a key the browser names by its key value
// ("ArrowLeft", " "): the arrows and space as the key table knows them,
// KeyOther for every other key.
std::uint16_t keyCode(const std::string &key);

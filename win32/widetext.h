#pragma once

#include <string>

// The game's texts are UTF-8; Windows takes them as UTF-16.
std::wstring toWide(const std::string &text);
std::string toUtf8(const std::wstring &text);

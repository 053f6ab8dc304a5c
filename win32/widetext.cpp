/*
 * Converts in two passes: the first call measures, the second fills a string of that size.
 */
#include "widetext.h"

#include <windows.h>

std::wstring toWide(const std::string &text)
{
    // The conversion calls treat a length of 0 as an error, so empty text returns early.
    if (text.empty())
        return {};
    // Passing the size leaves the terminating zero out of the count: the two bytes of "é" give a
    // length of 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string toUtf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

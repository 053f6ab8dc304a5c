/*
 * Reads "name = value" lines from a resource of the program into a map, from which text and number
 * answer. Lines without an equals sign are skipped, and a name given twice keeps its last value.
 */
#include "formdescription.h"

#include <windows.h>

#include <stdexcept>

namespace {

// Also takes off the carriage return that a Windows line ending leaves before the newline.
std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

FormDescription::FormDescription(const std::string &text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // Split at the first equals sign, so a value may contain more of them.
        m_values[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
}

FormDescription FormDescription::fromResource(const wchar_t *name)
{
    const HRSRC found = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10)); // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        throw std::runtime_error("The program carries no form description for its window");
    // The resource's size bounds the copy, as its bytes need not end in a zero.
    return FormDescription(std::string(static_cast<const char *>(data), SizeofResource(nullptr, found)));
}

// The reference points into the map, so it lasts no longer than the description.
const std::string &FormDescription::text(const std::string &property) const
{
    const auto value = m_values.find(property);
    if (value == m_values.end())
        throw std::runtime_error("The form description has no " + property);
    return value->second;
}

int FormDescription::number(const std::string &property) const
{
    const std::string &value = text(property);
    std::size_t used = 0;
    try {
        const int result = std::stoi(value, &used);
        // std::stoi stops at the first character that is no digit: "12px" uses 2 of 4 characters
        // and is refused. Its own exceptions, for no number or one too large, are both logic
        // errors and end in the same message.
        if (used == value.size())
            return result;
    } catch (const std::logic_error &) {
    }
    throw std::runtime_error("The form description's " + property + " is no number: " + value);
}

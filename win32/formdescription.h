#pragma once

#include <map>
#include <string>

// A form's stored settings, one "Object.Property = value" a line, kept with
// the program as a resource so that the form is made the same way each time.
class FormDescription
{
public:
    explicit FormDescription(const std::string &text);
    // Throws std::runtime_error when the program carries no such resource.
    static FormDescription fromResource(const wchar_t *name);

    // Both throw std::runtime_error naming the property when it is missing
    // or, for a number, not one.
    const std::string &text(const std::string &property) const;
    int number(const std::string &property) const;

private:
    std::map<std::string, std::string> m_values;
};

#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Order statistics of a sample, for the bench's table.
struct Summary
{
    double median = 0, p99 = 0, min = 0, max = 0;
    std::size_t count = 0;
};

inline Summary summarise(std::vector<double> values)
{
    Summary summary;
    summary.count = values.size();
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    const auto at = [&values](double share) {
        return values[std::min(values.size() - 1, std::size_t(share * double(values.size() - 1) + 0.5))];
    };
    summary.median = at(0.5);
    summary.p99 = at(0.99);
    summary.min = values.front();
    summary.max = values.back();
    return summary;
}

inline void printRow(const std::string &what, const std::string &figure, const std::string &reference,
                     const std::string &ratio)
{
    std::printf("| %-52s | %-22s | %-22s | %-7s |\n", what.c_str(), figure.c_str(), reference.c_str(),
                ratio.c_str());
}

template<typename... Values>
std::string format(const char *pattern, Values... values)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

// The median and, in brackets, the range.
inline std::string withRange(const std::vector<double> &values, const char *pattern)
{
    const Summary summary = summarise(values);
    const std::string number = format(pattern, summary.median);
    return number + " (" + format(pattern, summary.min) + " - " + format(pattern, summary.max) + ")";
}

// Each round's figure over another's from the same round.
inline std::vector<double> ratios(const std::vector<double> &figures, const std::vector<double> &reference)
{
    std::vector<double> result;
    for (std::size_t i = 0; i < figures.size() && i < reference.size(); ++i)
        result.push_back(figures[i] / reference[i]);
    return result;
}

// The sign test of two builds played side by side: the rounds in which one
// cost more than the other.
inline int roundsCostlier(const std::vector<double> &figures, const std::vector<double> &reference)
{
    int count = 0;
    for (std::size_t i = 0; i < figures.size() && i < reference.size(); ++i)
        count += figures[i] > reference[i];
    return count;
}

// One figure of each round, on one line.
inline void printRounds(const char *what, const std::vector<double> &figures)
{
    std::printf("  %-34s", what);
    for (const double figure : figures)
        std::printf(" %6.3f", figure);
    std::printf("\n");
}

/*
 * Checks that StartUp hands back the status of the function it runs, or turns what that throws
 * into one report and status 1. The reporter appends to a list, so a missing report and a repeated
 * one both show.
 */
#include "startup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Reports
{
    std::vector<std::string> seen;
    // The returned function keeps a pointer to this object, which must outlive it and stay where
    // it is.
    ErrorReport reporter()
    {
        return [this](const std::string &message) { seen.push_back(message); };
    }
};

} // namespace

TEST(StartUp, AnswersTheMessageLoopsStatus)
{
    Reports reports;
    EXPECT_EQ(StartUp([] { return 0; }, reports.reporter()), 0);
    EXPECT_EQ(StartUp([] { return 3; }, reports.reporter()), 3);
    EXPECT_TRUE(reports.seen.empty());
}

// Without its window there is nothing to play: the error is reported once
// and the program ends with status 1 instead of being torn down.
TEST(StartUp, AnErrorWhileTheWindowIsMadeIsReportedOnceAndEndsWithOne)
{
    struct Row
    {
        const char *thrown;
        std::function<int()> run;
        std::string reported;
    };
    // The comma and 0 make each lambda return int, as run requires. The thrown 42 carries no
    // message, hence the fixed text.
    const Row rows[] = {
        {"the timer's", [] { return throw std::runtime_error("No timers available"), 0; }, "No timers available"},
        {"any standard error", [] { return throw std::bad_alloc(), 0; }, std::bad_alloc().what()},
        {"something else", [] { return throw 42, 0; }, "Unknown error"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.thrown);
        Reports reports;
        EXPECT_EQ(StartUp(row.run, reports.reporter()), 1);
        EXPECT_EQ(reports.seen, std::vector<std::string>{row.reported});
    }
}

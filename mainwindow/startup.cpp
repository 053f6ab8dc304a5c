/*
 * Runs the program's body and turns an exception that escapes it into one reported message and
 * exit status 1.
 */
#include "startup.h"

#include <stdexcept>

std::string describeError(std::exception_ptr error)
{
    try {
        // An exception_ptr does not show what it holds, so it is thrown again to be caught by
        // type.
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

int StartUp(const std::function<int()> &run, const ErrorReport &report)
{
    try {
        return run();
    } catch (...) {
        report(describeError(std::current_exception()));
        return 1;
    }
}

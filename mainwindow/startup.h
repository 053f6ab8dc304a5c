#pragma once

#include <exception>
#include <functional>
#include <string>

using ErrorReport = std::function<void(const std::string &message)>;

// The text an error is shown to the player with.
std::string describeError(std::exception_ptr error);

// The program's start: run makes the main window, shows it and runs the
// message loop, answering the program's exit status. Without the window
// there is nothing to play, so an error while it is made is reported once
// and ends the program with status 1.
int StartUp(const std::function<int()> &run, const ErrorReport &report);

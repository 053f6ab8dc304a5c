#pragma once

#include <string>

// Empty when the game can expect a display; otherwise one line that says why
// not. Qt itself would abort with a core dump where no X display can be opened.
std::string displayProblem();

#pragma once

#include <QIcon>

// The game's icon, from the raw renderings compiled into the program.
QIcon windowIcon();

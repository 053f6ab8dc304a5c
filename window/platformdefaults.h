#pragma once

// The game's own defaults for how Qt talks to the display, for settings the
// user has not made. Must run before the application object exists: Qt reads
// them as it connects.
void setPlatformDefaults();

#pragma once

// Screen pixels per pixel of the game: the screen's dots per inch over 96.
// Windows reports 96 to a program that does not declare itself aware of it.
double screenPixelRatio();

#pragma once
// What the match-the-hint games do the same way around their answers: the
// praise and wrong voices after silencing every effect, the engine's input
// switch, and the members that play an effect with no file.

#include <string>

namespace sorting {

// Stops every effect, then plays one praise (or wrong) voice; returns its file.
std::string praiseAfterSilence();
std::string wrongAfterSilence();
// The engine's event dispatcher: all touch input of the scene, the overlay's buttons included.
void switchTouch(bool on);
// An effect with an empty file name (silent).
void playNoFile();

} // namespace sorting

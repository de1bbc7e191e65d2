#pragma once
// The voices every find-the-target game answers with: one praise voice after a
// right answer, one wrong voice after a wrong one, each drawn uniformly from the
// engine's shared generator.

#include <string>

namespace target_kit {

// How many wrong voices a game draws from: the balloon, shell bubble, cloud
// catch, football, bunny-hole and hidden-object games use all four, the others
// the first three.
enum class WrongVoices { Four = 4, Three = 3 };

// One of the seven praise voices (one draw 1..7).
[[nodiscard]] const char* pickPraiseVoice();
// One of the wrong voices (one draw 1..3 or 1..4).
[[nodiscard]] const char* pickWrongVoice(WrongVoices set);

// Plays one praise / wrong voice as a one-shot effect and returns its file.
const char* playPraiseVoice();
const char* playWrongVoice(WrongVoices set);

// Plays `file` as a one-shot effect; an empty name plays nothing.
void playVoice(const std::string& file);

} // namespace target_kit

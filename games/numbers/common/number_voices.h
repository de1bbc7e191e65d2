#pragma once
// The voices of the number games, on the games kit's lists. Every sound plays
// once as an effect (no loop, pitch 1, pan 0, gain 1).

#include "core/screen/voices.h"

#include <string>

namespace number_kit {

// Stops every effect, then one of the seven praise voices (engine draw 1..7).
void praiseVoice();
// Stops every effect, then one of the three wrong voices (engine draw 1..3).
void wrongVoice();
// The pattern run's pickers: one of the first three praise voices, or one of
// the three wrong voices, over whatever is playing.
void patternPraiseVoice();
void patternWrongVoice();
// The voice that says a number: "<n>.ogg".
void numberVoice(int n);

} // namespace number_kit

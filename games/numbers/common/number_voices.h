#pragma once
// The voices the number games pick from. Every sound plays once as an effect
// (no loop, pitch 1, pan 0, gain 1).

#include <array>
#include <string>

namespace number_kit {

inline constexpr std::array<const char*, 7> kPraiseVoices = {
    "perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg", "Excellent.ogg", "GOOD_JOB.ogg", "owsome.ogg"};
inline constexpr std::array<const char*, 3> kWrongVoices = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};
inline constexpr const char* kTapSound = "Tap Button.ogg";

// One effect, played once.
void playVoice(const std::string& file);

// Stops every effect, then one of the seven praise voices (engine draw 1..7).
void praiseVoice();
// Stops every effect, then one of the three wrong voices (engine draw 1..3).
void wrongVoice();
// The pattern run's pickers: one of the first three praise voices, or a wrong
// voice, over whatever is playing.
void patternPraiseVoice();
void patternWrongVoice();
// The voice that says a number: "<n>.ogg".
void numberVoice(int n);

} // namespace number_kit

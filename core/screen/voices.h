#pragma once
// The voices every screen and game shares. Each plays once as a sound effect
// (no loop, pitch 1, pan 0, gain 1); the pickers draw from the engine's shared
// generator, uniformly from 1 to the size of the list, so a seeded session
// always hears the same voices.

#include <array>
#include <span>

namespace kit {

// Praise: all seven, or the first three of them for the games that use only those.
inline constexpr std::array<const char*, 7> kPraiseVoices = {
    "perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg", "Excellent.ogg", "GOOD_JOB.ogg", "owsome.ogg"};
// Wrong answer: the first three, or all four for the games that add the "oops".
inline constexpr std::array<const char*, 4> kWrongVoices = {
    "No.ogg", "ohono.ogg", "wrong_ans123.ogg", "girl-oops-try-again.ogg"};
inline constexpr const char* kTapVoice = "Tap Button.ogg";

enum class Praise { All, FirstThree };
enum class Wrong { FirstThree, WithOops };

// Plays `file` once; returns the effect's id (as the audio engine gives it).
int playOnce(const char* file);

// One praise voice; returns the file played.
const char* playPraise(Praise set = Praise::All);
// One wrong-answer voice; returns the file played.
const char* playWrong(Wrong set = Wrong::FirstThree);
// The button tap.
void playTap();

// One of `files`, drawn uniformly from 1 to its size; nothing (and null) for an
// empty list. The pickers above are this over the lists above.
const char* playOneOf(std::span<const char* const> files);

} // namespace kit

/*
 * Holds the animation name lists and the reaction tables that point into them, plus the lookup
 * from a drawn number to a name. The tables keep spans, not copies, so the lists must live as long
 * as the tables do, which their namespace scope ensures.
 */
#include "core/state/mascot_reactions.h"

#include <array>

namespace {
constexpr std::array<const char*, 3> kHappy = {"Clap", "Clap2", "Full_Happy"};
constexpr std::array<const char*, 3> kSad = {"Tap_01", "Tap_02", "Tap_03"};
constexpr std::array<const char*, 2> kClap = {"Clap", "Clap2"};
constexpr std::array<const char*, 1> kJump = {"Jump"};
constexpr std::array<const char*, 3> kTap = {"Tap_01", "Idle_Sleep_Left", "Idle_Slepp_Right"};
constexpr std::array<const char*, 10> kIdle = {"Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right",
                                               "Left", "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross",
                                               "Right_Up_Cross"};
constexpr std::array<const char*, 6> kBox = {"Happy_EB", "Idle_EB", "Tap_1", "Tap_2", "Tap_3", "Tap_4"};
} // namespace

const char* ReactionTable::animationFor(int draw) const {
    // Tested while the draw is still signed; a draw below firstDraw would turn into a huge index
    // after the cast.
    if (draw < firstDraw || draw > lastDraw()) return nullptr;
    return animations[static_cast<size_t>(draw - firstDraw)];
}

//                                  sound       idle  first  animations
const ReactionTable kHappyReaction{nullptr,    3.0f, 0,     kHappy};
// The one table that starts at 1: draws 1 to 3 give Tap_01 to Tap_03, and a draw of 0 gives null.
// A caller should take its range from firstDraw and lastDraw() instead of assuming 0.
const ReactionTable kSadReaction{nullptr,      3.0f, 1,     kSad};
const ReactionTable kClapReaction{kClapSound,  4.0f, 0,     kClap};
const ReactionTable kJumpReaction{kJumpSound,  3.0f, 0,     kJump};
const ReactionTable kTapReaction{nullptr,      3.0f, 0,     kTap};
const ReactionTable kMascotIdle{nullptr,       3.0f, 0,     kIdle};
const ReactionTable kBoxIdle{nullptr,          3.0f, 0,     kBox};

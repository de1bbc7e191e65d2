#pragma once
// What the corner mascot and the box figure play: one table per reaction, so the
// overlay's handlers only draw a number and look it up.

#include <span>
#include <string_view>

struct ReactionTable {
    const char* sound = nullptr;       // effect played first, or none
    float idleInterval = 3.0f;         // idle ticks after the reaction, seconds
    int firstDraw = 0;                 // draws run firstDraw .. firstDraw + size - 1
    std::span<const char* const> animations;

    [[nodiscard]] int lastDraw() const { return firstDraw + static_cast<int>(animations.size()) - 1; }
    // The animation for a draw; a draw outside the range gives none.
    [[nodiscard]] const char* animationFor(int draw) const;
};

inline constexpr const char* kClapSound = "clapping-beginning-and-e.ogg";
inline constexpr const char* kJumpSound = "kids_arrive.ogg";

extern const ReactionTable kHappyReaction;
extern const ReactionTable kSadReaction;
extern const ReactionTable kClapReaction;
extern const ReactionTable kJumpReaction;
extern const ReactionTable kTapReaction;
// Idle ticks every 3 s: the corner mascot and the figure in the side box.
extern const ReactionTable kMascotIdle;
extern const ReactionTable kBoxIdle;

#pragma once
// The football game's nineteen content sets, held as data.

#include "games/target/common/item_set.h"

#include "engine/base/types.h"

#include <vector>

// What a ball shows and which node is judged.
enum class FootballClass {
    None,          // no content: nothing spawns
    Picture,       // a picture on the ball
    Colour,        // the ball itself, tinted
    Ball,          // a ball picture instead of the football
    LetterPicture, // one of three pictures of a word that starts with the letter
    Text,          // a text on the ball
    Size,          // the football drawn large or small
};

struct FootballContent : target_kit::ItemSet {
    FootballClass kind = FootballClass::None;
    std::vector<engine::Color3B> colours; // colour i at index i (set 3)
};

[[nodiscard]] FootballClass footballClassOf(int set);

// Set `set` (1..19); outside, or set 13, an empty set.
[[nodiscard]] FootballContent footballContent(int set);

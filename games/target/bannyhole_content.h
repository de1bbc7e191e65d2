#pragma once
// The bunny-hole game's content sets, held as data.

#include "games/target/common/item_set.h"

// What pops up out of a hole and which node is judged.
enum class BunnyClass {
    None,          // no content: scenery and board only
    Picture,       // a picture
    LetterPicture, // one of three pictures of a word that starts with the letter
    Text,          // a text
};

struct BunnyContent : target_kit::ItemSet {
    BunnyClass kind = BunnyClass::None;
};

[[nodiscard]] BunnyClass bunnyClassOf(int set);

// Set `set`; 3, 10, 11, 13 and values outside 1..15 give an empty set.
[[nodiscard]] BunnyContent bunnyContent(int set);

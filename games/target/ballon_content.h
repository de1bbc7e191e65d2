#pragma once
// The balloon game's eighteen content sets, held as data: what each balloon
// carries, how large, the target board's scale and the voices.

#include "games/target/common/item_set.h"

#include <string>

// How a set's items are drawn and judged.
enum class BalloonClass {
    None,          // no such set: nothing spawns
    Picture,       // a picture on the balloon (set 3: the item is itself a balloon), judged by its name
    LetterPicture, // one of three pictures of a word that starts with the letter, judged by its name
    Text,          // a text on the balloon, judged by the text's name
    Size,          // a balloon drawn large or small, judged by its opacity
};

struct BalloonContent : target_kit::ItemSet {
    BalloonClass kind = BalloonClass::None;
    std::string heldBalloon;
};

// The class of set `set`; None outside 1..18.
[[nodiscard]] BalloonClass balloonClassOf(int set);

// Set `set` for target `target` (the board scale of set 2 and the held balloon
// of set 3 depend on it). Outside 1..18: an empty set of class None.
[[nodiscard]] BalloonContent balloonContent(int set, int target);

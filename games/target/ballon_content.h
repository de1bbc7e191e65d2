#pragma once
// The balloon game's eighteen content sets, held as data: what each balloon
// carries, how large, the target board's scale and the voices.

#include <string>
#include <vector>

// How a set's items are drawn and judged.
enum class BalloonClass {
    None,          // no such set: nothing spawns
    Picture,       // a picture on the balloon (set 3: the item is itself a balloon), judged by its name
    LetterPicture, // one of three pictures of a word that starts with the letter, judged by its name
    Text,          // a text on the balloon, judged by the text's name
    Size,          // a balloon drawn large or small, judged by its opacity
};

struct BalloonContent {
    BalloonClass kind = BalloonClass::None;
    int count = 0;
    float itemScale = 0;   // before the layout scale; 0 where the set sets none
    float boardScale = 0;
    std::string heldBalloon;
    // Item i sits at index i (1..count); index 0 is empty.
    std::vector<std::string> names;
    std::vector<int> textSizes; // 0 where the set fills none
    std::vector<std::string> voices;

    // Item i's name, text size and voice; empty or 0 outside 1..count.
    [[nodiscard]] const std::string& name(int i) const;
    [[nodiscard]] int textSize(int i) const;
    [[nodiscard]] const std::string& voice(int i) const;
};

// The class of set `set`; None outside 1..18.
[[nodiscard]] BalloonClass balloonClassOf(int set);

// Set `set` for target `target` (the board scale of set 2 and the held balloon
// of set 3 depend on it). Outside 1..18: an empty set of class None.
[[nodiscard]] BalloonContent balloonContent(int set, int target);

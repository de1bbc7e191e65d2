#pragma once
// Rules every story-frame puzzle shares: text cards, the shuffle and the
// feedback voices.

namespace engine {
class Node;
}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puzzles {

// An item is drawn as text only when its name begins with "LABEL"; the text is
// the rest. "LABEL" anywhere else leaves it a picture name.
[[nodiscard]] std::optional<std::string> textCardText(std::string_view item);
// Where "LABEL" stands in the item, -1 when nowhere (the scenes log it).
[[nodiscard]] int labelPosition(std::string_view item);

// Seeds the 48-bit source from the clock, then for count = n down to 2 swaps
// element count - 1 with the one at a 32-bit draw modulo count.
void randomize(int* values, int n);

// A random permutation of `count` places, dealt with one 32-bit draw per item:
// item a takes the (draw mod free places)-th free place. Returns, per place, its item.
[[nodiscard]] std::vector<int> dealPlaces(int count);

// A story frame's puzzle layer or popup takes puzzle touches only while it
// stands at exactly 1.0: before it has spun or grown in (or once it leaves)
// its pieces are not seen, and a touch on one is no move.
[[nodiscard]] bool fullyShown(const engine::Node* layer);

// The three voice lists of the games kit's pickers (engine's shared generator).
enum class Voices {
    Praise,      // "perfect.ogg" .. "owsome.ogg", seven
    ShortPraise, // the first three of them
    Wrong,       // "No.ogg", "ohono.ogg", "wrong_ans123.ogg"
};

enum class StopEffects : bool { No = false, Yes = true };

// Plays one voice of `list`, first stopping every playing effect when asked;
// returns its file name.
std::string playVoice(Voices list, StopEffects stop);

} // namespace puzzles

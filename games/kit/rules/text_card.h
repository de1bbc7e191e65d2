#pragma once
// Text cards: an item name that begins with "LABEL" is drawn as a card showing
// the rest of the name; a name holding "LABEL" further on is a picture file name
// like any other.

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// Where "LABEL" first stands in `name`, or -1.
[[nodiscard]] int labelPosition(std::string_view name);
// The card's text when `name` is a text card ("LABELCat" -> "Cat", "LABEL" -> "").
[[nodiscard]] std::optional<std::string> textCardText(std::string_view name);

// The test as the games log it: "String ::: <name>" and "Is Label ::: <position>".
struct TextCard {
    int position = -1;     // labelPosition
    std::string text;      // the card's text (text cards only)
    [[nodiscard]] bool isText() const { return position == 0; }
};
[[nodiscard]] TextCard testTextCard(std::string_view name);

} // namespace kit

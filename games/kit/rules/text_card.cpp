/*
 * Tells text cards from picture names by where the mark stands: only position 0 makes a card.
 */
#include "games/kit/rules/text_card.h"

#include "engine/base/log.h"

namespace kit {
namespace {

constexpr std::string_view kTextMark = "LABEL";

} // namespace

int labelPosition(std::string_view name) {
    const size_t at = name.find(kTextMark);
    // First match counts: "LABELCat" gives 0, "myLABEL" gives 2, "Cat" gives -1.
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::optional<std::string> textCardText(std::string_view name) {
    if (!name.starts_with(kTextMark)) return std::nullopt;
    return std::string(name.substr(kTextMark.size()));
}

TextCard testTextCard(std::string_view name) {
    TextCard card;
    card.position = labelPosition(name);
    engine::log("String ::: %s", std::string(name).c_str());
    engine::log("Is Label ::: %d", card.position);
    // Position 0 also guarantees the name is at least as long as the mark, so the cut stays in
    // range.
    if (card.isText()) card.text = std::string(name.substr(kTextMark.size()));
    return card;
}

} // namespace kit

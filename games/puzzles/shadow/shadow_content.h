#pragma once
// The content of the shadow match: per item a panel picture waiting in a panel
// slot and its shadow somewhere in the landscape. Places are design positions.

#include "games/puzzles/kit/content_error.h"

#include "engine/base/types.h"

#include <string>
#include <vector>

namespace puzzles {

struct ShadowItem {
    engine::Vec2 panelPlace;
    engine::Vec2 shadowPlace;
    std::string panelPicture;
    float panelScale = 1;
    std::string shadowPicture; // or "LABEL" + the text of a text card
    float shadowScale = 1;
};

// More than this many items do not fit the scene's tables.
inline constexpr int kMaxShadowItems = 50;

// The entry `key`: "GameConfig" ("PanelObj", "ShedowObj") and "ImageData"
// ("MainImgName", "ShedowImgName"), each keyed "iteam1".."iteamN", N being the
// entries of "PanelObj". A missing map, key or element, or more than 50 items,
// is a content error.
[[nodiscard]] Checked<std::vector<ShadowItem>> readShadowMatch(const engine::Value& root, const std::string& file,
                                                               const std::string& key);
[[nodiscard]] Checked<std::vector<ShadowItem>> loadShadowMatch(const std::string& file, const std::string& key);

} // namespace puzzles

/*
 * Turns one entry of the content file into the list of shadow items, or into an error. Both public
 * functions make a ContentLookup and pass it to readItems, which fetches four maps and then reads
 * a place or a picture from each of them per item. Lookups are chained without a test after each
 * one; the failed state is asked before each item and at the end.
 */
#include "games/puzzles/shadow/shadow_content.h"

#include "engine/base/log.h"

#include <tuple>

namespace puzzles {

using engine::Value;

namespace {

// Pointers into the content tree, which must outlive readItems; the items themselves hold copies.
struct Maps {
    const Value* panel = nullptr;
    const Value* shadow = nullptr;
    const Value* panelNames = nullptr;
    const Value* shadowNames = nullptr;
};

// `where` names the spot for messages, such as PanelObj/iteam2[1] for the second item's y. The
// zeros only fill the result after a failed lookup.
engine::Vec2 place(ContentLookup& look, const Value* map, const char* mapName, const std::string& item) {
    const std::string where = std::string(mapName) + "/" + item;
    const Value* pair = look.array(look.field(map, item, std::string(mapName) + "/"), where);
    const std::optional<float> x = look.number(look.element(pair, 0, where), where + "[0]");
    const std::optional<float> y = look.number(look.element(pair, 1, where), where + "[1]");
    return {x.value_or(0), y.value_or(0)};
}

// The name is passed on as it stands, so a "LABEL" text is not told apart here.
std::pair<std::string, float> picture(ContentLookup& look, const Value* map, const char* mapName,
                                      const std::string& item) {
    const std::string where = std::string(mapName) + "/" + item;
    const Value* pair = look.array(look.field(map, item, std::string(mapName) + "/"), where);
    const std::optional<std::string> name = look.text(look.element(pair, 0, where), where + "[0]");
    const std::optional<float> scale = look.number(look.element(pair, 1, where), where + "[1]");
    return {name.value_or(""), scale.value_or(1)};
}

Checked<std::vector<ShadowItem>> readItems(ContentLookup& look, const Value* root) {
    const Value* entry = look.dictionary(look.entry(root), "the entry");
    const Value* config = look.dictionary(look.field(entry, "GameConfig"), "GameConfig");
    const Value* images = look.dictionary(look.field(entry, "ImageData"), "ImageData");
    Maps m;
    m.panel = look.dictionary(look.field(config, "PanelObj", "GameConfig/"), "PanelObj");
    m.shadow = look.dictionary(look.field(config, "ShedowObj", "GameConfig/"), "ShedowObj");
    m.panelNames = look.dictionary(look.field(images, "MainImgName", "ImageData/"), "MainImgName");
    m.shadowNames = look.dictionary(look.field(images, "ShedowImgName", "ImageData/"), "ShedowImgName");
    // PanelObj alone sets the count, and its keys must run from iteam1 without a gap: iteam1,
    // iteam2 and iteam4 give 3, so iteam3 is looked up and the whole read fails. An empty PanelObj
    // gives an empty list, not an error.
    const int n = m.panel ? static_cast<int>(m.panel->size()) : 0;
    if (n > kMaxShadowItems) look.fail(std::to_string(n) + " items, more than " + std::to_string(kMaxShadowItems));
    std::vector<ShadowItem> items;
    for (int k = 1; k <= n && !look.failed(); ++k) {
        const std::string key = "iteam" + std::to_string(k);
        ShadowItem item;
        item.panelPlace = place(look, m.panel, "PanelObj", key);
        engine::log("PanelObjMap %d  :::: %f , %f", k, item.panelPlace.x, item.panelPlace.y);
        item.shadowPlace = place(look, m.shadow, "ShedowObj", key);
        engine::log("ShedowMap %d  :::: %f , %f", k, item.shadowPlace.x, item.shadowPlace.y);
        std::tie(item.panelPicture, item.panelScale) = picture(look, m.panelNames, "MainImgName", key);
        engine::log("MainImgNameMap %d  :::: %s , %f", k, item.panelPicture.c_str(), item.panelScale);
        std::tie(item.shadowPicture, item.shadowScale) = picture(look, m.shadowNames, "ShedowImgName", key);
        engine::log("MainImgNameMap %d  :::: %s , %f", k, item.shadowPicture.c_str(), item.shadowScale);
        items.push_back(std::move(item));
    }
    // The item whose lookup failed has already been pushed, so this test must come before the list
    // is returned.
    if (look.failed()) return look.error();
    return items;
}

} // namespace

Checked<std::vector<ShadowItem>> readShadowMatch(const Value& root, const std::string& file, const std::string& key) {
    ContentLookup look(file, key);
    return readItems(look, &root);
}

Checked<std::vector<ShadowItem>> loadShadowMatch(const std::string& file, const std::string& key) {
    ContentLookup look(file, key);
    // One `look` opens the file and reads the entry, so readItems reports a failure of either.
    const Value* root = look.openFile();
    return readItems(look, root);
}

} // namespace puzzles

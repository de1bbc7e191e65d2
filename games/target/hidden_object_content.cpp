#include "games/target/hidden_object_content.h"

#include "games/target/common/entry_fields.h"
#include "games/target/common/item_set.h"

#include "engine/services/plist/plist_file.h"

using engine::ValueMap;
using target_kit::ContentCheck;
using target_kit::EntryFields;
using target_kit::numbered;

namespace {

// The numbered keys of one of the three lists ("useimage%d", "use_image_scale%d", ...).
struct ListKeys {
    const char* picture;
    const char* scale;
    const char* x;
    const char* y;
};
constexpr ListKeys kPanel{"panelimage%d", "panel_image_scale%d", "panel_posx%d", "panel_posy%d"};
constexpr ListKeys kUse{"useimage%d", "use_image_scale%d", "use_posx%d", "use_posy%d"};
constexpr ListKeys kOther{"otherimage%d", "other_image_scale%d", "other_posx%d", "other_posy%d"};

bool readList(EntryFields& r, const ValueMap& list, const char* name, const ListKeys& keys, int count,
              std::vector<HiddenItem>& out) {
    r.enter(list, name);
    for (int k = 1; k <= count; ++k) {
        HiddenItem item;
        if (!r.text(numbered(keys.picture, k), item.picture) || !r.number(numbered(keys.scale, k), item.scale) ||
            !r.number(numbered(keys.x, k), item.x) || !r.number(numbered(keys.y, k), item.y))
            return false;
        out.push_back(std::move(item));
    }
    return true;
}

} // namespace

HiddenRead readHiddenEntry(const std::string& key) {
    return hiddenEntryOf(engine::readPlistDictionary(kHiddenContentFile), key, kHiddenContentFile);
}

HiddenRead hiddenEntryOf(const ValueMap& root, const std::string& key, const std::string& file) {
    HiddenRead read;
    const ValueMap* found = nullptr;
    if (!EntryFields::entryOf(root, key, file, found, read.check)) return read;
    EntryFields r(*found, key, file);
    HiddenEntry& e = read.entry;
    const ValueMap* panel = nullptr;
    const ValueMap* use = nullptr;
    const ValueMap* other = nullptr;
    int decoys = 0;
    const bool ok = r.text("Bg_image", e.background) && r.dictionary("panel_image", panel) &&
                    r.dictionary("use_image", use) && r.dictionary("other_image", other) &&
                    r.integer("toal_find", e.toFind) && r.within("toal_find", e.toFind, 0, kHiddenMostItems) &&
                    readList(r, *panel, "panel_image", kPanel, e.toFind, e.thumbnails) &&
                    readList(r, *use, "use_image", kUse, e.toFind, e.objects) &&
                    (r.enter(*other, "other_image"), r.integer("max_other", decoys)) &&
                    r.within("max_other", decoys, 0, kHiddenMostItems) &&
                    readList(r, *other, "other_image", kOther, decoys, e.decoys);
    read.check = ok ? ContentCheck::fine() : r.check();
    if (!ok) read.entry = {};
    return read;
}

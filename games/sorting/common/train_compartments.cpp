/*
 * Turns one entry of a property list into compartments and objects, and draws an entry's name as a
 * picture or a text card. Both readers end in the one that takes a `ValueMap`, which walks the
 * numbered keys from 1 and pushes one element per number. Bad content is logged and leaves the
 * data shorter or partly blank; `logUnfinishable` can then report what the rules leave impossible
 * to finish.
 */
#include "games/sorting/common/train_compartments.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"

#include <algorithm>
#include <cstdio>

namespace sorting {
namespace {

std::string numbered(const char* format, int i) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, i);
    return buf;
}

const engine::Value* mapIn(const engine::Value* dict, const std::string& key) {
    // A null dictionary, a missing key and a value that is not a map all come back as null, so
    // callers need one check.
    const engine::Value* v = dict ? dict->find(key) : nullptr;
    return v && v->getType() == engine::Value::Type::Map ? v : nullptr;
}

std::string stringOf(const engine::Value* item, const char* key) {
    const engine::Value* v = item->find(key);
    return v ? v->asString() : std::string();
}

int intOf(const engine::Value* item, const char* key) {
    const engine::Value* v = item->find(key);
    return v ? v->asInt() : 0;
}

// The numbered items of `dict` that are kept: its size, clamped to `limit`.
int keptCount(const engine::Value* dict, const char* total, int limit, const std::string& where) {
    // A missing or non-map dictionary counts as 0, which keeps the reading loops from searching
    // it.
    const int n = dict && dict->getType() == engine::Value::Type::Map ? static_cast<int>(dict->size()) : 0;
    engine::log(total, n);
    if (n > limit) engine::log("%s: %d items, only the first %d are read", where.c_str(), n, limit);
    // With 23 items and a limit of 20, items 1 to 20 are read.
    return std::min(n, limit);
}

} // namespace

TrainCompartments readTrainCompartments(const std::string& file, const std::string& key, int maxObjects) {
    return readTrainCompartments(engine::readPlistDictionary(file), file, key, maxObjects);
}

TrainCompartments readTrainCompartments(const engine::ValueMap& all, const std::string& file, const std::string& key,
                                        int maxObjects) {
    TrainCompartments data;
    const engine::Value* entry = all.find(key);
    if (!entry || entry->getType() != engine::Value::Type::Map) {
        engine::log("%s: no entry \"%s\"", file.c_str(), key.c_str());
        engine::log("TotalCompartment :: %d", 0);
        engine::log("Total_Iteam :: %d", 0);
        return data;
    }
    data.found = true;
    const std::string where = file + " \"" + key + "\"";

    const engine::Value* compartments = entry->find("Comparment");
    const int n = keptCount(compartments, "TotalCompartment :: %d", kTrainCapacity, where + " Comparment");
    for (int i = 1; i <= n; ++i) {
        Compartment c;
        if (const engine::Value* item = mapIn(compartments, numbered("Compartment%d", i))) {
            c.imageName = stringOf(item, "ImageName");
            c.label = stringOf(item, "Label");
            c.size = intOf(item, "ImageSize");
            c.tag = intOf(item, "Settag");
        } else {
            engine::log("%s: no Compartment%d", where.c_str(), i);
        }
        // Pushed even when the key is missing: the empty element keeps Compartment3 at index 2,
        // and objects name compartments by that number.
        data.compartments.push_back(std::move(c));
    }

    const engine::Value* objects = entry->find("ImageData");
    const int m = keptCount(objects, "Total_Iteam :: %d", std::min(maxObjects, kTrainCapacity), where + " ImageData");
    for (int i = 1; i <= m; ++i) {
        TrainObject o;
        if (const engine::Value* item = mapIn(objects, numbered("Object%d", i))) {
            o.imageName = stringOf(item, "ImageName");
            // A missing key gives 0, which matches no compartment because they count from 1.
            o.target = intOf(item, "WhicCompartment");
            o.size = intOf(item, "ImageSize");
        } else {
            engine::log("%s: no Object%d", where.c_str(), i);
        }
        data.objects.push_back(std::move(o));
    }
    return data;
}

void logUnfinishable(const TrainCompartments& data, const std::string& key, int fewestCompartments,
                     int mostCompartments) {
    // The reader has already logged a missing entry.
    if (!data.found) return;
    const int n = data.compartmentCount();
    if (n < fewestCompartments || n > mostCompartments)
        engine::log("\"%s\": %d compartments, the train drives %d to %d", key.c_str(), n, fewestCompartments,
                    mostCompartments);
    for (int j = 0; j < data.objectCount(); ++j) {
        const int target = data.objects[static_cast<size_t>(j)].target;
        // Targets run from 1 to n: with 3 compartments, both 0 and 4 are reported.
        if (target < 1 || target > n)
            engine::log("\"%s\": Object%d names compartment %d of %d and can never be placed", key.c_str(), j + 1,
                        target, n);
    }
}

std::string fillFirstBlank(const std::string& text, const std::string& with) {
    // Later blanks stay: "a_b_c" filled with "x" gives "axb_c".
    const size_t at = text.find('_');
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, 1, with);
    return out;
}

Card drawTrainEntry(const std::string& name, int size, int outline) {
    CardLook look;
    look.fontName = kTrainFont;
    look.textSize = kTrainTextSize;
    look.textScale = 1;
    look.textColour = randomTextColour();
    look.outline = outline;
    Card card = makeCard(name, look);
    // `size` is applied to pictures alone; a text card keeps its text size, and fitting it to a
    // box is left to the caller.
    if (!card.isText) {
        const auto box = static_cast<float>(size);
        card.sprite->setScale(StarCount::rescaleImage(card.sprite, box, box));
    }
    return card;
}

} // namespace sorting

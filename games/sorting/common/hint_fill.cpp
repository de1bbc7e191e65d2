/*
 * Reads one entry of a hint-and-options plist into fixed arrays and answers lookups on the result.
 * Bad content does not stop it: a missing entry, list or item is logged or counted as zero, and
 * the defaults stay in place. The file overload loads the plist and passes its root to the map
 * overload, which calls readItems once for hints and once for options.
 */
#include "games/sorting/common/hint_fill.h"

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"

#include <algorithm>
#include <cstdio>

namespace sorting {
namespace {

// Returned by reference for an index out of range, so callers of hint and option need no null
// check.
const HintFillItem kNoItem{};

std::string itemKey(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Image%d", i);
    return buf;
}

// The dictionary's size sets how many items are expected, numbered from 1. With Image1, Image2 and
// Image4 the size is 3: Image3 is logged and stays default, and Image4 is not read. total is a
// format string with one %d.
int readItems(const engine::Value* dict, std::array<HintFillItem, kHintFillCapacity>& into, const char* total,
              const std::string& where) {
    const int n = dict && dict->getType() == engine::Value::Type::Map ? static_cast<int>(dict->size()) : 0;
    engine::log(total, n);
    if (n > kHintFillCapacity)
        engine::log("%s: %d items, only the first %d are read", where.c_str(), n, kHintFillCapacity);
    const int count = std::min(n, kHintFillCapacity);
    for (int i = 1; i <= count; ++i) {
        // Reached only when dict is a map, since otherwise count is 0.
        const engine::Value* item = dict->find(itemKey(i));
        if (!item || item->getType() != engine::Value::Type::Map) {
            engine::log("%s: no item %s", where.c_str(), itemKey(i).c_str());
            continue;
        }
        // Image1 goes to index 0. A field that is absent keeps its default.
        HintFillItem& out = into[static_cast<size_t>(i - 1)];
        if (const engine::Value* v = item->find("ImageName")) out.imageName = v->asString();
        if (const engine::Value* v = item->find("Label")) out.label = v->asString();
        if (const engine::Value* v = item->find("ImageSize")) out.size = v->asInt();
        if (const engine::Value* v = item->find("ImageOpacity")) out.opacity = v->asInt();
    }
    return count;
}

} // namespace

const HintFillItem& HintFillData::hint(int i) const {
    return i >= 0 && i < hintCount ? hints[static_cast<size_t>(i)] : kNoItem;
}

const HintFillItem& HintFillData::option(int i) const {
    return i >= 0 && i < optionCount ? options[static_cast<size_t>(i)] : kNoItem;
}

HintFillData readHintFill(const std::string& file, const std::string& key) {
    // Held in a local so that the content outlives the reference passed on below.
    const std::shared_ptr<const engine::Value> content = engine::readPlistShared(file);
    return readHintFill(engine::rootDictionary(*content), file, key);
}

HintFillData readHintFill(const engine::ValueMap& all, const std::string& file, const std::string& key) {
    HintFillData data;
    const engine::Value* entry = all.find(key);
    if (!entry || entry->getType() != engine::Value::Type::Map) {
        engine::log("%s: no entry \"%s\"", file.c_str(), key.c_str());
        // The totals are logged as 0 here too, as readItems does for an empty list.
        engine::log("TotalHintImage :: %d", 0);
        engine::log("TotalImage :: %d", 0);
        return data;
    }
    // Says only that the entry exists; either list may still be empty.
    data.found = true;
    if (const engine::Value* v = entry->find("HintAction")) data.hintAction = v->asBool();
    if (const engine::Value* v = entry->find("HintScale")) data.hintScale = v->asFloat();
    const std::string where = file + " \"" + key + "\"";
    data.hintCount = readItems(entry->find("HintInfo"), data.hints, "TotalHintImage :: %d", where + " HintInfo");
    data.optionCount = readItems(entry->find("ImageInfo"), data.options, "TotalImage :: %d", where + " ImageInfo");
    return data;
}

void logShortEntry(const HintFillData& data, const std::string& key, int hintsShown, int optionsShown) {
    if (!data.found) return;
    if (data.hintCount < hintsShown)
        engine::log("\"%s\": %d hints of the %d shown, the rest are empty", key.c_str(), data.hintCount, hintsShown);
    if (data.optionCount < optionsShown)
        engine::log("\"%s\": %d options of the %d shown, the rest are empty", key.c_str(), data.optionCount,
                    optionsShown);
}

int optionTag(int k, bool hintAction, bool firstFourShareTag) {
    // With hintAction false and firstFourShareTag true, options 0 to 3 all get tag 0 and option 5
    // keeps 5. In the other cases each option's tag is its own index.
    return !hintAction && firstFourShareTag && k < 4 ? 0 : k;
}

} // namespace sorting

#pragma once
// The hidden-object content file "hiddenobject.plist": per key a background,
// n objects to find with their panel thumbnails and m decoys, each item a
// picture, a scale and a place in design units. Checked before a scene is built.

#include "games/target/common/content_check.h"

#include "engine/services/value/value.h"

#include <string>
#include <vector>

inline constexpr const char* kHiddenContentFile = "hiddenobject.plist";
// The scene keeps items from slot 1 of 100, so an entry holds at most 99 per list.
inline constexpr int kHiddenMostItems = 99;

struct HiddenItem {
    std::string picture;
    float scale = 0;
    float x = 0;
    float y = 0;
};

struct HiddenEntry {
    std::string background;
    int toFind = 0;                      // "toal_find": n
    std::vector<HiddenItem> thumbnails;  // n, item k at k - 1
    std::vector<HiddenItem> objects;     // n
    std::vector<HiddenItem> decoys;      // "max_other": m
};

struct HiddenRead {
    HiddenEntry entry;
    target_kit::ContentCheck check;
};

// The entry `key` of the content file, checked; a failed check is logged and leaves the entry empty.
[[nodiscard]] HiddenRead readHiddenEntry(const std::string& key);
// The same on a root dictionary already read; `file` names it in the log.
[[nodiscard]] HiddenRead hiddenEntryOf(const engine::ValueMap& root, const std::string& key, const std::string& file);

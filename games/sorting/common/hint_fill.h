#pragma once
// The content of the match-the-hint games: per content key a hint that changes
// up to four times and the options the child picks from. Options 1 to 4 are the
// right ones; nothing in the file says so.

#include "engine/services/value/value.h"

#include <array>
#include <string>

namespace sorting {

inline constexpr int kHintFillCapacity = 50;

struct HintFillItem {
    std::string imageName; // a picture file, or a text card ("LABEL" first)
    std::string label;     // a voice file (the first hint's is the hint voice)
    int size = 0;          // options: the box the picture is fitted into
    int opacity = 0;       // options: 255 may be judged right
};

struct HintFillData {
    bool found = false; // the key has an entry
    bool hintAction = false;
    float hintScale = 1;
    std::array<HintFillItem, kHintFillCapacity> hints{};
    std::array<HintFillItem, kHintFillCapacity> options{};
    int hintCount = 0;   // items read, at most the capacity
    int optionCount = 0;

    // Item i (0-based); past what was read an empty item (an empty name).
    [[nodiscard]] const HintFillItem& hint(int i) const;
    [[nodiscard]] const HintFillItem& option(int i) const;
};

// Reads the entry `key` of `file` (the file is read again on every call). Logs
// "TotalHintImage :: %d" and "TotalImage :: %d"; a missing entry, more than 50
// items or a missing "Image%d" item is logged and read as far as it goes.
[[nodiscard]] HintFillData readHintFill(const std::string& file, const std::string& key);
// The same from a file already read (`file` names it in the log lines).
[[nodiscard]] HintFillData readHintFill(const engine::ValueMap& all, const std::string& file, const std::string& key);

// Logs when the entry holds fewer hints or options than a scene shows.
void logShortEntry(const HintFillData& data, const std::string& key, int hintsShown, int optionsShown);

// Option k's tag (0-based): k, or 0 for the first four when the hint does not
// change its tag (`hintAction` false) and `firstFourShareTag` holds.
[[nodiscard]] int optionTag(int k, bool hintAction, bool firstFourShareTag = true);

// The hint's tag after `rightDrops` right drops.
[[nodiscard]] inline int hintTag(int rightDrops, bool hintAction) { return hintAction ? rightDrops : 0; }

} // namespace sorting

#pragma once
// The bubble content file: one plist per game (bubble grid, shell bubbles,
// clouds, bubble stage), each entry a set of parallel item arrays and a target
// sample, named by the key the worksheet passes. Each game reads its fields
// under its own names; the entry is checked before a scene is built from it.

#include "games/target/common/content_check.h"

#include "engine/services/value/value.h"

#include <string>
#include <string_view>
#include <vector>

enum class BubbleReader { Bubble, Shell, Cloud, Stage };

// The file the game reads its entries from.
[[nodiscard]] const char* bubbleFileOf(BubbleReader reader);

struct BubbleEntry {
    int itemForm = 0;   // 0 pictures, 1 texts ("which_type"; the cloud's "whichtype_image")
    int targetForm = 0; // the sample's form ("which_type"; the cloud's "whichtype")
    int maxImage = 0;   // shell and stage: the highest item index a bubble may carry
    std::vector<std::string> names; // picture file or text per item
    std::vector<int> tags;
    std::vector<float> scales;
    std::vector<float> fontSizes; // bubble game only
    std::string target;           // the sample: picture file or text
    float targetScale = 0;        // its scale or font size
    std::string voice;            // "Sound" ("sound" in the cloud game)
    std::string hintVoice;        // "phonics_" keys only

    [[nodiscard]] int count() const { return static_cast<int>(names.size()); }
};

struct BubbleRead {
    BubbleEntry entry;
    target_kit::ContentCheck check;
};

// The entry `key` of the reader's file, checked; a failed check is logged.
[[nodiscard]] BubbleRead readBubbleEntry(BubbleReader reader, const std::string& key);
// The same on a root dictionary already read; `file` names it in the log.
[[nodiscard]] BubbleRead bubbleEntryOf(BubbleReader reader, const engine::ValueMap& root, const std::string& key,
                                       const std::string& file);

// How the key's prefix changes a game's look (case-sensitive, at the key's start).
struct BubbleLook {
    bool phonics = false;    // "phonics_": the sample hidden, the hint voice every 10 s
    bool soundButton = false; // "sound_": the sample picture plays the target voice
    bool textSample = false; // shell "even_number": the sample as text whatever the form
    float textSize = 0;      // a font size replacing the content's (0: keep)
    float wrapWidth = 0;     // item texts wrap at this width (0: no wrap)
};
[[nodiscard]] BubbleLook bubbleLookOf(BubbleReader reader, std::string_view key);

// Items a play can win with: for the grid games the items tagged 1 whose name
// is the sample; for the spawning games whether the target (tag 255) can be
// drawn. Used by the content checks of the shipped files.
[[nodiscard]] int winnableItems(BubbleReader reader, const BubbleEntry& entry);

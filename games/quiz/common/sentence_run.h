#pragma once
// What the two sentence games share beyond the format: the run of keys with
// its own count of wrong drops (0 when a run starts at index 0, handed to the
// result screen when the run ends) and the checked loading of one entry.

#include "games/quiz/common/sentence_blanks.h"

#include <array>
#include <optional>
#include <string>

class StarCount;

namespace quiz {

struct SentenceRun {
    std::array<std::string, kMaxRunKeys>& keys;
    int& index;
    int& count;
    int& errors;

    // Keeps the run (`given` may be `keys` itself) and returns the key to show;
    // empty, and logged, for a run over the room or an index outside it.
    std::string enter(const char* scene, const std::string* given, int at, int total);
    // The scene's last blank is filled: steps the index and returns true while
    // the run goes on; at its end the run's count becomes _errors and the overlay
    // ends the worksheet (falling stars, then the result).
    bool sentenceDone(StarCount* overlay);
};

// The entry `key` of `file`, or nothing (logged, with the scene's name) when the
// key is empty, missing or malformed.
[[nodiscard]] std::optional<SentenceEntry> loadSentence(const char* scene, const std::string& key, SentenceFile file);

} // namespace quiz

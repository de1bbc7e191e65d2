#pragma once
// What a letter-tracing key names: "CAPITAL_A".."CAPITAL_Z", "SMALL_A".."SMALL_Z",
// "NUMBER_1".."NUMBER_90" or "HINDI_" with one letter of the Hindi letter table.

#include <string>
#include <string_view>

struct LetterKey {
    int glyphKind = 0;        // 1 capitals, 2 small letters, 3 numbers, 4 Hindi; 0 no prefix matched
    int character = 0;        // whichCharacter: 1..26, 27..52, 1..90, 1..48; 0 when the key names none
    bool isTwoDigit = false;  // a number of 10 or more
    int offsetX = 0;          // glyph offset from the design centre
    int offsetY = 0;
    std::string rest;         // the key without its prefix
    [[nodiscard]] bool namesCharacter() const { return character > 0; }
};

// Parses `key` and writes the parse's log lines. A key outside the four sets
// (no prefix, a letter the table lacks, a number outside 1..90) gives character 0.
[[nodiscard]] LetterKey parseLetterKey(const std::string& key);

// Index (1..48) of the Hindi letter that is exactly `letter`; 0 for none.
[[nodiscard]] int hindiLetterIndex(std::string_view letter);
// The letter of index 1..48, "" for any other index.
[[nodiscard]] std::string_view hindiLetter(int index);

// The background picture of a background type (1..4; any other value as 1).
[[nodiscard]] const char* tracingBackground(int bgType);

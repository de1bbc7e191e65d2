#pragma once
// The sound tables: voices (file -> the words it says) and effects (file ->
// a sox recipe), one tab-separated file per family or theme under voices/ and
// effects/. Reading them is separate from synthesising, so the rules are tested
// on their own.

#include <string>
#include <vector>

namespace sounds {

enum class Source { Voice, Effect };

struct SoundRow {
    std::string file;   // "Well_Done.ogg"
    Source source = Source::Voice;
    std::string text;   // the words, or the sox effect arguments
    std::string origin; // "voices/feedback.tsv:12", for messages
};

// Devanagari words are spoken by the Hindi voice, everything else by the English one.
[[nodiscard]] bool isDevanagari(const std::string& words);

struct TableRead {
    std::vector<SoundRow> rows; // sorted by file name, each name once
    std::vector<std::string> errors;
};

// Adds the rows of one table file's text. A line is `file<TAB>text`; blank
// lines and lines starting with '#' are skipped. A file name must be a bare
// ".ogg" name; a name given twice must say the same thing both times.
void readTable(const std::string& text, Source source, const std::string& origin, TableRead& into);

// Reads DIR/voices/*.tsv and DIR/effects/*.tsv, in name order.
[[nodiscard]] TableRead readTables(const std::string& dir);

// What decides a file's content: when it is unchanged the file is kept.
[[nodiscard]] std::string recipeKey(const SoundRow& row);

} // namespace sounds

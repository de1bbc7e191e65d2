#pragma once
// The source of "sentence_Making.plist" and "school_sentenceSpeling.plist": per
// key the text with its gaps written "____", the words on the cards and, per
// gap from left to right, the number (from 1) of the word that belongs there.
// The generator measures the text and writes where each gap lies.

#include <string>
#include <vector>

namespace quiz_content {

struct SentenceRow {
    std::string key;
    std::string text;
    std::vector<std::string> words;
    std::vector<int> answers;
};

[[nodiscard]] const std::vector<SentenceRow>& sentenceMakingRows();
[[nodiscard]] const std::vector<SentenceRow>& schoolSentenceRows();

} // namespace quiz_content

#pragma once
// The source of the four question content files: which entries each file holds
// and what each asks. Entries are built from a few question kinds (counting,
// shape names, plant parts, articles, tastes, body parts, general questions)
// and laid out by one template per scenery.

#include <string>
#include <vector>

namespace quiz_content {

struct Illustration {
    std::string picture;
    int count = 0; // copies in a grid; 1 is one large picture
};

struct Question {
    std::string text;
    std::vector<std::string> answers; // word cards, in content order
    int right = 1;                    // number of the right card
    Illustration illustration;
};

struct ContentFile {
    const char* file;
    const char* scenery; // "car", "safe", "river", "house"
    std::vector<std::string> keys;
};

[[nodiscard]] const std::vector<ContentFile>& contentFiles();
// The question an entry name asks (every key of the files has one).
[[nodiscard]] Question questionFor(const std::string& key);
// Every picture the content names (illustrations, panels and cards).
[[nodiscard]] std::vector<std::string> contentPictures();

} // namespace quiz_content

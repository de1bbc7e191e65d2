#pragma once
// The content format of the question popup quizzes: one entry per question, with
// the question text, fixed pictures ("NormalObject", "Image1".."ImageN"), answer
// panels ("AnsPanal") and options ("Answer", "Option1".."OptionK").
//
// The reader checks everything it reads: a missing file, entry or key, a value of
// the wrong kind, a group over its limit or keyed other than 1..count gives no
// entry and a short reason, so a scene can show its scenery without a question.

#include "engine/base/types.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Value;
}

namespace quiz {

inline constexpr int kMaxFixedPictures = 50;
inline constexpr int kMaxPanels = 50;
inline constexpr int kMaxOptions = 10;
inline constexpr int kRightTag = 3333;

struct QuePicture {
    std::string imageName;
    float scaleX = 0, scaleY = 0;
    float posX = 0, posY = 0;
};

struct QueLabel {
    std::string text;
    float scaleX = 0, scaleY = 0;
    float posX = 0, posY = 0;
    engine::Color3B colour; // red "Red", green "Blue", blue "Green", low 8 bits each
    int size = 0;
};

struct QueOption {
    QuePicture picture;
    std::string soundName;
    QueLabel label;
};

struct QueQuestion {
    std::string text;
    int size = 0;
    float posX = 0, posY = 0;
    engine::Color3B colour; // read, shown by no scenery
};

struct QueEntry {
    int rightAns = 0;
    QueQuestion question;
    std::vector<QuePicture> fixed;
    std::vector<QuePicture> panels;
    std::vector<QueOption> options;
};

// What a reader needs of an entry besides the question, the pictures and the options.
struct QueShape {
    bool panels = true;         // "AnsPanal" is required and read
    bool capPictures = false;   // over kMaxFixedPictures fixed pictures: the first ones kept (and noted)
};

struct QueRead {
    std::optional<QueEntry> entry;
    std::string problem; // why there is no entry
    std::string note;    // what was left out of the entry, if anything
};

// The entry `name` of a content file's root dictionary.
[[nodiscard]] QueRead readQueEntry(const engine::Value& root, const std::string& name, const QueShape& shape = {});
// The same from a file found by the engine's search paths.
[[nodiscard]] QueRead readQueFile(const std::string& file, const std::string& name, const QueShape& shape = {});

} // namespace quiz

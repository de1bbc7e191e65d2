#pragma once
// The content of the steam-train games: per content key the train's
// compartments (what each carriage shows and is called) and the objects the
// child sorts into them. Counts are never stored: they are the sizes of the two
// dictionaries, whose numbered keys run from 1.

#include "games/sorting/common/cards.h"

#include "engine/services/value/value.h"

#include <string>
#include <vector>

namespace sorting {

inline constexpr int kTrainCapacity = 20; // compartments and objects a reader keeps

struct Compartment {
    std::string imageName; // a picture file, or a text card ("LABEL" first)
    std::string label;     // the caption (the missing-carriage train: kept, never shown)
    int size = 0;          // the picture's box (the missing-carriage train: the text's size)
    int tag = 0;           // "Settag" (the missing-carriage train only)
};

struct TrainObject {
    std::string imageName;
    int target = 0; // "WhicCompartment": the compartment's number, from 1
    int size = 0;
};

struct TrainCompartments {
    bool found = false;
    std::vector<Compartment> compartments; // at most kTrainCapacity
    std::vector<TrainObject> objects;      // at most the reader's object limit
    [[nodiscard]] int compartmentCount() const { return static_cast<int>(compartments.size()); }
    [[nodiscard]] int objectCount() const { return static_cast<int>(objects.size()); }
};

// Reads entry `key` of `file` (read again on every call): logs "TotalCompartment :: %d"
// and "Total_Iteam :: %d" with the counts in the file; more than kTrainCapacity
// compartments or `maxObjects` objects, a missing entry or numbered key are logged
// and read as far as they go.
[[nodiscard]] TrainCompartments readTrainCompartments(const std::string& file, const std::string& key,
                                                      int maxObjects = kTrainCapacity);
[[nodiscard]] TrainCompartments readTrainCompartments(const engine::ValueMap& all, const std::string& file,
                                                      const std::string& key, int maxObjects = kTrainCapacity);

// Logs what the games' own rules leave unfinishable: a compartment count outside
// fewest..most, an object naming no compartment.
void logUnfinishable(const TrainCompartments& data, const std::string& key, int fewestCompartments,
                     int mostCompartments);

// `text` with its first "_" replaced by `with`; a text without "_" stays as it is.
[[nodiscard]] std::string fillFirstBlank(const std::string& text, const std::string& with);

// The train games' font: a system font named "cars.png" (no such font: the default shows).
inline constexpr const char* kTrainFont = "cars.png";
inline constexpr float kTrainTextSize = 80;

// An entry drawn as the steam-train games draw it: the blank card showing the
// picture fitted to `size` in both directions (the overlay's fit rule), or a
// transparent card whose label (system font "cars.png" 80, a random colour, a
// black outline of `outline`) shows the text. Logs the text-card test.
[[nodiscard]] Card drawTrainEntry(const std::string& name, int size, int outline);

} // namespace sorting

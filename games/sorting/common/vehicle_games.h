#pragma once
// The loading yard's games: per game number the cars, what their labels show and
// the three items of each car's category. Items 3k - 2 .. 3k (from 1) belong to
// category k, the category of car k; the category rides with the item index,
// never with the picture (one picture may stand in two categories).

#include <array>
#include <string>

namespace sorting {

inline constexpr int kYardGames = 32;
inline constexpr int kMostCars = 4;
inline constexpr int kItemsPerCar = 3;

enum class LabelKind { Text, Picture };

struct YardItem {
    const char* picture = "";
    float scale = 0;
};

struct YardCategory {
    const char* name = "";    // the text label (text games; game 30 keeps hidden ones)
    const char* picture = ""; // the label picture (picture games)
    std::array<YardItem, kItemsPerCar> items{};
};

struct YardGame {
    int number = 0;
    bool opened = false; // a worksheet opens it
    int cars = 0;
    float labelScale = 0.2f;
    LabelKind labelKind = LabelKind::Text;
    std::array<YardCategory, kMostCars> categories{};

    [[nodiscard]] int itemTotal() const { return kItemsPerCar * cars; }
    // Item index 1 .. itemTotal.
    [[nodiscard]] const YardItem& item(int index) const;
};

// Game `number` (1..32), or null.
[[nodiscard]] const YardGame* yardGame(int number);

// The opacity that marks an item's category: 255 for items 1-3, 254, 253, 252.
[[nodiscard]] inline int categoryMark(int itemIndex) { return 255 - (itemIndex - 1) / kItemsPerCar; }
// The category (1..4) a mark stands for.
[[nodiscard]] inline int categoryOfMark(int mark) { return 256 - mark; }

} // namespace sorting

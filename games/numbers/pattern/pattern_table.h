#pragma once
// The pattern run's 52 patterns and the board they make: a unit of two to four
// pictures repeated over 24 cells, three of them gaps the child fills.

#include "engine/base/types.h"

#include <array>

namespace pattern_run {

inline constexpr int kPatterns = 52;
inline constexpr int kMaxPictures = 4;
inline constexpr int kCells = 24;
inline constexpr int kPieces = 3;

// One row of the table: the unit in board order, each picture's scale on the
// board and as a piece (also in its filled gap).
struct PatternRow {
    int count;
    std::array<const char*, kMaxPictures> pictures;
    std::array<float, kMaxPictures> boardScales;
    std::array<float, kMaxPictures> pieceScales;
};

// Pattern 1..52; null for any other number.
[[nodiscard]] const PatternRow* patternRow(int pattern);

// What a row puts on the board.
struct PatternRecord {
    int pictureCount = 0;
    std::array<const char*, kMaxPictures> patternPictures{};
    std::array<float, kMaxPictures> pictureScales{};
    std::array<const char*, kPieces> piecePictures{};
    std::array<float, kPieces> pieceScales{};
    // Equal tags mark the same picture; a piece fits every gap with its tag.
    std::array<int, kPieces> pieceTags{};
    std::array<int, kPieces> gapTags{};
};
[[nodiscard]] PatternRecord patternRecord(const PatternRow& row);

// Cell k (1..24, row by row from the top left) shows unit picture (k - 1) mod count.
[[nodiscard]] int cellPictureIndex(int cell, int pictureCount);
// The cells of gaps 1..3.
inline constexpr std::array<int, kPieces> kGapCells = {5, 15, 24};

// Design places of cells 1..24 (index cell - 1).
[[nodiscard]] engine::Vec2 cellPlace(int cell);
// The question marks over gaps 1..3.
inline constexpr std::array<engine::Vec2, kPieces> kQuestionMarkPlaces = {{{571, 548}, {803, 445}, {922, 352}}};
// The x of the homes of pieces 1..3 for a draw 1..3 (a draw outside counts as 1); all at y kPieceHomeY.
[[nodiscard]] std::array<float, kPieces> pieceHomeXs(int draw);
inline constexpr float kPieceHomeY = 171;

} // namespace pattern_run

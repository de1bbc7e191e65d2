#pragma once
// The tens column (red, on the left) and the ones column (yellow, on the right).

#include "games/numbers/tens_ones/tens_ones_layer.h"

inline constexpr engine::Color3B kOnesBlue{49, 160, 252};

inline constexpr TensOnesColumnLook kTensColumn{
    .block = "tens_ones_red_block.png", .removePicture = "tens_ones_remove_red.png", .blockText = "10",
    .textColour = {255, 255, 255}, .tagBase = 100, .footX = 595, .removeX = 530, .removeLabelSide = 1,
    .slide = 55, .fallFrom = 50, .fallTo = 120, .turn = 300};

inline constexpr TensOnesColumnLook kOnesColumn{
    .block = "tens_ones_yellow_block.png", .removePicture = "tens_ones_remove_yellow.png", .blockText = "1",
    .textColour = kOnesBlue, .tagBase = 10, .footX = 800, .removeX = 865, .removeLabelSide = -1,
    .slide = -60, .fallFrom = -120, .fallTo = -50, .turn = -360};

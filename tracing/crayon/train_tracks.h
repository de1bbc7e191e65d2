#pragma once
// The places of the train-track sheet in design units (1024 x 768, y upwards):
// the hit dots of the three tracks, the side arrows, the train and what it
// carries. Data only: the scene places its nodes at them and the crayon
// generator draws the dotted tracks of the background through the same dots.

#include <array>

struct TrackPlace {
    float x = 0;
    float y = 0;
};

// Sides in the order the arrow table gives them.
inline constexpr int kBottom = 0, kLeft = 1, kTop = 2, kRight = 3;
inline constexpr std::array<const char*, 4> kSideNames = {"bottom", "left", "top", "right"};

// Dot k (1 .. 12) of track t (0 .. 2): three a side, bottom right to left, left up,
// top left to right, right down.
inline constexpr std::array<std::array<TrackPlace, 12>, 3> kTrackDots = {{
    {{{511.002899f, 193.31398f}, {461.084991f, 193.31398f}, {409.17041f, 193.31398f},
      {377.222992f, 205.29425f}, {377.222992f, 241.235153f}, {377.222992f, 296.144836f},
      {418.15564f, 312.118561f}, {456.093201f, 312.118561f}, {505.012726f, 312.118561f},
      {546.943787f, 292.151398f}, {546.943787f, 256.21051f}, {546.943787f, 214.27948f}}},
    {{{734.63501f, 193.31398f}, {691.705688f, 193.31398f}, {640.789368f, 193.31398f},
      {601.853455f, 200.302505f}, {601.853455f, 239.238464f}, {601.853455f, 290.154694f},
      {625.814026f, 311.120209f}, {666.746643f, 311.120209f}, {722.654724f, 311.120209f},
      {767.58075f, 296.144836f}, {767.58075f, 263.199036f}, {767.58075f, 213.281143f}}},
    {{{950.280212f, 194.312363f}, {908.349243f, 194.312363f}, {860.42804f, 194.312363f},
      {825.485535f, 198.305786f}, {825.485535f, 233.248322f}, {825.485535f, 288.157959f},
      {851.442871f, 311.120209f}, {888.38208f, 311.120209f}, {943.291687f, 311.120209f},
      {989.216187f, 296.144836f}, {989.216187f, 261.202301f}, {989.216187f, 212.282791f}}},
}};

[[nodiscard]] constexpr TrackPlace trackDot(int track, int k) {
    return kTrackDots[static_cast<size_t>(track)][static_cast<size_t>(k - 1)];
}

// The side arrows: [side][track].
inline constexpr std::array<std::array<TrackPlace, 3>, 4> kArrowPlaces = {{
    {{{458.089935f, 194.312363f}, {682.720398f, 194.312363f}, {900.362366f, 194.312363f}}},
    {{{377.222992f, 247.225281f}, {598.858337f, 247.225281f}, {824.487183f, 247.225281f}}},
    {{{459.088318f, 311.120209f}, {679.725281f, 311.120209f}, {899.363953f, 311.120209f}}},
    {{{549.938843f, 251.218765f}, {769.577515f, 251.218765f}, {989.216187f, 251.218765f}}},
}};

inline constexpr TrackPlace kTrainPlace{503.016052f, 338.075867f};
// In the train picture's own space.
inline constexpr TrackPlace kSmokePlace{93.689407f, 249.222015f};
inline constexpr std::array<TrackPlace, 3> kBoxPlaces = {{{453.098145f, 132.414169f}, {674.733521f, 132.414169f},
                                                          {900.362366f, 132.414169f}}};
inline constexpr TrackPlace kPenPlace{381.2164f, 476.847565f};

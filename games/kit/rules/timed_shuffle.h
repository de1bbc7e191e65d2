#pragma once
// The shuffle several game families carry. It seeds the 48-bit source with the
// time in seconds (games that draw with lrand48 later get that seed), then walks
// the array from its end, swapping each place with one drawn by arc4random.

namespace kit {

enum class ShuffleDraws {
    DownTo1, // i = count .. 1: the last draw is modulo 1 and swaps an element with itself
    DownTo2, // i = count .. 2: one draw fewer, the same permutations
};

// For i from `count` down to 1 (or 2): j = arc4random() % i, swap i - 1 and j.
// A count below 1 leaves the array alone (the seed is still set).
void randomize(int* values, int count, ShuffleDraws draws = ShuffleDraws::DownTo1);

// Exchanges two ints; null pointers change nothing.
void swap(int* a, int* b);

} // namespace kit

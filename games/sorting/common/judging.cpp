/*
 * Decides on plain numbers alone: a wagon index of 0 or more means one was found, a negative one
 * none.
 */
#include "games/sorting/common/judging.h"

namespace sorting {

Verdict judgeSnailDrop(bool active, bool tagsMatch, int freeWagonUnder, int wagonUnder) {
    if (active && tagsMatch) {
        if (freeWagonUnder >= 0) return {.right = true, .wagon = freeWagonUnder};
        return {.voice = true};
    }
    return {.voice = wagonUnder >= 0};
}

Verdict judgeBoatDrop(bool right, int freeWagonUnder, int firstFreeWagon, int wagonUnder) {
    if (right) {
        const int wagon = freeWagonUnder >= 0 ? freeWagonUnder : firstFreeWagon;
        // With nothing free under the item and wagon 2 the first free, wagon 2 is filled; with no
        // free wagon the answer is not right.
        if (wagon >= 0) return {.right = true, .wagon = wagon};
    }
    return {.voice = wagonUnder >= 0};
}

bool boatItemRight(bool evenNumberKey, int hintTag, int itemTag) {
    if (evenNumberKey) return hintTag == 0 && itemTag <= 3;
    return itemTag == hintTag;
}

} // namespace sorting
